// SPDX-License-Identifier: MIT
// Peak memory of the program over a catalogue folder: the window opened, then every
// selection of the toolbar once, as a collector would go through them, each with all its
// keys in (they arrive in the background) before the next; with --find, then the find box
// opened and a name typed into it a letter at a time, in the selection and in the whole
// catalogue, each search to its end. Prints the peak resident size in kilobytes. Run once
// per catalogue size, each in a fresh process.
#include "browser/DataControl.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/collection/FindCardBox.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>

#include <cstdio>
#include <sys/resource.h>

using browser::frmZelviro;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool find = argc == 3 && QByteArray(argv[1]) == "--find";
    if (argc != 2 && !find) {
        std::fprintf(stderr, "usage: bench_memory [--find] CATALOGUE-FOLDER\n");
        return 2;
    }
    QDir::setCurrent(QString::fromLocal8Bit(argv[argc - 1]));
    {
        frmZelviro window;
        if (!window.load())
            return 1;
        window.show();
        QCoreApplication::processEvents();
        for (const char* key :
             {"Basic", "Stage1", "Stage2", "Base", "Jungle", "Fossil", "Trainer", "Other", "Full"}) {
            window.Toolbar1_ButtonClick(QString::fromLatin1(key));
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
        std::printf("%ld\n", usage.ru_maxrss);
    }
    return 0;
}
