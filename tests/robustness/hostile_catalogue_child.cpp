// SPDX-License-Identifier: MIT
// Opens each catalogue folder given on the command line through the program's own start:
// the main window over the folder's Zelviro2.mdb, its load, a walk through cards and
// selections (or every card, with --every-card first), the name picker opened and every name
// in it read. With --set-count N first it instead types N into the first card's count box
// and moves on, saying whether the edit was saved. Prints each folder's outcome in the
// line protocol of hostile_child_runner.h.
#include "hostile_child_runner.h"

#include "browser/DataControl.h"
#include "platform/MessageBoxes.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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
    // The picker open, and every name in it, as scrolling through the whole list would.
    auto* picker = window.findChild<QComboBox*>(QStringLiteral("DBCombo1"));
    if (!picker)
        qFatal("no DBCombo1");
    picker->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemModel* names = picker->model();
    for (int row = 0; row < names->rowCount(); ++row)
        names->data(names->index(row, 0));
    picker->hidePopup();
    QCoreApplication::processEvents();
}

// The card on screen, as the user sees it: the window shown or not, the name its label and
// the picker show, and whether a picture is drawn.
QString shownCard(frmZelviro& window)
{
    const auto* name = window.findChild<QLabel*>(QStringLiteral("LblP_Name(0)"));
    const auto* picker = window.findChild<QComboBox*>(QStringLiteral("DBCombo1"));
    const auto* picture = window.findChild<QLabel*>(QStringLiteral("Image1"));
    if (!name || !picker || !picture)
        qFatal("no LblP_Name(0), DBCombo1 or Image1");
    return QStringLiteral("%1, name \"%2\", picker \"%3\", picture %4")
        .arg(window.isVisible() ? "window shown" : "window hidden", name->text(), picker->currentText(),
             picture->pixmap().isNull() ? "empty" : "drawn");
}

// Types count into the first card's count box, as the user would, and leaves the card.
void editCount(frmZelviro& window, int item, const QString& count)
{
    auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtCount"));
    if (!bar || !box)
        qFatal("no datZelviro or txtCount");
    bar->moveFirst();
    box->setText(count);
    const bool left = bar->moveNext();
    hostile::itemLine(item,
                      left ? QStringLiteral("edit saved")
                           : QStringLiteral("edit %1 on card %2")
                                 .arg(bar->hasPendingEdit() ? "pending" : "lost")
                                 .arg(bar->recordset()->position()));
    // What closing would otherwise ask about.
    bar->discardPendingEdit();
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
    QString count;
    if (folders.size() >= 2 && folders.first() == QLatin1String("--set-count")) {
        count = folders[1];
        folders.remove(0, 2);
    }
    for (int i = 0; i < folders.size(); ++i) {
        hostile::beginItem(i);
        if (!QDir::setCurrent(folders[i]))
            qFatal("cannot enter %s", qPrintable(folders[i]));
        QString outcome;
        platform::RecordingMessageBoxes boxes;
        // What the window showed while each message was up.
        QStringList onScreen;
        {
            frmZelviro window;
            boxes.onMessage = [&](const QString&) { onScreen << shownCard(window); };
            if (window.load()) {
                outcome = QStringLiteral("window");
                window.show();
                QCoreApplication::processEvents();
                window.grab(); // draws every control with what it holds
                if (!count.isEmpty())
                    editCount(window, i, count);
                else if (everyCard)
                    walkEveryCard(window, i);
                else
                    walk(window);
                window.grab();
            } else {
                outcome = QStringLiteral("message");
            }
        }
        for (int m = 0; m < boxes.messages.size(); ++m) {
            hostile::itemLine(i, boxes.messages[m]);
            // A message about a card says which beneath its text: then what was on screen.
            if (!boxes.details.value(m).isEmpty()) {
                hostile::itemLine(i, QStringLiteral("  beneath it: ") + boxes.details[m]);
                hostile::itemLine(i, QStringLiteral("  on screen: ") + onScreen.value(m));
            }
        }
        hostile::endItem(i, outcome);
    }
    QDir::setCurrent(QDir::rootPath());
    return 0;
}
