// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QIODevice;

namespace catalogue {
class CatalogueDatabase;
}

namespace browser {
class frmZelviro;
}

namespace browser::collection {

class ReportWindow;

// The collection's tools in the window: the report, and the CSV export and import of the
// cards and of their copies, each on a connection and a thread of its own behind a progress
// dialog that can be cancelled.
// Each writes the pending edit of the card on screen first, so what it reads or changes is
// what the window shows; a write that fails stops it before it began.
class CollectionTools : public QObject
{
    Q_OBJECT

public:
    CollectionTools(frmZelviro* window, QObject* parent);

    // Writes the collection report (the page of zelviro-report) into the user's cache
    // folder and opens it in the desktop's browser, or in a window of the program's own
    // where no browser answers.
    void showReport();
    // Asks for a file and writes the whole card table to it as CSV, in the export's format.
    void exportToCsv();
    // Asks for a CSV file, shows what a dry run of it found and asks before writing it; a
    // cancelled or failed import changes nothing.
    void importFromCsv();
    // The same for the ledger of copies, in the form of zelviro-report --export-copies. The
    // import names every refused row and then changes nothing; a file without refusals is
    // shown, and written only when the user says yes; into a catalogue without a ledger,
    // that yes is the agreement to its gaining one.
    void exportCopiesToCsv();
    void importCopiesFromCsv();

    // Where the report is written.
    static QString reportPath();
    // The program's own report window, once shown (tests).
    ReportWindow* reportWindow() const;

signals:
    // An import wrote changes: the cards a view keeps may be others.
    void catalogueChanged();

private:
    // Writes one table of the catalogue into a file the user names: `write` gets a read-only
    // connection and the file, on the tools' thread. The file is written whole or not at all;
    // a cancel or a failure is said (failure as `failedText` with the file and the reason).
    // Returns the file's path once it is written, or an empty string.
    using TableWriter =
        std::function<bool(catalogue::CatalogueDatabase& db, QIODevice* device, QString* error)>;
    QString exportTable(const QString& title, const QString& suggestedName, const QString& failedText,
                        const TableWriter& write);
    bool savePendingEdit();
    QString catalogueFile() const;

    frmZelviro* m_window;
    QPointer<ReportWindow> m_reportWindow;
};

} // namespace browser::collection
