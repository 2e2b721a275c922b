// SPDX-License-Identifier: MIT
// The VFS every catalogue connection opens through: a journal beside the file that names a
// super-journal cannot make SQLite delete that file, while the catalogue's own journal is
// still played back and deleted. The same files through the system's VFS show the fault
// the confinement is there for.
#include "hostile_catalogue_generator.h"

#include "catalogue/CardTable.h"
#include "catalogue/ConfinedVfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

class tst_ConfinedVfs : public QObject
{
    Q_OBJECT

private slots:
    void journalPlayedBack_data();
    void journalPlayedBack();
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

QTEST_GUILESS_MAIN(tst_ConfinedVfs)
#include "tst_confinedvfs.moc"
