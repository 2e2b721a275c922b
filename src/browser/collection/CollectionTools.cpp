// SPDX-License-Identifier: MIT
#include "browser/collection/CollectionTools.h"

#include "browser/DataControl.h"
#include "browser/UnsavedChange.h"
#include "browser/collection/BackgroundWork.h"
#include "browser/collection/ProgressDevice.h"
#include "browser/collection/ReportWindow.h"
#include "browser/frmZelviro.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetLoader.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/PageOpener.h"
#include "report/CsvExport.h"
#include "report/CsvImport.h"
#include "report/HtmlReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace browser::collection {

namespace {

// The rows of a dry run or an import the user is shown: how many change, and the first
// few left out, by row.
class ShownImport : public report::ImportSink
{
public:
    static constexpr int rowsShown = 5;

    bool changed(const report::CardChange&) override { return true; }
    bool leftOut(const report::RejectedRow& row) override
    {
        if (firstLeftOut.size() < rowsShown)
            firstLeftOut << report::rowPlace(row.row, row.line) + QStringLiteral(": ") + row.reason;
        return true;
    }

    QStringList firstLeftOut;
};

struct ImportRun
{
    report::ImportResult result;
    QStringList firstLeftOut;
    QString openError;
    bool cancelled = false;
};

ImportRun runImport(QWidget* parent, const QString& catalogue, const QString& csvPath,
                    report::ImportMode mode)
{
    ImportRun run;
    const bool apply = mode == report::ImportMode::Apply;
    runWithProgress(parent,
                    apply ? CollectionTools::tr("Importing %1…").arg(QFileInfo(csvPath).fileName())
                          : CollectionTools::tr("Reading %1…").arg(QFileInfo(csvPath).fileName()),
                    [&](WorkProgress& progress) {
                        catalogue::OpenError error;
                        const auto db = catalogue::CatalogueDatabase::open(
                            catalogue, &error,
                            apply ? catalogue::CatalogueDatabase::Access::ReadWrite
                                  : catalogue::CatalogueDatabase::Access::ReadOnly);
                        if (!db) {
                            run.openError = catalogue::openErrorMessage(catalogue, error);
                            return;
                        }
                        QFile file(csvPath);
                        if (!file.open(QIODevice::ReadOnly)) {
                            run.result.error = file.errorString();
                            return;
                        }
                        ProgressDevice device(&file, &progress, file.size());
                        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
                        ShownImport shown;
                        run.result = report::importCollection(*db, &device, mode, &shown);
                        run.firstLeftOut = shown.firstLeftOut;
                        run.cancelled = progress.isCancelled() && !run.result.applied;
                    });
    return run;
}

// What a dry run found, for the question before the import.
QString dryRunFindings(const QString& csvPath, const ImportRun& run)
{
    const report::ImportPlan& plan = run.result.plan;
    const QString file = QDir::toNativeSeparators(csvPath);
    QString text = plan.rows == 1
        ? CollectionTools::tr("The file %1 has 1 row of cards.").arg(file)
        : CollectionTools::tr("The file %1 has %2 rows of cards.").arg(file).arg(plan.rows);
    text += QLatin1Char('\n') +
        (plan.changed == 1 ? CollectionTools::tr("It changes 1 card.")
                           : CollectionTools::tr("It changes %1 cards.").arg(plan.changed));
    if (plan.unchanged > 0)
        text += QLatin1Char(' ') +
            (plan.unchanged == 1
                 ? CollectionTools::tr("1 row says what its card holds already.")
                 : CollectionTools::tr("%1 rows say what their cards hold already.").arg(plan.unchanged));
    if (plan.leftOut > 0) {
        text += QStringLiteral("\n\n") +
            (plan.leftOut == 1 ? CollectionTools::tr("1 row is left out:")
                               : CollectionTools::tr("%1 rows are left out:").arg(plan.leftOut));
        for (const QString& row : run.firstLeftOut)
            text += QStringLiteral("\n  ") + row;
        if (plan.leftOut > run.firstLeftOut.size())
            text += QStringLiteral("\n  ") +
                CollectionTools::tr("… and %1 more.").arg(plan.leftOut - run.firstLeftOut.size());
    }
    return text;
}

} // namespace

