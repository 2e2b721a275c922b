// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>

namespace report {

// One record of a CSV file and the line of the file it starts on (the first line is 1).
struct CsvRecord
{
    qsizetype line = 0;
    QByteArrayList fields;
};

struct CsvReadResult
{
    bool ok = false;
    QList<CsvRecord> records; // filled by the overload without a sink
    QString error; // why the file is not CSV text, naming the line
};

using CsvRecordSink = std::function<void(const CsvRecord&)>;

// Reads RFC 4180 CSV through libcsv in strict mode: quoted fields may hold commas, quotes
// and line breaks; records end in LF or CRLF; blank lines between records are skipped.
// Fields are kept byte for byte, with no blanks trimmed. A file that is not UTF-8 text,
// holds a NUL byte, has a stray or unclosed quote, or is empty, is not read at all. A
// UTF-8 byte-order mark at the start (as some spreadsheets write) is dropped.
//
// Each record goes to onRecord as soon as it is read, so a large file is never held as
// records whole; a file found not to be CSV further on has still passed its first
// records to the sink, so a caller acts on them only when the result is ok.
CsvReadResult readCsvRecords(const QByteArray& bytes, const CsvRecordSink& onRecord);

// The same, keeping every record in the result.
CsvReadResult readCsvRecords(const QByteArray& bytes);

} // namespace report
