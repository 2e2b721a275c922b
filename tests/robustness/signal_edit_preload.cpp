// SPDX-License-Identifier: MIT
// Loaded into the real program (LD_PRELOAD) by the signal test, so that the program's own
// main() and window run as they ship. Once the main window is on screen, this ticks its
// first card and types 17 into the count box as a user would, then prints
// "edited NAME" on standard output: the edit is pending, and the test sends its signal.
// A message box on screen before the window (a catalogue that cannot be opened) is told
// as "box shown", once.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

void print(const QByteArray& line)
{
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.constData() + done, size_t(line.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

bool boxTold = false;

void editWhenShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!boxTold && window->inherits("QMessageBox") && window->isVisible()) {
            boxTold = true;
            print("box shown\n");
        }
        if (!window->inherits("browser::frmZelviro") || !window->isVisible())
            continue;
        auto* caught = window->findChild<QCheckBox*>(QStringLiteral("Check1"));
        auto* count = window->findChild<QLineEdit*>(QStringLiteral("txtCount"));
        auto* name = window->findChild<QLabel*>(QStringLiteral("LblP_Name(0)"));
        if (!caught || !count || !name) {
            print("no such controls\n");
            return;
        }
        if (!caught->isChecked())
            QTest::mouseClick(caught, Qt::LeftButton);
        count->clear();
        QTest::keyClicks(count, QStringLiteral("17"));
        if (count->text() != QStringLiteral("17")) {
            print("the count box holds \"" + count->text().toUtf8() + "\"\n");
            return;
        }
        print("edited " + name->text().toUtf8() + "\n");
        return;
    }
    QTimer::singleShot(20, editWhenShown);
}

void startWhenTheApplicationIsMade() { QTimer::singleShot(0, editWhenShown); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startWhenTheApplicationIsMade)
