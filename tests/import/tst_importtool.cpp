// SPDX-License-Identifier: MIT
// zelviro-import on the command line: what it says, what it leaves in the folder, an
// existing target with and without --force, bad input, and a conversion killed halfway.
#include "ImportTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using importtest::entries;
using importtest::runTool;

class ImportToolTest : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void existingTargetNeedsForce();
    void badInput_data();
    void badInput();
    void usageErrors_data();
    void usageErrors();
    void killedHalfwayLeavesNoTarget_data();
    void killedHalfwayLeavesNoTarget();
};

void ImportToolTest::converts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("tables");
    QTest::newRow("nwind") << "nwind.mdb"
                           << "Jet 3" << 9;
    QTest::newRow("dates") << "DateTestDatabase.mdb"
                           << "Jet 4" << 1;
    QTest::newRow("ACE") << "ASampleDatabase.accdb"
                         << "ACE" << 1;
}

void ImportToolTest::converts()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(int, tables);
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(file, dir.path(), QStringLiteral("Zelviro2.mdb"));
    const QString target = dir.filePath(QStringLiteral("new catalogue.sqlite"));
    const auto run = runTool({source, target});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QVERIFY2(run.out.startsWith(QStringLiteral("Converted \"%1\" (%2) to \"%3\": %4 tables,")
                                    .arg(source, format, target)
                                    .arg(tables)),
             qPrintable(run.out));
    const auto reported = importtest::reportedRows(run.out);
    QCOMPARE(reported.size(), tables);
    QCOMPARE(QStringList(reported.keys()), [&] {
        QStringList names = importtest::tableNames(target);
        names.sort();
        return names;
    }());
    for (auto it = reported.begin(); it != reported.end(); ++it)
        QCOMPARE(importtest::tableRows(target, it.key()), it.value());
    QCOMPARE(importtest::integrityCheck(target), QStringLiteral("ok"));
    QCOMPARE(entries(dir.path()), QStringList({"Zelviro2.mdb", "new catalogue.sqlite"}));
    QCOMPARE(importtest::fileBytes(source), importtest::fileBytes(importtest::accessDataDir() + "/" + file));
}

void ImportToolTest::existingTargetNeedsForce()
{
    REQUIRE_ACCESS_DATA();
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("DateTestDatabase.mdb"), dir.path());
    const QString target = dir.filePath(QStringLiteral("old.sqlite"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    const auto refused = runTool({source, target});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(
        refused.err,
        QStringLiteral("zelviro-import: \"%1\" already exists; give --force to replace it\n").arg(target));
    QVERIFY(refused.out.isEmpty());
    QCOMPARE(importtest::fileBytes(target), QByteArray("precious"));
    QCOMPARE(entries(dir.path()), QStringList({"DateTestDatabase.mdb", "old.sqlite"}));

    const auto forced = runTool({"--force", source, target});
    QCOMPARE(forced.exitCode, 0);
    QCOMPARE(importtest::tableRows(target, QStringLiteral("DateTest")), 6LL);
    QCOMPARE(importtest::integrityCheck(target), QStringLiteral("ok"));
    QCOMPARE(entries(dir.path()), QStringList({"DateTestDatabase.mdb", "old.sqlite"}));

    // Not even --force lets the Access file be written over.
    const auto self = runTool({"--force", source, source});
    QCOMPARE(self.exitCode, 1);
    QCOMPARE(self.err, QStringLiteral("zelviro-import: the target is the Access file itself\n"));
    QCOMPARE(importtest::fileBytes(source),
             importtest::fileBytes(importtest::accessDataDir() + "/DateTestDatabase.mdb"));
}

void ImportToolTest::badInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty file") << "empty"
                                << "the file is empty";
    QTest::newRow("cut inside a page") << "cut"
                                       << "the file is truncated: 5000 bytes are not whole database pages";
    QTest::newRow("one page only") << "onepage"
                                   << "the file is truncated: 4096 bytes are not whole database pages";
    QTest::newRow("whole pages, no tables") << "header"
                                            << "the list of tables cannot be read";
    QTest::newRow("a text file") << "text"
                                 << "it is not a Microsoft Access (Jet or ACE) database";
    QTest::newRow("a SQLite file") << "sqlite"
                                   << "it is not a Microsoft Access (Jet or ACE) database";
    QTest::newRow("a folder") << "folder"
                              << "that is a folder, not an Access file";
    QTest::newRow("missing") << "missing"
                             << "there is no file of that name";
    QTest::newRow("unreadable") << "unreadable"
                                << "the file cannot be read: Permission denied";
}

