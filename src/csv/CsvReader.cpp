// SPDX-License-Identifier: MIT
#include "csv/CsvReader.h"

#include <QIODevice>

#include <csv.h>

#include <algorithm>
#include <utility>

namespace csv {

namespace {

// libcsv is fed at most this much at a time, so a field or a record over its bound is
// seen before the parser's own buffer has grown much past it.
constexpr qsizetype pieceBytes = 4096;
constexpr qsizetype deviceChunkBytes = 64 * 1024;

// No character counts as a blank: a value reaches the catalogue as the file holds it.
int noBlanks(unsigned char) { return 0; }

// The blanks QByteArray::trimmed() drops: a text of nothing else is empty.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

QString kibText(qsizetype bytes) { return QStringLiteral("%1 KiB").arg(bytes / 1024); }

} // namespace

struct RecordReader::State
{
    RecordSink sink;
    TextCheck check = TextCheck::None;
    csv_parser parser{};
    bool parserReady = false;

    Record record;
    qsizetype recordsRead = 0;
    qsizetype recordBytes = 0; // of the record being read, as the file writes it
    bool betweenRecords = true;
    bool recordEnded = false; // a record ended in the piece just fed

    qsizetype line = 1; // of the next byte
    bool afterCr = false; // the last byte was a CR: an LF now ends no other line
    bool sawText = false; // a byte that is not a blank
    bool atStart = true; // a byte-order mark may still come
    QByteArray head; // the first bytes, held until the mark is known
    bool separatorKnown = true;
    QByteArray undecided; // the first bytes, held until the separator is known

    ReadResult result;

    bool failed() const { return result.fault != Fault::None; }

    void fail(Fault fault, qsizetype where, const QString& error)
    {
        if (failed())
            return;
        result.fault = fault;
        result.line = where;
        result.recordsRead = recordsRead;
        result.error = error;
    }

    void takeField(QByteArrayView field)
    {
        if (failed())
            return;
        if (field.size() > maxFieldBytes) {
            failTooLongField();
            return;
        }
        if (check == TextCheck::Utf8) {
            if (field.contains('\0')) {
                fail(Fault::NotText, record.line,
                     QStringLiteral("the file is not text (line %1 holds a NUL byte)").arg(record.line));
                return;
            }
            if (!field.isValidUtf8()) {
                fail(Fault::NotUtf8, record.line,
                     QStringLiteral("the file is not UTF-8 text (line %1)").arg(record.line));
                return;
            }
        }
        record.fields << field.toByteArray();
    }

    void endRecord()
    {
        recordEnded = true;
        if (failed())
            return;
        if (recordBytes > maxRecordBytes) {
            failTooLongRecord();
            return;
        }
        record.row = recordsRead + 1;
        sink(record);
        record.fields.clear();
        ++recordsRead;
    }

    void failTooLongField()
    {
        fail(Fault::TooLong, record.line,
             QStringLiteral("a field is longer than %1, in the record that starts on line %2")
                 .arg(kibText(maxFieldBytes))
                 .arg(record.line));
    }

    void failTooLongRecord()
    {
        fail(Fault::TooLong, record.line,
             QStringLiteral("the record that starts on line %1 is longer than %2")
                 .arg(record.line)
                 .arg(kibText(maxRecordBytes)));
    }

    void failNotCsv()
    {
        result.detail = QString::fromLatin1(csv_strerror(csv_error(&parser)));
        fail(Fault::NotCsv, record.line,
             QStringLiteral("the file is not valid CSV: %1 in the record that starts on line %2")
                 .arg(result.detail)
                 .arg(record.line));
    }

    void parse(QByteArrayView bytes);
    // Chooses the separator once the first line is held whole (or the input ended, or the
    // line is longer than a record may be); false while it needs more of the line.
    bool chooseSeparator(bool inputEnded);

