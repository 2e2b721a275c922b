// SPDX-License-Identifier: MIT
// Start to first drawn window, as a whole process, for the program and for a bare Qt
// window showing one label, timed side by side from the moment the process is started to
// the end of its first paint (the child says when on the monotonic clock, so tearing the
// window down afterwards is not counted). Each run starts a fresh process of this program:
//   bench_startup bare            a label in a window
//   bench_startup window FOLDER   the main window over the catalogue in FOLDER
//   bench_startup compare N FOLDER...   runs both N times for each folder, prints medians
#include "Fonts.h"
#include "Module1.h"
#include "frmZelviro.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

using browser::frmZelviro;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Tells the parent when the first paint ended.
void reportDrawn()
{
    std::printf("drawn at %lld\n", static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}

double medianMs(const QString& program, const QStringList& arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        const qint64 started = monotonicNs();
        process.start(program, arguments);
        process.waitForFinished(60000);
        const QByteArray output = process.readAllStandardOutput();
        const qsizetype at = output.indexOf("drawn at ");
        if (process.exitCode() != 0 || at < 0)
            qFatal("%s failed", qPrintable(arguments.join(' ')));
        const qint64 drawn = output.mid(at + 9).trimmed().toLongLong();
        times.push_back((drawn - started) / 1e6);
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
        reportDrawn();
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
        reportDrawn();
        return 0;
    }
    std::fprintf(stderr, "usage: bench_startup bare | window FOLDER | compare N FOLDER...\n");
    return 2;
}
