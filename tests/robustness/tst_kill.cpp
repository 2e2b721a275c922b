// SPDX-License-Identifier: MIT
// Kills: the driver edits a copy of the sample catalogue through the real data control and
// prints every write it has finished; it is killed with SIGKILL at random moments, and
// after every kill the file must pass SQLite's integrity check, hold every finished write,
// hold the write that was under way either whole or not at all, and hold every other
// column of every card as it was. The driver also writes the ledger of copies (adds,
// changes, removals, many copies at once, the copies' import): after every kill the ledger
// holds every finished write and the one under way whole or not at all, and is the
// program's own table or not there. The same file goes on from kill to kill, so every run
// also opens a file that the last kill may have left with a hot journal.
//
// ZELVIRO_KILLS sets the number of kills (300 by default), ZELVIRO_KILL_SEED the seed.
#include "CatalogueFixture.h"
#include "catalogue/CopyTable.h"
#include "kill_ledger_model.h"
#include "kill_log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

using Rows = QMap<qint64, QMap<QString, QString>>; // rowid -> Caught, C_COUNT as quote() shows them

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A run of the driver: started, read while it runs, killed at the deadline.
struct DriverRun
{
    QByteArray output;
    bool exited = false; // it stopped by itself before the kill
    int exitCode = 0;
    qint64 readyAfterNs = -1; // from the start to its ready line, when it said it
    qint64 ranAfterReadyNs = 0; // from its ready line to the kill
};

// How long a driver may take to say it is ready before it counts as hung. The wait ends
// the moment it says so (well under a second on a quiet machine); the bound is long only
// so that a start slowed by a loaded machine or the sanitizers is not taken for a hang. A
// driver that hangs in its start is still found, long before the test's own time limit.
constexpr qint64 kReadyHangNs = 120'000'000'000;

// Starts the driver, reads its output until it has said it is ready (when afterReady) and
// then for delayNs more, and kills it with SIGKILL.
DriverRun runAndKill(const QString& folder, quint64 seed, bool afterReady, qint64 delayNs,
                     const QString& errorFile)
{
    DriverRun run;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        qFatal("pipe failed");
    const QByteArray program = KILL_DRIVER;
    const QByteArray folderArg = QFile::encodeName(folder);
    const QByteArray seedArg = QByteArray::number(seed);
    const QByteArray errorPath = QFile::encodeName(errorFile);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        const int err = ::open(errorPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0)
            ::dup2(err, STDERR_FILENO);
        char* const args[] = {const_cast<char*>(program.constData()),
                              const_cast<char*>(folderArg.constData()),
                              const_cast<char*>(seedArg.constData()), nullptr};
        ::execv(program.constData(), args);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    const qint64 started = nowNs();
    // Until the driver says it is ready (or ends, or hangs), then delayNs more.
    qint64 deadline = afterReady ? -1 : started + delayNs;
    char buffer[4096];
    while (true) {
        const qint64 now = nowNs();
        if (deadline >= 0 && now >= deadline)
            break;
        if (deadline < 0 && now - started >= kReadyHangNs)
            break; // never became ready: the output says so
        pollfd fd{pipeFds[0], POLLIN, 0};
        const qint64 until = deadline >= 0 ? deadline : started + kReadyHangNs;
        const int timeoutMs = int(std::max<qint64>(1, (until - now + 999'999) / 1'000'000));
        const int ready = ::poll(&fd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break; // the driver ended by itself
        run.output.append(buffer, n);
        if (deadline < 0 && run.output.startsWith(killlog::readyLine())) {
            run.readyAfterNs = nowNs() - started;
            deadline = nowNs() + delayNs;
        }
    }
    if (run.readyAfterNs >= 0)
        run.ranAfterReadyNs = nowNs() - started - run.readyAfterNs;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Whatever the driver printed before it died is in the pipe still.
    while (true) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.output.append(buffer, n);
    }
    ::close(pipeFds[0]);
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : 0;
    return run;
}

// A connection of the test's own, as the next program to open the file would make one:
// it rolls back a hot journal the kill left.
class Reader
{
public:
    explicit Reader(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 3000);
    }
    ~Reader() { sqlite3_close_v2(m_db); }

    QStringList column(const char* sql) const
    {
        QStringList result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            result << fields.join(QLatin1Char('\t'));
        }
        if (sqlite3_finalize(statement) != SQLITE_OK)
            result << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        return result;
    }

    Rows ownedColumns() const
    {
        Rows rows;
        for (const QString& line :
             column("SELECT rowid, quote(Caught), quote(C_COUNT) FROM tblPokemon_Info")) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            rows[fields.value(0).toLongLong()] = {{QStringLiteral("Caught"), fields.value(1)},
                                                  {QStringLiteral("C_COUNT"), fields.value(2)}};
        }
        return rows;
    }

    // Every other column of every card, and the card table's schema, as one digest.
    QByteArray otherColumnsDigest() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& line :
             column("SELECT sql FROM sqlite_schema WHERE tbl_name = 'tblPokemon_Info' ORDER BY name"))
            hash.addData(line.toUtf8());
        const QStringList names = column("SELECT name FROM pragma_table_info('tblPokemon_Info') "
                                         "WHERE name NOT IN ('Caught', 'C_COUNT')");
        QStringList quotedNames;
        for (const QString& name : names)
            quotedNames << QStringLiteral("quote(\"%1\")").arg(name);
        const QByteArray sql = "SELECT rowid, " + quotedNames.join(QStringLiteral(", ")).toUtf8() +
            " FROM tblPokemon_Info ORDER BY rowid";
        for (const QString& line : column(sql.constData()))
            hash.addData(line.toUtf8());
        return hash.result().toHex();
    }

    // The schema of everything but the card table: nothing, or the ledger's own two
    // statements, whole.
    QStringList otherSchema() const
    {
        return column("SELECT sql FROM sqlite_schema WHERE tbl_name <> 'tblPokemon_Info' ORDER BY type DESC");
    }

    killledger::Ledger ledger() const
    {
        killledger::Ledger copies;
        if (otherSchema().isEmpty())
            return copies;
        for (const QString& line : column(killlog::ledgerCopyTextSql().constData())) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            copies[line.left(tab).toLongLong()] = line.mid(tab + 1).toUtf8();
        }
        return copies;
    }

