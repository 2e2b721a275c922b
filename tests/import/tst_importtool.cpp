// SPDX-License-Identifier: MIT
// zelviro-import on the command line: what it says, what it leaves in the folder, an
// existing target with and without --force, bad input, damaged files that make the reader
// crash or run out, a conversion killed halfway, and one whose caller dies.
#include "ImportTestSupport.h"
#include "import/ReaderLimits.h"
#include "Version.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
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
    void helpAndVersion();
    void readerLimits_data();
    void readerLimits();
    void damagedFilesAreReported_data();
    void damagedFilesAreReported();
    void reasonsInTheDesktopLanguage_data();
    void reasonsInTheDesktopLanguage();
    void timeLimitInTheDesktopLanguage_data();
    void timeLimitInTheDesktopLanguage();
    void noteInTheDesktopLanguage_data();
    void noteInTheDesktopLanguage();
    void progressLinesInEveryLanguage_data();
    void progressLinesInEveryLanguage();
    void killedHalfwayLeavesNoTarget_data();
    void killedHalfwayLeavesNoTarget();
    void endsWithItsCaller();
    void callerGoneBeforeStart();
    void abandonedTemporaryFilesGo();
};

namespace {

// Whether pid is a process that still runs (a zombie has ended).
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text[close + 2] != 'Z';
}

// The running children of pid.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 candidate = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[1].toLongLong() == pid)
            children << candidate;
    }
    return children;
}

// The damaged copies of the public files that made libmdb run out or crash, made here
// from the public files: one byte set, or the file cut short.
QByteArray damagedCopy(const QString& file, qint64 offset, int value)
{
    QByteArray bytes = importtest::fileBytes(importtest::accessDataDir() + "/" + file);
    if (value < 0)
        bytes.truncate(offset);
    else if (offset < bytes.size())
        bytes[offset] = char(value);
    return bytes;
}

} // namespace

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
                                    << "zelviro-import: unknown option '--overwrite'";
    QTest::newRow("bad limit")
        << QStringList({"--time-limit", "0", "a", "b"})
        << "zelviro-import: --time-limit needs a number of seconds from 1 to 86400, not \"0\"";
    QTest::newRow("no parent") << QStringList({"--parent-pid"})
                               << "zelviro-import: --parent-pid needs a process id";
    QTest::newRow("bad parent") << QStringList({"--parent-pid", "12x", "a", "b"})
                                << "zelviro-import: --parent-pid needs a process id, not \"12x\"";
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
    // The two lines every tool says, not the whole usage text.
    QCOMPARE(run.err, firstLine + QStringLiteral("\nTry 'zelviro-import --help' for more information.\n"));
    QVERIFY(entries(dir.path()).isEmpty());
}

