// SPDX-License-Identifier: MIT
#include "CsvReference.h"

#include <csv.h>

namespace {

struct Records
{
    QList<QByteArrayList> all;
    QByteArrayList current;
};

void onField(void* data, size_t length, void* records)
{
    static_cast<Records*>(records)->current << QByteArray(static_cast<const char*>(data), qsizetype(length));
}

void onRecord(int, void* records)
{
    auto* r = static_cast<Records*>(records);
    r->all << std::move(r->current);
    r->current.clear();
}

int noBlanks(unsigned char) { return 0; }

} // namespace

QList<QByteArrayList> readCsvRecords(const QByteArray& csv)
{
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_space_func(&parser, noBlanks);
    Records records;
    const bool ok = csv_parse(&parser, csv.constData(), size_t(csv.size()), onField, onRecord, &records) ==
            size_t(csv.size()) &&
        csv_fini(&parser, onField, onRecord, &records) == 0;
    csv_free(&parser);
    return ok ? records.all : QList<QByteArrayList>();
}

QByteArray csvRecord(const QByteArrayList& fields)
{
    QByteArrayList written;
    for (QByteArray field : fields) {
        const bool quote =
            field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r');
        written << (quote ? '"' + field.replace('"', "\"\"") + '"' : field);
    }
    return written.join(',') + '\n';
}
