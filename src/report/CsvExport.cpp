// SPDX-License-Identifier: MIT
#include "CsvExport.h"

#include "CardTable.h"
#include "CatalogueDatabase.h"
#include "CsvFields.h"
#include "SqliteStatement.h"

#include <QIODevice>
#include <QLocale>

#include <sqlite3.h>

namespace report {

namespace {

constexpr qsizetype flushSize = 1 << 16;

// A value as the sample rows write it: text as stored, numbers in their shortest form.
void appendValue(QByteArray* out, sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        out->append(QByteArray::number(sqlite3_column_int64(statement, column)));
        return;
    case SQLITE_FLOAT:
        out->append(QByteArray::number(sqlite3_column_double(statement, column), 'g',
                                       QLocale::FloatingPointShortest));
        return;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        appendCsvField(out, QByteArrayView(text, text ? sqlite3_column_bytes(statement, column) : 0));
        return;
    }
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
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                               .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName))
                               .toUtf8();
    // One statement: it reads one state of the file, whatever another program writes.
    sqlite3* handle = db.handle();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }

    QByteArray buffer;
    buffer.reserve(flushSize * 2);
    appendCsvRecord(&buffer, header);
    const int columns = int(cardColumns.size());
    bool ok = true;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                buffer.append(',');
            appendValue(&buffer, statement, c);
        }
        buffer.append('\n');
        ++*rows;
        if (buffer.size() >= flushSize)
            ok = flush(out, &buffer, error);
    }
    if (ok && rc != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        ok = false;
    }
    sqlite3_finalize(statement);
    return ok && flush(out, &buffer, error);
}

} // namespace report
