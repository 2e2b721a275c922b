// SPDX-License-Identifier: MIT
#include "CaughtValue.h"

#include <QString>

#include <sqlite3.h>

namespace report {

bool isCaughtText(QByteArrayView text)
{
    const QString trimmed = QString::fromUtf8(text).trimmed();
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    return trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isCaughtColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column) != 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column) != 0;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return isCaughtText(QByteArrayView(text, text ? sqlite3_column_bytes(statement, column) : 0));
    }
    }
}

} // namespace report
