// SPDX-License-Identifier: MIT
// zelviro-report [--catalogue FILE] [--set SET] [REPORT.html]
// zelviro-report [--catalogue FILE] --export FILE.csv
// zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]
//
// The collection report of a Zelviro TCG catalogue, and the exchange of ticks and counts
// with a spreadsheet through CSV. See usageText() for the options.
#include "catalogue/CatalogueDatabase.h"
#include "report/CopiesCsv.h"
#include "report/CsvExport.h"
#include "report/CsvImport.h"
#include "report/HtmlReport.h"
#include "ImportListing.h"
#include "languages/Translators.h"
#include "ReportArguments.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

using namespace reporttool;

constexpr int pageCacheKiB = 256;

const char* const command = "zelviro-report";

int failWith(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", command, qPrintable(message));
    return exitFailed;
}

// True when path names the catalogue itself: writing a report there would destroy it.
bool isCatalogue(const QString& path, const catalogue::CatalogueDatabase& db)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(db.filePath()).canonicalFilePath();
}

// Writes a new file whole or not at all: a failed run leaves an older file as it was.
template <typename Write>
int writeFile(const QString& path, const catalogue::CatalogueDatabase& db, Write write)
{
    if (isCatalogue(path, db))
        return failWith(QCoreApplication::translate("zelviro-report",
                                                    "%1 is the catalogue itself; give another file name")
                            .arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failWith(QCoreApplication::translate("zelviro-report", "cannot write %1: %2")
                            .arg(path, file.errorString()));
    QString error;
    if (!write(&file, &error)) {
        file.cancelWriting();
        return failWith(
            QCoreApplication::translate("zelviro-report", "%1 was not written: %2").arg(path, error));
    }
    if (!file.commit())
        return failWith(QCoreApplication::translate("zelviro-report", "cannot write %1: %2")
                            .arg(path, file.errorString()));
    return exitDone;
}

int runImport(const Options& options, catalogue::CatalogueDatabase& db)
{
    // Read as it comes, never whole: the file may be as large as a disk, or a device.
    QFile file(options.file);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(QCoreApplication::translate("zelviro-report", "cannot read %1: %2")
                            .arg(options.file, file.errorString()));
    const report::ImportMode mode = options.dryRun ? report::ImportMode::DryRun : report::ImportMode::Apply;
    ImportListing listing(mode);
    QString error;
    if (!listing.open(&error))
        return failWith(QCoreApplication::translate("zelviro-report", "%1: %2 (nothing was changed)")
                            .arg(options.file, error));
    const report::ImportResult result = report::importCollection(db, &file, mode, &listing);
    if (!result.ok)
        return failWith(QCoreApplication::translate("zelviro-report", "%1: %2 (nothing was changed)")
                            .arg(options.file, result.error));
    if (!listing.writeTo(stdout, result.plan, &error))
        return failWith(error);
    // A dry run wrote nothing, so nothing was imported without its rows: it is done once
    // the file was read, and lists what an import would leave out.
    if (options.dryRun)
        return exitDone;
    return result.plan.leftOut == 0 ? exitDone : exitRowsLeftOut;
}

int runImportCopies(const Options& options, catalogue::CatalogueDatabase& db)
{
    QFile file(options.file);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(QCoreApplication::translate("zelviro-report", "cannot read %1: %2")
                            .arg(options.file, file.errorString()));
    const report::CopiesImportResult result = report::importCopies(db, &file, options.dryRun);
    if (!result.ok) {
        QString message = result.error;
        if (!result.refused.isEmpty())
            message = (result.refused.size() == 1
                           ? QCoreApplication::translate("zelviro-report", "1 row refused:\n  %1")
                           : QCoreApplication::translate("zelviro-report", "%L1 rows refused:\n  %2")
                                 .arg(result.refused.size()))
                          .arg(result.refused.join(QStringLiteral("\n  ")));
        return failWith(QCoreApplication::translate("zelviro-report", "%1: %2 (nothing was changed)")
                            .arg(options.file, message));
    }
    // One copy, copies of one card, or copies of several cards: said in the number's own form.
    QString summary;
    if (result.rows == 1)
        summary = (options.dryRun ? QCoreApplication::translate(
                                        "zelviro-report",
                                        "%1: 1 copy would be recorded (dry run: nothing was written)\n")
                                  : QCoreApplication::translate("zelviro-report", "%1: 1 copy recorded\n"))
                      .arg(options.file);
    else if (result.cards == 1)
        summary = (options.dryRun
                       ? QCoreApplication::translate("zelviro-report",
                                                     "%1: %L2 copies of 1 card would be recorded (dry "
                                                     "run: nothing was written)\n")
                       : QCoreApplication::translate("zelviro-report", "%1: %L2 copies of 1 card recorded\n"))
                      .arg(options.file)
                      .arg(result.rows);
    else
        summary =
            (options.dryRun
                 ? QCoreApplication::translate("zelviro-report",
                                               "%1: %L2 copies of %L3 cards would be recorded (dry run: "
                                               "nothing was written)\n")
                 : QCoreApplication::translate("zelviro-report", "%1: %L2 copies of %L3 cards recorded\n"))
                .arg(options.file)
                .arg(result.rows)
                .arg(result.cards);
    if (result.gainsLedger && result.rows > 0)
        summary += options.dryRun
            ? QCoreApplication::translate("zelviro-report", "The catalogue would gain a table of copies.\n")
            : QCoreApplication::translate("zelviro-report", "The catalogue gained a table of copies.\n");
    std::fputs(qPrintable(summary), stdout);
    return exitDone;
}

} // namespace

