// SPDX-License-Identifier: MIT
// Faults in the write-back of one card: the bar's own connection goes through a VFS that
// fails the nth write, sync, lock, journal open or journal deletion, and n walks over every
// one of them that leaving an edited card does. Whatever fails, the user is told once in
// a message naming the card, the bar stays on the card with the edit on screen and pending,
// the stored rows are the rows before (nothing half written), and once the fault is gone
// the next leave writes the edit. Where SQLite itself mends a fault (a lock it waits out),
// the write must be there whole and nothing said; where the fault came after the commit
// (the folder's sync after the journal's deletion), the edit may be there whole and the
// user is still told. Also: a lock held by another program, short and past the busy
// timeout, on a write and on the read of the card to go to; the file or its folder made read-only while open; and a power cut right after
// a finished write, through the VFS's model of what a power cut keeps.
#include "catalogue/CardTable.h"
#include "CatalogueFixture.h"
#include "platform/MessageBoxes.h"
#include "WithoutCapabilities.h"
#include "faultvfs.h"
#include "faultvfs_testwindow.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

using browser::DataControl;
using catalogue::CatalogueDatabase;
using faultvfs::Operation;

Q_DECLARE_METATYPE(faultvfs::Operation)

namespace {

// Every column of every row as SQLite's quote() shows it, read by a connection of our own
// (which rolls back a journal a failed commit left hot, as the next program would).
QStringList storedRows(const QString& path, QString* problem)
{
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 3000);
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT rowid, quote(Caught), quote(C_COUNT), quote(P_NAME), quote(C_STAGE) "
                      "FROM tblPokemon_Info ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < 5; ++i)
                fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            rows << fields.join(QLatin1Char(' '));
        }
    }
    if (sqlite3_finalize(statement) != SQLITE_OK || !statement)
        *problem = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (sqlite3_step(check) != SQLITE_ROW ||
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") != 0)
        *problem = QStringLiteral("integrity check failed: ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(check);
    sqlite3_close_v2(db);
    return rows;
}

// The edits a case makes on the first card, Alakazam (not caught, no count).
enum class Edit { Tick, Count, Both };

void makeEdit(TestWindow& w, Edit edit)
{
    if (edit != Edit::Count)
        QTest::mouseClick(w.caught, Qt::LeftButton);
    if (edit != Edit::Tick)
        QTest::keyClicks(w.count, QStringLiteral("7"));
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class tst_FaultInjection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyFaultOfOneWriteBack_data();
    void everyFaultOfOneWriteBack();
    void faultThatOutlastsTheNextLeave_data();
    void faultThatOutlastsTheNextLeave();
    void shortLockByAnotherProgramIsWaitedFor();
    void lockPastTheBusyTimeoutInAnotherProcess();
    void unreadableCardCancelsTheMove_data();
    void unreadableCardCancelsTheMove();
    void cardDeletedByAnotherProgramIsShownEmpty();
    void madeReadOnlyWhileOpen_data();
    void madeReadOnlyWhileOpen();
    void finishedWriteSurvivesAPowerCut_data();
    void finishedWriteSurvivesAPowerCut();

private:
    // A fresh catalogue of four cards and a window over it; before holds the stored rows.
    void start();
    // The failed leave: one message naming the card, the bar on it, the edit on screen and
    // pending, the rows as before.
    // With afterCommitPoint the fault came after the journal was deleted: the card may
    // then hold the edit, whole, and the user is still told, since the device would not
    // say it was kept.
    void checkFailedLeave(Edit edit, int messages, QSignalSpy& repositions, bool afterCommitPoint = false);
    // The next leave with the fault gone writes the edit.
    void checkRetryWrites(Edit edit, int messages);

    std::unique_ptr<CatalogueFixture> m_fixture;
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<platform::RecordingMessageBoxes> m_boxes;
    QStringList m_before;
};

void tst_FaultInjection::initTestCase() { CatalogueDatabase::setVfsForTesting(faultvfs::name()); }

void tst_FaultInjection::cleanupTestCase() { CatalogueDatabase::setVfsForTesting(nullptr); }

void tst_FaultInjection::init() { faultvfs::reset(); }

void tst_FaultInjection::cleanup()
{
    faultvfs::reset();
    m_window.reset();
    m_boxes.reset();
    m_fixture.reset();
}

void tst_FaultInjection::start()
{
    faultvfs::reset();
    m_window.reset();
    m_boxes = std::make_unique<platform::RecordingMessageBoxes>();
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create(CatalogueFixture::fourOwnedCards());
    m_fixture->enter();
    m_window = std::make_unique<TestWindow>();
    catalogue::OpenError error;
    QVERIFY2(m_window->open(&error), qPrintable(error.detail));
    QString problem;
    m_before = storedRows(m_fixture->cataloguePath(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(m_before.size(), 4);
}

void tst_FaultInjection::checkFailedLeave(Edit edit, int messages, QSignalSpy& repositions,
                                          bool afterCommitPoint)
{
    QCOMPARE(m_boxes->messages.size(), messages);
    QVERIFY2(m_boxes->messages.last().contains(QStringLiteral("\"Alakazam\"")),
             qPrintable(m_boxes->messages.last()));
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(m_window->bar->recordset()->position(), 0);
    QCOMPARE(m_window->name->text(), QStringLiteral("Alakazam"));
    QCOMPARE(m_window->caught->isChecked(), edit != Edit::Count);
    QCOMPARE(m_window->count->text(), edit != Edit::Tick ? QStringLiteral("7") : QString());
    QVERIFY(m_window->bar->hasPendingEdit());
    QString problem;
    const QStringList stored = storedRows(m_fixture->cataloguePath(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QStringList edited = m_before;
    edited[0] = QStringLiteral("1 %1 %2 'Alakazam' 'Basic'")
                    .arg(edit != Edit::Count ? "1" : "0", edit != Edit::Tick ? "7" : "NULL");
    if (afterCommitPoint && stored == edited)
        return;
    QCOMPARE(stored, m_before);
}

void tst_FaultInjection::checkRetryWrites(Edit edit, int messages)
{
    QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
    m_window->click("moveNext");
    QCOMPARE(m_boxes->messages.size(), messages);
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(m_window->name->text(), QStringLiteral("Blastoise"));
    QVERIFY(!m_window->bar->hasPendingEdit());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), edit != Edit::Count ? 1 : 0);
    QCOMPARE(m_fixture->value(1, "C_COUNT"), edit != Edit::Tick ? QVariant(7) : QVariant());
    QString problem;
    const QStringList after = storedRows(m_fixture->cataloguePath(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(after.mid(1), m_before.mid(1));
    // Nothing is left beside the catalogue to play back.
    QVERIFY(!QFile::exists(m_fixture->cataloguePath() + "-journal"));
}

void tst_FaultInjection::everyFaultOfOneWriteBack_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("code");
    QTest::addColumn<Edit>("edit");
    // A failing device, a full disk, a file that became read-only.
    QTest::newRow("write: I/O error, tick") << Operation::Write << SQLITE_IOERR_WRITE << Edit::Tick;
    QTest::newRow("write: I/O error, count") << Operation::Write << SQLITE_IOERR_WRITE << Edit::Count;
    QTest::newRow("write: disk full") << Operation::Write << SQLITE_FULL << Edit::Both;
    QTest::newRow("write: read-only") << Operation::Write << SQLITE_READONLY << Edit::Both;
    QTest::newRow("sync: I/O error") << Operation::Sync << SQLITE_IOERR_FSYNC << Edit::Both;
    QTest::newRow("lock: I/O error") << Operation::Lock << SQLITE_IOERR_LOCK << Edit::Both;
    // A lock refused once: the busy timeout waits it out.
    QTest::newRow("lock: busy once") << Operation::Lock << SQLITE_BUSY << Edit::Both;
    // The journal cannot be made (folder read-only, no inodes left) or removed.
    QTest::newRow("open: cannot open") << Operation::Open << SQLITE_CANTOPEN << Edit::Both;
    QTest::newRow("open: disk full") << Operation::Open << SQLITE_FULL << Edit::Tick;
    // The commit itself: the journal's deletion (and the sync of the folder after it).
    QTest::newRow("delete: I/O error") << Operation::Delete << SQLITE_IOERR_DELETE << Edit::Both;
    QTest::newRow("delete: folder sync fails") << Operation::Delete << SQLITE_IOERR_DIR_FSYNC << Edit::Both;
}

void tst_FaultInjection::everyFaultOfOneWriteBack()
{
    QFETCH(Operation, operation);
    QFETCH(int, code);
    QFETCH(Edit, edit);

    // How many operations of this kind the write-back of the edited card takes: the write
    // and the read of the written row (not the read of the card a move goes to).
    start();
    makeEdit(*m_window, edit);
    faultvfs::reset();
    browser::DataControl::WriteFailure failure;
    QVERIFY2(m_window->bar->savePendingEdit(&failure), qPrintable(failure.reason));
    QVERIFY(m_boxes->messages.isEmpty());
    const int total = faultvfs::count(operation);
    QVERIFY2(total > 0, faultvfs::operationName(operation));

    int failed = 0;
    for (int n = 1; n <= total; ++n) {
        const QByteArray where = QByteArray(faultvfs::operationName(operation)) + " " +
            QByteArray::number(n) + " of " + QByteArray::number(total);
        start();
        makeEdit(*m_window, edit);
        QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
        faultvfs::failNth(operation, n, code);
        m_window->click("moveNext");
        QVERIFY2(faultvfs::faultsDealt() == 1, where.constData());
        faultvfs::disarm();
        if (m_window->bar->recordset()->position() == 0) {
            ++failed;
            // A folder sync that fails after the journal is gone comes after the commit.
            checkFailedLeave(edit, 1, repositions, code == SQLITE_IOERR_DIR_FSYNC);
            if (QTest::currentTestFailed())
                QFAIL(where.constData());
            checkRetryWrites(edit, 1);
        } else {
            // SQLite got over the fault by itself: then the write is there, whole, and the
            // bar has moved on as after any write.
            QVERIFY2(m_boxes->messages.isEmpty(), qPrintable(m_boxes->messages.join("; ")));
            QCOMPARE(repositions.count(), 1);
            QCOMPARE(m_window->name->text(), QStringLiteral("Blastoise"));
            QVERIFY(!m_window->bar->hasPendingEdit());
            QCOMPARE(m_fixture->value(1, "Caught").toInt(), edit != Edit::Count ? 1 : 0);
            QCOMPARE(m_fixture->value(1, "C_COUNT"), edit != Edit::Tick ? QVariant(7) : QVariant());
        }
        if (QTest::currentTestFailed())
            QFAIL(where.constData());
    }
    qInfo("%s: %d of %d faults cancelled the leave", faultvfs::operationName(operation), failed, total);
    if (code == SQLITE_BUSY)
        QCOMPARE(failed, 0);
    else
        QVERIFY(failed > 0);
}

void tst_FaultInjection::faultThatOutlastsTheNextLeave_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("code");
    QTest::newRow("disk stays full") << Operation::Write << SQLITE_FULL;
    QTest::newRow("journal cannot be made") << Operation::Open << SQLITE_CANTOPEN;
    QTest::newRow("device keeps failing syncs") << Operation::Sync << SQLITE_IOERR_FSYNC;
}

void tst_FaultInjection::faultThatOutlastsTheNextLeave()
{
    QFETCH(Operation, operation);
    QFETCH(int, code);
    start();
    makeEdit(*m_window, Edit::Both);
    QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
    faultvfs::failNth(operation, 1, code, true);
    // Every route off the card meets the fault in turn, and each says so once.
    m_window->click("moveNext");
    checkFailedLeave(Edit::Both, 1, repositions);
    m_window->click("moveLast");
    checkFailedLeave(Edit::Both, 2, repositions);
    QVERIFY(!m_window->bar->setBookmark(m_window->bar->recordset()->bookmarkAt(0)));
    checkFailedLeave(Edit::Both, 3, repositions);
    browser::DataControl::WriteFailure failure;
    QVERIFY(!m_window->bar->savePendingEdit(&failure));
    QVERIFY(!failure.reason.isEmpty());
    checkFailedLeave(Edit::Both, 3, repositions);
    faultvfs::disarm();
    checkRetryWrites(Edit::Both, 3);
}

void tst_FaultInjection::shortLockByAnotherProgramIsWaitedFor()
{
    start();
    makeEdit(*m_window, Edit::Both);
    // Another program writes for a moment: the leave waits for it instead of failing.
    std::atomic<bool> locked{false};
    std::thread other([path = QFile::encodeName(m_fixture->cataloguePath()), &locked] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(db, "UPDATE tblPokemon_Info SET Caught = 1 WHERE rowid = 3", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    });
    while (!locked)
        std::this_thread::yield();
    m_window->click("moveNext");
    other.join();
    QVERIFY2(m_boxes->messages.isEmpty(), qPrintable(m_boxes->messages.join("; ")));
    QCOMPARE(m_window->name->text(), QStringLiteral("Blastoise"));
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(1, "C_COUNT"), QVariant(7));
    QCOMPARE(m_fixture->value(3, "Caught").toInt(), 1);
}

void tst_FaultInjection::lockPastTheBusyTimeoutInAnotherProcess()
{
    start();
    makeEdit(*m_window, Edit::Both);
    // The sqlite3 shell, another process, holds the file locked until told to let go.
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {m_fixture->cataloguePath()});
    QVERIFY2(shell.waitForStarted(), "the sqlite3 shell is needed");
    shell.write("BEGIN EXCLUSIVE;\nUPDATE tblPokemon_Info SET C_COUNT = 99 WHERE rowid = 2;\n"
                "SELECT 'locked';\n");
    QVERIFY(shell.waitForReadyRead(5000));
    QCOMPARE(shell.readAll().trimmed(), QByteArray("locked"));
    QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
    m_window->click("moveNext");
    QVERIFY2(m_boxes->messages.value(0).contains(QStringLiteral("locked")),
             qPrintable(m_boxes->messages.value(0)));
    shell.write("ROLLBACK;\n.quit\n");
    QVERIFY(shell.waitForFinished(5000));
    checkFailedLeave(Edit::Both, 1, repositions);
    checkRetryWrites(Edit::Both, 1);
    QCOMPARE(m_fixture->value(2, "C_COUNT"), QVariant(4));
}

void tst_FaultInjection::unreadableCardCancelsTheMove_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("target");
    QTest::newRow("next") << "moveNext"
                          << "Blastoise";
    QTest::newRow("last") << "moveLast"
                          << "Dewgong";
    QTest::newRow("jump to another card") << "jump"
                                          << "Chansey";
    QTest::newRow("jump to the card shown") << "jump to the same"
                                            << "Alakazam";
}

