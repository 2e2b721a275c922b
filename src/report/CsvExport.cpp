// SPDX-License-Identifier: MIT
#include "report/CsvExport.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "csv/CsvWriter.h"
#include "csv/SpreadsheetText.h"
#include "catalogue/SqliteStatement.h"

#include <QIODevice>
#include <QLocale>

#include <sqlite3.h>

namespace report {

namespace {

constexpr qsizetype flushSize = 1 << 16;

// A value as the sample rows write it: numbers in their shortest form, text as stored,
// made clean UTF-8 (so the file always reads back) and kept from passing for a formula.
void appendValue(QByteArray* out, const catalogue::SqliteStatement& statement, int column)
{
    switch (statement.type(column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        out->append(QByteArray::number(statement.int64(column)));
        return;
    case SQLITE_FLOAT:
        out->append(QByteArray::number(statement.real(column), 'g', QLocale::FloatingPointShortest));
        return;
    default:
        csv::appendField(out, csv::guardFormula(csv::cleanText(statement.text(column))));
        return;
    }
}

bool flush(QIODevice* out, QByteArray* buffer, QString* error)
{
    if (out->write(*buffer) != buffer->size()) {
        *error = out->errorString();
        return false;
    }
    buffer->clear();
    return true;
}

} // namespace

bool exportCatalogue(catalogue::CatalogueDatabase& db, QIODevice* out, qint64* rows, QString* error)
{
    using namespace catalogue;
    *rows = 0;
    QStringList selected;
    QByteArrayList header;
    for (const QString& name : cardColumns) {
        selected << quoteIdentifier(db.columns().value(db.columnIndex(name)));
        header << name.toUtf8();
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                            .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName));
    // One statement: it reads one state of the file, whatever another program writes.
    SqliteStatement cards(db.handle(), sql);
    if (!cards.isValid()) {
        *error = cards.error();
        return false;
    }

    QByteArray buffer;
    buffer.reserve(flushSize * 2);
    csv::appendRecord(&buffer, header);
    const int columns = int(cardColumns.size());
    bool ok = true;
    while (ok && cards.step()) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                buffer.append(',');
            appendValue(&buffer, cards, c);
        }
        buffer.append('\n');
        ++*rows;
        if (buffer.size() >= flushSize)
            ok = flush(out, &buffer, error);
    }
    if (ok && cards.failed()) {
        *error = cards.error();
        ok = false;
    }
    return ok && flush(out, &buffer, error);
}

} // namespace report
