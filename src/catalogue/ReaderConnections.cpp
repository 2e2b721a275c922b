// SPDX-License-Identifier: MIT
#include "catalogue/ReaderConnections.h"

#include "catalogue/CatalogueDatabase.h"
#include "catalogue/LockWait.h"

#include <sqlite3.h>

#include <utility>

namespace catalogue {

ReaderConnections::~ReaderConnections() { closeAll(); }

void ReaderConnections::closeAll()
{
    std::vector<sqlite3*> kept;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        kept.swap(m_kept);
    }
    for (sqlite3* connection : kept)
        sqlite3_close_v2(connection);
}

sqlite3* ReaderConnections::take(QString* error, const std::atomic<bool>* givenUp)
{
    sqlite3* connection = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_kept.empty()) {
            connection = m_kept.back();
            m_kept.pop_back();
        }
    }
    if (!connection)
        return CatalogueDatabase::openReader(m_path, error, givenUp);
    if (givenUp)
        waitForLocksOn(connection, givenUp);
    return connection;
}

void ReaderConnections::giveBack(sqlite3* connection, bool reusable)
{
    if (!connection)
        return;
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    // Nothing of the reader that used it stays: its flags go with it.
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    waitForLocksOn(connection);
    // A statement its reader left would hold the file's read lock until the next one.
    const bool clean = sqlite3_get_autocommit(connection) && !sqlite3_next_stmt(connection, nullptr);
    if (reusable && clean) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_closed && m_kept.size() < mostKept) {
            m_kept.push_back(connection);
            return;
        }
    }
    sqlite3_close_v2(connection);
}

int ReaderConnections::keptForTesting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_kept.size());
}

} // namespace catalogue
