// SPDX-License-Identifier: MIT
#include "catalogue/CardSetNames.h"

namespace catalogue {

QString cardSetName(const QString& storedSet)
{
    static const struct
    {
        const char* code;
        const char* name;
    } known[] = {
        {"BASE", "Base Set"},
        {"JUNGLE", "Jungle"},
        {"FOSSIL", "Fossil"},
    };
    const QString code = storedSet.trimmed();
    for (const auto& set : known) {
        if (code.compare(QLatin1String(set.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(set.name);
    }
    return storedSet;
}

} // namespace catalogue