int main(int argc, char* argv[])
{
    // An application for the translators alone: the tool draws nothing and takes none of
    // Qt's own options.
    int coreArgc = argc > 0 ? 1 : 0;
    QCoreApplication app(coreArgc, argv);
    languages::installTranslators();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParseResult parsed = parseCommandLine(arguments);
    if (!parsed.options)
        return commandline::usageError(command, parsed.error);
    const Options& options = *parsed.options;
    if (options.asked != commandline::Asked::Work)
        return commandline::answer(options.asked, command, usageText());

    // Only an import that applies its changes writes; the report, the export and a dry run
    // leave the file and anything beside it (a -wal, a -shm) as they were.
    const bool writes =
        (options.action == Action::Import || options.action == Action::ImportCopies) && !options.dryRun;
    catalogue::OpenError openError;
    const auto db =
        catalogue::CatalogueDatabase::open(options.catalogue, &openError,
                                           writes ? catalogue::CatalogueDatabase::Access::ReadWrite
                                                  : catalogue::CatalogueDatabase::Access::ReadOnly);
    if (!db)
        return failWith(
            catalogue::openErrorMessage(QFileInfo(options.catalogue).absoluteFilePath(), openError));
    // The report and the export read the table in rowid order: a page is seldom wanted twice.
    if (options.action != Action::Import && options.action != Action::ImportCopies)
        db->setPageCacheLimit(pageCacheKiB);

    switch (options.action) {
    case Action::Report: {
        report::ReportOptions reportOptions;
        reportOptions.onlySet = options.onlySet;
        report::ReportSummary summary;
        const int status = writeFile(options.file, *db, [&](QIODevice* out, QString* error) {
            return report::writeReport(*db, reportOptions, out, &summary, error);
        });
        if (status == exitDone)
            std::fputs(qPrintable((summary.sets == 1
                                       ? QCoreApplication::translate(
                                             "zelviro-report", "%1: %L2 of %L3 cards caught in %L4 set\n")
                                       : QCoreApplication::translate(
                                             "zelviro-report", "%1: %L2 of %L3 cards caught in %L4 sets\n"))
                                      .arg(options.file)
                                      .arg(summary.caught)
                                      .arg(summary.cards)
                                      .arg(summary.sets)),
                       stdout);
        return status;
    }
    case Action::Export: {
        qint64 rows = 0;
        const int status = writeFile(options.file, *db, [&](QIODevice* out, QString* error) {
            return report::exportCatalogue(*db, out, &rows, error);
        });
        if (status == exitDone)
            std::fputs(qPrintable(QCoreApplication::translate("zelviro-report", "%1: %L2 cards\n")
                                      .arg(options.file)
                                      .arg(rows)),
                       stdout);
        return status;
    }
    case Action::Import:
        return runImport(options, *db);
    case Action::ExportCopies: {
        qint64 rows = 0;
        qint64 leftOut = 0;
        const int status = writeFile(options.file, *db, [&](QIODevice* out, QString* error) {
            return report::exportCopies(*db, out, &rows, &leftOut, error);
        });
        if (status == exitDone) {
            const QString written = rows == 1
                ? QCoreApplication::translate("zelviro-report", "%1: 1 copy\n").arg(options.file)
                : QCoreApplication::translate("zelviro-report", "%1: %L2 copies\n")
                      .arg(options.file)
                      .arg(rows);
            std::fputs(qPrintable(written), stdout);
            if (leftOut > 0)
                std::fputs(
                    qPrintable(leftOut == 1
                                   ? QCoreApplication::translate(
                                         "zelviro-report",
                                         "1 copy of a card no longer in the catalogue was left out\n")
                                   : QCoreApplication::translate(
                                         "zelviro-report",
                                         "%L1 copies of cards no longer in the catalogue were left out\n")
                                         .arg(leftOut)),
                    stdout);
        }
        return status;
    }
    case Action::ImportCopies:
        return runImportCopies(options, *db);
    }
    return exitFailed;
}