// Another program holds the file locked for longer than the bar waits: the card to go to
// cannot be read. It is never shown empty: the move is cancelled, the card before stays
// as it was and is named; an edit made then keeps that name in its own failure; once the
// lock is gone the same move writes the edit and shows the card.
void tst_FaultInjection::unreadableCardCancelsTheMove()
{
    QFETCH(QString, route);
    QFETCH(QString, target);
    const int defaultTimeout = CatalogueDatabase::busyTimeout();
    QCOMPARE(defaultTimeout, 3000);
    CatalogueDatabase::setBusyTimeout(200);
    const auto restoreTimeout = qScopeGuard([=] { CatalogueDatabase::setBusyTimeout(defaultTimeout); });
    start();
    auto leave = [&] {
        if (route == "moveNext")
            return m_window->bar->moveNext();
        if (route == "moveLast")
            return m_window->bar->moveLast();
        const auto& rows = m_window->bar->recordset();
        return m_window->bar->setBookmark(rows->bookmarkAt(route == "jump" ? 2 : 0));
    };

    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_fixture->cataloguePath()).constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
    QSignalSpy readFailures(m_window->bar, &DataControl::readFailed);

    QVERIFY(!leave());
    QCOMPARE(m_boxes->messages.size(), 1);
    const QString unread = m_boxes->messages[0];
    QVERIFY2(unread.contains(QStringLiteral("could not be read:\ndatabase is locked")), qPrintable(unread));
    QVERIFY2(unread.contains(QStringLiteral("The card \"Alakazam\" stays on screen.")), qPrintable(unread));
    QCOMPARE(readFailures.count(), 1);
    QCOMPARE(readFailures[0][0].toString(), QStringLiteral("Alakazam"));
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(m_window->bar->recordset()->position(), 0);
    QCOMPARE(m_window->name->text(), QStringLiteral("Alakazam"));
    QCOMPARE(m_window->bar->recordset()->field("P_NAME").toString(), QStringLiteral("Alakazam"));
    QVERIFY(!m_window->caught->isChecked());
    QVERIFY(!m_window->bar->hasPendingEdit());

    // An edit of the card shown: its write fails under the same lock and names the card.
    makeEdit(*m_window, Edit::Both);
    QVERIFY(!leave());
    QCOMPARE(m_boxes->messages.size(), 2);
    QVERIFY2(m_boxes->messages[1].startsWith(QStringLiteral(
                 "Your change to the card \"Alakazam\" could not be saved:\ndatabase is locked")),
             qPrintable(m_boxes->messages[1]));
    QCOMPARE(readFailures.count(), 1);

    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    checkFailedLeave(Edit::Both, 2, repositions);
    QVERIFY(leave());
    QCOMPARE(m_boxes->messages.size(), 2);
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(m_window->name->text(), target);
    QVERIFY(!m_window->bar->hasPendingEdit());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(1, "C_COUNT"), QVariant(7));
}

