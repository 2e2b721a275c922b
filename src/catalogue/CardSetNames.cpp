// SPDX-License-Identifier: MIT
#include "catalogue/CardSetNames.h"

#include <QCoreApplication>

namespace catalogue {

QString cardSetName(const QString& storedSet)
{
    static const struct
    {
        const char* code;
        const char* name;
    } known[] = {
        // The sets' names as the cards of the running language print them.
        {"BASE", QT_TRANSLATE_NOOP("CardSetNames", "Base Set")},
        {"JUNGLE", QT_TRANSLATE_NOOP("CardSetNames", "Jungle")},
        {"FOSSIL", QT_TRANSLATE_NOOP("CardSetNames", "Fossil")},
    };
    const QString code = storedSet.trimmed();
    for (const auto& set : known) {
        if (code.compare(QLatin1String(set.code), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("CardSetNames", set.name);
    }
    return storedSet;
}

} // namespace catalogue
