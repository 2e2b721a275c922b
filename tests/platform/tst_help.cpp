// SPDX-License-Identifier: MIT
// Help Contents: the help file is looked up in the working directory and handed to the
// viewer for text files, whose start and exit status are watched. A missing file is told
// in a message box; where the viewer cannot show it, or the desktop's viewer is a
// terminal program, the text is shown in a window of the program's own. The viewer here
// is a small script that writes down how it was called; the desktop's choice of viewer is
// a script answering as xdg-mime does, over desktop entries in a folder of the test's own.
#include "platform/HelpTextWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/TextViewer.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class HelpTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void show_data();
    void show();
    void eachCallStartsTheViewerAgain();
    void menuItemWithoutTheFile();
    void viewerOfThisSystem();

private:
    QString writeViewer(const QString& name, int exitCode);
    // A stand-in for xdg-mime that names the desktop's viewer for text files, and that
    // viewer's desktop entry in a data folder of the test's own.
    QString writeViewerQuery(const QString& id, bool terminal);
    static QList<platform::HelpTextWindow*> helpWindows();
    QStringList viewerCalls() const;
    // Waits until a started viewer has ended and what it reported has been told.
    static void waitForEnd(QPointer<QProcess> process);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

void HelpTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void HelpTest::cleanup()
{
    qDeleteAll(helpWindows());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    QDir::setCurrent(m_previousFolder);
    m_dir.reset();
}

QString HelpTest::writeViewer(const QString& name, int exitCode)
{
    const QString path = m_dir->filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // One line per call: the number of arguments, then each argument on its own line.
    script.write(QStringLiteral(
                     "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> '%1'\nexit %2\n")
                     .arg(m_dir->filePath(QStringLiteral("calls.txt")))
                     .arg(exitCode)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString HelpTest::writeViewerQuery(const QString& id, bool terminal)
{
    const QString applications = m_dir->filePath(QStringLiteral("share/applications"));
    QDir().mkpath(applications);
    QFile entry(applications + QLatin1Char('/') + id);
    if (!entry.open(QIODevice::WriteOnly))
        return {};
    entry.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %F\nTerminal=" +
                QByteArray(terminal ? "true" : "false") + "\n");
    entry.close();
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("nothing")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_dir->filePath(QStringLiteral("share")).toLocal8Bit());
    const QString path = m_dir->filePath(QStringLiteral("xdg-mime"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral("#!/bin/sh\n[ \"$*\" = 'query default text/plain' ] || exit 1\necho %1\n")
                     .arg(id)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QList<platform::HelpTextWindow*> HelpTest::helpWindows()
{
    QList<platform::HelpTextWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<platform::HelpTextWindow*>(widget))
            windows << window;
    }
    return windows;
}

QStringList HelpTest::viewerCalls() const
{
    QFile calls(m_dir->filePath(QStringLiteral("calls.txt")));
    if (!calls.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void HelpTest::waitForEnd(QPointer<QProcess> process)
{
    QTRY_VERIFY_WITH_TIMEOUT(process.isNull(), 20000);
    QCoreApplication::processEvents();
}

void HelpTest::show_data()
{
    QTest::addColumn<QString>("helpFile"); // "file", "folder" or "none"
    QTest::addColumn<QString>("viewer"); // "works", "fails" or "missing"
    QTest::addColumn<bool>("viewerRuns");
    QTest::addColumn<QString>("message"); // the start of the message told, or empty
    // The desktop's viewer for text files as xdg-mime names it: "" (not asked),
    // "terminal" (vim.desktop, a terminal program) or "window" (a program with a window)
    QTest::addColumn<QString>("desktopViewer");
    QTest::addColumn<bool>("ownWindow"); // the text shown in the program's own window

    QTest::newRow("file and a working viewer") << "file"
                                               << "works" << true << QString() << "" << false;
    QTest::newRow("no help file") << "none"
                                  << "works" << false << "The help file zelvirotcg.txt was not found"
                                  << "" << false;
    QTest::newRow("a folder of that name") << "folder"
                                           << "works" << false << "The help file zelvirotcg.txt was not found"
                                           << "" << false;
#ifdef _WIN32
    QTest::newRow("a viewer that fails") << "file"
                                         << "fails" << true << "The viewer for text files"
                                         << "" << false;
    QTest::newRow("no viewer to start")
        << "file"
        << "missing" << false << "The help file zelvirotcg.txt cannot be shown"
        << "" << false;
#else
    // Where the desktop cannot show it, the program does.
    QTest::newRow("a viewer that fails") << "file"
                                         << "fails" << true << QString() << "" << true;
    QTest::newRow("no viewer to start") << "file"
                                        << "missing" << false << QString() << "" << true;
    QTest::newRow("the desktop's viewer is a terminal program")
        << "file"
        << "works" << false << QString() << "terminal" << true;
    QTest::newRow("the desktop's viewer has a window of its own")
        << "file"
        << "works" << true << QString() << "window" << false;
    QTest::newRow("a terminal viewer, and no help file")
        << "none"
        << "works" << false << "The help file zelvirotcg.txt was not found"
        << "terminal" << false;
#endif
}

void HelpTest::show()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, viewer);
    QFETCH(bool, viewerRuns);
    QFETCH(QString, message);
    QFETCH(QString, desktopViewer);
    QFETCH(bool, ownWindow);

    const QString fileName = platform::helpFileName();
    QCOMPARE(fileName, QStringLiteral("zelvirotcg.txt"));
    if (helpFile == QLatin1String("file")) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Zelviro TCG - V4.1\n\nHelp\tContents: caf\xc3\xa9\n");
    } else if (helpFile == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(fileName));
    }
    QString opener;
    if (viewer == QLatin1String("works"))
        opener = writeViewer(QStringLiteral("viewer"), 0);
    else if (viewer == QLatin1String("fails"))
        opener = writeViewer(QStringLiteral("viewer"), 4);
    else
        opener = m_dir->filePath(QStringLiteral("no-such-viewer"));

    const QString query = desktopViewer.isEmpty()
        ? QString()
        : writeViewerQuery(desktopViewer == QLatin1String("terminal") ? QStringLiteral("vim.desktop")
                                                                      : QStringLiteral("mousepad.desktop"),
                           desktopViewer == QLatin1String("terminal"));

    platform::RecordingMessageBoxes boxes;
    QWidget parent;
    waitForEnd(platform::TextViewer(opener, query).show(&parent, fileName));

    // The program's own window: the file's text, read-only, scrollable, one window.
    const QList<platform::HelpTextWindow*> windows = helpWindows();
    QCOMPARE(windows.size(), ownWindow ? 1 : 0);
    if (ownWindow) {
        QPlainTextEdit* text = windows.front()->text();
        QCOMPARE(text->toPlainText(), QStringLiteral("Zelviro TCG - V4.1\n\nHelp\tContents: caf\u00e9\n"));
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(windows.front()->isVisible());
        QVERIFY(windows.front()->windowTitle().startsWith(fileName));
    }

    if (message.isEmpty()) {
        QCOMPARE(boxes.messages, QStringList());
    } else {
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY2(boxes.messages.first().startsWith(message), qPrintable(boxes.messages.first()));
    }
    if (viewerRuns) {
        // One argument, the help file as a whole path.
        QCOMPARE(viewerCalls(), QStringList({"1", QDir(m_dir->path()).filePath(fileName)}));
    } else {
        QCOMPARE(viewerCalls(), QStringList());
    }
}

