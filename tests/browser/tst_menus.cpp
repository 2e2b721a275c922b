// SPDX-License-Identifier: MIT
// The menus and the Exit button: leaving stores a pending edit, Help Contents starts the
// viewer, About shows one box.
#include "browser/DataControl.h"
#include "WindowFixture.h"
#include "about/frmAbout.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

using about::frmAbout;

using browser::frmZelviro;

class tst_Menus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exitStoresThePendingTick_data();
    void exitStoresThePendingTick();
    void aboutShowsOneBoxThatOutlivesTheWindow();
    void helpStartsTheViewerEachTime();
    void helpKeyFromAnywhere();
    void helpWithoutTheHelpFileSaysSo();

private:
    std::unique_ptr<WindowFixture> m_f;
    // A viewer of our own that notes each start in a file beside the help file.
    bool installNotingViewer();
    int viewerStarts() const;
    // Waits until every viewer started has ended and its process object is gone: one still
    // running when the test ends is left alone by design, and would read as a leak.
    void waitForViewersToEnd() const;
};

void tst_Menus::init()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create({CatalogueFixture::card("Alakazam"), CatalogueFixture::card("Bill")});
    QVERIFY(m_f->open());
}

void tst_Menus::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAbout*>(w))
            delete w;
    m_f.reset();
}

void tst_Menus::exitStoresThePendingTick_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Exit button") << "button";
    QTest::newRow("File > Exit") << "menu";
    QTest::newRow("close box") << "close";
}

void tst_Menus::exitStoresThePendingTick()
{
    QFETCH(QString, route);
    m_f->window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmZelviro> window = m_f->window.release();
    QTest::mouseClick(window->findChild<QCheckBox*>("Check1"), Qt::LeftButton);
    QTest::keyClicks(window->findChild<QLineEdit*>("txtCount"), "2");
    if (route == "button")
        QTest::mouseClick(window->findChild<QPushButton*>("CmdExit"), Qt::LeftButton);
    else if (route == "menu")
        window->findChild<QAction*>("mnuFExit")->trigger();
    else
        window->close();
    QTRY_VERIFY(window.isNull()); // unloaded
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 2);
}

void tst_Menus::aboutShowsOneBoxThatOutlivesTheWindow()
{
    auto boxes = [] {
        QList<frmAbout*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmAbout*>(w); box && box->isVisible())
                found << box;
        return found;
    };
    m_f->window->findChild<QAction*>("mnuHAbout")->trigger();
    QCOMPARE(boxes().size(), 1);
    QPointer<frmAbout> first = boxes().first();
    QVERIFY(!first->isModal());
    QVERIFY(!first->parentWidget());
    m_f->window->findChild<QAction*>("mnuHAbout")->trigger();
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first(), first.data());

    // Closing the main window leaves the box open.
    m_f->window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmZelviro> window = m_f->window.release();
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(first && first->isVisible());
    first->close();
    QTRY_VERIFY(first.isNull());
}

bool tst_Menus::installNotingViewer()
{
    QFile help(m_f->catalogue.path("zelvirotcg.txt"));
    if (!help.open(QIODevice::WriteOnly) || help.write("Help\n") != 5)
        return false;
    help.close();
    const QString viewer = m_f->catalogue.path("viewer.sh");
    QFile script(viewer);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/started.txt\"\n");
    script.close();
    m_f->window->setHelpViewer(platform::TextViewer(viewer));
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_Menus::waitForViewersToEnd() const
{
    // The program's child processes, of every thread; an ended one stays listed until the
    // process object has reaped it and said so.
    auto children = [] {
        QByteArray all;
        for (const QString& task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(QStringLiteral("/proc/self/task/%1/children").arg(task));
            if (list.open(QIODevice::ReadOnly))
                all += list.readAll().trimmed();
        }
        return all;
    };
    QTRY_VERIFY_WITH_TIMEOUT(children().isEmpty(), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int tst_Menus::viewerStarts() const
{
    QFile started(m_f->catalogue.path("started.txt"));
    return started.open(QIODevice::ReadOnly) ? int(started.readAll().trimmed().split('\n').size()) : 0;
}

void tst_Menus::helpStartsTheViewerEachTime()
{
    // A viewer of our own that notes each start in a file beside the help file.
    QFile help(m_f->catalogue.path("zelvirotcg.txt"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("Help\n");
    help.close();
    const QString viewer = m_f->catalogue.path("viewer.sh");
    QFile script(viewer);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/started.txt\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_f->window->setHelpViewer(platform::TextViewer(viewer));
    auto* item = m_f->window->findChild<QAction*>("mnuHContents");
    item->trigger();
    item->trigger();
    auto startedLines = [&] {
        QFile started(m_f->catalogue.path("started.txt"));
        return started.open(QIODevice::ReadOnly) ? started.readAll().trimmed().split('\n')
                                                 : QList<QByteArray>();
    };
    QTRY_COMPARE(startedLines().size(), 2);
    const QList<QByteArray> lines = startedLines();
    QVERIFY(lines[0].endsWith("zelvirotcg.txt"));
    QTest::qWait(100);
    waitForViewersToEnd();
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Menus::helpKeyFromAnywhere()
{
    QVERIFY(installNotingViewer());
    int expected = 0;
    for (const char* name : {"", "DBCombo1", "txtDescription", "txtAttack", "CmdExit", "Check1"}) {
        // The opening focus first: the toolbar.
        if (*name)
            m_f->window->findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ++expected;
        QTRY_COMPARE(viewerStarts(), expected);
    }
    waitForViewersToEnd();
    QVERIFY(m_f->boxes.messages.isEmpty());
    // The menu item shows its key beside its unchanged text, so the key can be found there.
    auto* item = m_f->window->findChild<QAction*>("mnuHContents");
    QCOMPARE(item->text(), QStringLiteral("&Help Contents"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
}

void tst_Menus::helpWithoutTheHelpFileSaysSo()
{
    m_f->window->setHelpViewer(platform::TextViewer("/bin/true"));
    m_f->window->findChild<QAction*>("mnuHContents")->trigger();
    QTRY_COMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains("zelvirotcg.txt"), qPrintable(m_f->boxes.messages[0]));
    QVERIFY(m_f->window->isVisible());
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