private:
    sqlite3* m_db = nullptr;
};

QString ledgerText(const killledger::Ledger& ledger)
{
    QStringList copies;
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it)
        copies << QString::number(it.key()) + QLatin1Char(':') + QString::fromUtf8(it.value().left(60));
    return copies.join(QStringLiteral("; "));
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class tst_Kill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finishedWritesSurviveKills_data();
    void finishedWritesSurviveKills();
    void cleanupTestCase();

private:
    // One catalogue for the whole run; each round of kills goes on from the last.
    std::unique_ptr<CatalogueFixture> m_fixture;
    QString m_errorFile;
    Rows m_expected;
    killledger::Ledger m_ledger;
    QByteArray m_digest;
    int m_kills = 0;
    int m_seed = 1;
    std::mt19937_64 m_random;
    bool m_failed = false;
    int m_done = 0, m_finishedWrites = 0, m_killedInWrite = 0, m_killedBeforeReady = 0;
    qint64 m_slowestReadyNs = 0;
    // How long the drivers ran after they were ready, and the writes they finished then.
    qint64 m_ranAfterReadyNs = 0;
    int m_writesAfterReady = 0;
    int m_finishedLedgerWrites = 0, m_killedInLedgerWrite = 0, m_ledgerWhole = 0;
};

void tst_Kill::initTestCase()
{
    m_kills = environmentNumber("ZELVIRO_KILLS", 300);
    m_seed = environmentNumber("ZELVIRO_KILL_SEED", 1);
    m_random.seed(quint64(m_seed));
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->createSample();
    m_errorFile =
        QDir(QDir::tempPath()).filePath(QStringLiteral("zelviro-kill-driver-%1.err").arg(::getpid()));
    Reader reader(m_fixture->cataloguePath());
    m_expected = reader.ownedColumns();
    m_digest = reader.otherColumnsDigest();
    QCOMPARE(m_expected.size(), 228);
}

