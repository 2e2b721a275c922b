// SPDX-License-Identifier: MIT
#pragma once

struct sqlite3;

namespace report {

// One transaction on a catalogue connection, rolled back when it goes without commit().
// A read transaction keeps every statement inside it on the same state of the file; a
// write transaction (BEGIN IMMEDIATE) takes the write lock first, waiting out the busy
// timeout, so nothing changes between what is read and what is written.
class SqlTransaction
{
public:
    enum Kind { Read, Write };

    explicit SqlTransaction(sqlite3* db) : m_db(db) {}
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool begin(Kind kind);
    // False, rolled back, when the commit fails.
    bool commit();

private:
    sqlite3* m_db;
    bool m_open = false;
};

} // namespace report
