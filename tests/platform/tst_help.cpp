// SPDX-License-Identifier: MIT
// Help Contents: the help file is looked up in the working directory and handed to the
// viewer for text files, whose start and exit status are watched; every problem is told
// in a message box. The viewer here is a small script that writes down how it was called.
#include "platform/MessageBoxes.h"
#include "platform/TextViewer.h"

#include <QDir>
#include <QFile>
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

    QTest::newRow("file and a working viewer") << "file"
                                               << "works" << true << QString();
    QTest::newRow("no help file") << "none"
                                  << "works" << false << "The help file zelvirotcg.txt was not found";
    QTest::newRow("a folder of that name")
        << "folder"
        << "works" << false << "The help file zelvirotcg.txt was not found";
    QTest::newRow("a viewer that fails") << "file"
                                         << "fails" << true << "The viewer for text files";
    QTest::newRow("no viewer to start")
        << "file"
        << "missing" << false << "The help file zelvirotcg.txt cannot be shown";
}

void HelpTest::show()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, viewer);
    QFETCH(bool, viewerRuns);
    QFETCH(QString, message);

    const QString fileName = platform::helpFileName();
    QCOMPARE(fileName, QStringLiteral("zelvirotcg.txt"));
    if (helpFile == QLatin1String("file")) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Help\n");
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

    platform::RecordingMessageBoxes boxes;
    QWidget parent;
    waitForEnd(platform::TextViewer(opener).show(&parent, fileName));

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