void tst_Kill::finishedWritesSurviveKills_data()
{
    // Rounds of at most 500 kills, so no round outlasts the test watchdog on a long run.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    constexpr int round = 500;
    for (int first = 0; first < m_kills; first += round) {
        const int count = std::min(round, m_kills - first);
        QTest::addRow("kills %d-%d", first + 1, first + count) << first << count;
    }
}

void tst_Kill::finishedWritesSurviveKills()
{
    QFETCH(int, first);
    QFETCH(int, count);
    if (m_failed)
        QSKIP("an earlier round failed; the catalogue is no longer known");
    m_failed = true;
    const QString path = m_fixture->cataloguePath();
    Rows& expected = m_expected;
    for (int kill = first; kill < first + count; ++kill) {
        // Most kills land while the driver is writing; some while it starts and opens. The
        // writes of the ledger take a share of the driver's time: the window after ready is
        // as much longer, so as many edits of the cards are met as before.
        const bool afterReady = m_random() % 10 != 0;
        // And within the time of a few of the driver's writes, as fast as it writes on this
        // machine now (two on average at least, so most kills meet a finished write): 50 ms
        // holds several on a quiet machine, while under the sanitizers and a heavy load a
        // write has taken 10 to 25 ms on average.
        const qint64 pace = m_writesAfterReady > 0 ? m_ranAfterReadyNs / m_writesAfterReady : 0;
        const qint64 window = std::clamp<qint64>(4 * pace, 50'000'000, 400'000'000);
        const qint64 delayNs =
            afterReady ? qint64(m_random() % quint64(window)) : qint64(m_random() % 150'000'000);
        const quint64 driverSeed = quint64(m_seed) * 1'000'003u + quint64(kill);
        const DriverRun run = runAndKill(m_fixture->folder(), driverSeed, afterReady, delayNs, m_errorFile);
        const killlog::Log log = killlog::parse(run.output);
        const QString where = QStringLiteral("kill %1 (driver seed %2, %3 ns after %4)")
                                  .arg(kill)
                                  .arg(driverSeed)
                                  .arg(delayNs)
                                  .arg(afterReady ? "ready" : "start");
        if (!log.problems.isEmpty() || (run.exited && run.exitCode != 0) || (afterReady && !log.ready)) {
            QFile err(m_errorFile);
            err.open(QIODevice::ReadOnly);
            QFAIL(qPrintable(
                where + QStringLiteral(": the driver failed: ") + log.problems.join("; ") +
                QStringLiteral(" exit ") + QString::number(run.exitCode) +
                (afterReady && run.readyAfterNs < 0 ? QStringLiteral(", never ready") : QString()) +
                QStringLiteral("\n") + QString::fromUtf8(err.readAll())));
        }
        ++m_done;
        m_slowestReadyNs = std::max(m_slowestReadyNs, run.readyAfterNs);
        if (log.ready) {
            m_ranAfterReadyNs += run.ranAfterReadyNs;
            m_writesAfterReady += int(log.finished.size());
        }
        m_finishedWrites += int(log.finished.size());
        m_killedInWrite += log.inFlight ? 1 : 0;
        m_killedBeforeReady += log.ready ? 0 : 1;
        m_finishedLedgerWrites += int(log.finishedLedger.size());
        m_killedInLedgerWrite += log.ledgerInFlight ? 1 : 0;

        for (const killlog::Write& write : log.finished) {
            for (auto field = write.fields.begin(); field != write.fields.end(); ++field)
                expected[write.rowid][field.key()] = field.value();
        }

        Reader reader(path);
        QCOMPARE(reader.column("PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
        const Rows stored = reader.ownedColumns();
        QCOMPARE(stored.size(), expected.size());
        for (auto row = expected.begin(); row != expected.end(); ++row) {
            const auto storedRow = stored.value(row.key());
            if (storedRow == row.value())
                continue;
            // The write under way at the kill may have finished: then it is there whole.
            if (log.inFlight && log.inFlight->rowid == row.key()) {
                auto afterInFlight = row.value();
                for (auto field = log.inFlight->fields.begin(); field != log.inFlight->fields.end(); ++field)
                    afterInFlight[field.key()] = field.value();
                if (storedRow == afterInFlight) {
                    row.value() = afterInFlight;
                    continue;
                }
            }
            QStringList history;
            for (const QByteArray& line : run.output.split('\n')) {
                if (line.startsWith('B') && line.split(' ').value(2).toLongLong() == row.key())
                    history << QString::fromUtf8(line);
            }
            QFAIL(qPrintable(QStringLiteral("%1: card %2 holds Caught=%3 C_COUNT=%4, the finished writes "
                                            "say Caught=%5 C_COUNT=%6; this run's writes of the card: %7; "
                                            "the end of its output: %8")
                                 .arg(where)
                                 .arg(row.key())
                                 .arg(storedRow.value("Caught"), storedRow.value("C_COUNT"),
                                      row.value().value("Caught"), row.value().value("C_COUNT"),
                                      history.join(QStringLiteral(" | ")),
                                      QString::fromUtf8(run.output.right(200)))));
        }
        QCOMPARE(reader.otherColumnsDigest(), m_digest);

        // The ledger: the program's own table or none, every finished write, and the one
        // under way whole or not at all.
        const QStringList schema = reader.otherSchema();
        QVERIFY2(schema.isEmpty() || schema == catalogue::copyTableStatements(),
                 qPrintable(where + QStringLiteral(": the schema beside the cards: ") + schema.join("; ")));
        for (const killlog::LedgerWrite& write : log.finishedLedger) {
            QString why;
            QVERIFY2(killledger::applyFinished(&m_ledger, write, &why),
                     qPrintable(where + QStringLiteral(": ") + why));
        }
        const killledger::Ledger storedCopies = reader.ledger();
        if (log.ledgerInFlight && storedCopies != m_ledger) {
            QVERIFY2(killledger::wholeOrNone(m_ledger, storedCopies, *log.ledgerInFlight),
                     qPrintable(QStringLiteral("%1: the ledger holds part of the %2 under way (write %3): "
                                               "it holds %4, the finished writes say %5")
                                    .arg(where, QString::fromUtf8(log.ledgerInFlight->op))
                                    .arg(log.ledgerInFlight->seq)
                                    .arg(ledgerText(storedCopies), ledgerText(m_ledger))));
            ++m_ledgerWhole;
            m_ledger = storedCopies;
        }
        QVERIFY2(storedCopies == m_ledger,
                 qPrintable(QStringLiteral("%1: the ledger holds %2, the finished writes say %3")
                                .arg(where, ledgerText(storedCopies), ledgerText(m_ledger))));
        // Rollback journal only: nothing of a write-ahead log ever sits beside the file.
        QVERIFY2(!QFile::exists(path + "-wal") && !QFile::exists(path + "-shm"), qPrintable(where));
    }
    m_failed = false;
}

void tst_Kill::cleanupTestCase()
{
    QFile::remove(m_errorFile);
    m_fixture.reset();
    qInfo("%d kills: %d finished writes, %s; %d kills during a write, %d during start-up; the "
          "slowest start took %lld ms, a write %lld us on average",
          m_done, m_finishedWrites, m_failed ? "see the failure above" : "none lost", m_killedInWrite,
          m_killedBeforeReady, m_slowestReadyNs / 1'000'000,
          m_writesAfterReady > 0 ? m_ranAfterReadyNs / m_writesAfterReady / 1000 : -1);
    qInfo("ledger: %d finished writes; %d kills during a write of it, %d of them found it written whole",
          m_finishedLedgerWrites, m_killedInLedgerWrite, m_ledgerWhole);
    // The kills must have met writes, and many of them a write under way.
    if (!m_failed && m_done >= 100) {
        QVERIFY(m_finishedWrites > m_done);
        QVERIFY(m_killedInWrite > m_done / 4);
        QVERIFY(m_finishedLedgerWrites > m_done / 10);
        QVERIFY(m_killedInLedgerWrite > m_done / 20);
    }
}

QTEST_GUILESS_MAIN(tst_Kill)
#include "tst_kill.moc"
