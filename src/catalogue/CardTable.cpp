// SPDX-License-Identifier: MIT
#include "catalogue/CardTable.h"

namespace catalogue {

QString canonicalColumn(const QString& name)
{
    for (const QString& column : cardColumns) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return {};
}

} // namespace catalogue
