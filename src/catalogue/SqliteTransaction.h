// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct sqlite3;

namespace catalogue {

// One transaction on a connection, rolled back when it goes without a commit. A read
// transaction keeps every statement inside it on the same state of the file; a write
// transaction (BEGIN IMMEDIATE) takes the write lock first, waiting out the busy timeout,
// so nothing changes between what is read and what is written.
class SqliteTransaction
{
public:
    enum Kind { Read, Write };

    explicit SqliteTransaction(sqlite3* db) : m_db(db) {}
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool begin(Kind kind);
    // False, with nothing kept, when the commit fails.
    bool commit();

    // What SQLite said when begin() or commit() failed, taken before any rollback could
    // replace it.
    QString error() const { return m_error; }

private:
    void rollBack();

    sqlite3* m_db;
    bool m_open = false;
    QString m_error;
};

} // namespace catalogue
