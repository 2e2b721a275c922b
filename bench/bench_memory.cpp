// SPDX-License-Identifier: MIT
// Peak memory of the program over a catalogue folder: the window opened, then every
// selection of the toolbar once, as a collector would go through them, each with all its
// keys in (they arrive in the background) before the next. Prints the peak
// resident size in kilobytes, and with SWITCHES, after going through the selections until
// that many switches were made, the resident size then too. Run once per catalogue size,
// each in a fresh process.
//   bench_memory CATALOGUE-FOLDER [SWITCHES]
#include "browser/DataControl.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The resident size now, in kilobytes.
long residentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

using browser::frmZelviro;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_memory CATALOGUE-FOLDER [SWITCHES]\n");
        return 2;
    }
    const int switches = argc == 3 ? std::max(1, std::atoi(argv[2])) : 9;
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    {
        frmZelviro window;
        if (!window.load())
            return 1;
        window.show();
        QCoreApplication::processEvents();
        const char* const keys[] = {"Basic",  "Stage1",  "Stage2", "Base", "Jungle",
                                    "Fossil", "Trainer", "Other",  "Full"};
        for (int made = 0; made < switches; ++made) {
            window.Toolbar1_ButtonClick(QString::fromLatin1(keys[made % 9]));
            window.grab();
            // With every key of the selection in, as a collector who lingers has it.
            window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"))->recordset()->recordCount();
            QCoreApplication::processEvents();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (argc == 3)
            std::printf("%ld %ld\n", usage.ru_maxrss, residentKilobytes());
        else
            std::printf("%ld\n", usage.ru_maxrss);
    }
    return 0;
}
