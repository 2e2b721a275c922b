// SPDX-License-Identifier: MIT
// What a user waits for in a window already open, on the X server of $DISPLAY: a selection
// switch (query, hand-over, name list, first card repainted), and one move to the next
// card (picture loaded, controls refreshed, not counting the screen paint) beside decoding
// and scaling that picture alone; the name picker's list opened and painted, and a move
// made at once after a letter typed into the picker against a move alone (both painted). One process per catalogue size, interleaved:
//   bench_switch measure FOLDER        prints this process's medians
//   bench_switch compare N FOLDER...   N interleaved rounds over the folders (the first
//                                      is the 228-card one); prints medians and ratios
#include "catalogue/StoredValue.h"
#include "picture/CardPicture.h"
#include "browser/DataControl.h"
#include "platform/Fonts.h"
#include "browser/frmZelviro.h"
#include "RoundFigures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using bench::median;
using bench::medianRatio;
using browser::frmZelviro;

namespace {

// Each is switched to from the one before it, in turn.
const char* const switches[] = {"Full", "Base", "Basic"};

// Waits for whatever the window still has to do, for at most a second.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The name picker over "Full": its list opened and painted, and a move made just after a
// letter was typed into the focused picker, against a move alone. The letter is one no
// name begins with, so a search walks every name: the worst a letter can cost.
void measurePicker(frmZelviro& window, std::map<std::string, std::vector<double>>& times)
{
    auto* picker = window.findChild<QComboBox*>(QStringLiteral("DBCombo1"));
    auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    QElapsedTimer clock;
    for (int round = -1; round < 9; ++round) {
        clock.start();
        picker->showPopup();
        picker->view()->window()->repaint();
        const double opened = clock.nsecsElapsed() / 1e6;
        picker->hidePopup();
        settle();
        if (round >= 0)
            times["picker open"].push_back(opened);
    }
    picker->setFocus();
    settle();
    for (int round = -1; round < 9; ++round) {
        // The letter, then at once the move a user makes next (Alt+Right).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        clock.start();
        QCoreApplication::sendEvent(picker, &press);
        QCoreApplication::sendEvent(picker, &release);
        const double typed = clock.nsecsElapsed() / 1e6;
        bar->moveNext();
        window.repaint();
        const double typedAndMoved = clock.nsecsElapsed() / 1e6;
        settle();
        clock.start();
        bar->moveNext();
        window.repaint();
        const double moved = clock.nsecsElapsed() / 1e6;
        settle();
        if (round >= 0) {
            times["letter"].push_back(typed);
            times["letter, move"].push_back(typedAndMoved);
            times["move, painted"].push_back(moved);
        }
    }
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
        auto* image = window.findChild<QLabel*>(QStringLiteral("Image1"));
        QElapsedTimer clock;
        for (int round = -1; round < 5; ++round) { // the first round warms up
            for (const char* key : switches) {
                clock.start();
                window.Toolbar1_ButtonClick(QString::fromLatin1(key));
                window.repaint();
                const double shown = clock.nsecsElapsed() / 1e6;
                // The rest of the keys arrive in the background; they are in before the
                // next switch, so one size's loader never runs into another's figures.
                bar->recordset()->recordCount();
                const double allKeys = clock.nsecsElapsed() / 1e6;
                // The selection left is freed after the paint, on another thread: done
                // before the next switch too, as it is long before a user's next click.
                QCoreApplication::processEvents();
                QThreadPool::globalInstance()->waitForDone();
                if (round >= 0) {
                    times[std::string("switch ") + key].push_back(shown);
                    times[std::string("keys ") + key].push_back(allKeys);
                }
            }
        }
        window.Toolbar1_ButtonClick(QStringLiteral("Full"));
        bar->recordset()->recordCount();
        QCoreApplication::processEvents();
        measurePicker(window, times);
        const QSize area = image->contentsRect().size();
        // Decoding and scaling the picture of the card just moved onto, alone: the floor.
        const auto decodeAlone = [&] {
            const QString stored =
                catalogue::displayText(bar->recordset()->field(QStringLiteral("Z_PICTURE")));
            clock.start();
            const QImage decoded = picture::loadCardPicture(stored, QDir::current(), area);
            times["picture"].push_back(clock.nsecsElapsed() / 1e6);
            if (decoded.isNull())
                qFatal("no picture %s", qPrintable(stored));
        };
        // Moves one after another with no event handled between them, as a held key may
        // make them: no neighbour's picture was made beforehand.
        for (int i = 0; i < 101; ++i) {
            clock.start();
            bar->moveNext();
            times["move, not idle"].push_back(clock.nsecsElapsed() / 1e6);
            decodeAlone();
        }
        // Moves as a user makes them: the card before drawn and the window idle for a moment
        // (when the pictures of the cards beside it are made), then the next card.
        for (int i = 0; i < 101; ++i) {
            settle();
            clock.start();
            bar->moveNext();
            times["move"].push_back(clock.nsecsElapsed() / 1e6);
            window.repaint();
            times["move, then painted"].push_back(clock.nsecsElapsed() / 1e6);
            decodeAlone();
        }
    }
    for (const auto& [name, values] : times)
        std::printf("%s %.4f\n", name.c_str(), median(values));
    return 0;
}

int compare(int rounds, const QStringList& folders)
{
    auto rows = bench::interleavedRounds(rounds, folders);
    std::printf("in the open window, %d interleaved rounds of one process per size; medians, ratios to %s "
                "cards (medians of each round's)\n",
                rounds, qPrintable(QDir(folders[0]).dirName()));
    for (const auto& [name, row] : rows) {
        std::printf("  %-14s", name.c_str());
        for (int f = 0; f < folders.size(); ++f) {
            std::printf("  %s: %7.3f ms", qPrintable(QDir(folders[f]).dirName()), median(row[f]));
            if (f > 0)
                std::printf(" (%.2fx)", medianRatio(row[f], row[0]));
        }
        std::printf("\n");
    }
    const auto& move = rows["move"];
    const auto& picture = rows["picture"];
    std::printf("  a move against decoding and scaling its picture alone:");
    for (int f = 0; f < folders.size(); ++f)
        std::printf("  %s: %.2fx", qPrintable(QDir(folders[f]).dirName()), medianRatio(move[f], picture[f]));
    std::printf("\n");
    const auto& typed = rows["letter, move"];
    const auto& painted = rows["move, painted"];
    std::printf("  a move just after a letter typed into the picker against a move alone:");
    for (int f = 0; f < folders.size(); ++f)
        std::printf("  %s: %.2fx", qPrintable(QDir(folders[f]).dirName()), medianRatio(typed[f], painted[f]));
    std::printf("\n");
    const auto& notIdle = rows["move, not idle"];
    std::printf("  the same, with no idle moment before the move:");
    for (int f = 0; f < folders.size(); ++f)
        std::printf("  %s: %.2fx", qPrintable(QDir(folders[f]).dirName()),
                    medianRatio(notIdle[f], picture[f]));
    std::printf("\n");
    // Both repainted: a switch repaints what it changed, so the move it is held against does too.
    const auto& thenPainted = rows["move, then painted"];
    for (const char* key : switches) {
        const auto& switched = rows[std::string("switch ") + key];
        std::printf("  a switch to %s against a move, both painted:", key);
        for (int f = 0; f < folders.size(); ++f)
            std::printf("  %s: %.2fx", qPrintable(QDir(folders[f]).dirName()),
                        medianRatio(switched[f], thenPainted[f]));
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
    std::fprintf(stderr, "usage: bench_switch measure FOLDER | compare N FOLDER...\n");
    return 2;
}
