// SPDX-License-Identifier: MIT
// Every damaged or crafted catalogue from the generator, opened by the program's own start
// in a child process with a time limit: it ends in the window or in a message naming the
// file, never in a crash or a hang, and the file is left exactly as it was with nothing
// beside it; a file with a write-ahead log beside it has the log folded in, and nothing
// beside it afterwards. The crafted files are also opened one to a child to hold the
// window's peak memory against a bound of the file's size, edited where their table has a
// conflict rule, and given to zelviro-report, which must leave them and their logs as they
// were unless it applies an import.
#include "hostile_catalogue_generator.h"
#include "hostile_child_runner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

constexpr quint32 kSeed = 20261224;
// Generous for one file under the sanitizers; a hang is far beyond it.
// A hang is told from slow work by a limit per item; the sanitizer build runs several
// times slower, more so on a busy machine.
#ifdef HOSTILE_SLOW_BUILD
constexpr int kItemTimeoutMs = 4 * 30000;
#else
constexpr int kItemTimeoutMs = 30000;
#endif
const QString kCatalogueName = QStringLiteral("Zelviro2.mdb");

QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

const QByteArray kVictimText = "a file of the user's that no catalogue may delete\n";

// The file a journal names as its super-journal, as the journal names it.
QByteArray victimName(const QString& folder, const hostile::HostileCatalogue& entry)
{
    return QFile::encodeName(
        entry.victimAbsolute ? QDir::cleanPath(QDir(folder).absoluteFilePath(entry.victim)) : entry.victim);
}

bool victimIntact(const QString& folder, const hostile::HostileCatalogue& entry)
{
    QFile victim(QDir(folder).filePath(entry.victim));
    return entry.victim.isEmpty() || (victim.open(QIODevice::ReadOnly) && victim.readAll() == kVictimText);
}

// What lies beside the catalogue of entry when written into folder: a journal that names a
// super-journal names it by the folder's path.
QMap<QString, QByteArray> besideFiles(const QString& folder, const hostile::HostileCatalogue& entry)
{
    QMap<QString, QByteArray> files = entry.beside;
    if (!entry.victim.isEmpty())
        hostile::appendSuperJournal(&files[QStringLiteral("-journal")], victimName(folder, entry));
    return files;
}

// The catalogue and whatever lies beside it, written into folder.
bool writeCatalogue(const QString& folder, const hostile::HostileCatalogue& entry)
{
    if (!QDir().mkpath(folder))
        return false;
    if (!entry.victim.isEmpty()) {
        QFile victim(QDir(folder).filePath(entry.victim));
        if (!victim.open(QIODevice::WriteOnly) || victim.write(kVictimText) != kVictimText.size())
            return false;
    }
    for (auto link = entry.besideLinks.cbegin(); link != entry.besideLinks.cend(); ++link) {
        if (!QFile::link(link.value(), QDir(folder).filePath(kCatalogueName + link.key())))
            return false;
    }
    QMap<QString, QByteArray> files = besideFiles(folder, entry);
    files.insert(QString(), entry.bytes);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QFile out(QDir(folder).filePath(kCatalogueName + file.key()));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            return false;
    }
    return true;
}

// The first column of the first row of sql on the catalogue in folder, read-only.
QString queryCatalogue(const QString& folder, const char* sql)
{
    sqlite3* db = nullptr;
    QString value = QStringLiteral("<cannot open>");
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(kCatalogueName));
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            value = QString::fromUtf8(sqlite3_errmsg(db));
        else if (sqlite3_step(statement) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        else
            value = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

class HostileCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void memoryBound_data();
    void memoryBound();
    void conflictingEdit_data();
    void conflictingEdit();
    void storedBadCount_data();
    void storedBadCount();
    void reportTool_data();
    void reportTool();
    void cleanupTestCase();

private:
    const hostile::HostileCatalogue* findCase(const QString& name) const;

    QTemporaryDir m_dir;
    QList<hostile::HostileCatalogue> m_cases;
    QVector<hostile::ItemResult> m_results;
    QVector<QMap<QString, QByteArray>> m_before; // each folder as written
    QStringList m_folders;
};

void HostileCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_cases = hostile::hostileCatalogues(kSeed);
    QSet<QString> names;
    for (int i = 0; i < m_cases.size(); ++i) {
        const hostile::HostileCatalogue& entry = m_cases[i];
        QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
        names.insert(entry.name);
        const QString folder = m_dir.filePath(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(writeCatalogue(folder, entry));
        m_folders << folder;
        m_before << folderContents(folder);
    }
    m_results = hostile::runItems(QStringLiteral(HOSTILE_CATALOGUE_CHILD), {}, m_folders, kItemTimeoutMs,
                                  childEnvironment());
}

const hostile::HostileCatalogue* HostileCatalogues::findCase(const QString& name) const
{
    for (const hostile::HostileCatalogue& entry : m_cases) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void HostileCatalogues::opens_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_cases.size(); ++i)
        QTest::newRow(qPrintable(m_cases[i].name)) << i;
}

void HostileCatalogues::opens()
{
    QFETCH(int, index);
    const hostile::HostileCatalogue& entry = m_cases[index];
    const hostile::ItemResult& result = m_results[index];
    const QString folder = m_folders[index];

    if (result.status != hostile::ItemResult::Finished) {
        // Kept for the regression table.
        const QString kept = QStringLiteral(ZELVIRO_BINARY_DIR "/hostile-findings/catalogues/") + entry.name;
        QDir().mkpath(kept);
        QFile::remove(kept + u'/' + kCatalogueName);
        QFile::copy(QDir(folder).filePath(kCatalogueName), kept + u'/' + kCatalogueName);
        QFAIL(qPrintable(QStringLiteral("%1 %2; the file is kept in %3\n%4")
                             .arg(entry.name, hostile::statusName(result.status), kept, result.diagnostic)));
    }
    const QString outcome = result.outcome;
    QVERIFY2(outcome == QLatin1String("window") || outcome == QLatin1String("message"), qPrintable(outcome));
    if (!entry.expected.isEmpty())
        QCOMPARE(outcome, entry.expected);
    if (outcome == QLatin1String("window") && !entry.messageSays.isEmpty()) {
        // Opened, with something to say about it.
        QVERIFY2(result.lines.join(u'\n').contains(entry.messageSays), qPrintable(result.lines.join(u'\n')));
    }
    if (outcome == QLatin1String("message")) {
        // One message, and it names the file and its folder.
        QCOMPARE(result.lines.size(), 1);
        QVERIFY2(result.lines.first().contains(kCatalogueName), qPrintable(result.lines.first()));
        QVERIFY2(result.lines.first().contains(QDir::toNativeSeparators(QDir(folder).absolutePath())),
                 qPrintable(result.lines.first()));
        QVERIFY2(result.lines.first().contains(entry.messageSays), qPrintable(result.lines.first()));
    }

    // No file that a journal named was deleted.
    QVERIFY2(victimIntact(folder, entry), "the file the journal names was changed or deleted");
    const QMap<QString, QByteArray> after = folderContents(folder);
    if (entry.besideKept) {
        // A journal or log refused: the catalogue and what lies beside it exactly as they
        // were, but for what opening may make or change all the same.
        QMap<QString, QByteArray> before = m_before[index];
        QMap<QString, QByteArray> kept = after;
        for (const QString& suffix : entry.mayChange) {
            before.remove(kCatalogueName + suffix);
            kept.remove(kCatalogueName + suffix);
        }
        QCOMPARE(kept.keys(), before.keys());
        QVERIFY2(kept == before, "the catalogue or a file beside it was changed");
        return;
    }
    // Opened, browsed and closed: the file as it was and nothing beside it (no journal, no
    // -wal or -shm).
    QCOMPARE(after.keys(), QStringList{kCatalogueName});
    if (entry.beside.contains(QStringLiteral("-journal"))) {
        // The interrupted write rolled back: the cards as they were before it.
        QCOMPARE(queryCatalogue(folder, "PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(queryCatalogue(folder,
                                "SELECT group_concat(P_NAME || '=' || ifnull(C_COUNT, ''), '|') FROM "
                                "tblPokemon_Info"),
                 QStringLiteral("Bulbasaur=2|Ivysaur=|Venusaur=999|Bill=0"));
        return;
    }
    if (entry.beside.contains(QStringLiteral("-wal"))) {
        // The window's last connection folds the finished change into the file and removes
        // the log and its index; the card it added is in the file now.
        QCOMPARE(queryCatalogue(folder, "PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(queryCatalogue(folder, "SELECT group_concat(P_NAME, '|') FROM tblPokemon_Info"),
                 QStringLiteral("Bulbasaur|Ivysaur|Venusaur|Bill|") + QLatin1String(hostile::loggedCardName));
        return;
    }
    QVERIFY2(after.value(kCatalogueName) == entry.bytes, "the catalogue file was changed");
}

// The window's peak memory on a crafted file of N bytes, each in a child of its own, stays
// under what it takes on a small catalogue plus kMemoryPerFileByte * N plus kMemorySlackKib.
// A guard against memory bombs, far above what the window takes: not a measure of speed.
void HostileCatalogues::memoryBound_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"crafted-shared-overflow-name-10MB", "crafted-shared-overflow-name-1MB", "crafted-enormous-name",
          "crafted-enormous-description", "crafted-enormous-lines", "crafted-enormous-word",
          "crafted-enormous-stage", "crafted-many-rows", "crafted-printf-generated-stored"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void HostileCatalogues::memoryBound()
{
    QFETCH(QString, name);
    const hostile::HostileCatalogue* entry = findCase(name);
    QVERIFY2(entry, qPrintable(name));
    constexpr qint64 kMemoryPerFileByte = 4;
#ifdef HOSTILE_SLOW_BUILD
    // The sanitizers keep freed memory for a while (up to 256 MiB) to catch its use, and
    // pad every allocation.
    constexpr qint64 kMemorySlackKib = 512 * 1024;
#else
    constexpr qint64 kMemorySlackKib = 64 * 1024;
#endif
    const auto peakOn = [&](const QString& folderName, const hostile::HostileCatalogue& catalogue) -> qint64 {
        const QString folder = m_dir.filePath(folderName);
        if (!writeCatalogue(folder, catalogue))
            return -1;
        const QVector<hostile::ItemResult> results = hostile::runItems(
            QStringLiteral(HOSTILE_CATALOGUE_CHILD), {}, {folder}, kItemTimeoutMs, childEnvironment());
        return results.value(0).status == hostile::ItemResult::Finished ? results.value(0).peakKib : -1;
    };
    hostile::HostileCatalogue small;
    small.bytes = hostile::baseCatalogue();
    const qint64 reference = peakOn(QStringLiteral("memory-reference-") + name, small);
    QVERIFY(reference > 0);
    const qint64 peak = peakOn(QStringLiteral("memory-") + name, *entry);
    QVERIFY2(peak > 0, "the child did not finish");
    const qint64 bound = reference + kMemoryPerFileByte * entry->bytes.size() / 1024 + kMemorySlackKib;
    qInfo("  %-40s file %lld KiB, peak %lld KiB (small catalogue %lld KiB), bound %lld KiB", qPrintable(name),
          qlonglong(entry->bytes.size() / 1024), qlonglong(peak), qlonglong(reference), qlonglong(bound));
    QVERIFY2(peak <= bound, qPrintable(QStringLiteral("peak %1 KiB over %2 KiB").arg(peak).arg(bound)));
}

// A typed count that another card holds, in a table that declares C_COUNT unique under each
// conflict rule but REPLACE (which is refused at open): the write fails and says why and of
// which card, the edit stays pending on the card, and no card is gone; a count no other card
// holds is saved.
void HostileCatalogues::conflictingEdit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("saved");
    for (const char* rule : {"ignore", "rollback", "abort"}) {
        const QString name = QStringLiteral("crafted-conflict-%1-unique-count").arg(QLatin1String(rule));
        QTest::addRow("%s-clash", rule) << name << QStringLiteral("3") << false;
        QTest::addRow("%s-free", rule) << name << QStringLiteral("9") << true;
    }
}

