// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>

namespace csv {

// One record of a CSV file and the line of the file it starts on (the first line is 1).
struct Record
{
    qsizetype line = 0;
    QByteArrayList fields;
};

// Why a text was not read.
enum class Fault {
    None,
    Empty, // nothing but blanks and line breaks
    NotText, // a NUL byte
    NotUtf8,
    NotCsv, // a stray or unclosed quote
};

struct ReadResult
{
    bool ok = false;
    QList<Record> records; // filled by the overload without a sink
    Fault fault = Fault::None;
    qsizetype line = 0; // where the fault is: the line, or the line its record starts on
    qsizetype recordsRead = 0; // the records read whole before the fault
    QString detail; // libcsv's own word for a NotCsv fault
    QString error; // why the text is not CSV, naming the line
};

using RecordSink = std::function<void(const Record&)>;

// Reads RFC 4180 CSV through libcsv in strict mode: quoted fields may hold commas, quotes
// and line breaks; records end in LF or CRLF; blank lines between records are skipped.
// Fields are kept byte for byte, with no blanks trimmed. A text that is not UTF-8, holds a
// NUL byte, has a stray or unclosed quote, or is empty, is not read at all. A UTF-8
// byte-order mark at the start (as some spreadsheets write) is dropped.
//
// Each record goes to onRecord as soon as it is read, so a large file is never held as
// records whole; a text found not to be CSV further on has still passed its first
// records to the sink, so a caller acts on them only when the result is ok.
ReadResult readRecords(const QByteArray& bytes, const RecordSink& onRecord);

// The same, keeping every record in the result.
ReadResult readRecords(const QByteArray& bytes);

} // namespace csv