// A card that another program deleted is no read failure: it is gone for good, the bar
// shows it empty, and an edit of it cannot be written and says so.
void tst_FaultInjection::cardDeletedByAnotherProgramIsShownEmpty()
{
    start();
    m_fixture->exec(QStringLiteral("DELETE FROM tblPokemon_Info WHERE rowid = 2"));
    QSignalSpy readFailures(m_window->bar, &DataControl::readFailed);
    QVERIFY(m_window->bar->moveNext());
    QCOMPARE(readFailures.count(), 0);
    QVERIFY(m_boxes->messages.isEmpty());
    QCOMPARE(m_window->bar->recordset()->position(), 1);
    QCOMPARE(m_window->name->text(), QString());
    QVERIFY(!m_window->caught->isChecked());
    QTest::keyClicks(m_window->count, QStringLiteral("7"));
    QVERIFY(!m_window->bar->moveNext());
    QCOMPARE(m_boxes->messages.size(), 1);
    QVERIFY2(m_boxes->messages[0].startsWith(
                 QStringLiteral("Your change to a card no longer in the catalogue could not be saved:\n"
                                "the card is no longer in the catalogue")),
             qPrintable(m_boxes->messages[0]));
    QCOMPARE(m_fixture->rowCount(), 3);
}

void tst_FaultInjection::madeReadOnlyWhileOpen_data()
{
    QTest::addColumn<bool>("folder");
    // No journal can be made beside the catalogue: the write is refused before it starts.
    QTest::newRow("catalogue folder made read-only") << true;
    // The open handle keeps the right to write, as on every Unix, so the edit is kept. A
    // file that refuses the writes of an open handle (immutable, a file system gone
    // read-only) needs a privilege to make; the fault table makes that refusal instead.
    QTest::newRow("catalogue file made read-only") << false;
}