void HostileCatalogues::conflictingEdit()
{
    QFETCH(QString, name);
    QFETCH(QString, count);
    QFETCH(bool, saved);
    const hostile::HostileCatalogue* entry = findCase(name);
    QVERIFY2(entry, qPrintable(name));
    const QString folder = m_dir.filePath(QStringLiteral("edit-%1-%2").arg(name, count));
    QVERIFY(writeCatalogue(folder, *entry));
    const QVector<hostile::ItemResult> results =
        hostile::runItems(QStringLiteral(HOSTILE_CATALOGUE_CHILD), {QStringLiteral("--set-count"), count},
                          {folder}, kItemTimeoutMs, childEnvironment());
    const hostile::ItemResult& result = results.value(0);
    QCOMPARE(hostile::statusName(result.status), hostile::statusName(hostile::ItemResult::Finished));
    QCOMPARE(result.outcome, QStringLiteral("window"));
    QCOMPARE(
        queryCatalogue(folder, "SELECT group_concat(P_NAME || '=' || C_COUNT, ' ') FROM tblPokemon_Info"),
        saved ? QStringLiteral("Bulbasaur=%1 Ivysaur=2 Venusaur=3 Bill=4").arg(count)
              : QStringLiteral("Bulbasaur=1 Ivysaur=2 Venusaur=3 Bill=4"));
    QCOMPARE(folderContents(folder).keys(), QStringList{kCatalogueName});
    if (saved) {
        QCOMPARE(result.lines, QStringList{QStringLiteral("edit saved")});
        return;
    }
    QVERIFY2(folderContents(folder).value(kCatalogueName) == entry->bytes, "the catalogue file was changed");
    QCOMPARE(result.lines.value(0), QStringLiteral("edit pending on card 0"));
    QCOMPARE(result.lines.size(), 2);
    QVERIFY2(result.lines[1].contains(QLatin1String("\"Bulbasaur\"")) &&
                 result.lines[1].contains(QLatin1String("UNIQUE constraint failed")),
             qPrintable(result.lines[1]));
}

