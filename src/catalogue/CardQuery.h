// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CaughtView.h"

#include <QString>

namespace catalogue {

// A query over the card table: the text the program shows for it, and what it selects.
// The text is kept as written (the selections build it from fixed pieces); what runs is
// built from filterColumn and filterValue, with the value bound as a parameter and the
// comparison made without regard to letter case, as the Access engine compares text.
struct CardQuery
{
    QString text; // "SELECT * FROM tblPokemon_Info WHERE [C_Stage] = 'Stage 1'"
    QString filterColumn; // empty: every card
    QString filterValue;
    // Narrows the cards further to the caught or the missing ones.
    CaughtView view = CaughtView::All;

    static CardQuery wholeTable(const QString& text) { return CardQuery{text, {}, {}}; }
    static CardQuery matching(const QString& text, const QString& column, const QString& value)
    {
        return CardQuery{text, column, value};
    }
    bool operator==(const CardQuery&) const = default;

    CardQuery narrowedTo(CaughtView caughtView) const
    {
        CardQuery narrowed = *this;
        narrowed.view = caughtView;
        return narrowed;
    }
};

} // namespace catalogue
