// SPDX-License-Identifier: MIT
#include "CsvReader.h"

#include <QStringDecoder>

#include <csv.h>

namespace csv {

namespace {

struct ParseState
{
    const RecordSink* sink = nullptr;
    Record record;
    qsizetype recordsRead = 0;
    bool ended = false; // a record ended in the chunk just fed
};

void onField(void* data, size_t size, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    parse->record.fields << QByteArray(static_cast<const char*>(data), qsizetype(size));
}

void onRecordEnd(int, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    (*parse->sink)(parse->record);
    parse->record.fields.clear();
    ++parse->recordsRead;
    parse->ended = true;
}

// No character counts as a blank: a value reaches the catalogue as the file holds it.
int noBlanks(unsigned char) { return 0; }

bool blankLine(QByteArrayView line)
{
    return line.isEmpty() || line == "\n" || line == "\r\n" || line == "\r";
}

} // namespace

ReadResult readRecords(const QByteArray& input)
{
    QList<Record> records;
    ReadResult result = readRecords(input, [&](const Record& record) { records.append(record); });
    if (result.ok)
        result.records = std::move(records);
    return result;
}

ReadResult readRecords(const QByteArray& input, const RecordSink& onRecord)
{
    ReadResult result;
    QByteArrayView bytes(input);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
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

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        result.fault = Fault::NotCsv;
        result.error = QStringLiteral("cannot start the CSV reader");
        return result;
    }
    csv_set_space_func(&parser, noBlanks);
    ParseState state;
    state.sink = &onRecord;
    // Checked line by line as it is fed, so the whole text is never decoded at once. A
    // line feed is never part of a longer UTF-8 sequence, so each line stands alone, and a
    // sequence cut off at a line's end is an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Fed one line at a time, so that each record knows the line it starts on.
    bool betweenRecords = true;
    qsizetype line = 0;
    qsizetype from = 0;
    bool failed = false;
    while (from < bytes.size() && !failed) {
        const qsizetype newline = bytes.indexOf('\n', from);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        const QByteArrayView chunk = bytes.sliced(from, end - from);
        ++line;
        const QString decoded = utf8.decode(chunk); // the decoder checks only when it decodes
        Q_UNUSED(decoded);
        if (utf8.hasError()) {
            result.fault = Fault::NotUtf8;
            result.line = line;
            result.recordsRead = state.recordsRead;
            result.error = QStringLiteral("the file is not UTF-8 text (line %1)").arg(line);
            csv_free(&parser);
            return result;
        }
        if (betweenRecords && !blankLine(chunk)) {
            state.record.line = line;
            betweenRecords = false;
        }
        state.ended = false;
        if (csv_parse(&parser, chunk.data(), size_t(chunk.size()), onField, onRecordEnd, &state) !=
            size_t(chunk.size()))
            failed = true;
        if (state.ended)
            betweenRecords = true;
        from = end;
    }
    if (!failed && csv_fini(&parser, onField, onRecordEnd, &state) != 0)
        failed = true;
    if (failed) {
        result.fault = Fault::NotCsv;
        result.line = state.record.line;
        result.recordsRead = state.recordsRead;
        result.detail = QString::fromLatin1(csv_strerror(csv_error(&parser)));
        result.error = QStringLiteral("the file is not valid CSV: %1 in the record that starts on line %2")
                           .arg(result.detail)
                           .arg(state.record.line);
        csv_free(&parser);
        return result;
    }
    csv_free(&parser);
    result.ok = true;
    result.recordsRead = state.recordsRead;
    return result;
}

} // namespace csv