// A count the check turns away, stored in the file: its message comes once the whole card
// is on screen (its name in the label and the picker, its picture drawn, the window shown),
// in the words the count box always uses, with the card named beneath them; a count the
// check takes has no message. The catalogue itself is left as it was (opens()).
void HostileCatalogues::storedBadCount_data()
{
    QTest::addColumn<int>("card"); // in kStoredBadCounts
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("beneath"); // what the detail names
    const QString notANumber = QStringLiteral("Only Valid Numbers are allowed here!");
    const QString tooMany =
        QStringLiteral("You don't REALLY have that many! - Try a number between 0 and 999");
    QTest::newRow("not a number, first card")
        << 0 << notANumber << "\"Abra\" (set BASE, number 43/102) holds the count \"abc\"";
    QTest::newRow("above 999") << 1 << tooMany
                               << "\"Kadabra\" (set BASE, number 32/102) holds the count \"1500\"";
    QTest::newRow("digits and a letter, no picture")
        << 2 << notANumber << "\"Alakazam\" (set JUNGLE, number 1/64) holds the count \"12a\"";
    QTest::newRow("a count taken") << 3 << QString() << "\"Bill\"";
    QTest::newRow("no set or number") << 4 << notANumber << "\"Gastly\" holds the count \"-\"";
}

void HostileCatalogues::storedBadCount()
{
    QFETCH(int, card);
    QFETCH(QString, message);
    QFETCH(QString, beneath);
    const hostile::StoredBadCount& stored = hostile::kStoredBadCounts[card];
    int index = -1;
    for (int i = 0; i < m_cases.size(); ++i) {
        if (m_cases[i].name == QLatin1String("crafted-stored-bad-counts"))
            index = i;
    }
    QVERIFY(index >= 0);
    const hostile::ItemResult& result = m_results[index];
    QCOMPARE(hostile::statusName(result.status), hostile::statusName(hostile::ItemResult::Finished));
    QCOMPARE(result.outcome, QStringLiteral("window"));
    const QStringList& lines = result.lines;
    const QString name = QStringLiteral("\"%1\"").arg(QLatin1String(stored.name));
    const QString screen = QStringLiteral("  on screen: window shown, name %1, picker %1, picture %2")
                               .arg(name, QLatin1String(stored.picture ? "drawn" : "empty"));
    int named = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("  beneath it: ")) || !lines[i].contains(name))
            continue;
        ++named;
        QVERIFY2(i > 0 && i + 1 < lines.size(), qPrintable(lines.join(u'\n')));
        // The count box's own words, unchanged, then the card, then what was on screen.
        QCOMPARE(lines[i - 1], message);
        QVERIFY2(lines[i].contains(beneath), qPrintable(lines[i]));
        QCOMPARE(lines[i + 1], screen);
    }
    if (message.isEmpty()) {
        QCOMPARE(named, 0);
        return;
    }
    // The card is shown on the walk's moves more than once, and each time it is said.
    QVERIFY2(named >= 2, qPrintable(lines.join(u'\n')));
    // No count message goes without the card beneath it.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] == message)
            QVERIFY2(lines.value(i + 1).startsWith(QLatin1String("  beneath it: ")),
                     qPrintable(lines.join(u'\n')));
    }
}

