// SPDX-License-Identifier: MIT
// Start to first drawn window, as a whole process on the X server of $DISPLAY, for the
// program and for two floors: a bare Qt window showing one label, and a window of the
// program's controls as static widgets with one picture and no database. Each run starts
// a fresh process, timed from the moment it is started to the end of its first paint (the
// child says when on the monotonic clock, so tearing the window down is not counted).
//   bench_startup bare              a label in a window
//   bench_startup floor FOLDER [PICTURE]
//                                   the static controls, with PICTURE of FOLDER (the
//                                   program's first card's, as `picture` says it)
//   bench_startup picture FOLDER    prints the picture of the first card the window shows
//   bench_startup window FOLDER     the main window over the catalogue in FOLDER
//   bench_startup describe FOLDER   prints the main window's controls for the floor
//   bench_startup compare N FOLDER...
//       N interleaved rounds of: bare, floor (with the picture the window shows first over
//       the first FOLDER), the window over each FOLDER (the first is the 228-card one);
//       prints medians and the medians of each round's ratios
#include "FloorWindow.h"
#include "platform/FontConfiguration.h"
#include "platform/Fonts.h"
#include "browser/DataControl.h"
#include "browser/frmZelviro.h"
#include "catalogue/CardTable.h"
#include "catalogue/Recordset.h"
#include "catalogue/StoredValue.h"
#include "RoundFigures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

using bench::median;
using bench::medianRatio;
using browser::frmZelviro;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Says when the window's first paint has ended, then quits: the whole window is painted
// and sent to the X server in the event that delivers its first paint event.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("drawn at %lld\n", static_cast<long long>(monotonicNs()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

double runMs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    const qint64 started = monotonicNs();
    process.start(program, arguments);
    process.waitForFinished(60000);
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype at = output.indexOf("drawn at ");
    if (process.exitCode() != 0 || at < 0)
        qFatal("%s failed: %s", qPrintable(arguments.join(' ')), process.readAllStandardError().constData());
    return (output.mid(at + 9).trimmed().toLongLong() - started) / 1e6;
}

int compare(int rounds, const QStringList& folders)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString floorFolder = folders.first();
    // The floor decodes the picture the window decodes first: pictures of one size differ
    // in what they cost to decode.
    QProcess first;
    first.start(self, {QStringLiteral("picture"), floorFolder});
    first.waitForFinished(60000);
    const QString floorPicture = QString::fromUtf8(first.readAllStandardOutput()).trimmed();
    if (first.exitCode() != 0 || floorPicture.isEmpty())
        qFatal("no first picture in %s", qPrintable(floorFolder));
    const QStringList floorArguments = {QStringLiteral("floor"), floorFolder, floorPicture};
    std::vector<double> bare, floor;
    std::vector<std::vector<double>> window(folders.size());
    // One run of each, unrecorded, so every file is in the page cache alike.
    runMs(self, {QStringLiteral("bare")});
    runMs(self, floorArguments);
    for (const QString& folder : folders)
        runMs(self, {QStringLiteral("window"), folder});
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(runMs(self, {QStringLiteral("bare")}));
        floor.push_back(runMs(self, floorArguments));
        for (int i = 0; i < folders.size(); ++i)
            window[i].push_back(runMs(self, {QStringLiteral("window"), folders[i]}));
    }
    std::printf("start to first paint, %d interleaved rounds, medians (ratios: medians of each round's)\n",
                rounds);
    std::printf("  bare Qt window:                      %6.1f ms\n", median(bare));
    std::printf("  same controls, one picture, no file: %6.1f ms (%.2fx the bare window; %s)\n",
                median(floor), medianRatio(floor, bare), qPrintable(floorPicture));
    for (int i = 0; i < folders.size(); ++i) {
        std::printf(
            "  program, %-9s cards:            %6.1f ms (%.2fx bare, %.2fx the same controls, %.2fx %s)\n",
            qPrintable(QDir(folders[i]).dirName()), median(window[i]), medianRatio(window[i], bare),
            medianRatio(window[i], floor), medianRatio(window[i], window[0]),
            qPrintable(QDir(folders[0]).dirName()));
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
    // The program's own start (main.cpp), which the floor's stand-in controls do not share.
    if (mode == QLatin1String("window"))
        platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    if (mode == QLatin1String("bare")) {
        QLabel label(QStringLiteral("Zelviro TCG"));
        label.resize(638, 514);
        FirstPaint paint(&label);
        label.show();
        return app.exec();
    }
    if (mode == QLatin1String("floor") && argc > 2) {
        platform::registerFonts();
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        const QString picture =
            argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("pictures/base1-1.png");
        bench::FloorWindow window(folder.filePath(picture));
        window.resize(638, 530); // the main window's size, as `describe` says it
        FirstPaint paint(&window);
        window.show();
        return app.exec();
    }
    if (mode == QLatin1String("picture") && argc > 2) {
        platform::registerFonts();
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        frmZelviro window;
        if (!window.load())
            return 1;
        const auto& recordset = window.navigationBar()->recordset();
        if (!recordset || !recordset->hasCurrent())
            return 1;
        std::printf("%s\n",
                    qPrintable(catalogue::displayText(recordset->field(catalogue::column::Z_PICTURE))));
        return 0;
    }
    if ((mode == QLatin1String("window") || mode == QLatin1String("describe")) && argc > 2) {
        platform::registerFonts();
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        int result = 0;
        {
            frmZelviro window;
            if (!window.load())
                return 1;
            if (mode == QLatin1String("describe")) {
                // Shown first, so the toolbar has laid its buttons out.
                window.show();
                QCoreApplication::processEvents();
                QTextStream out(stdout);
                out << "// SPDX-License-Identifier: MIT\n// The main window's controls, as "
                       "`bench_startup describe` wrote them.\n";
                bench::describeControls(window, out);
                std::fprintf(stderr, "window size %d x %d\n", window.width(), window.height());
                return 0;
            }
            FirstPaint paint(&window);
            window.show();
            result = app.exec();
        }
        return result;
    }
    std::fprintf(stderr,
                 "usage: bench_startup bare | floor FOLDER [PICTURE] | picture FOLDER | window FOLDER | "
                 "describe FOLDER | compare N FOLDER...\n");
    return 2;
}
