// SPDX-License-Identifier: MIT
// Signals that ask the program to end: the real program, started in a catalogue folder of
// the test's own with a module preloaded that ticks the first card and types 17 into its
// count box, is sent SIGTERM, SIGINT or SIGHUP while that edit is pending. It must end as
// by its close box, with the edit written; when the write fails, it must say so on
// standard error (no box waits for a user who is gone), end all the same, with status 3,
// and leave the file as it was.
#include "CatalogueFixture.h"
#include "WithoutCapabilities.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

#include <sqlite3.h>

#include <signal.h>

namespace {

// The program with the editing module, in folder; its output read as it comes.
class EditedProgram
{
public:
    // Started in folder, with arguments.
    explicit EditedProgram(const QString& folder, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SIGNAL_EDIT_PRELOAD));
        // Under AddressSanitizer its runtime must come first among the libraries loaded;
        // the preloaded module comes before it and is built with it, which is sound.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                               QStringLiteral("verify_asan_link_order=0"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        // Whatever the test was started with (nohup ignores SIGHUP), the program starts
        // with the signals in their default state, as a desktop starts it.
        m_process.setChildProcessModifier([] {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            for (int number : {SIGTERM, SIGINT, SIGHUP})
                ::signal(number, SIG_DFL);
        });
        m_process.start(QStringLiteral(ZELVIRO_PROGRAM), arguments);
    }

    ~EditedProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the module says the edit is made; the line it printed.
    QByteArray waitForEdit()
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_output.contains('\n') && clock.elapsed() < 30000 &&
               m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.left(m_output.indexOf('\n'));
    }

    void send(int number) { ::kill(pid_t(m_process.processId()), number); }

    bool waitForEnd(int milliseconds) { return m_process.waitForFinished(milliseconds); }

    QProcess& process() { return m_process; }
    // What the program itself said on standard error; Qt's own warnings of the offscreen
    // platform are left out.
    QByteArray errors()
    {
        QByteArray said;
        for (const QByteArray& line : m_process.readAllStandardError().split('\n')) {
            if (line.startsWith("zelviro"))
                said += line + '\n';
        }
        return said;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

QList<QVariantMap> twoCards()
{
    return {CatalogueFixture::card(QStringLiteral("Alakazam")),
            CatalogueFixture::card(QStringLiteral("Blastoise"))};
}

} // namespace

class tst_Signals : public QObject
{
    Q_OBJECT

private slots:
    void pendingEditIsWrittenOnSignal_data();
    void pendingEditIsWrittenOnSignal();
    void failedWriteIsSaidAndTheProgramEnds_data();
    void failedWriteIsSaidAndTheProgramEnds();
    void secondSignalEndsAtOnce();
    void folderGivenIsTheCatalogues();
    void signalWhileTheOpenMessageIsUp();
};

void tst_Signals::pendingEditIsWrittenOnSignal_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM (logout, shutdown, service manager)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT);
    QTest::newRow("SIGHUP (the terminal gone)") << int(SIGHUP);
}

void tst_Signals::pendingEditIsWrittenOnSignal()
{
    QFETCH(int, number);
    CatalogueFixture fixture;
    fixture.create(twoCards());
    EditedProgram program(fixture.folder());
    QCOMPARE(program.waitForEdit(), QByteArray("edited Alakazam"));
    QCOMPARE(fixture.value(1, "C_COUNT"), QVariant());
    program.send(number);
    QVERIFY2(program.waitForEnd(20000), "the program did not end");
    const QByteArray errors = program.errors();
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process().exitCode() == 0, errors.constData());
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(fixture.value(1, "Caught").toInt(), 1);
    QCOMPARE(fixture.value(1, "C_COUNT"), QVariant(17));
    QCOMPARE(fixture.value(2, "Caught").toInt(), 0);
    QVERIFY(!QFile::exists(fixture.cataloguePath() + "-journal"));
}

void tst_Signals::failedWriteIsSaidAndTheProgramEnds_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    // Past the program's busy timeout of 3 s.
    QTest::newRow("catalogue locked by another program") << false << "database is locked";
    // No journal can be made beside the catalogue.
    QTest::newRow("catalogue folder made read-only") << true << "";
}