// zelviro-report on crafted files: an import into a table whose conflict rule would delete
// cards is refused, and one that collides names the card and changes nothing; the report,
// the export and a dry run leave a catalogue with a write-ahead log beside it exactly as it
// was, log and index included, and read the change the log holds.
void HostileCatalogues::reportTool_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments"); // CSV and OUT stand for files outside the folder
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("exitCode"); // 1: refused, nothing written
    QTest::addColumn<QString>("says");

    const QByteArray allTwo =
        "C_SET,C_CARD_INDEX,Caught,C_COUNT\nBASE,1,1,2\nBASE,2,1,2\nBASE,3,1,2\nBASE,4,1,2\n";
    const QStringList import{QStringLiteral("--import"), QStringLiteral("CSV")};
    const QStringList dryRun = import + QStringList{QStringLiteral("--dry-run")};
    QTest::newRow("import-replace") << "crafted-conflict-replace-unique-count" << import << allTwo << 1
                                    << "ON CONFLICT REPLACE";
    QTest::newRow("import-ignore")
        << "crafted-conflict-ignore-unique-count" << import << allTwo << 1
        << "card BASE 1 (Bulbasaur) on line 2 cannot be written: UNIQUE constraint failed";
    QTest::newRow("dry-run-ignore") << "crafted-conflict-ignore-unique-count" << dryRun << allTwo << 0
                                    << "3 to change";

    // A long name that every row shares: over the bound of a value it is refused at once,
    // under it the page shows it cut.
    QTest::newRow("report-shared-name-10MB")
        << "crafted-shared-overflow-name-10MB" << QStringList{QStringLiteral("OUT")} << QByteArray() << 1
        << "string or blob too big";
    QTest::newRow("report-shared-name-1MB")
        << "crafted-shared-overflow-name-1MB" << QStringList{QStringLiteral("OUT")} << QByteArray() << 0
        << "0 of 2048 cards caught";

    const QByteArray jungle = "C_SET,C_CARD_INDEX,Caught,C_COUNT\nJUNGLE,,1,5\n";
    const QString logged = QStringLiteral("crafted-wal-beside-with-index");
    QTest::newRow("report-log") << logged << QStringList{QStringLiteral("OUT")} << QByteArray() << 0
                                << "3 of 5 cards caught";
    QTest::newRow("export-log") << logged << QStringList{QStringLiteral("--export"), QStringLiteral("OUT")}
                                << QByteArray() << 0 << "5 cards";
    QTest::newRow("dry-run-log") << logged << dryRun << jungle << 0 << "1 to change";
    // The file says WAL mode and has no log: nothing may be made beside it.
    QTest::newRow("report-wal-mode") << "crafted-wal-mode" << QStringList{QStringLiteral("OUT")}
                                     << QByteArray() << 0 << "2 of 4 cards caught";
    QTest::newRow("dry-run-wal-mode") << "crafted-wal-mode" << dryRun << jungle << 0 << "1 to change";
    const QString unindexed = QStringLiteral("crafted-wal-beside-without-index");
    QTest::newRow("report-log-without-index")
        << unindexed << QStringList{QStringLiteral("OUT")} << QByteArray() << 1 << "Zelviro2.mdb-wal";
    QTest::newRow("dry-run-log-without-index") << unindexed << dryRun << jungle << 1 << "Zelviro2.mdb-wal";

    // A journal that names a super-journal, or whose playback would cut the file: refused,
    // and the journal, the file and the file it names stay as they were.
    for (const char* journal : {"super-journal-relative", "super-journal-absolute", "page-count-2"}) {
        const QString name = QStringLiteral("journal-") + QLatin1String(journal);
        QTest::addRow("import-%s", journal) << name << import << jungle << 1 << "A damaged journal was found";
        QTest::addRow("report-%s", journal) << name << QStringList{QStringLiteral("OUT")} << QByteArray() << 1
                                            << "A damaged journal was found";
    }
    // A card table that keeps nothing written to it: the import is refused at open.
    QTest::newRow("import-virtual-table-fts5")
        << "crafted-virtual-table-fts5-external-content" << import
        << QByteArray("C_SET,C_CARD_INDEX,Caught,C_COUNT\nBASE,,1,7\n") << 1 << "is a virtual table";
    QTest::newRow("report-view") << "crafted-view-named-card-table" << QStringList{QStringLiteral("OUT")}
                                 << QByteArray() << 1 << "is a view";
    // A sound interrupted write: a tool that reads only says so, and leaves it to the window.
    QTest::newRow("report-interrupted-write")
        << "journal-interrupted-write" << QStringList{QStringLiteral("OUT")} << QByteArray() << 1
        << "An interrupted write was found";
    QTest::newRow("dry-run-interrupted-write")
        << "journal-interrupted-write" << dryRun << jungle << 1 << "An interrupted write was found";
}

