// SPDX-License-Identifier: MIT
// The CSV import on any bytes, against a small catalogue with cards that share a key,
// formula-like and non-UTF-8 text: the dry run and the import, and the reader fed in
// pieces. Besides crashes and memory faults, it stops when a failed import changed the
// file, when the counts of the plan do not add up or its lines go backwards, or when the
// reader fed in pieces reads other records than the reader fed the whole text.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CatalogueSchema.h"
#include "report/CsvImport.h"
#include "csv/CsvReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;
QByteArray pristine; // the catalogue's bytes before each input

void exec(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        abort();
}

QString cataloguePath() { return folder->filePath(catalogue::catalogueFileName); }

void writeCatalogue()
{
    QFile file(cataloguePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pristine) != pristine.size())
        abort();
}

QByteArray readCatalogue()
{
    QFile file(cataloguePath());
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
}

void checkPlan(const report::ImportResult& result)
{
    if (!result.ok)
        return;
    const report::ImportPlan& plan = result.plan;
    if (plan.changed + plan.unchanged + plan.leftOut != plan.rows || plan.changes.size() != plan.changed ||
        plan.rejected.size() != plan.leftOut)
        abort();
    qsizetype line = 0;
    for (const report::RejectedRow& row : plan.rejected) {
        if (row.line <= line)
            abort();
        line = row.line;
    }
}

QList<csv::Record> readInPieces(const QByteArray& bytes, qsizetype piece, csv::ReadResult* result)
{
    QList<csv::Record> records;
    csv::RecordReader reader([&](const csv::Record& record) { records << record; }, csv::TextCheck::None);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    *result = reader.finish();
    return records;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    sqlite3* db = nullptr;
    if (sqlite3_open(cataloguePath().toUtf8().constData(), &db) != SQLITE_OK)
        abort();
    exec(db, catalogue::cardTableSchema());
    exec(db,
         QStringLiteral(
             "INSERT INTO tblPokemon_Info (C_SET, C_CARD_INDEX, P_NAME, Caught, C_COUNT) VALUES "
             "('BASE','1/3','Alpha',0,NULL), ('BASE','2/3','Beta',1,2), ('base','3/3','Gamma',-1,'4'),"
             "('JUNGLE','1/2','Delta',0,NULL), ('JUNGLE','1/2','Delta again',0,NULL),"
             "('=SET','-1','@x',0,2.5), (CAST(X'4241FF' AS TEXT),'1',CAST(X'00' AS TEXT),1,NULL)"));
    sqlite3_close(db);
    pristine = readCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    writeCatalogue();
    for (const report::ImportMode mode : {report::ImportMode::DryRun, report::ImportMode::Apply}) {
        catalogue::OpenError error;
        std::shared_ptr<catalogue::CatalogueDatabase> db =
            catalogue::CatalogueDatabase::open(cataloguePath(), &error);
        if (!db)
            abort();
        const report::ImportResult result = report::importCollection(*db, bytes, mode);
        checkPlan(result);
        db.reset();
        // A dry run and a failed import write nothing at all.
        if ((mode == report::ImportMode::DryRun || !result.ok) && readCatalogue() != pristine)
            abort();
    }

    // The reader sees the same records however the bytes arrive.
    csv::ReadResult whole;
    const QList<csv::Record> wholeRecords = readInPieces(bytes, std::max<qsizetype>(bytes.size(), 1), &whole);
    csv::ReadResult pieces;
    const QList<csv::Record> pieceRecords = readInPieces(bytes, size > 0 ? 1 + data[0] % 7 : 1, &pieces);
    if (whole.ok != pieces.ok || whole.fault != pieces.fault || whole.line != pieces.line ||
        wholeRecords.size() != pieceRecords.size())
        abort();
    for (qsizetype i = 0; i < wholeRecords.size(); ++i) {
        if (wholeRecords[i].line != pieceRecords[i].line || wholeRecords[i].fields != pieceRecords[i].fields)
            abort();
    }
    return 0;
}
