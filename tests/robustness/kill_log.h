// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What the kill driver prints on its standard output, one line per write(2), and how the
// test reads it back. Values are written as SQLite's quote() shows them (NULL, 5, 'text'),
// so they compare with the stored row as text.
//
//   R                                  the catalogue is open; edits begin
//   B <seq> <rowid> <column>=<value>…  the write-back of these fields of one row begins
//   W <seq> [<id>…]                    that write has finished: the bar left the card, or
//                                      the ledger's write committed (with the ids it gave)
//   C <seq> <op> <id> <copy>…          a write of the ledger of copies begins: op is add,
//                                      change, remove, all (many copies at once) or import
//                                      (the copies' CSV import, which replaces the copies of
//                                      the cards it names); id is the copy changed or removed
//                                      (0 otherwise); each copy is its text (ledgerCopyText)
//                                      in base64
//   F <seq> <reason>                   it failed (the test counts that as a fault)
//   D                                  the driver stopped by itself
namespace killlog {

using Fields = QList<QPair<QString, QString>>;

QByteArray readyLine();
QByteArray beginLine(int seq, qint64 rowid, const Fields& fields);
QByteArray finishedLine(int seq, const QList<qint64>& ids = {});
QByteArray ledgerBeginLine(int seq, const QByteArray& op, qint64 id, const QList<QByteArray>& copies);
QByteArray failedLine(int seq, const QString& reason);
QByteArray doneLine();

struct Write
{
    int seq = 0;
    qint64 rowid = 0;
    QMap<QString, QString> fields;
};

// A copy as the test compares it: its card's rowid and then its fields, as stored, with
// NULL for a field left empty, separated by '|':
//   57|Unlimited|Near Mint|PSA|9|2024-01-31|12.50|NULL
// The SQL that reads the ledger in this form (for the copy's id and text).
QByteArray ledgerCopyTextSql();

struct LedgerWrite
{
    int seq = 0;
    QByteArray op;
    qint64 id = 0;
    QList<QByteArray> copies; // their texts
    QList<qint64> ids; // the ids recorded, once finished
};

struct Log
{
    bool ready = false;
    bool done = false;
    QList<Write> finished; // every write the driver said it finished, in order
    std::optional<Write> inFlight; // begun and not said finished when the output ends
    QList<LedgerWrite> finishedLedger; // every write of the ledger finished, in order
    std::optional<LedgerWrite> ledgerInFlight;
    QStringList problems; // failed writes and lines that make no sense
};

// Reads the driver's output; a last line without its newline was cut by the kill and is
// ignored, as if it had not been printed.
Log parse(const QByteArray& output);

} // namespace killlog
