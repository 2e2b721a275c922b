// SPDX-License-Identifier: MIT
#include "import/SqliteBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace access_import {

std::string quoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

SqliteBuilder::~SqliteBuilder() { close(); }

void SqliteBuilder::close()
{
    sqlite3_free(m_copy);
    m_copy = nullptr;
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

Reason SqliteBuilder::message() const
{
    return m_db ? Reason::verbatim(sqlite3_errmsg(m_db)) : Reason(ReasonText::OutOfMemory);
}

bool SqliteBuilder::exec(const std::string& sql, Reason* error)
{
    char* text = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &text) == SQLITE_OK)
        return true;
    *error = text ? Reason::verbatim(text) : message();
    sqlite3_free(text);
    return false;
}

bool SqliteBuilder::open(Reason* error)
{
    // The memdb file system keeps the database in one buffer that can be written out as
    // it is, without a copy.
    if (sqlite3_open_v2("file:/zelviro-import?vfs=memdb", &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        *error = Reason(ReasonText::DatabaseNotMade, {message()});
        return false;
    }
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // The catalogue's own journal (a rollback journal, no WAL) is what the file says
    // when it is opened later; here nothing needs a journal beyond the transaction.
    return exec("PRAGMA journal_mode=MEMORY; PRAGMA encoding='UTF-8'", error);
}

bool SqliteBuilder::begin(Reason* error) { return exec("BEGIN", error); }

bool SqliteBuilder::createTable(const TableInfo& table, Reason* error)
{
    std::string sql = "CREATE TABLE " + quoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i)
            sql += ", ";
        sql += quoteIdentifier(table.columns[i].name) + " " + declaredType(table.columns[i].storedAs);
    }
    for (const IndexInfo& index : table.indexes) {
        if (!index.primaryKey)
            continue;
        sql += ", PRIMARY KEY (";
        for (std::size_t k = 0; k < index.columns.size(); ++k)
            sql += (k ? ", " : "") + quoteIdentifier(table.columns[index.columns[k]].name);
        sql += ")";
        break;
    }
    sql += ")";
    if (!exec(sql, error)) {
        *error = Reason(ReasonText::TableNotMade, {table.name, *error});
        return false;
    }
    m_indexNames.push_back(lower(table.name));
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    std::string insert = "INSERT INTO " + quoteIdentifier(table.name) + " VALUES (";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        insert += i ? ",?" : "?";
    insert += ")";
    if (sqlite3_prepare_v2(m_db, insert.c_str(), int(insert.size()), &m_insert, nullptr) != SQLITE_OK) {
        *error = Reason(ReasonText::TableNotFilled, {table.name, message()});
        return false;
    }
    return true;
}

bool SqliteBuilder::insertRow(const std::vector<Value>& values, Reason* error)
{
    sqlite3_reset(m_insert);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const int n = int(i) + 1;
        switch (v.kind) {
        case Value::Null:
            sqlite3_bind_null(m_insert, n);
            break;
        case Value::Integer:
            sqlite3_bind_int64(m_insert, n, v.integer);
            break;
        case Value::Real:
            sqlite3_bind_double(m_insert, n, v.real);
            break;
        case Value::Text:
            sqlite3_bind_text64(m_insert, n, v.bytes.data(), v.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
            break;
        case Value::Blob:
            sqlite3_bind_blob64(m_insert, n, v.bytes.data(), v.bytes.size(), SQLITE_STATIC);
            break;
        }
    }
    if (sqlite3_step(m_insert) != SQLITE_DONE) {
        *error = message();
        sqlite3_reset(m_insert);
        return false;
    }
    sqlite3_clear_bindings(m_insert);
    return true;
}

bool SqliteBuilder::createIndexes(const TableInfo& table, int* made, Reason* error)
{
    *made = 0;
    for (const IndexInfo& index : table.indexes) {
        if (index.primaryKey) {
            ++*made;
            continue;
        }
        // Index names share one name space with the tables in SQLite, so each gets its
        // table's name in front, numbered when that is taken.
        std::string name = table.name + " " + index.name;
        const std::string base = name;
        for (int n = 2;
             std::find(m_indexNames.begin(), m_indexNames.end(), lower(name)) != m_indexNames.end(); ++n)
            name = base + " " + std::to_string(n);
        m_indexNames.push_back(lower(name));
        std::string sql = std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " +
            quoteIdentifier(name) + " ON " + quoteIdentifier(table.name) + " (";
        for (std::size_t k = 0; k < index.columns.size(); ++k) {
            sql += (k ? ", " : "") + quoteIdentifier(table.columns[index.columns[k]].name) +
                (index.descending[k] ? " DESC" : "");
        }
        sql += ")";
        if (!exec(sql, error)) {
            *error = Reason(ReasonText::IndexNotMade, {index.name, table.name, *error});
            return false;
        }
        ++*made;
    }
    return true;
}

bool SqliteBuilder::commit(Reason* error)
{
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    return exec("COMMIT", error);
}

bool SqliteBuilder::image(const unsigned char** data, long long* size, Reason* error)
{
    sqlite3_int64 length = 0;
    *data = sqlite3_serialize(m_db, "main", &length, SQLITE_SERIALIZE_NOCOPY);
    if (!*data) {
        // Not held in one piece: a copy, freed with the builder.
        sqlite3_free(m_copy);
        m_copy = sqlite3_serialize(m_db, "main", &length, 0);
        *data = m_copy;
    }
    *size = length;
    if (!*data) {
        *error = Reason(ReasonText::DatabaseNotHandedOver, {message()});
        return false;
    }
    return true;
}

} // namespace access_import
