// SPDX-License-Identifier: MIT
#include "catalogue/CaughtView.h"

#include "catalogue/StoredValue.h"

#include <sqlite3.h>

namespace catalogue {

namespace {

void caughtFunction(sqlite3_context* context, int argumentCount, sqlite3_value** arguments)
{
    sqlite3_result_int(context, argumentCount == 1 && isCaughtValue(arguments[0]) ? 1 : 0);
}

} // namespace

bool registerCaughtFunction(sqlite3* connection)
{
    // Direct only: a schema, trigger or view of a crafted file cannot call it.
    return sqlite3_create_function_v2(connection, caughtCardFunction, 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                      caughtFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString caughtViewCondition(CaughtView view, const QString& quotedColumn)
{
    switch (view) {
    case CaughtView::All:
        break;
    case CaughtView::Caught:
        return QStringLiteral("%1(%2)").arg(QLatin1String(caughtCardFunction), quotedColumn);
    case CaughtView::Missing:
        return QStringLiteral("NOT %1(%2)").arg(QLatin1String(caughtCardFunction), quotedColumn);
    }
    return {};
}

} // namespace catalogue
