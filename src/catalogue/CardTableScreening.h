// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct sqlite3;

namespace catalogue {

// Whether the card table's schema holds something that would make our own writes do more
// than write the two columns the collector owns: a conflict rule that deletes other rows
// (ON CONFLICT REPLACE), or expressions SQLite evaluates on every write (generated columns,
// expression and partial indexes, CHECK constraints that call functions) and that a crafted
// file can make take minutes and gigabytes. Returns why the table is refused, or an empty
// string for a table the program can work on. error is set when the schema cannot be read.
// Whether the card table is not a table that stores its rows: a view, or a virtual table of
// any module (an fts5 table over other rows takes a write and keeps it in its index only).
// Returns why it is refused, or an empty string; error is set when the schema cannot be read.
QString refusedCardTableKind(sqlite3* db, const QString& tableName, QString* error);

QString refusedCardTableFeature(sqlite3* db, const QString& tableName, QString* error);

} // namespace catalogue
