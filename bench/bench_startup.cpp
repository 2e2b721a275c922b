// Start to first drawn window, as a whole process, for the program and for a bare Qt
// window showing one label, timed side by side from process start to the end of the first
// paint. Each run starts a fresh process of this program:
//   bench_startup bare            a label in a window
//   bench_startup window FOLDER   the main window over the catalogue in FOLDER
//   bench_startup compare N FOLDER...   runs both N times for each folder, prints medians
#include "Fonts.h"
#include "Module1.h"
#include "frmZelviro.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(const QString& program, const QStringList& arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            qFatal("%s failed", qPrintable(arguments.join(' ')));
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("compare")) {
        QCoreApplication app(argc, argv);
        const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
        const QString self = QCoreApplication::applicationFilePath();
        const double bare = medianMs(self, {QStringLiteral("bare")}, runs);
        std::printf("start to first paint, bare window: %.1f ms\n", bare);
        for (int i = 3; i < argc; ++i) {
            const QString folder = QString::fromLocal8Bit(argv[i]);
            const double window = medianMs(self, {QStringLiteral("window"), folder}, runs);
            std::printf("start to first card drawn, %s: %.1f ms (%.2fx the bare window)\n",
                        qPrintable(QDir(folder).dirName()), window, window / bare);
        }
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (mode == QLatin1String("bare")) {
        QLabel label(QStringLiteral("Zelviro TCG"));
        label.resize(638, 514);
        label.show();
        QCoreApplication::processEvents();
        label.grab();
        return 0;
    }
    if (mode == QLatin1String("window") && argc > 2) {
        platform::registerFonts();
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        frmZelviro window;
        if (!window.load())
            return 1;
        window.show();
        QCoreApplication::processEvents();
        window.grab();
        return 0;
    }
    std::fprintf(stderr, "usage: bench_startup bare | window FOLDER | compare N FOLDER...\n");
    return 2;
}
