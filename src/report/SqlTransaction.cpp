// SPDX-License-Identifier: MIT
#include "SqlTransaction.h"

#include <sqlite3.h>

namespace report {

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlTransaction::begin(Kind kind)
{
    m_open = sqlite3_exec(m_db, kind == Write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) ==
        SQLITE_OK;
    return m_open;
}

bool SqlTransaction::commit()
{
    m_open = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace report
