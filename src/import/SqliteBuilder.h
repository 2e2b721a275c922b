// SPDX-License-Identifier: MIT
#pragma once

#include "import/AccessSchema.h"
#include "import/NonCopyable.h"
#include "import/Reason.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace access_import {

// The new catalogue-format file while it is built: an in-memory SQLite database, filled
// in one transaction, then handed over as the bytes of a complete database file.
class SqliteBuilder : NonCopyable
{
public:
    ~SqliteBuilder();

    bool open(Reason* error);
    bool begin(Reason* error);

    // CREATE TABLE with the columns in order and the primary key, if any.
    bool createTable(const TableInfo& table, Reason* error);
    bool insertRow(const std::vector<Value>& values, Reason* error);
    // The table's other indexes, made after its rows are in. Returns how many were made.
    bool createIndexes(const TableInfo& table, int* made, Reason* error);

    bool commit(Reason* error);

    // The bytes of the finished database, valid until the builder is closed or goes.
    bool image(const unsigned char** data, long long* size, Reason* error);

    // Frees the database and its image.
    void close();

private:
    bool exec(const std::string& sql, Reason* error);
    // SQLite's last message, or "out of memory" without a database.
    Reason message() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    unsigned char* m_copy = nullptr;
    std::vector<std::string> m_indexNames; // every name taken so far, lower case
};

// "name" as a quoted SQL identifier.
std::string quoteIdentifier(const std::string& name);

} // namespace access_import
