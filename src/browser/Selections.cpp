// SPDX-License-Identifier: MIT
#include "Selections.h"

namespace browser {

const QList<Selection>& selections()
{
    using Kind = Selection::Kind;
    static const QList<Selection> table = {
        {QStringLiteral("Basic"), QStringLiteral("Basic "), QStringLiteral("Show Only Basic Pokemon"),
         Kind::Stage, QStringLiteral("Basic"), QStringLiteral("Basic Pokemon")},
        {QStringLiteral("Stage1"), QStringLiteral("Stage 1 "), QStringLiteral("Show Only Stage 1 Pokemon"),
         Kind::Stage, QStringLiteral("Stage 1"), QStringLiteral("Stage 1 Pokemon")},
        {QStringLiteral("Stage2"), QStringLiteral("Stage 2 "), QStringLiteral("Show Only Stage 2 Pokemon"),
         Kind::Stage, QStringLiteral("Stage 2"), QStringLiteral("Stage 2 Pokemon")},
        {QStringLiteral("Base"), QStringLiteral("Base Set"), QStringLiteral("Base Set Pokemon Cards"),
         Kind::Set, QStringLiteral("BASE"), QStringLiteral("Base Card Set (102)")},
        {QStringLiteral("Jungle"), QStringLiteral("Jungle Set"), QStringLiteral("Jungle Set Pokemon Cards"),
         Kind::Set, QStringLiteral("JUNGLE"), QStringLiteral("Jungle Card Set (64)")},
        {QStringLiteral("Fossil"), QStringLiteral("Fossil Set"), QStringLiteral("Fossil Set Pokemon Cards"),
         Kind::Set, QStringLiteral("FOSSIL"), QStringLiteral("Fossil Card Set (62)")},
        {QStringLiteral("Trainer"), QStringLiteral("Trainer"), QStringLiteral("Trainer Cards"), Kind::Stage,
         QStringLiteral("Trainer"), QStringLiteral("Trainer Cards")},
        {QStringLiteral("Other"), QStringLiteral("Other Cards"),
         QStringLiteral("Assorted (Energy, Japanese, etc)"), Kind::Stage, QStringLiteral("Other"),
         QStringLiteral("Other Cards")},
        {QStringLiteral("Full"), QStringLiteral("Full Zelviro"), QStringLiteral("Show All Pokemon Cards"),
         Kind::Full, QString(), QStringLiteral("Full Zelviro")},
    };
    return table;
}

const Selection* selectionWithKey(const QString& key)
{
    for (const Selection& selection : selections()) {
        if (selection.key == key)
            return &selection;
    }
    return nullptr;
}

} // namespace browser
