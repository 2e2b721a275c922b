// SPDX-License-Identifier: MIT
// Opening "Copies of This Card…" on the card on screen (the ledger read, the dialog filled,
// shown and painted; its first opening, which makes its window, apart) against a move to the next card (painted) in the same window, the two
// interleaved card after card, so that a slower moment slows both. One process per
// catalogue size:
//   bench_copies add-copies FOLDER        gives every card of FOLDER's catalogue one copy
//                                         and every tenth a further two (the program's
//                                         own table of copies), once
//   bench_copies measure FOLDER           prints this process's medians
//   bench_copies compare N FOLDER...      N interleaved rounds over the folders (the first
//                                         is the 228-card one); prints medians and ratios
#include "browser/DataControl.h"
#include "browser/collection/CopiesDialog.h"
#include "browser/collection/CopiesTool.h"
#include "browser/frmZelviro.h"
#include "catalogue/CardTable.h"
#include "catalogue/CopyTable.h"
#include "platform/Fonts.h"
#include "RoundFigures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTreeView>
#include <QWindow>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using bench::median;
using bench::medianRatio;
using browser::frmZelviro;
using browser::collection::CopiesTool;

namespace {

// Waits for whatever the window still has to do, for at most 20 ms more.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int addCopies(const QString& folder)
{
    const QByteArray path = QDir(folder).absoluteFilePath(catalogue::catalogueFileName).toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", path.constData());
        return 1;
    }
    QStringList script{QStringLiteral("BEGIN")};
    script << catalogue::copyTableStatements();
    script << QStringLiteral("INSERT INTO tblCopies (CARD_ROWID, EDITION, CONDITION, PAID) "
                             "SELECT rowid, 'Unlimited', 'Near Mint', '2.50' FROM tblPokemon_Info");
    for (const char* edition : {"1st Edition", "Unlimited"})
        script << QStringLiteral(
                      "INSERT INTO tblCopies (CARD_ROWID, EDITION, CONDITION, GRADER, GRADE, ACQUIRED) "
                      "SELECT rowid, '%1', 'Mint', 'PSA', '9', '2000-12-24' FROM tblPokemon_Info "
                      "WHERE rowid % 10 = 0")
                      .arg(QLatin1String(edition));
    script << QStringLiteral("COMMIT");
    char* error = nullptr;
    const int rc =
        sqlite3_exec(db, script.join(QStringLiteral(";\n")).toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "%s\n", error);
    sqlite3_free(error);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}

int measure(const QString& folder)
{
    platform::registerFonts();
    QDir::setCurrent(folder);
    std::map<std::string, std::vector<double>> times;
    {
        frmZelviro window;
        if (!window.load())
            return 1;
        window.show();
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
        auto* tool = window.findChild<CopiesTool*>();
        if (!bar || !tool)
            return 1;
        // Somewhere in the middle of the catalogue, all its keys in.
        bar->recordset()->recordCount();
        window.jumpToCard(bar->recordset()->recordCount() / 2, QString());
        QThreadPool::globalInstance()->waitForDone();
        QElapsedTimer clock;
        int rows = 0;
        for (int round = -3; round < 101; ++round) { // the first rounds warm up
            settle();
            clock.start();
            bar->moveNext();
            window.repaint();
            const double moved = clock.nsecsElapsed() / 1e6;
            settle();
            clock.start();
            tool->action()->trigger();
            browser::collection::CopiesDialog* dialog = tool->dialog();
            if (!dialog)
                qFatal("no dialog");
            dialog->repaint();
            const double opened = clock.nsecsElapsed() / 1e6;
            rows += dialog->list()->model()->rowCount();
            dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The first opening makes the dialog's window; later ones show it again.
            if (round == -3)
                times["dialog, first"].push_back(opened);
            if (round >= 0) {
                times["move, painted"].push_back(moved);
                times["dialog, painted"].push_back(opened);
                times["dialog / move"].push_back(opened / moved);
            }
        }
        if (rows == 0)
            qFatal("no copies listed: run add-copies on %s first", qPrintable(folder));
    }
    for (const auto& [name, values] : times)
        std::printf("%s %.4f\n", name.c_str(), median(values));
    return 0;
}

int compare(int rounds, const QStringList& folders)
{
    auto rows = bench::interleavedRounds(rounds, folders);
    std::printf("in the open window, %d interleaved rounds of one process per size, 101 cards each; medians "
                "(a process's figure is its median), ratios to %s cards (medians of each round's)\n",
                rounds, qPrintable(QDir(folders[0]).dirName()));
    for (const auto& [name, row] : rows) {
        std::printf("  %-16s", name.c_str());
        for (int f = 0; f < folders.size(); ++f) {
            std::printf("  %s: %8.3f%s", qPrintable(QDir(folders[f]).dirName()), median(row[f]),
                        name.find('/') == std::string::npos ? " ms" : "x  ");
            if (f > 0)
                std::printf(" (%.2fx)", medianRatio(row[f], row[0]));
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("compare") && argc > 3) {
        QCoreApplication app(argc, argv);
        return compare(std::max(1, atoi(argv[2])), bench::argumentsFrom(3, argc, argv));
    }
    if (mode == QLatin1String("measure") && argc > 2) {
        QApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]));
    }
    if (mode == QLatin1String("add-copies") && argc > 2)
        return addCopies(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: bench_copies add-copies FOLDER | measure FOLDER | compare N FOLDER...\n");
    return 2;
}
