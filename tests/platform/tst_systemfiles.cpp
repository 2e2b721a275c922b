// SPDX-License-Identifier: MIT
// This system's file test and process start, on real files and programs. (The Windows
// side of both runs in the Wine test.)
#include "platform/NormalFileCheck.h"
#include "platform/ProcessStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <memory>

class SystemFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileTest_data();
    void fileTest();
    void startsProgramWithArgumentsAsGiven();
    void bareNameIsLookedForInTheWorkingFolder();
    void startFails_data();
    void startFails();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString writeScript(const QString& name);
    QStringList calls() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

void SystemFilesTest::initTestCase()
{
#ifdef _WIN32
    QSKIP("the Windows side runs in the Wine test");
#endif
}

void SystemFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousFolder = QDir::currentPath();
}

void SystemFilesTest::cleanup()
{
    QDir::setCurrent(m_previousFolder);
    m_dir.reset();
}

QString SystemFilesTest::writeScript(const QString& name)
{
    QFile script(path(name));
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(
        QStringLiteral("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> '%1'\n")
            .arg(path(QStringLiteral("calls.txt")))
            .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script.fileName();
}

QStringList SystemFilesTest::calls() const
{
    QFile file(path(QStringLiteral("calls.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SystemFilesTest::fileTest_data()
{
    QTest::addColumn<QString>("name"); // under the temporary folder, or empty for the path itself
    QTest::addColumn<bool>("normal");
    QTest::newRow("a regular file") << "MSINFO32.EXE" << true;
    QTest::newRow("a link to a regular file") << "link-to-file" << true;
    QTest::newRow("a file in a hidden folder") << ".hidden-folder/MSINFO32.EXE" << true;
    QTest::newRow("a hidden file") << ".MSINFO32.EXE" << false;
    QTest::newRow("a directory") << "folder" << false;
    QTest::newRow("a link to a directory") << "link-to-folder" << false;
    QTest::newRow("a dangling link") << "dangling" << false;
    QTest::newRow("a pipe") << "pipe" << false;
    QTest::newRow("a missing file") << "nothing" << false;
    QTest::newRow("a file name with a slash after it") << "MSINFO32.EXE/" << false;
    QTest::newRow("a name joined with a backslash") << "folder\\MSINFO32.EXE" << false;
    QTest::newRow("an empty path") << "" << false;
}

void SystemFilesTest::fileTest()
{
    QFETCH(QString, name);
    QFETCH(bool, normal);
#ifndef _WIN32
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("folder")));
    QVERIFY(dir.mkdir(QStringLiteral(".hidden-folder")));
    for (const QString& file :
         {QStringLiteral("MSINFO32.EXE"), QStringLiteral(".MSINFO32.EXE"),
          QStringLiteral("folder/MSINFO32.EXE"), QStringLiteral(".hidden-folder/MSINFO32.EXE")}) {
        QFile f(path(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(path(QStringLiteral("MSINFO32.EXE")), path(QStringLiteral("link-to-file"))));
    QVERIFY(QFile::link(path(QStringLiteral("folder")), path(QStringLiteral("link-to-folder"))));
    QVERIFY(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);

    const QString tested = name.isEmpty() ? QString() : path(name);
    QCOMPARE(platform::systemNormalFileCheck().isNormalFile(QFile::encodeName(tested).toStdString()), normal);
#endif
}

void SystemFilesTest::startsProgramWithArgumentsAsGiven()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("a b"))));
    const QString program = writeScript(QStringLiteral("a b/tool"));
    // A shell would split, expand or run these; the program must see them as they are.
    const std::vector<std::string> arguments = {"two words", "$HOME", "; touch pwned", "*", ""};
    QVERIFY(
        platform::systemProcessStarter().startDetached(QFile::encodeName(program).toStdString(), arguments));
    QTRY_COMPARE_WITH_TIMEOUT(calls().value(0), QStringLiteral("5"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList({"5", "two words", "$HOME", "; touch pwned", "*"}), 20000);
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void SystemFilesTest::bareNameIsLookedForInTheWorkingFolder()
{
    writeScript(QStringLiteral("tool"));
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(platform::systemProcessStarter().startDetached("tool", {}));
    QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList({"0"}), 20000);
    // Not on the search path: "sh" is there, but not in this folder.
    QVERIFY(!platform::systemProcessStarter().startDetached("sh", {"-c", "true"}));
}

void SystemFilesTest::startFails_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("an empty path") << QByteArray();
    QTest::newRow("a path that names nothing") << QByteArray("/nonexistent/zelviro/tool");
    QTest::newRow("a directory") << QByteArray("/tmp");
    QTest::newRow("a file that is no program") << QByteArray("notes.txt");
    QTest::newRow("a NUL inside") << QByteArray("/bin/true\0x", 11);
}

void SystemFilesTest::startFails()
{
    QFETCH(QByteArray, program);
    QFile notes(path(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(!platform::systemProcessStarter().startDetached(
        std::string(program.constData(), std::size_t(program.size())), {}));
}

QTEST_MAIN(SystemFilesTest)
#include "tst_systemfiles.moc"
