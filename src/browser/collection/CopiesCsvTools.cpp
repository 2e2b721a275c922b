// SPDX-License-Identifier: MIT
// CollectionTools' exchange of the ledger of copies with a spreadsheet: the same file as
// zelviro-report --export-copies and --import-copies, behind the card CSV's dialogs.
#include "browser/collection/BackgroundWork.h"
#include "browser/collection/CollectionTools.h"
#include "browser/collection/ProgressDevice.h"
#include "browser/frmZelviro.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetLoader.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "report/CopiesCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace browser::collection {

namespace {

// The refused rows a box lists before it says how many more there are.
constexpr int refusedRowsShown = 20;

struct CopiesImportRun
{
    report::CopiesImportResult result;
    QString openError;
    bool cancelled = false;
};

CopiesImportRun runCopiesImport(QWidget* parent, const QString& catalogue, const QString& csvPath,
                                bool dryRun)
{
    CopiesImportRun run;
    const QString name = QFileInfo(csvPath).fileName();
    runWithProgress(parent,
                    dryRun ? CollectionTools::tr("Reading %1…").arg(name)
                           : CollectionTools::tr("Importing %1…").arg(name),
                    [&](WorkProgress& progress) {
                        catalogue::OpenError error;
                        const auto db = catalogue::CatalogueDatabase::open(
                            catalogue, &error,
                            dryRun ? catalogue::CatalogueDatabase::Access::ReadOnly
                                   : catalogue::CatalogueDatabase::Access::ReadWrite);
                        if (!db) {
                            run.openError = catalogue::openErrorMessage(catalogue, error);
                            return;
                        }
                        QFile file(csvPath);
                        if (!file.open(QIODevice::ReadOnly)) {
                            run.result.error = file.errorString();
                            return;
                        }
                        // A cancel fails the reads, so the file is refused before anything
                        // is written; the copies are written in one transaction once read.
                        ProgressDevice device(&file, &progress, file.size());
                        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
                        run.result = report::importCopies(*db, &device, dryRun);
                        run.cancelled = progress.isCancelled() && !run.result.applied;
                    });
    return run;
}

QString refusedRows(const QStringList& refused)
{
    QString text = refused.size() == 1 ? CollectionTools::tr("1 row is refused:")
                                       : CollectionTools::tr("%1 rows are refused:").arg(refused.size());
    for (qsizetype i = 0; i < refused.size() && i < refusedRowsShown; ++i)
        text += QStringLiteral("\n  ") + refused[i];
    if (refused.size() > refusedRowsShown)
        text += QStringLiteral("\n  ") +
            CollectionTools::tr("… and %1 more.").arg(refused.size() - refusedRowsShown);
    return text;
}

// What a dry run found, for the question before the copies are written.
QString copiesFindings(const QString& csvPath, const report::CopiesImportResult& plan)
{
    const QString file = QDir::toNativeSeparators(csvPath);
    QString text = plan.rows == 1 ? CollectionTools::tr("The file %1 holds 1 copy.").arg(file)
        : plan.cards == 1
        ? CollectionTools::tr("The file %1 holds %2 copies of 1 card.").arg(file).arg(plan.rows)
        : CollectionTools::tr("The file %1 holds %2 copies of %3 cards.")
              .arg(file)
              .arg(plan.rows)
              .arg(plan.cards);
    text += QLatin1Char('\n');
    if (plan.gainsLedger)
        text += CollectionTools::tr("The catalogue has no table of copies yet: it gains one beside the card "
                                    "table, which stays as it is.");
    else if (plan.replaced == 0)
        text += CollectionTools::tr("No copies are recorded of these cards yet.");
    else
        text += plan.replaced == 1
            ? CollectionTools::tr(
                  "The file's copies take the place of the 1 copy recorded of these cards now.")
            : CollectionTools::tr(
                  "The file's copies take the place of the %1 copies recorded of these cards now.")
                  .arg(plan.replaced);
    text += QLatin1Char(' ') + CollectionTools::tr("The copies of other cards stay as they are.");
    return text;
}

} // namespace

void CollectionTools::exportCopiesToCsv()
{
    qint64 rows = 0;
    qint64 leftOut = 0;
    const QString path =
        exportTable(tr("Export Copies to CSV"), tr("Zelviro copies.csv"),
                    tr("The copies could not be exported to %1:\n%2"),
                    [&rows, &leftOut](catalogue::CatalogueDatabase& db, QIODevice* device, QString* error) {
                        return report::exportCopies(db, device, &rows, &leftOut, error);
                    });
    if (path.isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(path);
    QString done = rows == 1 ? tr("1 copy written to %1.").arg(file)
                             : tr("%1 copies written to %2.").arg(rows).arg(file);
    if (leftOut > 0)
        done += QLatin1Char('\n') +
            (leftOut == 1 ? tr("1 copy of a card no longer in the catalogue was left out.")
                          : tr("%1 copies of cards no longer in the catalogue were left out.").arg(leftOut));
    platform::messageBoxes().inform(m_window, done);
}

void CollectionTools::importCopiesFromCsv()
{
    if (catalogueFile().isEmpty())
        return;
    if (m_window->isCatalogueReadOnly()) {
        platform::messageBoxes().inform(m_window,
                                        tr("The catalogue is read-only: nothing can be imported into it."));
        return;
    }
    const QString path = platform::fileDialogs().fileToOpen(
        m_window, tr("Import Copies from CSV"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("CSV files (*.csv *.txt *.tsv);;All files (*)"));
    if (path.isEmpty() || !savePendingEdit())
        return;
    const QString file = QDir::toNativeSeparators(path);
    const auto refusedFile = [&](const CopiesImportRun& run, const QString& text) {
        const QString why = !run.openError.isEmpty() ? run.openError
            : !run.result.refused.isEmpty()          ? refusedRows(run.result.refused)
                                                     : run.result.error;
        platform::messageBoxes().inform(m_window, text.arg(file, why));
    };

    const CopiesImportRun dryRun = runCopiesImport(m_window, catalogueFile(), path, true);
    if (dryRun.cancelled)
        return;
    if (!dryRun.result.ok) {
        refusedFile(dryRun, tr("The file %1 cannot be imported:\n%2\n\nNothing was changed."));
        return;
    }
    if (dryRun.result.rows == 0) {
        platform::messageBoxes().inform(m_window,
                                        tr("The file %1 holds no copies.").arg(file) +
                                            QStringLiteral("\n\n") + tr("Nothing was changed."));
        return;
    }
    const platform::Answer answer =
        platform::messageBoxes().ask(m_window,
                                     copiesFindings(path, dryRun.result) + QStringLiteral("\n\n") +
                                         tr("Record these copies in the catalogue?"),
                                     {platform::Answer::Yes, platform::Answer::No});
    if (answer != platform::Answer::Yes)
        return;

    // The rest of a selection's keys are read in a read transaction that would keep the
    // import's write waiting.
    catalogue::KeysetLoader::letAllRead();
    const CopiesImportRun applied = runCopiesImport(m_window, catalogueFile(), path, false);
    if (applied.cancelled) {
        platform::messageBoxes().inform(m_window, tr("The import was cancelled: nothing was changed."));
        return;
    }
    if (!applied.result.applied) {
        refusedFile(applied, tr("The file %1 could not be imported:\n%2\n\nNothing was changed."));
        return;
    }
    platform::messageBoxes().inform(m_window,
                                    applied.result.rows == 1
                                        ? tr("1 copy recorded.")
                                        : tr("%1 copies recorded.").arg(applied.result.rows));
}

} // namespace browser::collection