void ImportToolTest::helpAndVersion()
{
    const auto help = runTool({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith(QStringLiteral("usage: zelviro-import")), qPrintable(help.out));
    QVERIFY(help.out.contains(QStringLiteral("--parent-pid PID")));
    QVERIFY(help.err.isEmpty());
    const auto version = runTool({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("zelviro-import " ZELVIRO_VERSION "\n"));
    QVERIFY(version.err.isEmpty());
}

void ImportToolTest::readerLimits_data()
{
    // 256 MiB + 8 x the size; 4 x that; 5 s + 1 s a MiB begun; 2 x that + 10 s.
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("memoryMiB");
    QTest::addColumn<unsigned>("cpuSeconds");
    QTest::addColumn<unsigned>("wallSeconds");
    QTest::newRow("empty") << quint64(0) << quint64(256) << 5u << 20u;
    QTest::newRow("one byte") << quint64(1) << quint64(256) << 6u << 22u;
    QTest::newRow("one MiB") << quint64(1 << 20) << quint64(264) << 6u << 22u;
    QTest::newRow("nwind.mdb") << quint64(3002368) << quint64(278) << 8u << 26u;
    QTest::newRow("2 GiB") << (quint64(2) << 30) << quint64(256 + 16384) << 2053u << 4116u;
    QTest::newRow("more than Access allows") << (quint64(1) << 40) << quint64(256 + 32768) << 4101u << 8212u;
}

void ImportToolTest::readerLimits()
{
    QFETCH(quint64, size);
    QFETCH(quint64, memoryMiB);
    QFETCH(unsigned, cpuSeconds);
    QFETCH(unsigned, wallSeconds);
    const auto limits = access_import::readerLimitsFor(size);
    QCOMPARE(limits.memoryBytes >> 20, memoryMiB);
    QCOMPARE(limits.addressSpaceBytes, 4 * limits.memoryBytes);
    QCOMPARE(limits.cpuSeconds, cpuSeconds);
    QCOMPARE(limits.wallSeconds, wallSeconds);
}

void ImportToolTest::damagedFilesAreReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("value"); // -1: cut at offset
    QTest::addColumn<QStringList>("reasons"); // what the message may give as the cause
    const QStringList memory = {"the reader needed more than its "};
    QTest::newRow("an OLE value that never ends (memory)")
        << "nwind.mdb" << qint64(1521677) << 0xE7 << memory;
    QTest::newRow("properties read in a loop (memory or time)")
        << "ASampleDatabase.accdb" << qint64(438272) << -1
        << (memory + QStringList({"the reader used up its "}));
    // Under the address sanitizer the crash is caught by it, and the reader ends with its
    // exit status instead of the signal.
    QTest::newRow("a broken usage map (crash)")
        << "nwind.mdb" << qint64(550 * 2048 + 35) << 0x10
        << QStringList({"the reader crashed (signal 11, ", "the reader ended without a result"});
}

void ImportToolTest::damagedFilesAreReported()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, file);
    QFETCH(qint64, offset);
    QFETCH(int, value);
    QFETCH(QStringList, reasons);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    const QByteArray bytes = damagedCopy(file, offset, value);
    QVERIFY(!bytes.isEmpty());
    {
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    // The tool ends by itself within its clock limit; the caller's limit is a margin
    // beyond that, and reaching it is a failure.
    const int limitMs = int(access_import::readerLimitsFor(quint64(bytes.size())).wallSeconds) * 1000 + 15000;
    QElapsedTimer clock;
    clock.start();
    const auto run = runTool({source, dir.filePath(QStringLiteral("new.sqlite"))}, limitMs);
    QVERIFY2(!run.timedOut, "the tool did not end within its own limits");
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    const QString prefix =
        QStringLiteral("zelviro-import: \"%1\" cannot be converted: the Access file is damaged: ")
            .arg(source);
    QVERIFY2(run.err.startsWith(prefix) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
    const QString reason = run.err.mid(prefix.size());
    QVERIFY2(
        std::any_of(reasons.begin(), reasons.end(), [&](const QString& r) { return reason.startsWith(r); }),
        qPrintable(reason));
    QVERIFY(clock.elapsed() < limitMs);
    QCOMPARE(entries(dir.path()), QStringList({"Zelviro2.mdb"}));
    QCOMPARE(importtest::fileBytes(source), bytes);
}

void ImportToolTest::reasonsInTheDesktopLanguage_data()
{
    // Each failure under each language's locale, the reason as the collector reads it: %1
    // is the Access file, %2 the new file; numbers in the locale's form. Under C and an
    // English locale, the words the tool has always said, byte for byte.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("said");
    const struct
    {
        const char* locale;
        QString missing, truncated, memory, exists;
    } languages[] = {
        {"de_DE.UTF-8", "„%1“ kann nicht umgewandelt werden: es gibt keine Datei dieses Namens",
         "„%1“ kann nicht umgewandelt werden: die Datei ist abgeschnitten: 5.000 Bytes sind keine ganzen "
         "Datenbankseiten",
         "„%1“ kann nicht umgewandelt werden: die Access-Datei ist beschädigt: das Leseprogramm brauchte "
         "mehr "
         "als seine 278 MiB Speicher und wurde angehalten",
         "„%2“ gibt es schon; gib --force an, um die Datei zu ersetzen"},
        {"fr_FR.UTF-8",
         QStringLiteral(
             "«\u00a0%1\u00a0» ne peut pas être converti\u00a0: il n'existe aucun fichier de ce nom"),
         QStringLiteral("«\u00a0%1\u00a0» ne peut pas être converti\u00a0: le fichier est tronqué\u00a0: "
                        "5\u202f000 octets ne font pas des pages entières de base de données"),
         QStringLiteral("«\u00a0%1\u00a0» ne peut pas être converti\u00a0: le fichier Access est "
                        "endommagé\u00a0: le lecteur a eu besoin de plus que ses 278 Mio de mémoire et a été "
                        "arrêté"),
         QStringLiteral("«\u00a0%2\u00a0» existe déjà\u00a0; donnez --force pour le remplacer")},
        {"es_ES.UTF-8", "no se puede convertir «%1»: no hay ningún archivo con ese nombre",
         "no se puede convertir «%1»: el archivo está truncado: 5000 bytes no son páginas enteras de base de "
         "datos",
         "no se puede convertir «%1»: el archivo de Access está dañado: el lector necesitó más de sus 278 "
         "MiB "
         "de memoria y se detuvo",
         "«%2» ya existe; indica --force para reemplazarlo"},
        {"it_IT.UTF-8", "«%1» non si può convertire: non c'è nessun file con quel nome",
         "«%1» non si può convertire: il file è troncato: 5.000 byte non sono pagine intere di database",
         "«%1» non si può convertire: il file Access è danneggiato: il lettore ha avuto bisogno di più dei "
         "suoi "
         "278 MiB di memoria ed è stato fermato",
         "«%2» esiste già; indica --force per sostituirlo"},
    };
    const QString english[] = {
        "\"%1\" cannot be converted: there is no file of that name",
        "\"%1\" cannot be converted: the file is truncated: 5000 bytes are not whole database pages",
        "\"%1\" cannot be converted: the Access file is damaged: the reader needed more than its 278 MiB of "
        "memory and was stopped",
        "\"%2\" already exists; give --force to replace it",
    };
    const char* failures[] = {"missing", "truncated", "memory", "exists"};
    for (const auto& language : languages) {
        const QString said[] = {language.missing, language.truncated, language.memory, language.exists};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%s, %s", language.locale, failures[i])
                << language.locale << failures[i] << said[i];
    }
    for (const char* locale : {"C", "en_US.UTF-8"}) {
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%s, %s", locale, failures[i]) << locale << failures[i] << english[i];
    }
}

void ImportToolTest::reasonsInTheDesktopLanguage()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, locale);
    QFETCH(QString, failure);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    const QString target = dir.filePath(QStringLiteral("new.sqlite"));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (failure == "truncated")
        QVERIFY(write(source, damagedCopy(QStringLiteral("DateTestDatabase.mdb"), 5000, -1)));
    else if (failure == "memory") // an OLE value that never ends
        QVERIFY(write(source, damagedCopy(QStringLiteral("nwind.mdb"), 1521677, 0xE7)));
    else if (failure == "exists")
        QVERIFY(write(source, importtest::fileBytes(importtest::accessDataDir() + "/DateTestDatabase.mdb")) &&
                write(target, "precious"));
    const QStringList before = entries(dir.path());
    const auto run = runTool({source, target}, 120000, importtest::Privileges::AsGiven,
                             importtest::localeEnvironment(locale));
    QVERIFY(!run.timedOut && !run.crashed);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    // Not arg(): a text may name only the new file, %2.
    said.replace(QLatin1String("%1"), source).replace(QLatin1String("%2"), target);
    QCOMPARE(run.err, QStringLiteral("zelviro-import: ") + said + QLatin1Char('\n'));
    QCOMPARE(entries(dir.path()), before);
}