CollectionTools::CollectionTools(frmZelviro* window, QObject* parent) : QObject(parent), m_window(window) {}

ReportWindow* CollectionTools::reportWindow() const { return m_reportWindow; }

QString CollectionTools::catalogueFile() const
{
    const auto& db = m_window->module1().CatalogDB();
    return db ? db->filePath() : QString();
}

QString CollectionTools::reportPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .absoluteFilePath(QStringLiteral("collection-report.html"));
}

bool CollectionTools::savePendingEdit()
{
    DataControl::WriteFailure failure;
    if (m_window->navigationBar()->savePendingEdit(&failure))
        return true;
    platform::messageBoxes().inform(m_window, unsavedOnLeaveMessage(failure.card, failure.reason));
    return false;
}

void CollectionTools::showReport()
{
    if (catalogueFile().isEmpty() || !savePendingEdit())
        return;
    const QString path = reportPath();
    QString error;
    bool cancelled = false;
    runWithProgress(m_window, tr("Writing the collection report…"), [&](WorkProgress& progress) {
        catalogue::OpenError openError;
        const auto db = catalogue::CatalogueDatabase::open(catalogueFile(), &openError,
                                                           catalogue::CatalogueDatabase::Access::ReadOnly);
        if (!db) {
            error = catalogue::openErrorMessage(catalogueFile(), openError);
            return;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return;
        }
        ProgressDevice device(&file, &progress, 0);
        device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        report::ReportSummary summary;
        if (!report::writeReport(*db, {}, &device, &summary, &error) || progress.isCancelled()) {
            cancelled = progress.isCancelled();
            file.cancelWriting();
            return;
        }
        if (!file.commit())
            error = file.errorString();
    });
    if (cancelled)
        return;
    if (!error.isEmpty()) {
        platform::messageBoxes().inform(m_window,
                                        tr("The collection report could not be written:\n%1").arg(error));
        return;
    }
    const QPointer<CollectionTools> self(this);
    platform::pageOpener().open(path, [self, path](bool opened) {
        if (!self || opened)
            return;
        // No browser answered: the program shows the page itself.
        if (!self->m_reportWindow)
            self->m_reportWindow = new ReportWindow(self->m_window);
        if (!self->m_reportWindow->showPage(path))
            platform::messageBoxes().inform(
                self->m_window,
                tr("The collection report %1 cannot be read.").arg(QDir::toNativeSeparators(path)));
    });
}

QString CollectionTools::exportTable(const QString& title, const QString& suggestedName,
                                     const QString& failedText, const TableWriter& write)
{
    if (catalogueFile().isEmpty())
        return {};
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .absoluteFilePath(suggestedName);
    const QString path = platform::fileDialogs().fileToSave(m_window, title, suggested,
                                                            tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty() || !savePendingEdit())
        return {};
    QString error;
    bool cancelled = false;
    runWithProgress(m_window, tr("Writing %1…").arg(QFileInfo(path).fileName()), [&](WorkProgress& progress) {
        catalogue::OpenError openError;
        const auto db = catalogue::CatalogueDatabase::open(catalogueFile(), &openError,
                                                           catalogue::CatalogueDatabase::Access::ReadOnly);
        if (!db) {
            error = catalogue::openErrorMessage(catalogueFile(), openError);
            return;
        }
        // Written whole or not at all: a cancelled or failed export leaves no file, and an
        // existing one as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return;
        }
        ProgressDevice device(&file, &progress, 0);
        device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (!write(*db, &device, &error) || progress.isCancelled()) {
            cancelled = progress.isCancelled();
            file.cancelWriting();
            return;
        }
        if (!file.commit())
            error = file.errorString();
    });
    if (cancelled) {
        platform::messageBoxes().inform(m_window, tr("The export was cancelled: no file was written."));
        return {};
    }
    if (!error.isEmpty()) {
        platform::messageBoxes().inform(m_window, failedText.arg(QDir::toNativeSeparators(path), error));
        return {};
    }
    return path;
}