void tst_Signals::failedWriteIsSaidAndTheProgramEnds()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    // Root writes into any folder unless it holds no capabilities.
    if (readOnlyFolder)
        ZELVIRO_WITHOUT_CAPABILITIES();
    CatalogueFixture fixture;
    fixture.create(twoCards());
    EditedProgram program(fixture.folder());
    QCOMPARE(program.waitForEdit(), QByteArray("edited Alakazam"));

    sqlite3* other = nullptr;
    const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
    const QFile::Permissions writable = QFile::permissions(fixture.folder());
    const auto restore = qScopeGuard([&] { QFile::setPermissions(fixture.folder(), writable); });
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(
            fixture.folder(),
            writable & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther)));
    } else {
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(fixture.cataloguePath()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    program.send(SIGTERM);
    QVERIFY2(program.waitForEnd(20000), "the program did not end: a box waits for an answer?");
    const QByteArray errors = program.errors();
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process().exitCode() == 3, errors.constData());
    const QByteArray said =
        "zelviro: ending on SIGTERM: your change to the card \"Alakazam\" could not be saved "
        "and is lost: " +
        reason.toUtf8();
    QVERIFY2(errors.startsWith(said), errors.constData());
    QCOMPARE(errors.count('\n'), 1);

    if (other)
        QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(QFile::setPermissions(fixture.folder(), writable));
    QCOMPARE(fixture.value(1, "Caught").toInt(), 0);
    QCOMPARE(fixture.value(1, "C_COUNT"), QVariant());
}

// The program is waiting out the lock to write the edit when a second signal comes: that
// one ends it at once, so a program that hangs on its way out can still be stopped.
void tst_Signals::secondSignalEndsAtOnce()
{
    CatalogueFixture fixture;
    fixture.create(twoCards());
    EditedProgram program(fixture.folder());
    QCOMPARE(program.waitForEdit(), QByteArray("edited Alakazam"));
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(fixture.cataloguePath()).constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    program.send(SIGTERM);
    QVERIFY(!program.waitForEnd(500));
    QElapsedTimer clock;
    clock.start();
    program.send(SIGINT);
    QVERIFY2(program.waitForEnd(20000), "the program did not end");
    QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(fixture.value(1, "C_COUNT"), QVariant());
}

void tst_Signals::folderGivenIsTheCatalogues()
{
    // Started elsewhere, in a folder with no catalogue, and given the catalogue's folder:
    // the window opens that catalogue (no box says none is there), and writes to it.
    CatalogueFixture fixture;
    fixture.create(twoCards());
    QTemporaryDir elsewhere;
    EditedProgram program(elsewhere.path(), {fixture.folder()});
    QCOMPARE(program.waitForEdit(), QByteArray("edited Alakazam"));
    program.send(SIGTERM);
    QVERIFY2(program.waitForEnd(20000), "the program did not end");
    const QByteArray errors = program.errors();
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process().exitCode() == 0, errors.constData());
    QCOMPARE(fixture.value(1, "Caught").toInt(), 1);
    QCOMPARE(fixture.value(1, "C_COUNT"), QVariant(17));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A catalogue that cannot be opened: the program's message is up when the signal comes. It
// ends as when the message is answered, with the status of a catalogue not opened.
void tst_Signals::signalWhileTheOpenMessageIsUp()
{
    CatalogueFixture fixture;
    {
        QFile notACatalogue(fixture.cataloguePath());
        QVERIFY(notACatalogue.open(QIODevice::WriteOnly));
        notACatalogue.write("not a catalogue\n");
    }
    EditedProgram program(fixture.folder());
    QCOMPARE(program.waitForEdit(), QByteArray("box shown"));
    program.send(SIGTERM);
    QVERIFY2(program.waitForEnd(20000), "the program did not end");
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 1);
}

QTEST_GUILESS_MAIN(tst_Signals)
#include "tst_signals.moc"
