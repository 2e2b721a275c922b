// SPDX-License-Identifier: MIT
#include "catalogue/SqliteTransaction.h"

#include <sqlite3.h>

namespace catalogue {

SqliteTransaction::~SqliteTransaction()
{
    if (m_open)
        rollBack();
}

bool SqliteTransaction::begin(Kind kind)
{
    m_error.clear();
    m_open = sqlite3_exec(m_db, kind == Write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) ==
        SQLITE_OK;
    if (!m_open)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return m_open;
}

bool SqliteTransaction::commit()
{
    m_open = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    rollBack();
    return false;
}

void SqliteTransaction::rollBack()
{
    m_open = false;
    // A failed commit may have rolled back by itself (a full disk, an I/O error).
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace catalogue
