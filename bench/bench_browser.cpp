// SPDX-License-Identifier: MIT
// How the program's work scales from the 228 sample cards to 100,000: opening to the first
// card, one move with its picture, a selection switch, each beside the floor it is held
// against (a bare window; decoding the picture alone; the raw key query in SQLite).
#include "picture/CardPicture.h"
#include "browser/DataControl.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

using browser::frmZelviro;

namespace {

// One catalogue folder per size, made once by the sample builder.
QString catalogueFolder(int cards)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[cards];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        QStringList arguments;
        if (cards != 228)
            arguments << QStringLiteral("--large") << QString::number(cards);
        arguments << dir->path();
        if (QProcess::execute(QStringLiteral(ZELVIRO_MAKE_CATALOGUE), arguments) != 0)
            qFatal("cannot make a catalogue of %d cards", cards);
    }
    return dir->path();
}

void drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::unique_ptr<frmZelviro> openWindow(int cards)
{
    QDir::setCurrent(catalogueFolder(cards));
    auto window = std::make_unique<frmZelviro>();
    if (!window->load())
        qFatal("the window did not load");
    window->show();
    drainEvents();
    return window;
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QLabel label(QStringLiteral("Zelviro TCG"));
        label.resize(638, 514);
        label.show();
        drainEvents();
        label.grab(); // drawn once
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void BM_OpenToFirstCard(benchmark::State& state)
{
    const int cards = int(state.range(0));
    catalogueFolder(cards);
    for (auto _ : state) {
        auto window = openWindow(cards);
        window->grab(); // first card drawn
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstCard)->Arg(228)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MoveWithPicture(benchmark::State& state)
{
    auto window = openWindow(int(state.range(0)));
    auto* bar = window->findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    // Walk the first 200 cards, back and forth, so every move loads another picture.
    for (auto _ : state) {
        if (bar->recordset()->position() >= 200)
            bar->moveFirst();
        else
            bar->moveNext();
    }
    window.reset();
}
BENCHMARK(BM_MoveWithPicture)->Arg(228)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_DecodePictureAlone(benchmark::State& state)
{
    const QDir folder(catalogueFolder(228));
    const QSize area = QSize(231, 305) - QSize(2, 2);
    int n = 1;
    for (auto _ : state) {
        const QImage image =
            picture::loadCardPicture(QStringLiteral("pictures/base1-%1.png").arg(n), folder, area);
        benchmark::DoNotOptimize(image.constBits());
        n = n % 102 + 1;
    }
}
BENCHMARK(BM_DecodePictureAlone)->Unit(benchmark::kMicrosecond);

void BM_SelectionSwitch(benchmark::State& state)
{
    auto window = openWindow(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        window->Toolbar1_ButtonClick(i++ % 2 ? QStringLiteral("Basic") : QStringLiteral("Stage1"));
        drainEvents(); // the changed controls repainted, as the screen would show them
    }
    window.reset();
}
BENCHMARK(BM_SelectionSwitch)->Arg(228)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RawKeyQuery(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(catalogueFolder(int(state.range(0))) + "/Zelviro2.mdb");
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid FROM tblPokemon_Info WHERE C_Stage = ? COLLATE NOCASE ORDER BY rowid",
                       -1, &statement, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, i++ % 2 ? "Basic" : "Stage 1", -1, SQLITE_STATIC);
        qint64 sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            sum += sqlite3_column_int64(statement, 0);
        benchmark::DoNotOptimize(sum);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(BM_RawKeyQuery)->Arg(228)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
