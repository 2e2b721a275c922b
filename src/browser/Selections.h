// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

namespace browser {

// One of the nine selections the toolbar offers: its button and what it selects.
struct Selection
{
    enum class Kind { Stage, Set, Full };

    QString key;
    QString caption; // under the button's picture
    QString toolTip;
    Kind kind;
    QString value; // the stage or set code matched; empty for the full catalogue
    QString barCaption; // what the navigation bar shows while the selection is current

    // The three texts above as the user sees them, in the running language; the fields
    // hold the English source.
    QString shownCaption() const;
    QString shownToolTip() const;
    QString shownBarCaption() const;
};

// Left to right as the toolbar shows them; button n shows picture n of the image list.
const QList<Selection>& selections();

// The selection with exactly that key (case-sensitive), or nullptr.
const Selection* selectionWithKey(const QString& key);

} // namespace browser
