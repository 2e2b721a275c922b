// SPDX-License-Identifier: MIT
#include "browser/Selections.h"

#include <QCoreApplication>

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
        // key, caption (under the picture; 1 to 3 end in a blank), tool tip, kind, value, bar caption
        row("Basic", QT_TRANSLATE_NOOP("Selections", "Basic "),
            QT_TRANSLATE_NOOP("Selections", "Show Only Basic Pokemon"),
            Kind::Stage, "Basic", QT_TRANSLATE_NOOP("Selections", "Basic Pokemon")),
        row("Stage1", QT_TRANSLATE_NOOP("Selections", "Stage 1 "),
            QT_TRANSLATE_NOOP("Selections", "Show Only Stage 1 Pokemon"),
            Kind::Stage, "Stage 1", QT_TRANSLATE_NOOP("Selections", "Stage 1 Pokemon")),
        row("Stage2", QT_TRANSLATE_NOOP("Selections", "Stage 2 "),
            QT_TRANSLATE_NOOP("Selections", "Show Only Stage 2 Pokemon"),
            Kind::Stage, "Stage 2", QT_TRANSLATE_NOOP("Selections", "Stage 2 Pokemon")),
        row("Base", QT_TRANSLATE_NOOP("Selections", "Base Set"),
            QT_TRANSLATE_NOOP("Selections", "Base Set Pokemon Cards"),
            Kind::Set, "BASE", QT_TRANSLATE_NOOP("Selections", "Base Card Set (102)")),
        row("Jungle", QT_TRANSLATE_NOOP("Selections", "Jungle Set"),
            QT_TRANSLATE_NOOP("Selections", "Jungle Set Pokemon Cards"),
            Kind::Set, "JUNGLE", QT_TRANSLATE_NOOP("Selections", "Jungle Card Set (64)")),
        row("Fossil", QT_TRANSLATE_NOOP("Selections", "Fossil Set"),
            QT_TRANSLATE_NOOP("Selections", "Fossil Set Pokemon Cards"),
            Kind::Set, "FOSSIL", QT_TRANSLATE_NOOP("Selections", "Fossil Card Set (62)")),
        row("Trainer", QT_TRANSLATE_NOOP("Selections", "Trainer"),
            QT_TRANSLATE_NOOP("Selections", "Trainer Cards"),
            Kind::Stage, "Trainer", QT_TRANSLATE_NOOP("Selections", "Trainer Cards")),
        row("Other", QT_TRANSLATE_NOOP("Selections", "Other Cards"),
            QT_TRANSLATE_NOOP("Selections", "Assorted (Energy, Japanese, etc)"),
            Kind::Stage, "Other", QT_TRANSLATE_NOOP("Selections", "Other Cards")),
        row("Full", QT_TRANSLATE_NOOP("Selections", "Full Zelviro"),
            QT_TRANSLATE_NOOP("Selections", "Show All Pokemon Cards"),
            Kind::Full, "", QT_TRANSLATE_NOOP("Selections", "Full Zelviro")),
    };
    // clang-format on
    return table;
}

namespace {

QString translated(const QString& source)
{
    return QCoreApplication::translate("Selections", source.toUtf8().constData());
}

} // namespace

QString Selection::shownCaption() const { return translated(caption); }

QString Selection::shownToolTip() const { return translated(toolTip); }

QString Selection::shownBarCaption() const { return translated(barCaption); }

const Selection* selectionWithKey(const QString& key)
{
    for (const Selection& selection : selections()) {
        if (selection.key == key)
            return &selection;
    }
    return nullptr;
}

} // namespace browser