void ImportToolTest::timeLimitInTheDesktopLanguage_data()
{
    // Said by the stop handler, from a line made before the conversion began.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("said");
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "die Umwandlung hat ihre Zeitgrenze überschritten";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "la conversion a dépassé son temps imparti";
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "la conversión superó su límite de tiempo";
    QTest::newRow("it") << "it_IT.UTF-8"
                        << "la conversione ha superato il suo limite di tempo";
    QTest::newRow("C") << "C"
                       << "the conversion ran past its time limit";
}

void ImportToolTest::timeLimitInTheDesktopLanguage()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, locale);
    QFETCH(QString, said);
    // The slow file of endsWithItsCaller: libmdb goes round in circles on it for seconds.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    {
        QByteArray bytes = damagedCopy(QStringLiteral("ASampleDatabase.accdb"), 438272, -1);
        bytes.append(QByteArray(32 * 1024 * 1024 - bytes.size(), '\0'));
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    const auto run = runTool({"--time-limit", "1", source, dir.filePath(QStringLiteral("new.sqlite"))}, 60000,
                             importtest::Privileges::AsGiven, importtest::localeEnvironment(locale));
    QVERIFY(!run.timedOut && !run.crashed);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, QStringLiteral("zelviro-import: ") + said + QLatin1Char('\n'));
    QCOMPARE(entries(dir.path()), QStringList({"Zelviro2.mdb"}));
}

void ImportToolTest::noteInTheDesktopLanguage_data()
{
    // A table whose header promises a row more than it holds: converted, with a note,
    // which the reader's child process reports as a reason of its own.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("note");
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "  Hinweis: Tabelle „DateTest“: 6 Zeilen gelesen, ihr Kopf nennt 7";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << QStringLiteral(
                               "  remarque\u00a0: table «\u00a0DateTest\u00a0»\u00a0: 6 lignes lues, "
                               "son en-tête en annonce 7");
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "  nota: tabla «DateTest»: 6 filas leídas, su cabecera indica 7";
    QTest::newRow("it") << "it_IT.UTF-8"
                        << "  nota: tabella «DateTest»: 6 righe lette, la sua intestazione ne indica 7";
    QTest::newRow("C") << "C"
                       << "  note: table \"DateTest\": 6 rows read, its header says 7";
    QTest::newRow("en_US") << "en_US.UTF-8"
                           << "  note: table \"DateTest\": 6 rows read, its header says 7";
}