void HostileCatalogues::reportTool()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, csv);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const hostile::HostileCatalogue* entry = findCase(name);
    QVERIFY2(entry, qPrintable(name));
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString folder = m_dir.filePath(QStringLiteral("tool-") + tag);
    const QString outside = m_dir.filePath(QStringLiteral("tool-out-") + tag);
    QVERIFY(writeCatalogue(folder, *entry));
    QVERIFY(QDir().mkpath(outside));
    QFile csvFile(QDir(outside).filePath(QStringLiteral("rows.csv")));
    QVERIFY(csvFile.open(QIODevice::WriteOnly));
    csvFile.write(csv);
    csvFile.close();
    for (QString& argument : arguments) {
        if (argument == QLatin1String("CSV"))
            argument = csvFile.fileName();
        else if (argument == QLatin1String("OUT"))
            argument = QDir(outside).filePath(QStringLiteral("out"));
    }
    const QMap<QString, QByteArray> before = folderContents(folder);

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(ZELVIRO_REPORT),
               QStringList{QStringLiteral("--catalogue"), QDir(folder).filePath(kCatalogueName)} + arguments);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(tool.waitForFinished(kItemTimeoutMs));
    const QString output = QString::fromUtf8(tool.readAll());
    qInfo("  %-28s exit %d after %lld ms", qPrintable(tag), tool.exitCode(), qlonglong(clock.elapsed()));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == exitCode, qPrintable(output));
    QVERIFY2(output.contains(says), qPrintable(output));
    // Byte for byte, the catalogue and everything beside it, and nothing new.
    const QMap<QString, QByteArray> after = folderContents(folder);
    QCOMPARE(after.keys(), before.keys());
    QVERIFY2(after == before, "the catalogue folder was changed");
    QVERIFY2(victimIntact(folder, *entry), "the file the journal names was changed or deleted");
    // Nothing the tool wrote outside is larger than the cut texts of every card allow.
    QVERIFY2(QFileInfo(QDir(outside).filePath(QStringLiteral("out"))).size() < 64 << 20,
             "the output is huge");
}

void HostileCatalogues::cleanupTestCase()
{
    // How every file ended, by kind.
    QMap<QString, QMap<QString, int>> table;
    for (int i = 0; i < m_cases.size() && i < m_results.size(); ++i) {
        const hostile::ItemResult& result = m_results[i];
        QString ending = result.status == hostile::ItemResult::Finished ? result.outcome
                                                                        : hostile::statusName(result.status);
        if (result.outcome == QLatin1String("window") && !result.lines.isEmpty())
            ending += QStringLiteral(" with messages");
        ++table[m_cases[i].kind][ending];
    }
    // The crafted files one by one: each was made to trip a particular piece.
    for (int i = 0; i < m_cases.size() && i < m_results.size(); ++i) {
        if (m_cases[i].kind != QLatin1String("crafted"))
            continue;
        const hostile::ItemResult& result = m_results[i];
        qInfo("  %-40s %s %s", qPrintable(m_cases[i].name), qPrintable(result.outcome),
              qPrintable(result.lines.value(0).left(160)));
    }
    qInfo("%lld hostile catalogues:", qlonglong(m_cases.size()));
    for (auto kind = table.cbegin(); kind != table.cend(); ++kind) {
        QStringList parts;
        for (auto ending = kind->cbegin(); ending != kind->cend(); ++ending)
            parts << QStringLiteral("%1 %2").arg(ending.value()).arg(ending.key());
        qInfo("  %-10s %s", qPrintable(kind.key()), qPrintable(parts.join(QStringLiteral(", "))));
    }
}

QTEST_GUILESS_MAIN(HostileCatalogues)
#include "hostile_catalogues.moc"