// Root writes any file unless it holds no capabilities: the case runs in a child without.
void tst_FaultInjection::madeReadOnlyWhileOpen()
{
    ZELVIRO_WITHOUT_CAPABILITIES();
    QFETCH(bool, folder);
    start();
    makeEdit(*m_window, Edit::Both);
    const QString target = folder ? m_fixture->folder() : m_fixture->cataloguePath();
    const QFile::Permissions writable = QFile::permissions(target);
    QVERIFY(QFile::setPermissions(
        target, writable & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther)));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(target, writable); });
    QSignalSpy repositions(m_window->bar, &DataControl::Reposition);
    m_window->click("moveNext");
    if (!folder) {
        QVERIFY2(m_boxes->messages.isEmpty(), qPrintable(m_boxes->messages.value(0)));
        QCOMPARE(repositions.count(), 1);
        QVERIFY(!m_window->bar->hasPendingEdit());
        QCOMPARE(m_fixture->value(1, "Caught").toInt(), 1);
        QCOMPARE(m_fixture->value(1, "C_COUNT"), QVariant(7));
        QCOMPARE(QFile::permissions(target),
                 writable & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
        QVERIFY(!QFile::exists(m_fixture->cataloguePath() + "-journal"));
        return;
    }
    QVERIFY(QFile::setPermissions(target, writable));
    checkFailedLeave(Edit::Both, 1, repositions);
    checkRetryWrites(Edit::Both, 1);
}

