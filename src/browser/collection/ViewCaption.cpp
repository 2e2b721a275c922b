// SPDX-License-Identifier: MIT
#include "browser/collection/ViewCaption.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace browser::collection {

QString viewCaption(const QString& selectionCaption, catalogue::CaughtView view, qint64 count)
{
    if (view == catalogue::CaughtView::All)
        return selectionCaption;
    static const QRegularExpression cardCount(QStringLiteral("\\s*\\(\\d+\\)$"));
    const QString selection = QString(selectionCaption).remove(cardCount);
    const bool caught = view == catalogue::CaughtView::Caught;
    if (count < 0)
        return caught ? QCoreApplication::translate("Collection", "%1 — caught").arg(selection)
                      : QCoreApplication::translate("Collection", "%1 — missing").arg(selection);
    return caught ? QCoreApplication::translate("Collection", "%1 — caught (%2)").arg(selection).arg(count)
                  : QCoreApplication::translate("Collection", "%1 — missing (%2)").arg(selection).arg(count);
}

} // namespace browser::collection
