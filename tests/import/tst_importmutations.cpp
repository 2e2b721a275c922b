// SPDX-License-Identifier: MIT
// Damaged Access files through zelviro-import: copies of the public files with bytes
// flipped at random offsets, or cut short, from a fixed seed. Each run must end either
// with a message and no file, or with a file that passes integrity_check and holds, table
// by table, the rows the tool said it read; none may run past its limit. A crash of the
// reader itself (libmdb trusts its input) is allowed, since the program runs the tool as
// a child, but never a sanitizer report in our own code and never a file left behind.
#include "ImportTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace {

struct Mutant
{
    QString base; // the public file it comes from
    QString description; // what was done to it
    QByteArray bytes;
};

struct Outcome
{
    QString description;
    QString failure; // empty when the run behaved
    enum { Converted, Refused, ReaderCrashed, TimeLimited } kind = Refused;
};

constexpr int toolLimitSeconds = 20; // the tool's own --time-limit
constexpr int callerLimitMs = 60000; // the caller's limit: the tool must never reach it

QList<Mutant> makeMutants(const QString& file, const QByteArray& original, int count, std::mt19937& random)
{
    QList<Mutant> mutants;
    const int size = int(original.size());
    for (int i = 0; i < count; ++i) {
        Mutant mutant{file, {}, original};
        const int kind = int(random() % 4);
        if (kind == 3) {
            // Cut short, at a page boundary or anywhere.
            int cut = int(random() % unsigned(size));
            if (random() % 2)
                cut -= cut % 4096;
            mutant.bytes.truncate(cut);
            mutant.description = QStringLiteral("%1 cut at %2").arg(file).arg(cut);
        } else {
            // Flipped bytes: anywhere, or in the first pages where the catalogue and the
            // table definitions live.
            const int span = kind == 0 ? size : std::min(size, 16 * 4096);
            const int flips = 1 + int(random() % 24);
            QStringList where;
            for (int f = 0; f < flips; ++f) {
                const int offset = int(random() % unsigned(span));
                mutant.bytes[offset] = char(mutant.bytes[offset] ^ char(1 + random() % 255));
                where << QString::number(offset);
            }
            mutant.description = QStringLiteral("%1 flipped at %2").arg(file, where.join(','));
        }
        mutants << mutant;
    }
    return mutants;
}

