// SPDX-License-Identifier: MIT
// The window's thread while a view of the Collection menu is chosen, over catalogue folders
// of any size, in interleaved rounds:
//   bench_view compare ROUNDS FOLDER...
// For each folder and round, on Full Zelviro: the time the window's thread is held by
// choosing Show Caught Cards: the menu's item triggered, until it returns to the event
// loop, and after it the longest single event the thread then handles until the view is
// on screen (the cards handed over once they are in); the same view opened on the
// window's thread, reading its first keys there, as a toolbar button opens its selection;
// and the floor, choosing Show All Cards, which opens Full Zelviro again as its button
// does. Each is followed by waiting for every key of the view to be in and counted, so no
// round's reading spills into the next.
#include "RoundFigures.h"
#include "browser/DataControl.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/frmZelviro.h"
#include "catalogue/Recordset.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

using browser::frmZelviro;
using catalogue::CaughtView;

namespace {

// Times every event the window's thread handles, the outermost only.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        longestNs = std::max(longestNs, clock.nsecsElapsed());
        --m_depth;
        return handled;
    }

    qint64 longestNs = 0;

private:
    int m_depth = 0;
};

// Waits until the view chosen is on screen with all its keys in; the longest event the
// window's thread handled meanwhile, in milliseconds.
double settle(TimingApplication& app, frmZelviro& window)
{
    app.longestNs = 0;
    auto* menu = window.collectionMenu();
    while (menu->isViewBeingRead())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    QCoreApplication::processEvents();
    const double longest = double(app.longestNs) / 1e6;
    if (const auto& recordset = window.navigationBar()->recordset())
        recordset->recordCount();
    QCoreApplication::processEvents();
    return longest;
}

// The time choose() takes on the window's thread, and the longest event after it.
template <typename Choose> double windowThreadMs(TimingApplication& app, frmZelviro& window, Choose choose)
{
    QElapsedTimer clock;
    clock.start();
    choose();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return ms + settle(app, window);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication app(argc, argv);
    if (argc < 4 || std::strcmp(argv[1], "compare") != 0) {
        std::fprintf(stderr, "usage: bench_view compare ROUNDS FOLDER...\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[2]));
    const QStringList folders = bench::argumentsFrom(3, argc, argv);
    const QString start = QDir::currentPath();
    std::printf("%-28s %14s %14s %14s %10s\n", "catalogue", "Show Caught", "read on window", "Show All",
                "ratio");
    for (const QString& folder : folders) {
        QDir::setCurrent(folder);
        std::vector<double> caught, onWindow, all;
        {
            frmZelviro window;
            if (!window.load())
                return 1;
            window.show();
            window.showSelection(QStringLiteral("Full"));
            settle(app, window);
            auto* menu = window.collectionMenu();
            for (int round = 0; round < rounds; ++round) {
                caught.push_back(
                    windowThreadMs(app, window, [&] { menu->viewAction(CaughtView::Caught)->trigger(); }));
                windowThreadMs(app, window, [&] { menu->viewAction(CaughtView::All)->trigger(); });
                onWindow.push_back(windowThreadMs(app, window, [&] {
                    window.module1().SelectedView = CaughtView::Caught;
                    window.showSelection(QStringLiteral("Full"));
                }));
                window.module1().SelectedView = CaughtView::All;
                all.push_back(
                    windowThreadMs(app, window, [&] { menu->viewAction(CaughtView::All)->trigger(); }));
            }
        }
        QDir::setCurrent(start);
        std::printf("%-28s %11.3f ms %11.3f ms %11.3f ms %9.3fx\n", qPrintable(QDir(folder).dirName()),
                    bench::median(caught), bench::median(onWindow), bench::median(all),
                    bench::medianRatio(caught, all));
        std::printf("%-28s %14s %11.3fx\n", "", "read on window/All:", bench::medianRatio(onWindow, all));
    }
    return 0;
}
