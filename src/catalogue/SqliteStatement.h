// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace catalogue {

// One prepared statement on a connection, finalised when it goes. Values go in through
// bind(), never into the SQL text.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // Binds value to parameter 1-based index: null, integer, real, text or blob.
    bool bind(int index, const QVariant& value);

    // Steps once: true while a row is there. Check error() after the last step.
    bool step();
    bool failed() const { return m_failed; }
    QString error() const;

    // Rewinds the statement and clears its bindings, so it can run again.
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    qint64 int64(int index) const;
    QVariant value(int index) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
    QString m_error;
};

// Quotes an identifier for SQL: "name" with inner quotes doubled.
QString quoteIdentifier(const QString& name);

} // namespace catalogue