void ImportToolTest::noteInTheDesktopLanguage()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, locale);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    {
        // The row count of the table definition on page 18 (offset 16 in a Jet 4 one): 6 to 7.
        QByteArray bytes = damagedCopy(QStringLiteral("DateTestDatabase.mdb"), 18 * 4096 + 16, 7);
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    const QString target = dir.filePath(QStringLiteral("new.sqlite"));
    const auto run = runTool({source, target}, 60000, importtest::Privileges::AsGiven,
                             importtest::localeEnvironment(locale));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4); // what was converted, the table, the note, and the end
    QCOMPARE(lines[2], note);
    QCOMPARE(importtest::tableRows(target, QStringLiteral("DateTest")), 6LL);
}

void ImportToolTest::progressLinesInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "C"})
        QTest::newRow(locale) << locale;
}

void ImportToolTest::progressLinesInEveryLanguage()
{
    // The program reads the table being converted from these lines, in any language.
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, locale);
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("nwind.mdb"), dir.path());
    const auto run = runTool({"--progress", source, dir.filePath(QStringLiteral("new.sqlite"))}, 60000,
                             importtest::Privileges::AsGiven, importtest::localeEnvironment(locale));
    QCOMPARE(run.exitCode, 0);
    QStringList progress;
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("reading table \"")))
            progress << line;
    }
    QCOMPARE(progress.size(), 9);
    QCOMPARE(progress.first(), QStringLiteral("reading table \"Order Details\""));
    QVERIFY(progress.contains(QStringLiteral("reading table \"Orders\"")));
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

void ImportToolTest::endsWithItsCaller()
{
    REQUIRE_ACCESS_DATA();
    // A slow file: the ACE file cut short, padded with empty pages to 32 MiB. libmdb goes
    // round in circles on it for about five seconds before its memory limit (sized from
    // the padded size) stops it, far longer than the tool may outlive its caller.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Zelviro2.mdb"));
    {
        QByteArray bytes = damagedCopy(QStringLiteral("ASampleDatabase.accdb"), 438272, -1);
        bytes.append(QByteArray(32 * 1024 * 1024 - bytes.size(), '\0'));
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    // The caller: a shell that starts the tool as the program does, tied to itself.
    QProcess caller;
    caller.start(QStringLiteral("/bin/sh"),
                 {"-c", "\"$0\" --parent-pid $$ \"$1\" \"$2\" & echo $!; wait",
                  QStringLiteral(ZELVIRO_IMPORT_TOOL), source, dir.filePath(QStringLiteral("new.sqlite"))});
    QVERIFY(caller.waitForStarted());
    QVERIFY(caller.waitForReadyRead(10000));
    const qint64 tool = caller.readLine().trimmed().toLongLong();
    QVERIFY(tool > 0);
    QList<qint64> readers;
    QTRY_VERIFY_WITH_TIMEOUT(!(readers = childrenOf(tool)).isEmpty() || !running(tool), 10000);
    QVERIFY2(running(tool), "the conversion ended before its caller could be killed");
    ::kill(pid_t(caller.processId()), SIGKILL);
    QVERIFY(caller.waitForFinished(10000));
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!running(tool), 1000);
    for (const qint64 reader : readers)
        QTRY_VERIFY_WITH_TIMEOUT(!running(reader), 1000);
    qInfo("the tool and its reader were gone %lld ms after their caller", clock.elapsed());
    QCOMPARE(entries(dir.path()), QStringList({"Zelviro2.mdb"}));
}

void ImportToolTest::callerGoneBeforeStart()
{
    REQUIRE_ACCESS_DATA();
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("DateTestDatabase.mdb"), dir.path());
    // A process id that is not the tool's parent: one that has ended.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    const auto run = runTool({"--parent-pid", QString::number(pid), source, dir.filePath("new.sqlite")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("zelviro-import: the program that started the conversion has ended\n"));
    QCOMPARE(entries(dir.path()), QStringList({"DateTestDatabase.mdb"}));
}

void ImportToolTest::abandonedTemporaryFilesGo()
{
    REQUIRE_ACCESS_DATA();
    // Where the file system has no unnamed files, a conversion writes under a hidden name
    // and holds a lock on it; a kill -9 leaves the name, and the next conversion into the
    // same folder removes it. One still locked belongs to a conversion under way and stays,
    // as do other targets' files.
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("DateTestDatabase.mdb"), dir.path());
    const QStringList names = {".new.sqlite.converting-AbAnDn", ".new.sqlite.converting-InUse1",
                               ".other.sqlite.converting-AbAnDn"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("half a database");
    }
    const int held = ::open(QFile::encodeName(dir.filePath(names[1])).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    const auto run = runTool({source, dir.filePath(QStringLiteral("new.sqlite"))});
    ::close(held);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(entries(dir.path()), QStringList({names[1], names[2], "DateTestDatabase.mdb", "new.sqlite"}));
}

QTEST_GUILESS_MAIN(ImportToolTest)
#include "tst_importtool.moc"
