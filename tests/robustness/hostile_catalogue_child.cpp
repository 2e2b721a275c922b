// SPDX-License-Identifier: MIT
// Opens each catalogue folder given on the command line through the program's own start:
// the main window over the folder's Zelviro2.mdb, its load, a walk through cards and
// selections (or every card, with --every-card first). Prints each folder's outcome in the line protocol of hostile_child_runner.h.
#include "hostile_child_runner.h"

#include "DataControl.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "frmZelviro.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

using browser::frmZelviro;

namespace {

void walk(frmZelviro& window)
{
    auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    if (!bar)
        qFatal("no datZelviro");
    auto moves = [&] {
        bar->moveNext();
        bar->moveNext();
        QCoreApplication::processEvents();
        bar->moveLast();
        bar->movePrevious();
        bar->moveFirst();
        QCoreApplication::processEvents();
    };
    moves();
    const char* keys[] = {"Basic", "Stage1", "Stage2", "Trainer", "Other",
                          "Base",  "Jungle", "Fossil", "Full"};
    for (const char* key : keys) {
        window.Toolbar1_ButtonClick(QLatin1String(key));
        moves();
    }
}

// Every card from the first to the last, saying for each whether its picture shows.
void walkEveryCard(frmZelviro& window, int item)
{
    auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    auto* picture = window.findChild<QLabel*>(QStringLiteral("Image1"));
    if (!bar || !picture)
        qFatal("no datZelviro or Image1");
    bar->moveFirst();
    int card = 0;
    while (true) {
        QCoreApplication::processEvents();
        hostile::itemLine(
            item, QStringLiteral("card %1 %2").arg(card).arg(picture->pixmap().isNull() ? "empty" : "shown"));
        const int before = bar->recordset()->position();
        bar->moveNext();
        if (bar->recordset()->position() == before)
            break;
        ++card;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList folders = app.arguments().mid(1);
    // --every-card: move through every card instead of a few moves and selections.
    const bool everyCard = !folders.isEmpty() && folders.first() == QLatin1String("--every-card");
    if (everyCard)
        folders.removeFirst();
    for (int i = 0; i < folders.size(); ++i) {
        hostile::beginItem(i);
        if (!QDir::setCurrent(folders[i]))
            qFatal("cannot enter %s", qPrintable(folders[i]));
        Module1::Reset();
        QString outcome;
        platform::RecordingMessageBoxes boxes;
        {
            frmZelviro window;
            if (window.load()) {
                outcome = QStringLiteral("window");
                window.show();
                QCoreApplication::processEvents();
                window.grab(); // draws every control with what it holds
                if (everyCard)
                    walkEveryCard(window, i);
                else
                    walk(window);
                window.grab();
            } else {
                outcome = QStringLiteral("message");
            }
        }
        Module1::Reset();
        for (const QString& text : boxes.messages)
            hostile::itemLine(i, text);
        hostile::endItem(i, outcome);
    }
    QDir::setCurrent(QDir::rootPath());
    return 0;
}