    static void onField(void* data, size_t size, void* state)
    {
        static_cast<State*>(state)->takeField(
            QByteArrayView(static_cast<const char*>(data), qsizetype(size)));
    }
    static void onRecordEnd(int, void* state) { static_cast<State*>(state)->endRecord(); }
};

// Fed a line at a time (or a part of a long line), so that each record knows the line it
// starts on and a record ends only at the end of a piece.
void RecordReader::State::parse(QByteArrayView bytes)
{
    qsizetype from = 0;
    while (from < bytes.size() && !failed()) {
        const qsizetype limit = std::min(bytes.size(), from + pieceBytes);
        qsizetype end = from;
        while (end < limit && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const bool endsLine = end < limit;
        if (endsLine)
            ++end;
        const QByteArrayView piece = bytes.sliced(from, end - from);
        if (!sawText)
            sawText = std::any_of(piece.begin(), piece.end(), [](char c) { return !isBlank(c); });
        const bool lineBreakAlone = endsLine && piece.size() == 1;
        if (betweenRecords && !lineBreakAlone) {
            record.line = line;
            recordBytes = 0;
            betweenRecords = false;
        }
        if (!betweenRecords)
            recordBytes += piece.size();
        recordEnded = false;
        if (csv_parse(&parser, piece.data(), size_t(piece.size()), onField, onRecordEnd, this) !=
            size_t(piece.size()))
            failNotCsv();
        if (recordEnded) {
            betweenRecords = true;
        } else if (!betweenRecords) {
            if (qsizetype(parser.entry_pos) > maxFieldBytes)
                failTooLongField();
            else if (recordBytes > maxRecordBytes)
                failTooLongRecord();
        }
        const char last = piece.back();
        // A CR ends its piece, so the LF of a CRLF comes as a piece of its own.
        if (endsLine && !(lineBreakAlone && last == '\n' && afterCr))
            ++line;
        afterCr = last == '\r';
        from = end;
    }
}

bool RecordReader::State::chooseSeparator(bool inputEnded)
{
    bool quoted = false;
    qsizetype end = 0;
    for (; end < undecided.size(); ++end) {
        const char c = undecided[end];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
    }
    if (end == undecided.size() && !inputEnded && undecided.size() <= maxRecordBytes)
        return false;
    const QByteArrayView firstLine = QByteArrayView(undecided).first(end);
    char chosen = ',';
    qsizetype most = 0;
    for (const char candidate : {',', ';', '\t'}) {
        qsizetype count = 0;
        bool inQuotes = false;
        for (const char c : firstLine) {
            if (c == '"')
                inQuotes = !inQuotes;
            else if (!inQuotes && c == candidate)
                ++count;
        }
        if (count > most) {
            most = count;
            chosen = candidate;
        }
    }
    csv_set_delim(&parser, static_cast<unsigned char>(chosen));
    result.separator = chosen;
    separatorKnown = true;
    return true;
}

RecordReader::RecordReader(RecordSink onRecord, TextCheck check, Separator separator)
    : m_state(std::make_unique<State>())
{
    m_state->sink = std::move(onRecord);
    m_state->check = check;
    m_state->separatorKnown = separator == Separator::Comma;
    if (csv_init(&m_state->parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        m_state->fail(Fault::NotCsv, 0, QStringLiteral("cannot start the CSV reader"));
        return;
    }
    m_state->parserReady = true;
    csv_set_space_func(&m_state->parser, noBlanks);
}

RecordReader::~RecordReader()
{
    if (m_state->parserReady)
        csv_free(&m_state->parser);
}

bool RecordReader::feed(QByteArrayView bytes)
{
    State& s = *m_state;
    if (s.failed())
        return false;
    if (!s.separatorKnown) {
        s.undecided.append(bytes.data(), bytes.size());
        if (!s.chooseSeparator(false))
            return true;
        return feedKnown(std::exchange(s.undecided, QByteArray()));
    }
    return feedKnown(bytes);
}

bool RecordReader::feedKnown(QByteArrayView bytes)
{
    State& s = *m_state;
    if (s.failed())
        return false;
    if (s.atStart) {
        s.head.append(bytes.data(), bytes.size());
        if (s.head.size() < 3)
            return true;
        s.atStart = false;
        const QByteArray head = std::exchange(s.head, QByteArray());
        s.parse(QByteArrayView(head).sliced(head.startsWith("\xEF\xBB\xBF") ? 3 : 0));
    } else {
        s.parse(bytes);
    }
    return !s.failed();
}

ReadResult RecordReader::finish()
{
    State& s = *m_state;
    if (!s.separatorKnown && !s.failed()) {
        s.chooseSeparator(true);
        feedKnown(std::exchange(s.undecided, QByteArray()));
    }
    if (s.atStart && !s.failed()) {
        s.atStart = false;
        s.parse(std::exchange(s.head, QByteArray()));
    }
    if (!s.sawText && (!s.failed() || s.result.fault == Fault::NotCsv)) {
        s.result = ReadResult();
        s.result.fault = Fault::Empty;
        s.result.error = QStringLiteral("the file is empty");
        return s.result;
    }
    if (!s.failed() && csv_fini(&s.parser, State::onField, State::onRecordEnd, &s) != 0)
        s.failNotCsv();
    if (s.failed())
        return s.result;
    s.result.ok = true;
    s.result.recordsRead = s.recordsRead;
    return s.result;
}

ReadResult readRecords(QIODevice* device, const RecordSink& onRecord, Separator separator)
{
    RecordReader reader(onRecord, TextCheck::None, separator);
    QByteArray chunk(deviceChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device->read(chunk.data(), chunk.size());
        if (got < 0) {
            ReadResult result;
            result.fault = Fault::Unreadable;
            result.error = device->errorString();
            return result;
        }
        if (got == 0)
            break;
        if (!reader.feed(QByteArrayView(chunk.constData(), got)))
            break;
    }
    return reader.finish();
}

ReadResult readRecords(const QByteArray& input, const RecordSink& onRecord, Separator separator)
{
    QByteArrayView bytes(input);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    ReadResult result;
    if (bytes.trimmed().isEmpty()) {
        result.fault = Fault::Empty;
        result.error = QStringLiteral("the file is empty");
        return result;
    }
    if (bytes.contains('\0')) {
        result.fault = Fault::NotText;
        result.error = QStringLiteral("the file is not text (it holds NUL bytes)");
        return result;
    }
    RecordReader reader(onRecord, TextCheck::Utf8, separator);
    reader.feed(input);
    return reader.finish();
}

ReadResult readRecords(const QByteArray& input)
{
    QList<Record> records;
    ReadResult result = readRecords(input, [&](const Record& record) { records.append(record); });
    if (result.ok)
        result.records = std::move(records);
    return result;
}

} // namespace csv
