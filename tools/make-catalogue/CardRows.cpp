// SPDX-License-Identifier: MIT
#include "CardRows.h"

#include "languages/LocalizedFile.h"

#include "catalogue/CardTable.h"
#include "csv/CsvReader.h"

#include <QCoreApplication>
#include <QDir>

namespace makecatalogue {
namespace {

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
        return QCoreApplication::translate("zelviro-make-catalogue", "C_COUNT \"%1\" is not a whole number")
            .arg(QString::fromUtf8(count));
    const QByteArray& caught = row[columnIndex(catalogue::column::Caught)];
    if (!caught.isEmpty() && !isWholeNumber(caught, &number))
        return QCoreApplication::translate("zelviro-make-catalogue", "Caught \"%1\" is not a whole number")
            .arg(QString::fromUtf8(caught));

    const QString picture = QString::fromUtf8(row[columnIndex(catalogue::column::Z_PICTURE)]);
    if (picture.isEmpty())
        return QString();
    const QString cleaned = QDir::cleanPath(picture);
    const auto outside = [&] {
        return QCoreApplication::translate("zelviro-make-catalogue",
                                           "Z_PICTURE \"%1\" is not a path inside the catalogue folder")
            .arg(picture);
    };
    if (QDir::isAbsolutePath(picture) || cleaned == QLatin1String(".") || cleaned == QLatin1String("..") ||
        cleaned.startsWith(QLatin1String("../")) || picture.endsWith(QLatin1Char('/')))
        return outside();
    if (cleaned == catalogue::catalogueFileName || cleaned.startsWith(catalogue::catalogueFileName) ||
        cleaned.startsWith(QLatin1Char('.') + catalogue::catalogueFileName) ||
        languages::allLocalizedNames(QStringLiteral("zelvirotcg.txt")).contains(cleaned))
        return QCoreApplication::translate("zelviro-make-catalogue",
                                           "Z_PICTURE \"%1\" would overwrite the catalogue or the help file")
            .arg(picture);
    return QString();
}

CardRowsResult readCardRows(const QByteArray& csv)
{
    const csv::ReadResult read = csv::readRecords(csv);
    switch (read.fault) {
    case csv::Fault::None:
        break;
    case csv::Fault::Empty:
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "the rows file is empty")};
    case csv::Fault::NotText:
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue",
                                            "the rows are not text (they hold NUL bytes)")};
    case csv::Fault::NotUtf8:
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "the rows are not UTF-8 text")};
    case csv::Fault::NotCsv:
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue",
                                            "the rows are not valid CSV after record %1: %2")
                    .arg(read.recordsRead)
                    .arg(read.detail)};
    case csv::Fault::TooLong:
    case csv::Fault::Unreadable:
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "the rows cannot be read: %1")
                    .arg(read.error)};
    }
    QList<QByteArrayList> records;
    records.reserve(read.records.size());
    for (const csv::Record& record : read.records)
        records << record.fields;
    if (records.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "the rows file is empty")};

    // Map the header's columns onto cardColumns.
    const QByteArrayList& header = records.front();
    QList<qsizetype> sourceOf(catalogue::cardColumns.size(), -1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = QString::fromUtf8(header[i]);
        const QString column = catalogue::canonicalColumn(name);
        if (column.isEmpty())
            return {std::nullopt,
                    QCoreApplication::translate("zelviro-make-catalogue",
                                                "the header names an unknown column \"%1\"")
                        .arg(name)};
        const qsizetype target = columnIndex(column);
        if (sourceOf[target] >= 0)
            return {std::nullopt,
                    QCoreApplication::translate("zelviro-make-catalogue", "the header names column %1 twice")
                        .arg(column)};
        sourceOf[target] = i;
    }
    for (qsizetype target = 0; target < sourceOf.size(); ++target) {
        if (sourceOf[target] < 0)
            return {std::nullopt,
                    QCoreApplication::translate("zelviro-make-catalogue", "the header lacks column %1")
                        .arg(catalogue::cardColumns[target])};
    }

    QList<CardRow> rows;
    rows.reserve(records.size() - 1);
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QByteArrayList& record = records[r];
        if (record.size() != header.size())
            return {
                std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "card %1 has %2 fields, the header %3")
                    .arg(r)
                    .arg(record.size())
                    .arg(header.size())};
        CardRow row;
        row.reserve(sourceOf.size());
        for (qsizetype source : sourceOf)
            row << record[source];
        const QString fault = checkCardRow(row);
        if (!fault.isEmpty())
            return {std::nullopt,
                    QCoreApplication::translate("zelviro-make-catalogue", "card %1: %2").arg(r).arg(fault)};
        rows << std::move(row);
    }
    if (rows.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue",
                                            "the rows file holds a header but no card")};
    return {std::move(rows), QString()};
}

} // namespace makecatalogue
