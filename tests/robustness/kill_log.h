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
//   W <seq>                            that write-back has finished: the bar left the card
//   F <seq> <reason>                   it failed (the test counts that as a fault)
//   D                                  the driver stopped by itself
namespace killlog {

using Fields = QList<QPair<QString, QString>>;

QByteArray readyLine();
QByteArray beginLine(int seq, qint64 rowid, const Fields& fields);
QByteArray finishedLine(int seq);
QByteArray failedLine(int seq, const QString& reason);
QByteArray doneLine();

struct Write
{
    int seq = 0;
    qint64 rowid = 0;
    QMap<QString, QString> fields;
};

struct Log
{
    bool ready = false;
    bool done = false;
    QList<Write> finished; // every write the driver said it finished, in order
    std::optional<Write> inFlight; // begun and not said finished when the output ends
    QStringList problems; // failed writes and lines that make no sense
};

// Reads the driver's output; a last line without its newline was cut by the kill and is
// ignored, as if it had not been printed.
Log parse(const QByteArray& output);

} // namespace killlog
