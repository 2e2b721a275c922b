// SPDX-License-Identifier: MIT
#include "browser/Selections.h"

namespace browser {

const QList<Selection>& selections()
{
    using Kind = Selection::Kind;
    const auto row = [](const char* key, const char* caption, const char* toolTip, Kind kind,
                        const char* value, const char* barCaption) {
        return Selection{QString::fromLatin1(key),     QString::fromLatin1(caption),
                         QString::fromLatin1(toolTip), kind,
                         QString::fromLatin1(value),   QString::fromLatin1(barCaption)};
    };
    // clang-format off
    static const QList<Selection> table = {
        //  key        caption         tool tip                            kind         value      bar caption
        row("Basic",   "Basic ",       "Show Only Basic Pokemon",          Kind::Stage, "Basic",   "Basic Pokemon"),
        row("Stage1",  "Stage 1 ",     "Show Only Stage 1 Pokemon",        Kind::Stage, "Stage 1", "Stage 1 Pokemon"),
        row("Stage2",  "Stage 2 ",     "Show Only Stage 2 Pokemon",        Kind::Stage, "Stage 2", "Stage 2 Pokemon"),
        row("Base",    "Base Set",     "Base Set Pokemon Cards",           Kind::Set,   "BASE",    "Base Card Set (102)"),
        row("Jungle",  "Jungle Set",   "Jungle Set Pokemon Cards",         Kind::Set,   "JUNGLE",  "Jungle Card Set (64)"),
        row("Fossil",  "Fossil Set",   "Fossil Set Pokemon Cards",         Kind::Set,   "FOSSIL",  "Fossil Card Set (62)"),
        row("Trainer", "Trainer",      "Trainer Cards",                    Kind::Stage, "Trainer", "Trainer Cards"),
        row("Other",   "Other Cards",  "Assorted (Energy, Japanese, etc)", Kind::Stage, "Other",   "Other Cards"),
        row("Full",    "Full Zelviro", "Show All Pokemon Cards",           Kind::Full,  "",        "Full Zelviro"),
    };
    // clang-format on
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