Outcome run(const Mutant& mutant)
{
    Outcome outcome;
    outcome.description = mutant.description;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    const QString target = dir.filePath(QStringLiteral("converted.sqlite"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(mutant.bytes) != mutant.bytes.size()) {
            outcome.failure = QStringLiteral("cannot write the mutant");
            return outcome;
        }
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // libmdb's own leaks on damaged input are not ours to mend; tst_importtool checks the
    // tool's leaks on sound files.
    // The tool sends stderr to /dev/null while libmdb reads, so sanitizer reports go to
    // files of their own.
    QTemporaryDir reports;
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:log_path=%1/asan").arg(reports.path()));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                       QStringLiteral("print_stacktrace=1:log_path=%1/ubsan").arg(reports.path()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELVIRO_IMPORT_TOOL),
                  {"--time-limit", QString::number(toolLimitSeconds), source, target});
    if (!process.waitForStarted(10000)) {
        outcome.failure = QStringLiteral("the tool did not start");
        return outcome;
    }
    if (!process.waitForFinished(callerLimitMs)) {
        process.kill();
        process.waitForFinished();
        outcome.failure = QStringLiteral("ran past the caller's limit");
        return outcome;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QString err = QString::fromUtf8(process.readAllStandardError());
    for (const QString& report : importtest::entries(reports.path()))
        err += QString::fromUtf8(importtest::fileBytes(reports.filePath(report)));
    const QStringList left = importtest::entries(dir.path());
    QByteArray after;
    {
        QFile file(source);
        if (file.open(QIODevice::ReadOnly))
            after = file.readAll();
    }
    if (after != mutant.bytes) {
        outcome.failure = QStringLiteral("the source changed");
        return outcome;
    }
    if (err.contains(QStringLiteral("Sanitizer")) && err.contains(QStringLiteral("/src/import/"))) {
        outcome.failure = QStringLiteral("a sanitizer report in our own code:\n") + err.right(4000);
        return outcome;
    }
    const bool crashed =
        process.exitStatus() == QProcess::CrashExit || err.contains(QStringLiteral("Sanitizer"));
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && !crashed) {
        outcome.kind = Outcome::Converted;
        if (left != QStringList({"Zelviro2.mdb", "converted.sqlite"})) {
            outcome.failure = QStringLiteral("converted, but the folder holds ") + left.join(", ");
            return outcome;
        }
        if (importtest::integrityCheck(target) != QStringLiteral("ok")) {
            outcome.failure =
                QStringLiteral("converted, but integrity_check says ") + importtest::integrityCheck(target);
            return outcome;
        }
        const auto reported = importtest::reportedRows(out);
        QStringList tables = importtest::tableNames(target);
        tables.sort();
        if (QStringList(reported.keys()) != tables) {
            outcome.failure = QStringLiteral("reported tables %1, file holds %2")
                                  .arg(QStringList(reported.keys()).join(", "), tables.join(", "));
            return outcome;
        }
        for (auto it = reported.begin(); it != reported.end(); ++it) {
            const long long rows = importtest::tableRows(target, it.key());
            if (rows != it.value()) {
                outcome.failure = QStringLiteral("table %1: reported %2 rows, holds %3")
                                      .arg(it.key())
                                      .arg(it.value())
                                      .arg(rows);
                return outcome;
            }
        }
        return outcome;
    }
    if (left != QStringList({"Zelviro2.mdb"})) {
        outcome.failure = QStringLiteral("failed, but left ") + left.join(", ");
        return outcome;
    }
    if (crashed) {
        outcome.kind = Outcome::ReaderCrashed;
        return outcome;
    }
    const QStringList lines = err.trimmed().split(QLatin1Char('\n'));
    if (process.exitCode() == 3 && lines.last().contains(QStringLiteral("time limit"))) {
        outcome.kind = Outcome::TimeLimited;
        return outcome;
    }
    if (process.exitCode() != 1 || !lines.last().startsWith(QStringLiteral("zelviro-import: ")))
        outcome.failure = QStringLiteral("failed (exit %1) without its message: %2")
                              .arg(process.exitCode())
                              .arg(err.right(500));
    outcome.kind = Outcome::Refused;
    return outcome;
}

} // namespace

class ImportMutationsTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedFilesEndCleanly();
};

void ImportMutationsTest::damagedFilesEndCleanly()
{
    REQUIRE_ACCESS_DATA();
    std::mt19937 random(20261224u);
    QList<Mutant> mutants;
    const struct
    {
        const char* file;
        int count;
    } plan[] = {
        {"nwind.mdb", 150},
        {"DateTestDatabase.mdb", 150},
        {"ASampleDatabase.accdb", 150},
    };
    for (const auto& entry : plan) {
        const QString file = QString::fromLatin1(entry.file);
        const QByteArray original = importtest::fileBytes(importtest::accessDataDir() + "/" + file);
        QVERIFY(!original.isEmpty());
        mutants << makeMutants(file, original, entry.count, random);
    }

    // Two at a time, as CI has two cores.
    QList<Outcome> outcomes(mutants.size());
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < mutants.size(); i = next++)
            outcomes[i] = run(mutants[i]);
    };
    std::thread first(worker), second(worker);
    first.join();
    second.join();

    int counts[4] = {};
    QStringList failures;
    for (const Outcome& outcome : outcomes) {
        ++counts[outcome.kind];
        if (!outcome.failure.isEmpty())
            failures << outcome.description + QStringLiteral(": ") + outcome.failure;
    }
    qInfo("%lld mutants: %d converted, %d refused with a message, %d reader crashes, %d stopped by the time "
          "limit",
          qint64(mutants.size()), counts[Outcome::Converted], counts[Outcome::Refused],
          counts[Outcome::ReaderCrashed], counts[Outcome::TimeLimited]);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QStringLiteral("\n"))));
    // The seed must exercise both ends: some damage the converter survives, some it refuses.
    QVERIFY(counts[Outcome::Converted] > 0);
    QVERIFY(counts[Outcome::Refused] > 0);
}

QTEST_GUILESS_MAIN(ImportMutationsTest)
#include "tst_importmutations.moc"