void ImportToolTest::badInput()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    const QByteArray dates = importtest::fileBytes(importtest::accessDataDir() + "/DateTestDatabase.mdb");
    auto write = [&](const QByteArray& bytes) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (kind == "empty")
        write({});
    else if (kind == "cut")
        write(dates.left(5000));
    else if (kind == "onepage")
        write(dates.left(4096));
    else if (kind == "header")
        write(dates.left(4096) + QByteArray(4096 * 3, '\0'));
    else if (kind == "text")
        write("Name,Caught\r\nPikachu,1\r\n");
    else if (kind == "sqlite")
        write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Zelviro2.mdb")));
    else if (kind == "unreadable") {
        write(dates);
        QFile::setPermissions(source, {});
    }
    const QStringList before = entries(dir.path());
    const auto run = runTool({source, dir.filePath(QStringLiteral("new.sqlite"))}, 60000,
                             importtest::Privileges::WithoutFilePrivileges);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(run.err, QStringLiteral("zelviro-import: \"%1\" cannot be converted: %2\n").arg(source, reason));
    QCOMPARE(entries(dir.path()), before);
}

void ImportToolTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("nothing") << QStringList() << "zelviro-import: give the Access file and the new file";
    QTest::newRow("one file") << QStringList({"a.mdb"})
                              << "zelviro-import: give the Access file and the new file";
    QTest::newRow("three files") << QStringList({"a", "b", "c"}) << "zelviro-import: too many file names";
    QTest::newRow("unknown option") << QStringList({"--overwrite", "a", "b"})
                                    << "zelviro-import: unknown option --overwrite";
    QTest::newRow("bad limit")
        << QStringList({"--time-limit", "0", "a", "b"})
        << "zelviro-import: --time-limit needs a number of seconds from 1 to 86400, not \"0\"";
}

void ImportToolTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto run = runTool(arguments);
    QDir::setCurrent(previous);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(run.err.contains(QStringLiteral("usage: zelviro-import")));
    QVERIFY(entries(dir.path()).isEmpty());
}

void ImportToolTest::killedHalfwayLeavesNoTarget_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void ImportToolTest::killedHalfwayLeavesNoTarget()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(int, signal);
    int killedHalfway = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTemporaryDir dir;
        const QString source = importtest::copyAccessFile(QStringLiteral("nwind.mdb"), dir.path());
        const QString target = dir.filePath(QStringLiteral("new.sqlite"));
        QProcess process;
        // Stopped as soon as it says it has started on the second table of nine.
        connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
            if (process.readAllStandardOutput().contains("reading table \"Orders\""))
                ::kill(pid_t(process.processId()), signal);
        });
        process.start(QStringLiteral(ZELVIRO_IMPORT_TOOL), {"--progress", source, target});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForFinished(60000));
        if (process.exitStatus() == QProcess::CrashExit) {
            ++killedHalfway;
            QCOMPARE(entries(dir.path()), QStringList({"nwind.mdb"}));
        } else {
            // It finished before the signal came: then the file is whole.
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(importtest::integrityCheck(target), QStringLiteral("ok"));
        }
        QCOMPARE(importtest::fileBytes(source),
                 importtest::fileBytes(importtest::accessDataDir() + "/nwind.mdb"));
    }
    QVERIFY2(killedHalfway > 0, "no run was stopped before it finished");
}

QTEST_GUILESS_MAIN(ImportToolTest)
#include "tst_importtool.moc"
