// SPDX-License-Identifier: MIT
// The VFS every catalogue connection opens through: a journal beside the file that names a
// super-journal cannot make SQLite delete that file, while the catalogue's own journal is
// still played back and deleted. The same files through the system's VFS show the fault
// the confinement is there for. A program killed while it tries a journal on a copy
// leaves nothing behind: no copy of the catalogue in the temporary folder, the catalogue
// and its journal as they were.
#include "hostile_catalogue_generator.h"

#include "catalogue/CardTable.h"
#include "catalogue/ConfinedVfs.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <signal.h>

namespace {

// Every file under folder, by its path relative to it, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            const auto inner = filesUnder(entry.filePath());
            for (auto file = inner.cbegin(); file != inner.cend(); ++file)
                files.insert(entry.fileName() + u'/' + file.key(), file.value());
            files.insert(entry.fileName() + u'/', QByteArray());
            continue;
        }
        QFile file(entry.filePath());
        files.insert(entry.fileName(),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

} // namespace

class tst_ConfinedVfs : public QObject
{
    Q_OBJECT

private slots:
    void journalPlayedBack_data();
    void journalPlayedBack();
    void killDuringTheTrialLeavesNothing_data();
    void killDuringTheTrialLeavesNothing();
};

void tst_ConfinedVfs::journalPlayedBack_data()
{
    QTest::addColumn<bool>("confined");
    QTest::addColumn<bool>("namesVictim");
    QTest::addColumn<bool>("victimKept");
    QTest::newRow("system VFS, super-journal") << false << true << false;
    QTest::newRow("confined, super-journal") << true << true << true;
    QTest::newRow("confined, own journal") << true << false << true;
}

void tst_ConfinedVfs::journalPlayedBack()
{
    QFETCH(bool, confined);
    QFETCH(bool, namesVictim);
    QFETCH(bool, victimKept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("catalogue"));
    QVERIFY(QDir().mkpath(folder));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own file\n");
    }
    hostile::HostileCatalogue entry = hostile::interruptedWriteCatalogue(QStringLiteral("vfs"));
    QByteArray journal = entry.beside.value(QStringLiteral("-journal"));
    if (namesVictim)
        hostile::appendSuperJournal(&journal, QFile::encodeName(victim));
    const QString path = QDir(folder).filePath(catalogue::catalogueFileName);
    for (const auto& [name, bytes] : {std::pair{path, entry.bytes}, std::pair{path + "-journal", journal}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    const int refusalsBefore = catalogue::confinedVfsRefusals();
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                             confined ? catalogue::confinedVfs(nullptr) : nullptr),
             SQLITE_OK);
    // The first read plays the journal back.
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    QCOMPARE(QFile::exists(victim), victimKept);
    if (confined)
        QCOMPARE(catalogue::confinedVfsRefusals() > refusalsBefore, namesVictim);
    if (!namesVictim) {
        // The catalogue's own journal: played back and deleted as ever.
        QVERIFY(!QFile::exists(path + "-journal"));
        QVERIFY(QFile(path).size() > 0);
    }
}

void tst_ConfinedVfs::killDuringTheTrialLeavesNothing_data()
{
    QTest::addColumn<QString>("access");
    QTest::newRow("the window's open") << QStringLiteral("read-write");
    QTest::newRow("a read-only tool's open") << QStringLiteral("read-only");
}

void tst_ConfinedVfs::killDuringTheTrialLeavesNothing()
{
    QFETCH(QString, access);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("catalogue"));
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(temporary));
    const hostile::HostileCatalogue entry = hostile::interruptedWriteCatalogue(QStringLiteral("trial"));
    const QString path = QDir(folder).filePath(catalogue::catalogueFileName);
    for (const auto& [name, bytes] :
         {std::pair{path, entry.bytes},
          std::pair{path + "-journal", entry.beside.value(QStringLiteral("-journal"))}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const QMap<QString, QByteArray> before = filesUnder(folder);
    QCOMPARE(before.size(), 2);

    // The temporary folder the child would use is one of the test's own, so what it
    // leaves there is seen.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("TMP"), temporary);
    environment.insert(QStringLiteral("TEMP"), temporary);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(JOURNAL_TRIAL_CHILD), {path, access});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QByteArray output;
    // As long as the child takes to get there, however loaded the machine: it stops there
    // for good, or ends, which says why.
    while (!output.contains('\n') && child.state() == QProcess::Running)
        if (child.waitForReadyRead(1000))
            output += child.readAllStandardOutput();
    output += child.readAllStandardOutput();
    QCOMPARE(output, QByteArray("in the trial\n"));
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Nothing in the temporary folder, the catalogue and its journal as they were.
    QCOMPARE(filesUnder(temporary).keys(), QStringList());
    QCOMPARE(filesUnder(folder).keys(), before.keys());
    QVERIFY2(filesUnder(folder) == before, "the catalogue or its journal was changed");

    // The next open tries the journal, finds it sound and rolls the interrupted write back.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(check), SQLITE_ROW);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))), QByteArray("ok"));
    sqlite3_finalize(check);
    sqlite3_close(db);
    QVERIFY(!QFile::exists(path + "-journal"));
}

QTEST_GUILESS_MAIN(tst_ConfinedVfs)
#include "tst_confinedvfs.moc"
