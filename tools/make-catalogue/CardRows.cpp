// SPDX-License-Identifier: MIT
#include "CardRows.h"

#include "CardTable.h"

#include <QDir>
#include <QStringDecoder>

#include <csv.h>

namespace makecatalogue {
namespace {

struct ParseState
{
    QList<QByteArrayList> records;
    QByteArrayList current;
};

void onField(void* data, size_t length, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    parse->current << QByteArray(static_cast<const char*>(data), qsizetype(length));
}

void onRecordEnd(int, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    parse->records << std::move(parse->current);
    parse->current.clear();
}

// libcsv trims blanks and tabs around unquoted fields unless told that no character is a
// blank; a value must reach the catalogue exactly as the file holds it.
int noBlanks(unsigned char) { return 0; }

bool isWholeNumber(const QByteArray& text, qint64* value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

} // namespace

qsizetype columnIndex(const QString& column) { return catalogue::cardColumns.indexOf(column); }

QString checkCardRow(const CardRow& row)
{
    qint64 number = 0;
    const QByteArray& count = row[columnIndex(catalogue::column::C_COUNT)];
    if (!count.isEmpty() && !isWholeNumber(count, &number))
        return QStringLiteral("C_COUNT \"%1\" is not a whole number").arg(QString::fromUtf8(count));
    const QByteArray& caught = row[columnIndex(catalogue::column::Caught)];
    if (!caught.isEmpty() && !isWholeNumber(caught, &number))
        return QStringLiteral("Caught \"%1\" is not a whole number").arg(QString::fromUtf8(caught));

    const QString picture = QString::fromUtf8(row[columnIndex(catalogue::column::Z_PICTURE)]);
    if (picture.isEmpty())
        return QString();
    const QString cleaned = QDir::cleanPath(picture);
    const auto outside = [&] {
        return QStringLiteral("Z_PICTURE \"%1\" is not a path inside the catalogue folder").arg(picture);
    };
    if (QDir::isAbsolutePath(picture) || cleaned == QLatin1String(".") || cleaned == QLatin1String("..") ||
        cleaned.startsWith(QLatin1String("../")) || picture.endsWith(QLatin1Char('/')))
        return outside();
    if (cleaned == catalogue::catalogueFileName || cleaned.startsWith(catalogue::catalogueFileName) ||
        cleaned.startsWith(QLatin1Char('.') + catalogue::catalogueFileName) ||
        cleaned == QLatin1String("zelvirotcg.txt"))
        return QStringLiteral("Z_PICTURE \"%1\" would overwrite the catalogue or the help file").arg(picture);
    return QString();
}

CardRowsResult readCardRows(const QByteArray& csv)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(csv);
    Q_UNUSED(decoded);
    if (utf8.hasError())
        return {std::nullopt, QStringLiteral("the rows are not UTF-8 text")};

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return {std::nullopt, QStringLiteral("cannot start the CSV reader")};
    csv_set_space_func(&parser, noBlanks);
    ParseState state;
    const size_t parsed =
        csv_parse(&parser, csv.constData(), size_t(csv.size()), onField, onRecordEnd, &state);
    const bool parsedAll =
        parsed == size_t(csv.size()) && csv_fini(&parser, onField, onRecordEnd, &state) == 0;
    const QString parseError = QString::fromLatin1(csv_strerror(csv_error(&parser)));
    csv_free(&parser);
    if (!parsedAll)
        return {std::nullopt,
                QStringLiteral("the rows are not valid CSV after record %1: %2")
                    .arg(state.records.size())
                    .arg(parseError)};
    if (state.records.isEmpty())
        return {std::nullopt, QStringLiteral("the rows file is empty")};

    // Map the header's columns onto cardColumns.
    const QByteArrayList& header = state.records.front();
    QList<qsizetype> sourceOf(catalogue::cardColumns.size(), -1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = QString::fromUtf8(header[i]);
        const QString column = catalogue::canonicalColumn(name);
        if (column.isEmpty())
            return {std::nullopt, QStringLiteral("the header names an unknown column \"%1\"").arg(name)};
        const qsizetype target = columnIndex(column);
        if (sourceOf[target] >= 0)
            return {std::nullopt, QStringLiteral("the header names column %1 twice").arg(column)};
        sourceOf[target] = i;
    }
    for (qsizetype target = 0; target < sourceOf.size(); ++target) {
        if (sourceOf[target] < 0)
            return {std::nullopt,
                    QStringLiteral("the header lacks column %1").arg(catalogue::cardColumns[target])};
    }

    QList<CardRow> rows;
    rows.reserve(state.records.size() - 1);
    for (qsizetype r = 1; r < state.records.size(); ++r) {
        const QByteArrayList& record = state.records[r];
        if (record.size() != header.size())
            return {std::nullopt,
                    QStringLiteral("card %1 has %2 fields, the header %3")
                        .arg(r)
                        .arg(record.size())
                        .arg(header.size())};
        CardRow row;
        row.reserve(sourceOf.size());
        for (qsizetype source : sourceOf)
            row << record[source];
        const QString fault = checkCardRow(row);
        if (!fault.isEmpty())
            return {std::nullopt, QStringLiteral("card %1: %2").arg(r).arg(fault)};
        rows << std::move(row);
    }
    if (rows.isEmpty())
        return {std::nullopt, QStringLiteral("the rows file holds a header but no card")};
    return {std::move(rows), QString()};
}

} // namespace makecatalogue
