// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// The ledger of copies: a table of its own beside the card table, one row a copy the
// collector holds. The card table is never touched by it, so a catalogue with copies still
// opens in a program that knows nothing of them.
namespace catalogue {

inline const QString copyTableName = QStringLiteral("tblCopies");
inline const QString copyIndexName = QStringLiteral("tblCopies_Card");

namespace copyColumn {
inline const QString COPY_ID = QStringLiteral("COPY_ID");
// The rowid of the card in the card table: rowids stay when cards are added.
inline const QString CARD_ROWID = QStringLiteral("CARD_ROWID");
inline const QString EDITION = QStringLiteral("EDITION");
inline const QString CONDITION = QStringLiteral("CONDITION");
inline const QString GRADER = QStringLiteral("GRADER");
inline const QString GRADE = QStringLiteral("GRADE");
inline const QString ACQUIRED = QStringLiteral("ACQUIRED");
inline const QString PAID = QStringLiteral("PAID");
inline const QString NOTE = QStringLiteral("NOTE");
} // namespace copyColumn

// The statements that make the ledger, as SQLite keeps them in the schema. The ledger is
// trusted only when the file holds exactly these: whatever else a file says about the
// table (a trigger, a conflict clause, a generated column, an index of its own) is a file
// this program did not write.
// Inline, so the tools that make catalogues for tests need no connection code to make one.
inline QStringList copyTableStatements()
{
    return {
        QStringLiteral("CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY, CARD_ROWID INTEGER NOT NULL, "
                       "EDITION TEXT NOT NULL, CONDITION TEXT NOT NULL, GRADER TEXT, GRADE TEXT, "
                       "ACQUIRED TEXT, PAID TEXT, NOTE TEXT)"),
        // A card's copies are read by its rowid: with a million copies, without a full scan.
        QStringLiteral("CREATE INDEX tblCopies_Card ON tblCopies (CARD_ROWID)"),
    };
}

// What opening found of the ledger.
struct CopyTableState
{
    enum Kind {
        Absent, // never made: the catalogue has had no copy recorded
        Usable, // the program's own table
        Refused, // something else by its name; reason says what
    };
    Kind kind = Absent;
    QString reason;
};

// Reads the schema only: nothing is written.
CopyTableState screenCopyTable(sqlite3* db);

} // namespace catalogue
