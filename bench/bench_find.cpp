// SPDX-License-Identifier: MIT
// The find box's keystroke against SQLite's own LIKE scan of the names, over catalogue
// folders of any size, in interleaved rounds:
//   bench_find compare ROUNDS FOLDER...
// For each folder and each round, for each of a few typed texts: the time from the
// keystroke (CardFinder::find) to its first matches arriving on the window's thread (or the
// answer that there are none), with the finder's index read already; the same for a finder
// just made, whose index is still being read (the first keystroke after the box opens);
// and the floor, SQLite's own `P_NAME LIKE '%text%'` on a read-only connection of its own,
// stepped to its first 50 rows or its end. Also the time a keystroke takes on the window's
// thread itself (asking, and taking the answer in), which is all a move ever waits for.
#include "RoundFigures.h"
#include "catalogue/CardFinder.h"
#include "catalogue/CardTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

// The last runs over two words, a name and a copy's number.
const char* const typedTexts[] = {"pika", "char", "mew", "zq", "duck 43"};

// Milliseconds from asking to the first matches (or the end); onThread gets the time spent
// on this thread in find() and in taking the answer.
double firstMatches(catalogue::CardFinder& finder, const QString& text, double* onThread)
{
    QElapsedTimer clock;
    QEventLoop loop;
    double answered = 0;
    qint64 busyNs = 0;
    quint64 number = 0;
    auto connection = QObject::connect(
        &finder, &catalogue::CardFinder::found,
        [&](quint64 search, const QList<catalogue::FoundCard>& cards, qint64, bool finished) {
            if (search != number || answered > 0)
                return;
            QElapsedTimer taking;
            taking.start();
            volatile qsizetype shown = cards.size();
            (void)shown;
            busyNs += taking.nsecsElapsed();
            if (!cards.isEmpty() || finished) {
                answered = double(clock.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
    clock.start();
    QElapsedTimer asking;
    asking.start();
    number = finder.find(text, std::nullopt);
    busyNs += asking.nsecsElapsed();
    if (answered == 0)
        loop.exec();
    QObject::disconnect(connection);
    *onThread = double(busyNs) / 1e6;
    return answered;
}

double likeScan(sqlite3* db, const QByteArray& text)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, P_NAME, C_SET, C_CARD_INDEX, Caught FROM tblPokemon_Info "
                       "WHERE P_NAME LIKE '%' || ?1 || '%' LIMIT 50",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4 || QByteArray(argv[1]) != "compare") {
        std::fprintf(stderr, "usage: bench_find compare ROUNDS FOLDER...\n");
        return 2;
    }
    const int rounds = QByteArray(argv[2]).toInt();
    const QStringList folders = bench::argumentsFrom(3, argc, argv);

    struct Figures
    {
        std::vector<double> warm, cold, floor, onThread;
        std::map<QString, std::vector<double>> warmByText, floorByText;
    };
    std::map<QString, Figures> figures;
    std::map<QString, std::unique_ptr<catalogue::CardFinder>> finders;
    std::map<QString, sqlite3*> floors;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(catalogue::catalogueFileName);
        finders[folder] = std::make_unique<catalogue::CardFinder>(path);
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        floors[folder] = db;
        // The index read, and the file in the page cache for both sides.
        double ignored = 0;
        firstMatches(*finders[folder], QStringLiteral("zq"), &ignored);
        while (!finders[folder]->hasReadAllNames())
            firstMatches(*finders[folder], QStringLiteral("zq"), &ignored);
        likeScan(db, "zq");
    }
    for (int round = 0; round < rounds; ++round) {
        for (const QString& folder : folders) {
            Figures& f = figures[folder];
            for (const char* text : typedTexts) {
                double onThread = 0;
                f.warm.push_back(firstMatches(*finders[folder], QString::fromLatin1(text), &onThread));
                f.onThread.push_back(onThread);
                f.floor.push_back(likeScan(floors[folder], text));
                f.warmByText[QString::fromLatin1(text)].push_back(f.warm.back());
                f.floorByText[QString::fromLatin1(text)].push_back(f.floor.back());
            }
            // The first keystroke after the box opens: a finder whose index is being read.
            catalogue::CardFinder fresh(QDir(folder).absoluteFilePath(catalogue::catalogueFileName));
            double onThread = 0;
            f.cold.push_back(firstMatches(fresh, QStringLiteral("pika"), &onThread));
        }
    }
    std::printf("%-40s %12s %12s %12s %14s %10s\n", "catalogue", "keystroke", "first key", "LIKE scan",
                "window thread", "ratio");
    const Figures& smallest = figures[folders.first()];
    for (const QString& folder : folders) {
        const Figures& f = figures[folder];
        std::printf("%-40s %9.3f ms %9.3f ms %9.3f ms %11.4f ms %9.3fx\n", qPrintable(QDir(folder).dirName()),
                    bench::median(f.warm), bench::median(f.cold), bench::median(f.floor),
                    bench::median(f.onThread), bench::medianRatio(f.warm, f.floor));
        for (const auto& [text, times] : f.warmByText)
            std::printf("%-40s   \"%s\": %.3f ms, LIKE %.3f ms\n", "", qPrintable(text), bench::median(times),
                        bench::median(f.floorByText.at(text)));
        if (&f != &smallest)
            std::printf("%-40s keystroke %.2fx, first keystroke %.2fx the same at %s\n", "",
                        bench::medianRatio(f.warm, smallest.warm), bench::medianRatio(f.cold, smallest.cold),
                        qPrintable(QDir(folders.first()).dirName()));
    }
    for (auto& [folder, db] : floors)
        sqlite3_close(db);
    return 0;
}