void tst_FaultInjection::finishedWriteSurvivesAPowerCut_data()
{
    QTest::addColumn<int>("writes");
    QTest::newRow("first write of the session") << 1;
    QTest::newRow("third write of the session") << 3;
}

// Found by the power-cut model: the rollback journal's deletion is the commit, and SQLite
// syncs the folder after it only at synchronous=EXTRA, so at FULL a power cut right after
// a finished write could bring the journal back, and the next open rolled the write back.
void tst_FaultInjection::finishedWriteSurvivesAPowerCut()
{
    QFETCH(int, writes);
    start();
    faultvfs::startTracking(QFile::encodeName(m_fixture->cataloguePath()).constData());
    for (int i = 0; i < writes; ++i) {
        if (i > 0)
            m_window->click("moveFirst");
        QCOMPARE(m_window->name->text(), QStringLiteral("Alakazam"));
        QTest::mouseClick(m_window->caught, Qt::LeftButton);
        m_window->count->setText(QString::number(10 + i));
        m_window->click("moveNext");
        QVERIFY(!m_window->bar->hasPendingEdit());
    }
    // The bar has left the card: the write is finished. Now the power goes.
    QTemporaryDir cut;
    QVERIFY(faultvfs::writeAfterPowerCut(QFile::encodeName(cut.path()).constData()));
    faultvfs::stopTracking();
    const QString path = cut.filePath(catalogue::catalogueFileName);
    QVERIFY(QFile::exists(path));
    QString problem;
    const QStringList rows = storedRows(path, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], QStringLiteral("1 %1 %2 'Alakazam' 'Basic'").arg(writes % 2).arg(10 + writes - 1));
    QCOMPARE(rows.mid(1), m_before.mid(1));
}

QTEST_MAIN(tst_FaultInjection)
#include "tst_faultinjection.moc"