void CollectionTools::exportToCsv()
{
    qint64 rows = 0;
    const QString path = exportTable(
        tr("Export to CSV"), tr("Zelviro collection.csv"), tr("The cards could not be exported to %1:\n%2"),
        [&rows](catalogue::CatalogueDatabase& db, QIODevice* device, QString* error) {
            return report::exportCatalogue(db, device, &rows, error);
        });
    if (path.isEmpty())
        return;
    platform::messageBoxes().inform(
        m_window,
        (rows == 1 ? tr("1 card written to %1.").arg(QDir::toNativeSeparators(path))
                   : tr("%1 cards written to %2.").arg(rows).arg(QDir::toNativeSeparators(path))));
}

void CollectionTools::importFromCsv()
{
    if (catalogueFile().isEmpty())
        return;
    if (m_window->isCatalogueReadOnly()) {
        platform::messageBoxes().inform(m_window,
                                        tr("The catalogue is read-only: nothing can be imported into it."));
        return;
    }
    const QString path = platform::fileDialogs().fileToOpen(
        m_window, tr("Import from CSV"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("CSV files (*.csv *.txt *.tsv);;All files (*)"));
    if (path.isEmpty() || !savePendingEdit())
        return;

    const ImportRun dryRun = runImport(m_window, catalogueFile(), path, report::ImportMode::DryRun);
    if (dryRun.cancelled)
        return;
    const QString failure = !dryRun.openError.isEmpty() ? dryRun.openError : dryRun.result.error;
    if (!dryRun.result.ok) {
        platform::messageBoxes().inform(m_window,
                                        tr("The file %1 cannot be imported:\n%2\n\nNothing was changed.")
                                            .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    const QString findings = dryRunFindings(path, dryRun);
    if (dryRun.result.plan.changed == 0) {
        platform::messageBoxes().inform(m_window,
                                        findings + QStringLiteral("\n\n") + tr("Nothing was changed."));
        return;
    }
    const platform::Answer answer = platform::messageBoxes().ask(
        m_window, findings + QStringLiteral("\n\n") + tr("Write these changes to the catalogue?"),
        {platform::Answer::Yes, platform::Answer::No});
    if (answer != platform::Answer::Yes)
        return;

    // The rest of a selection's keys are read in a read transaction that would keep the
    // import's write waiting.
    catalogue::KeysetLoader::letAllRead();
    const ImportRun applied = runImport(m_window, catalogueFile(), path, report::ImportMode::Apply);
    if (applied.cancelled) {
        platform::messageBoxes().inform(m_window, tr("The import was cancelled: nothing was changed."));
        return;
    }
    if (!applied.result.applied) {
        platform::messageBoxes().inform(
            m_window,
            tr("The file %1 could not be imported:\n%2\n\nNothing was changed.")
                .arg(QDir::toNativeSeparators(path),
                     !applied.openError.isEmpty() ? applied.openError : applied.result.error));
        return;
    }
    // The card on screen is read again, as it may be one of those changed.
    DataControl* bar = m_window->navigationBar();
    if (bar->recordset() && bar->recordset()->hasCurrent())
        bar->setBookmark(bar->recordset()->bookmark());
    emit catalogueChanged();
    platform::messageBoxes().inform(m_window,
                                    applied.result.plan.changed == 1
                                        ? tr("1 card changed.")
                                        : tr("%1 cards changed.").arg(applied.result.plan.changed));
}

} // namespace browser::collection
