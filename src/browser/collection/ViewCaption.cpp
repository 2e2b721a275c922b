// SPDX-License-Identifier: MIT
#include "browser/collection/ViewCaption.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace browser::collection {

namespace {

struct ShortName
{
    const char* key;
    const char* name;
};

// clang-format off
//: A selection's short name, at the start of the navigation bar's narrow caption
//: ("Jungle: missing (52)"); the bar's box is about 100 pixels wide.
const ShortName shortNames[] = {
    {"Basic", QT_TRANSLATE_NOOP("Collection", "Basic")},
    {"Stage1", QT_TRANSLATE_NOOP("Collection", "Stage 1")},
    {"Stage2", QT_TRANSLATE_NOOP("Collection", "Stage 2")},
    {"Base", QT_TRANSLATE_NOOP("Collection", "Base")},
    {"Jungle", QT_TRANSLATE_NOOP("Collection", "Jungle")},
    {"Fossil", QT_TRANSLATE_NOOP("Collection", "Fossil")},
    {"Trainer", QT_TRANSLATE_NOOP("Collection", "Trainer")},
    {"Other", QT_TRANSLATE_NOOP("Collection", "Other")},
    {"Full", QT_TRANSLATE_NOOP("Collection", "Full")},
};
// clang-format on

QString translated(const char* text) { return QCoreApplication::translate("Collection", text); }

} // namespace

QString selectionShortName(const QString& selectionKey)
{
    for (const ShortName& name : shortNames) {
        if (selectionKey == QLatin1String(name.key))
            return translated(name.name);
    }
    return selectionKey;
}

QStringList viewCaptionForms(const QString& selectionCaption, const QString& selectionKey,
                             catalogue::CaughtView view, qint64 count)
{
    if (view == catalogue::CaughtView::All)
        return {selectionCaption};
    static const QRegularExpression cardCount(QStringLiteral("\\s*\\(\\d+\\)$"));
    const QString selection = QString(selectionCaption).remove(cardCount);
    const QString name = selectionShortName(selectionKey);
    const bool caught = view == catalogue::CaughtView::Caught;
    using C = QCoreApplication;
    if (count < 0) {
        if (caught)
            return {C::translate("Collection", "%1 — caught").arg(selection),
                    C::translate("Collection", "%1: caught").arg(name), C::translate("Collection", "Caught")};
        return {C::translate("Collection", "%1 — missing").arg(selection),
                C::translate("Collection", "%1: missing").arg(name), C::translate("Collection", "Missing")};
    }
    // Counts in the desktop's form ("9,999,999", "9.999.999").
    if (caught)
        return {C::translate("Collection", "%1 — caught (%L2)").arg(selection).arg(count),
                C::translate("Collection", "%1: caught (%L2)").arg(name).arg(count),
                C::translate("Collection", "Caught (%L1)").arg(count)};
    return {C::translate("Collection", "%1 — missing (%L2)").arg(selection).arg(count),
            C::translate("Collection", "%1: missing (%L2)").arg(name).arg(count),
            C::translate("Collection", "Missing (%L1)").arg(count)};
}

QString viewCaption(const QString& selectionCaption, const QString& selectionKey, catalogue::CaughtView view,
                    qint64 count)
{
    return viewCaptionForms(selectionCaption, selectionKey, view, count).value(0);
}

} // namespace browser::collection
