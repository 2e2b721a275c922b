// SPDX-License-Identifier: MIT
// Damaged Access files through zelviro-import: copies of the public files with bytes
// flipped at random offsets, or cut short, from a fixed seed; cut at page boundaries;
// and with the used-pages map of each Jet 3 table definition pointing elsewhere (where
// libmdb follows a bad pointer). Each run must end either with a message and no file, or
// with a file that passes integrity_check and holds, table by table, the rows the tool
// said it read; none may run past its limit. libmdb trusts its input, so the reader may
// crash, loop or run out of memory in its child process, but then the tool says the file
// is damaged and why, and ends with status 1: the tool itself never crashes, never leaves
// a file behind, and never shows a sanitizer report in our own code.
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
    enum {
        Converted,
        Refused,
        ReaderCrashed,
        ReaderOutOfMemory,
        ReaderOutOfTime,
        TimeLimited,
        Kinds
    } kind = Refused;
};

constexpr int toolLimitSeconds = 20; // the tool's own --time-limit
constexpr int callerLimitMs = 60000; // the caller's limit: the tool must never reach it

// The file cut at every stride-th page boundary.
QList<Mutant> pageCuts(const QString& file, const QByteArray& original, int pageSize, int stride)
{
    QList<Mutant> mutants;
    for (int page = stride; page * pageSize < original.size(); page += stride)
        mutants << Mutant{file, QStringLiteral("%1 cut after page %2").arg(file).arg(page),
                          original.left(page * pageSize)};
    return mutants;
}

// The first byte of the used-pages map pointer (offset 35) of every table definition of a
// Jet 3 file set to values from the seed.
QList<Mutant> usageMapPointers(const QString& file, const QByteArray& original, int values,
                               std::mt19937& random)
{
    constexpr int pageSize = 2048;
    QList<Mutant> mutants;
    for (int page = 1; (page + 1) * pageSize <= original.size(); ++page) {
        if (original[page * pageSize] != 0x02 || original[page * pageSize + 1] != 0x01)
            continue;
        for (int v = 0; v < values; ++v) {
            Mutant mutant{file, {}, original};
            const int value = int(random() % 256);
            mutant.bytes[page * pageSize + 35] = char(value);
            mutant.description =
                QStringLiteral("%1 usage map of page %2 at %3").arg(file).arg(page).arg(value);
            mutants << mutant;
        }
    }
    return mutants;
}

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

// A sanitizer report whose innermost frame is in our code, or a runtime error there. A
// crash inside libmdb shows our frames further down the stack; that one is libmdb's.
bool faultInOurCode(const QString& reports)
{
    static const QRegularExpression innermost(QStringLiteral("^\\s+#0 .*$"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression runtimeError(QStringLiteral("/(src|tools)/import/[^ ]*: runtime error"));
    for (auto it = innermost.globalMatch(reports); it.hasNext();) {
        const QString frame = it.next().captured(0);
        if (frame.contains(QStringLiteral("/src/import/")) ||
            frame.contains(QStringLiteral("/tools/import/")))
            return true;
    }
    return runtimeError.match(reports).hasMatch();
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
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QString sanitizerReports;
    for (const QString& report : importtest::entries(reports.path()))
        sanitizerReports += QString::fromUtf8(importtest::fileBytes(reports.filePath(report)));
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
    if (faultInOurCode(err + sanitizerReports)) {
        outcome.failure =
            QStringLiteral("a sanitizer report in our own code:\n") + (err + sanitizerReports).right(4000);
        return outcome;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        outcome.failure = QStringLiteral("the tool itself crashed: ") + err.right(500);
        return outcome;
    }
    if (process.exitCode() == 0) {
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
    const QStringList lines = err.trimmed().split(QLatin1Char('\n'));
    static const QRegularExpression damaged(QStringLiteral(
        "^zelviro-import: \".*\" cannot be converted: the Access file is damaged: the reader (.*)$"));
    const auto match = damaged.match(lines.last());
    if (process.exitCode() == 1 && match.hasMatch()) {
        const QString why = match.captured(1);
        if (why.startsWith(QStringLiteral("crashed (signal ")) ||
            why.startsWith(QStringLiteral("ended without a result")))
            outcome.kind = Outcome::ReaderCrashed;
        else if (why.startsWith(QStringLiteral("needed more than its ")))
            outcome.kind = Outcome::ReaderOutOfMemory;
        else if (why.startsWith(QStringLiteral("used up its ")) ||
                 why.startsWith(QStringLiteral("ran past its ")))
            outcome.kind = Outcome::ReaderOutOfTime;
        else
            outcome.failure = QStringLiteral("damaged, for a reason not known: ") + why;
        return outcome;
    }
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
        int count; // random damage
        int pageSize;
        int cutStride; // cut after every so many pages
        int mapValues; // values for each used-pages map pointer; Jet 3 only
    } plan[] = {
        {"nwind.mdb", 150, 2048, 6, 4},
        {"DateTestDatabase.mdb", 150, 4096, 1, 0},
        {"ASampleDatabase.accdb", 150, 4096, 1, 0},
    };
    for (const auto& entry : plan) {
        const QString file = QString::fromLatin1(entry.file);
        const QByteArray original = importtest::fileBytes(importtest::accessDataDir() + "/" + file);
        QVERIFY(!original.isEmpty());
        mutants << makeMutants(file, original, entry.count, random);
        mutants << pageCuts(file, original, entry.pageSize, entry.cutStride);
        if (entry.mapValues)
            mutants << usageMapPointers(file, original, entry.mapValues, random);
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

    int counts[Outcome::Kinds] = {};
    QStringList failures;
    for (const Outcome& outcome : outcomes) {
        ++counts[outcome.kind];
        if (!outcome.failure.isEmpty())
            failures << outcome.description + QStringLiteral(": ") + outcome.failure;
    }
    qInfo("%lld mutants: %d converted, %d refused with a message; damaged: %d reader crashes, %d out of "
          "memory, "
          "%d out of time; %d stopped by the time limit",
          qint64(mutants.size()), counts[Outcome::Converted], counts[Outcome::Refused],
          counts[Outcome::ReaderCrashed], counts[Outcome::ReaderOutOfMemory],
          counts[Outcome::ReaderOutOfTime], counts[Outcome::TimeLimited]);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QStringLiteral("\n"))));
    // The seed must exercise both ends: some damage the converter survives, some it refuses.
    QVERIFY(counts[Outcome::Converted] > 0);
    QVERIFY(counts[Outcome::Refused] > 0);
    // And reach the cases libmdb cannot survive: a crash and a reader that runs out.
    QVERIFY(counts[Outcome::ReaderCrashed] > 0);
    QVERIFY(counts[Outcome::ReaderOutOfMemory] + counts[Outcome::ReaderOutOfTime] > 0);
}

QTEST_GUILESS_MAIN(ImportMutationsTest)
#include "tst_importmutations.moc"
