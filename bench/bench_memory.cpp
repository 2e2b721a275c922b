// SPDX-License-Identifier: MIT
// Peak memory of the program over a catalogue folder: the window opened, then every
// selection of the toolbar once, as a collector would go through them, each with all its
// keys in (they arrive in the background) before the next; with --find, then the find box
// opened and a name typed into it a letter at a time, in the selection and in the whole
// catalogue, each search to its end. Prints the peak resident size in kilobytes, and with
// SWITCHES, after going through the selections until that many switches were made, the
// resident size then too. Run once per catalogue size, each in a fresh process.
//   bench_memory [--find] CATALOGUE-FOLDER [SWITCHES]
#include "browser/DataControl.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/collection/FindCardBox.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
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
    const bool find = argc > 1 && QByteArray(argv[1]) == "--find";
    const int folder = find ? 2 : 1;
    if (argc < folder + 1 || argc > folder + 2) {
        std::fprintf(stderr, "usage: bench_memory [--find] CATALOGUE-FOLDER [SWITCHES]\n");
        return 2;
    }
    const bool counted = argc == folder + 2;
    const int switches = counted ? std::max(1, std::atoi(argv[folder + 1])) : 9;
    QDir::setCurrent(QString::fromLocal8Bit(argv[folder]));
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
        if (find) {
            auto* menu = window.collectionMenu();
            menu->openFindBox();
            browser::collection::FindCardBox* box = menu->findBox();
            for (const bool whole : {false, true}) {
                box->wholeCatalogueBox()->setChecked(whole);
                for (const char* typed : {"p", "pi", "pik", "pika", "pikac", "a", "zq"}) {
                    box->textBox()->setText(QString::fromLatin1(typed));
                    while (!box->isSearchFinished())
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                }
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (counted)
            std::printf("%ld %ld\n", usage.ru_maxrss, residentKilobytes());
        else
            std::printf("%ld\n", usage.ru_maxrss);
    }
    return 0;
}