void HelpTest::eachCallStartsTheViewerAgain()
{
    QFile file(platform::helpFileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const platform::TextViewer viewer(writeViewer(QStringLiteral("viewer"), 0));
    platform::RecordingMessageBoxes boxes;
    QPointer<QProcess> first = viewer.show(nullptr, platform::helpFileName());
    QPointer<QProcess> second = viewer.show(nullptr, platform::helpFileName());
    QVERIFY(first && second && first != second);
    waitForEnd(first);
    waitForEnd(second);
    QCOMPARE(viewerCalls().size(), 4);
    QVERIFY(boxes.messages.isEmpty());
}

// What the menu item calls: with no help file nothing is started and the user is told.
void HelpTest::menuItemWithoutTheFile()
{
    platform::RecordingMessageBoxes boxes;
    platform::TextViewer().show(nullptr, platform::helpFileName());
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY(boxes.messages.first().startsWith(QStringLiteral("The help file zelvirotcg.txt was not found")));
    QVERIFY(boxes.messages.first().contains(QDir::toNativeSeparators(m_dir->path())));
}

void HelpTest::viewerOfThisSystem()
{
#ifdef _WIN32
    QCOMPARE(platform::TextViewer::defaultOpener(), QStringLiteral("notepad"));
#else
    QCOMPARE(platform::TextViewer::defaultOpener(), QStringLiteral("xdg-open"));
#endif
    QCOMPARE(platform::TextViewer().opener(), platform::TextViewer::defaultOpener());
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
