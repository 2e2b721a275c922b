// SPDX-License-Identifier: MIT
#include "csv/CsvWriter.h"

#include <csv.h>

namespace csv {

namespace {

bool needsQuotes(QByteArrayView field)
{
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

} // namespace

void appendField(QByteArray* out, QByteArrayView field)
{
    if (!needsQuotes(field)) {
        out->append(field.data(), field.size());
        return;
    }
    // Quoted, every quote doubled: at most twice the field and the two quotes.
    const qsizetype start = out->size();
    const size_t room = size_t(field.size()) * 2 + 2;
    out->resize(start + qsizetype(room));
    const size_t written = csv_write(out->data() + start, room, field.data(), size_t(field.size()));
    out->resize(start + qsizetype(written));
}

void appendRecord(QByteArray* out, const QByteArrayList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out->append(',');
        appendField(out, fields[i]);
    }
    out->append('\n');
}

QByteArray record(const QByteArrayList& fields)
{
    QByteArray out;
    appendRecord(&out, fields);
    return out;
}

} // namespace csv
