// SPDX-License-Identifier: MIT
#include "catalogue/StoredValue.h"

#include <sqlite3.h>

namespace catalogue {

QString displayText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    return value.toString();
}

QString shownText(const QVariant& value) { return displayText(value).left(maxShownText); }

bool isCaughtText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    return trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool displayChecked(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return false;
    if (value.typeId() == QMetaType::QString)
        return isCaughtText(value.toString());
    return value.toDouble() != 0;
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
        return isCaughtText(QString::fromUtf8(text, text ? sqlite3_column_bytes(statement, column) : 0));
    }
    }
}

bool isCaughtValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(value) != 0;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return isCaughtText(QString::fromUtf8(text, text ? sqlite3_value_bytes(value) : 0));
    }
    }
}

} // namespace catalogue
