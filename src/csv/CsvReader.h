// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace csv {

// One record of a CSV file and the line of the file it starts on (the first line is 1).
// row is the record's number, the first record (a header) 1: the row a spreadsheet shows
// it in, which is not its line once a record before it holds a line break.
struct Record
{
    qsizetype line = 0;
    qsizetype row = 0;
    QByteArrayList fields;
};

// The character between the fields of a record.
enum class Separator {
    Comma,
    // A comma, a semicolon or a tab, whichever the first line holds most of outside quotes
    // (a comma when it holds none): spreadsheets of many locales save with semicolons,
    // and "text" exports with tabs.
    FromFirstLine,
};

// Why a text was not read.
enum class Fault {
    None,
    Empty, // nothing but blanks and line breaks
    NotText, // a NUL byte
    NotUtf8,
    NotCsv, // a stray or unclosed quote
    TooLong, // a field or a record over its bound
    Unreadable, // the device failed
};

// No card's field comes near these; they keep a hostile file (one endless field, a device
// that never ends) from taking the memory of the machine.
inline constexpr qsizetype maxFieldBytes = 64 * 1024;
inline constexpr qsizetype maxRecordBytes = 1024 * 1024; // as the file writes it

struct ReadResult
{
    bool ok = false;
    QList<Record> records; // filled by the overload without a sink
    Fault fault = Fault::None;
    qsizetype line = 0; // where the fault is: the line, or the line its record starts on
    qsizetype recordsRead = 0; // the records read whole before the fault
    QString detail; // libcsv's own word for a NotCsv fault
    QString error; // why the text is not CSV, naming the line
    char separator = ','; // the one the fields were read with
};

using RecordSink = std::function<void(const Record&)>;

// What the reader itself asks of the fields' bytes.
enum class TextCheck {
    Utf8, // every field UTF-8 without NUL, or the text is refused
    None, // fields byte for byte; the caller judges the fields it uses
};

// Reads RFC 4180 CSV through libcsv in strict mode, fed in pieces of any size: quoted
// fields may hold commas, quotes and line breaks; records end in LF, CRLF or a lone CR,
// and each of those is one line; blank lines between records are skipped. Fields are kept
// byte for byte, with no blanks trimmed. A UTF-8 byte-order mark at the start (as some
// spreadsheets write) is dropped. A stray or unclosed quote, a field over maxFieldBytes or
// a record over maxRecordBytes stops the reading there; the memory held is bounded by
// those limits, however long the input.
//
// Each record goes to the sink as soon as it is read whole, so the input is never held
// whole; a text found bad further on has still passed its first records to the sink, so a
// caller acts on them only when the result is ok.
class RecordReader
{
public:
    RecordReader(RecordSink onRecord, TextCheck check, Separator separator = Separator::Comma);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // False once the input is found bad: feeding more does nothing.
    bool feed(QByteArrayView bytes);
    // The input ended: the last record, and the verdict.
    ReadResult finish();

private:
    // feed() once the separator is known.
    bool feedKnown(QByteArrayView bytes);

    struct State;
    std::unique_ptr<State> m_state;
};

// Reads a device to its end (a file, a pipe), checking nothing of the fields' text.
ReadResult readRecords(QIODevice* device, const RecordSink& onRecord, Separator separator = Separator::Comma);

// A text held whole: one with a NUL byte, or a field that is not UTF-8, is not read at all.
ReadResult readRecords(const QByteArray& bytes, const RecordSink& onRecord,
                       Separator separator = Separator::Comma);

// The same, keeping every record in the result.
ReadResult readRecords(const QByteArray& bytes);

} // namespace csv
