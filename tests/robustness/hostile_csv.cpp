// SPDX-License-Identifier: MIT
// Hostile files given to zelviro-report --import: endless devices, one huge field, one huge
// record, random bytes. Each is refused with a message naming the line, writes nothing, and
// the child's peak memory stays near that of a small import (a generous safety bound read
// from the child's own resource usage, not a measurement).
#include "CatalogueFixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ChildRun
{
    int exitStatus = -1; // -1: did not exit normally
    long peakKiB = 0;
    QString errors;
};

// Runs zelviro-report with arguments, its standard error in a file, and reads its exit
// status and peak resident size from wait4().
ChildRun runReport(const QStringList& arguments, const QString& scratch)
{
    ChildRun run;
    const QByteArray program = ZELVIRO_REPORT;
    QList<QByteArray> storage{program};
    for (const QString& argument : arguments)
        storage << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray errorsPath = QFile::encodeName(scratch + QStringLiteral("/stderr.txt"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorsPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    run.peakKiB = usage.ru_maxrss;
    QFile errors(QString::fromLocal8Bit(errorsPath));
    if (errors.open(QIODevice::ReadOnly))
        run.errors = QString::fromLocal8Bit(errors.readAll());
    return run;
}

bool writeFile(const QString& path, const QByteArray& head, qint64 fillBytes, char fill,
               const QByteArray& tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = file.write(head) == head.size();
    const QByteArray block(1 << 20, fill);
    for (qint64 left = fillBytes; ok && left > 0; left -= block.size())
        ok = file.write(block.constData(), std::min<qint64>(left, block.size())) ==
            std::min<qint64>(left, block.size());
    return ok && file.write(tail) == tail.size();
}

bool writeRandom(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(20261224);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 left = bytes; left > 0; left -= block.size()) {
        random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

const QByteArray header = "C_SET,C_CARD_INDEX,Caught,C_COUNT\n";
// Over the peak of a small import: far under what holding any of the files below would take.
constexpr long marginKiB = 48 * 1024;

} // namespace

class HostileCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedWithItsLine_data();
    void refusedWithItsLine();

private:
    CatalogueFixture m_fixture;
    QTemporaryDir m_scratch;
    long m_smallPeakKiB = 0;
};

void HostileCsv::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_fixture.createSample();
    // The reference: a small good file, the same tool, the same catalogue.
    const QString small = m_scratch.filePath(QStringLiteral("small.csv"));
    QVERIFY(writeFile(small, header + "BASE,1/102,1,1\n", 0, ' ', QByteArray()));
    const ChildRun run = runReport({QStringLiteral("--catalogue"), m_fixture.cataloguePath(),
                                    QStringLiteral("--import"), small, QStringLiteral("--dry-run")},
                                   m_scratch.path());
    QVERIFY2(run.exitStatus == 0, qPrintable(run.errors));
    QVERIFY(run.peakKiB > 0);
    m_smallPeakKiB = run.peakKiB;
}

void HostileCsv::refusedWithItsLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("/dev/zero") << "zero"
                               << "a field is longer than 64 KiB, in the record that starts on line 1";
    QTest::newRow("a quoted field of 96 MB")
        << "field"
        << "a field is longer than 64 KiB, in the record that starts on line 3";
    QTest::newRow("a line of 16 MB of commas") << "commas"
                                               << "the record that starts on line 2 is longer than 1024 KiB";
    QTest::newRow("32 MB of random bytes") << "random"
                                           << "line ";
}

void HostileCsv::refusedWithItsLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QString input = m_scratch.filePath(QStringLiteral("hostile.csv"));
    if (kind == QLatin1String("zero"))
        input = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("field"))
        QVERIFY(writeFile(input, header + "BASE,1/102,1,1\nBASE,\"", 96 << 20, 'x', "\",1,1\n"));
    else if (kind == QLatin1String("commas"))
        QVERIFY(writeFile(input, header, 16 << 20, ',', "\n"));
    else
        QVERIFY(writeRandom(input, 32 << 20));
    const auto before = m_fixture.snapshot();
    for (const bool dryRun : {false, true}) {
        QStringList arguments{QStringLiteral("--catalogue"), m_fixture.cataloguePath(),
                              QStringLiteral("--import"), input};
        if (dryRun)
            arguments << QStringLiteral("--dry-run");
        const ChildRun run = runReport(arguments, m_scratch.path());
        QCOMPARE(run.exitStatus, 1);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QLatin1String("nothing was changed")), qPrintable(run.errors));
#ifndef HOSTILE_SLOW_BUILD
        // Under the sanitizers the resident size holds their shadow and the quarantine of
        // freed blocks, which grows with what was ever allocated: no bound of the program's own.
        QVERIFY2(
            run.peakKiB < m_smallPeakKiB + marginKiB,
            qPrintable(
                QStringLiteral("peak %1 KiB, a small import %2 KiB").arg(run.peakKiB).arg(m_smallPeakKiB)));
#endif
        QCOMPARE(m_fixture.snapshot(), before);
    }
    QFile::remove(m_scratch.filePath(QStringLiteral("hostile.csv")));
}

QTEST_GUILESS_MAIN(HostileCsv)
#include "hostile_csv.moc"
