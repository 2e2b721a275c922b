// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    // The same without a QVariant, for loops that bind many values a row: a 64-bit
    // integer, UTF-8 text (copied by SQLite), NULL.
    bool bindInt64(int index, qint64 value);
    bool bindText(int index, QByteArrayView utf8);
    bool bindNull(int index);

    // Steps once: true while a row is there. Check error() after the last step.
    bool step();
    bool failed() const { return m_failed; }
    QString error() const;

    // Rewinds the statement and clears its bindings, so it can run again.
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    // The storage class of a result column of the current row: SQLITE_INTEGER, SQLITE_FLOAT,
    // SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int type(int index) const;
    qint64 int64(int index) const;
    double real(int index) const;
    // The column as UTF-8 text, without a copy: valid until the next step or reset.
    QByteArrayView text(int index) const;
    // The column as stored: null, integer, real, text or blob.
    QVariant value(int index) const;

    // For the few readers that take a result row of SQLite itself.
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    // True when a bind succeeded; otherwise the statement has failed, with SQLite's reason.
    bool checkBind(int rc);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
    QString m_error;
};

// Quotes an identifier for SQL: "name" with inner quotes doubled.
QString quoteIdentifier(const QString& name);

// The key under which COLLATE NOCASE sees a text: SQLite folds the letters A to Z only,
// every other byte stays as it is.
QByteArray nocaseKey(QByteArrayView text);

} // namespace catalogue
