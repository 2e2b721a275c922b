// SPDX-License-Identifier: MIT
#pragma once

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

    static CardQuery wholeTable(const QString& text) { return CardQuery{text, {}, {}}; }
    static CardQuery matching(const QString& text, const QString& column, const QString& value)
    {
        return CardQuery{text, column, value};
    }
};

} // namespace catalogue
