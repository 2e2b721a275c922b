// SPDX-License-Identifier: MIT
// zelviro-make-catalogue run as a program in temporary folders: the catalogue holds the
// sample rows exactly, the pictures are card-sized PNG files drawn the same on every
// run, an existing catalogue is never overwritten without --replace, --large numbers the
// copies, and wrong arguments or rows change nothing.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueSchema.h"
#include "csv/CsvReader.h"
#include "csv/CsvWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace catalogue;

namespace {

const QString toolPath = QStringLiteral(ZELVIRO_MAKE_CATALOGUE);
const QString sampleRowsPath = QStringLiteral(ZELVIRO_SOURCE_DIR "/data/tblPokemon_Info.csv");
const QString helpSourcePath = QStringLiteral(ZELVIRO_SOURCE_DIR "/resources/zelvirotcg.txt");
constexpr int sampleCardCount = 228;

struct Run
{
    int exitCode = -1; // -1 also when the tool crashed or hung
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(toolPath, arguments);
    Run run;
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

// The tool's own messages, without what the Qt platform says about the environment.
QByteArrayList messageLines(const QByteArray& output)
{
    QByteArrayList lines;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty() && !line.startsWith("QStandardPaths:"))
            lines << line;
    }
    return lines;
}

// A value as the test compares it: its SQLite storage kind and its text.
QString describe(sqlite3_stmt* statement, int column)
{
    const auto text = [&] {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    };
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QStringLiteral("NULL");
    case SQLITE_INTEGER:
        return QStringLiteral("number:%1").arg(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QStringLiteral("real:") + text();
    case SQLITE_TEXT:
        return QStringLiteral("text:") + text();
    default:
        return QStringLiteral("blob");
    }
}

QList<QStringList> queryRows(const QString& file, const QString& sql)
{
    QList<QStringList> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        qWarning() << file << sql << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row << describe(statement, i);
            rows << row;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

bool execute(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE,
                                    nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QList<QStringList> cardRows(const QString& folder)
{
    return queryRows(QDir(folder).filePath(catalogueFileName),
                     QStringLiteral("SELECT %1 FROM %2 ORDER BY ID")
                         .arg(cardColumns.join(QStringLiteral(", ")), cardTableName));
}

// The row a CSV record (fields in cardColumns order) must become: an empty field is NULL,
// but Caught, which is 0 then; C_COUNT and Caught are integers, the rest text.
QStringList expectedRow(const QByteArrayList& fields)
{
    QStringList row;
    for (qsizetype c = 0; c < fields.size(); ++c) {
        const QByteArray& field = fields[c];
        if (cardColumns[c] == column::Caught)
            row << QStringLiteral("number:%1").arg(field.isEmpty() || field.toLongLong() == 0 ? 0 : 1);
        else if (field.isEmpty())
            row << QStringLiteral("NULL");
        else if (cardColumns[c] == column::C_COUNT)
            row << QStringLiteral("number:") + QString::fromUtf8(field);
        else
            row << QStringLiteral("text:") + QString::fromUtf8(field);
    }
    return row;
}

// Every file and folder under root, hidden ones included, with the files' bytes.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString relative = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir())
            entries.insert(relative, "<folder>");
        else if (file.open(QIODevice::ReadOnly))
            entries.insert(relative, file.readAll());
    }
    return entries;
}

// The names of every file and folder under root, hidden ones included.
QStringList listing(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

qsizetype indexOf(const QString& column) { return cardColumns.indexOf(column); }

} // namespace

class MakeCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsEqualTheCsv();
    void schemaHasStageAndSetIndexes();
    void everyPictureIsACardPng();
    void pictureColourFollowsElement();
    void secondRunGivesSameRowsAndPictures();
    void existingCatalogueIsLeftAlone();
    void replaceRewritesTheFolder();
    void largeCatalogueNumbersTheCopies_data();
    void largeCatalogueNumbersTheCopies();
    void rowsFileValuesAreKeptExactly();
    void wrongArgumentsChangeNothing_data();
    void wrongArgumentsChangeNothing();

private:
    QString makeFolder(const QString& name) const { return m_temporary.filePath(name); }
    // Runs the tool on a new folder and checks that it succeeded.
    bool makeCatalogue(const QString& folder, const QStringList& options = {});
    QString writeRowsFile(const QString& name, const QList<QByteArrayList>& records) const;

    QTemporaryDir m_temporary;
    QByteArrayList m_header;
    QList<QByteArrayList> m_cards;
    QString m_first;
    QString m_second;
};

bool MakeCatalogueTest::makeCatalogue(const QString& folder, const QStringList& options)
{
    const Run run = runTool(options + QStringList{folder});
    if (run.exitCode != 0)
        qWarning() << "tool failed:" << run.exitCode << run.err;
    return run.exitCode == 0;
}

QString MakeCatalogueTest::writeRowsFile(const QString& name, const QList<QByteArrayList>& records) const
{
    QByteArray csv;
    for (const QByteArrayList& record : records)
        csv += csv::record(record);
    const QString path = m_temporary.filePath(name);
    return writeFile(path, csv) ? path : QString();
}

void MakeCatalogueTest::initTestCase()
{
    QVERIFY(m_temporary.isValid());
    QVERIFY2(QFile::exists(toolPath), qPrintable(toolPath));

    const csv::ReadResult records = csv::readRecords(readFile(sampleRowsPath));
    QVERIFY2(records.ok, qPrintable(records.error));
    QCOMPARE(records.records.size(), sampleCardCount + 1);
    m_header = records.records.front().fields;
    for (qsizetype i = 1; i < records.records.size(); ++i)
        m_cards << records.records[i].fields;
    QStringList header;
    for (const QByteArray& name : m_header)
        header << QString::fromUtf8(name);
    QCOMPARE(header, cardColumns);

    // A folder two levels below an existing one, which the tool creates.
    m_first = makeFolder(QStringLiteral("first/catalogue"));
    const Run first = runTool({m_first});
    QCOMPARE(first.exitCode, 0);
    const QByteArrayList said = messageLines(first.out);
    QCOMPARE(said.size(), 1);
    QVERIFY(said.front().contains("Zelviro2.mdb"));
    QVERIFY(said.front().contains("228 cards"));

    // The second run without any display settings: the pictures must not depend on them.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        bare.remove(QString::fromLatin1(name));
    m_second = makeFolder(QStringLiteral("second"));
    QCOMPARE(runTool({m_second}, bare).exitCode, 0);
}

void MakeCatalogueTest::rowsEqualTheCsv()
{
    const QList<QStringList> rows = cardRows(m_first);
    QCOMPARE(rows.size(), sampleCardCount);
    for (int r = 0; r < sampleCardCount; ++r) {
        const QStringList expected = expectedRow(m_cards[r]);
        for (qsizetype c = 0; c < cardColumns.size(); ++c) {
            if (rows[r][c] != expected[c])
                QFAIL(qPrintable(QStringLiteral("card %1, %2: %3 instead of %4")
                                     .arg(r + 1)
                                     .arg(cardColumns[c], rows[r][c], expected[c])));
        }
    }
    // The rows keep the file's order as their keys.
    const QList<QStringList> keys = queryRows(QDir(m_first).filePath(catalogueFileName),
                                              QStringLiteral("SELECT ID FROM tblPokemon_Info ORDER BY ID"));
    QCOMPARE(keys.size(), sampleCardCount);
    QCOMPARE(keys.front(), QStringList{QStringLiteral("number:1")});
    QCOMPARE(keys.back(), QStringList{QStringLiteral("number:228")});
}

void MakeCatalogueTest::schemaHasStageAndSetIndexes()
{
    const QString file = QDir(m_first).filePath(catalogueFileName);
    QSet<QString> stored;
    for (const QStringList& row :
         queryRows(file, QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL")))
        stored.insert(row.front().mid(int(qstrlen("text:"))));
    const QStringList statements = cardTableSchema().split(QStringLiteral(";\n"));
    QCOMPARE(stored, QSet<QString>(statements.begin(), statements.end()));

    for (const QString& column : {column::C_STAGE, column::C_SET}) {
        const QList<QStringList> plan = queryRows(
            file,
            QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM tblPokemon_Info WHERE %1 = 'x' COLLATE NOCASE")
                .arg(column));
        QVERIFY(!plan.isEmpty());
        QVERIFY2(plan.front().last().contains(QStringLiteral("USING INDEX")),
                 qPrintable(plan.front().last()));
    }
}

void MakeCatalogueTest::everyPictureIsACardPng()
{
    QSet<QString> named;
    for (const QByteArrayList& card : m_cards) {
        const QString relative = QString::fromUtf8(card[indexOf(column::Z_PICTURE)]);
        named.insert(relative);
        QImageReader reader(QDir(m_first).filePath(relative));
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(246, 342));
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(relative + QLatin1Char(' ') + reader.errorString()));
    }
    QCOMPARE(named.size(), sampleCardCount);
    QCOMPARE(QDir(QDir(m_first).filePath(QStringLiteral("pictures"))).entryList(QDir::Files).size(),
             sampleCardCount);
    QCOMPARE(readFile(QDir(m_first).filePath(QStringLiteral("zelvirotcg.txt"))), readFile(helpSourcePath));
}

void MakeCatalogueTest::pictureColourFollowsElement()
{
    // The card face's left margin at mid-height carries nothing but the face colour.
    const QPoint margin(14, 171);
    QMap<QString, QSet<QRgb>> coloursOfElement;
    for (const QByteArrayList& card : m_cards) {
        const QImage picture(QDir(m_first).filePath(QString::fromUtf8(card[indexOf(column::Z_PICTURE)])));
        QVERIFY(!picture.isNull());
        coloursOfElement[QString::fromUtf8(card[indexOf(column::P_ELEMENT)])].insert(picture.pixel(margin));
    }
    QCOMPARE(coloursOfElement.size(), 8); // seven elements and the trainers without one
    QSet<QRgb> seen;
    for (auto it = coloursOfElement.cbegin(); it != coloursOfElement.cend(); ++it) {
        QVERIFY2(it.value().size() == 1,
                 qPrintable(QStringLiteral("element \"%1\" has several colours").arg(it.key())));
        QVERIFY2(!seen.contains(*it.value().begin()),
                 qPrintable(QStringLiteral("element \"%1\" shares its colour").arg(it.key())));
        seen.insert(*it.value().begin());
    }
}

void MakeCatalogueTest::secondRunGivesSameRowsAndPictures()
{
    QCOMPARE(cardRows(m_second), cardRows(m_first));
    const QString pictures = QStringLiteral("pictures");
    const QMap<QString, QByteArray> first = snapshot(QDir(m_first).filePath(pictures));
    QCOMPARE(first.size(), sampleCardCount);
    const QMap<QString, QByteArray> second = snapshot(QDir(m_second).filePath(pictures));
    QCOMPARE(second.keys(), first.keys());
    for (const QString& name : first.keys())
        QVERIFY2(second.value(name) == first.value(name), qPrintable(name));
}

void MakeCatalogueTest::existingCatalogueIsLeftAlone()
{
    const QString folder = makeFolder(QStringLiteral("kept"));
    QVERIFY(makeCatalogue(folder));
    // The collector's own state: a changed catalogue, a changed and a missing picture, no
    // help file. None of it may be touched.
    QVERIFY(execute(QDir(folder).filePath(catalogueFileName),
                    QStringLiteral("UPDATE tblPokemon_Info SET Caught = 1, C_COUNT = 3 WHERE ID = 1")));
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("pictures/base1-1.png")), "my own scan"));
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("pictures/base1-2.png"))));
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("zelvirotcg.txt"))));
    const QMap<QString, QByteArray> before = snapshot(folder);

    for (const QStringList& options :
         {QStringList{}, QStringList{QStringLiteral("--large"), QStringLiteral("300")}}) {
        const Run run = runTool(options + QStringList{folder});
        QCOMPARE(run.exitCode, 1);
        const QByteArrayList said = messageLines(run.err);
        QCOMPARE(said.size(), 1);
        QVERIFY(said.front().contains("already exists"));
        QVERIFY(said.front().contains("--replace"));
        QVERIFY(messageLines(run.out).isEmpty());
        QCOMPARE(snapshot(folder), before);
    }
}

void MakeCatalogueTest::replaceRewritesTheFolder()
{
    const QString folder = makeFolder(QStringLiteral("replaced"));
    QVERIFY(makeCatalogue(folder));
    QVERIFY(execute(QDir(folder).filePath(catalogueFileName),
                    QStringLiteral("UPDATE tblPokemon_Info SET Caught = 1, C_COUNT = 3")));
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("pictures/base1-1.png")), "stale"));
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("zelvirotcg.txt"))));
    // A journal left behind by a crash would be played back into the new file.
    QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("Zelviro2.mdb-journal")), QByteArray(4096, 'j')));

    QVERIFY(makeCatalogue(folder, {QStringLiteral("--replace")}));
    QCOMPARE(cardRows(folder), cardRows(m_first));
    // Every file as a fresh run makes it; the catalogue's own bytes are SQLite's affair.
    QMap<QString, QByteArray> replaced = snapshot(folder);
    QMap<QString, QByteArray> fresh = snapshot(m_first);
    QVERIFY(replaced.remove(catalogueFileName) == 1 && fresh.remove(catalogueFileName) == 1);
    QCOMPARE(replaced.keys(), fresh.keys());
    QVERIFY(replaced == fresh);
}

void MakeCatalogueTest::largeCatalogueNumbersTheCopies_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::newRow("--large 1000") << QStringList{QStringLiteral("--large"), QStringLiteral("1000")} << 1000;
    QTest::newRow("--large=229, one card into the second copy")
        << QStringList{QStringLiteral("--large=229")} << 229;
    QTest::newRow("--large 100, fewer than the rows")
        << QStringList{QStringLiteral("--large"), QStringLiteral("100")} << 100;
}

void MakeCatalogueTest::largeCatalogueNumbersTheCopies()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    const QString folder = makeFolder(QStringLiteral("large-%1").arg(count));
    QVERIFY(makeCatalogue(folder, options));

    const QList<QStringList> rows = cardRows(folder);
    QCOMPARE(rows.size(), count);
    for (int i = 0; i < count; ++i) {
        QByteArrayList card = m_cards[i % sampleCardCount];
        const int copy = i / sampleCardCount + 1;
        if (copy > 1)
            card[indexOf(column::P_NAME)] += ' ' + QByteArray::number(copy);
        if (rows[i] != expectedRow(card))
            QFAIL(qPrintable(QStringLiteral("card %1: %2").arg(i + 1).arg(rows[i].join(QLatin1Char('|')))));
    }
    const int pictures = qMin(count, sampleCardCount);
    QCOMPARE(QDir(QDir(folder).filePath(QStringLiteral("pictures"))).entryList(QDir::Files).size(), pictures);
}

void MakeCatalogueTest::rowsFileValuesAreKeptExactly()
{
    // The columns in another order and letter case; values with blanks at both ends, a
    // quoted line break, quotes and commas; a count and a tick; a card without a picture.
    QByteArrayList header;
    for (qsizetype c = cardColumns.size() - 1; c >= 0; --c)
        header << cardColumns[c].toLower().toUtf8();
    QByteArrayList first = m_cards[0];
    first[indexOf(column::P_NAME)] = "  Mr. Mime "; // written without quotes
    first[indexOf(column::P_TYPE)] = "\tBarrier";
    first[indexOf(column::P_TECHNIQUE)] = "Meditate [PC] 10+\nSecond line, with a comma";
    first[indexOf(column::C_HEIGHT)] = "4' 3\"";
    first[indexOf(column::C_COUNT)] = "5";
    first[indexOf(column::Caught)] = "1";
    first[indexOf(column::Z_PICTURE)] = "art/./mime.png";
    QByteArrayList second = m_cards[1];
    second[indexOf(column::P_NAME)] = "Zelvi \"the Quoted\", \xc3\xa9";
    second[indexOf(column::Caught)] = "";
    second[indexOf(column::Z_PICTURE)] = "";
    auto reversed = [](const QByteArrayList& fields) {
        QByteArrayList result;
        for (qsizetype c = fields.size() - 1; c >= 0; --c)
            result << fields[c];
        return result;
    };
    const QString rowsFile =
        writeRowsFile(QStringLiteral("exact.csv"), {header, reversed(first), reversed(second)});
    QVERIFY(!rowsFile.isEmpty());

    const QString folder = makeFolder(QStringLiteral("from-rows"));
    const Run run = runTool({QStringLiteral("--rows"), rowsFile, folder});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("2 cards"));
    QCOMPARE(cardRows(folder), (QList<QStringList>{expectedRow(first), expectedRow(second)}));
    QCOMPARE(QImageReader(QDir(folder).filePath(QStringLiteral("art/mime.png"))).size(), QSize(246, 342));
    QVERIFY(!QDir(folder).exists(QStringLiteral("pictures")));
}

void MakeCatalogueTest::wrongArgumentsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments"); // @DIR is the target folder
    QTest::addColumn<int>("exitCode");

    const QByteArrayList card = m_cards[0];
    auto withField = [&](const QString& column, const QByteArray& value) {
        QByteArrayList changed = card;
        changed[indexOf(column)] = value;
        return changed;
    };
    QByteArrayList shortHeader = m_header.mid(0, m_header.size() - 1);
    QByteArrayList shortCard = card.mid(0, card.size() - 1);
    const QString outside = m_temporary.filePath(QStringLiteral("outside.png"));

    const QString lacking = writeRowsFile(QStringLiteral("lacking.csv"), {shortHeader, shortCard});
    const QString unknown = writeRowsFile(
        QStringLiteral("unknown.csv"), {m_header + QByteArrayList{"P_COLOUR"}, card + QByteArrayList{"red"}});
    const QString ragged = writeRowsFile(QStringLiteral("ragged.csv"), {m_header, card, shortCard});
    const QString headerOnly = writeRowsFile(QStringLiteral("header-only.csv"), {m_header});
    const QString badCount =
        writeRowsFile(QStringLiteral("count.csv"), {m_header, withField(column::C_COUNT, "many")});
    const QString escaping = writeRowsFile(QStringLiteral("escaping.csv"),
                                           {m_header, withField(column::Z_PICTURE, "../outside.png")});
    const QString absolute = writeRowsFile(QStringLiteral("absolute.csv"),
                                           {m_header, withField(column::Z_PICTURE, outside.toUtf8())});
    const QString overwriting = writeRowsFile(QStringLiteral("overwriting.csv"),
                                              {m_header, withField(column::Z_PICTURE, "Zelviro2.mdb")});
    const QString unterminated = m_temporary.filePath(QStringLiteral("unterminated.csv"));
    writeFile(unterminated, csv::record(m_header) + "\"Alakazam,65\n");
    const QString notText = m_temporary.filePath(QStringLiteral("not-text.csv"));
    writeFile(notText, csv::record(m_header) + csv::record(withField(column::P_NAME, "\xff\xfe")));
    const QString aFile = m_temporary.filePath(QStringLiteral("a-file"));
    writeFile(aFile, "not a folder");

    const QString dir = QStringLiteral("@DIR");
    QTest::newRow("no folder") << QStringList{} << 2;
    QTest::newRow("only options") << QStringList{QStringLiteral("--replace")} << 2;
    QTest::newRow("two folders") << QStringList{dir, dir + QStringLiteral("-2")} << 2;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--big"), dir} << 2;
    QTest::newRow("--large 0") << QStringList{QStringLiteral("--large"), QStringLiteral("0"), dir} << 2;
    QTest::newRow("--large=abc") << QStringList{QStringLiteral("--large=abc"), dir} << 2;
    QTest::newRow("--large too many")
        << QStringList{QStringLiteral("--large"), QStringLiteral("99999999999"), dir} << 2;
    QTest::newRow("--large twice") << QStringList{QStringLiteral("--large"), QStringLiteral("--large"), dir}
                                   << 2;
    QTest::newRow("--rows without a file") << QStringList{dir, QStringLiteral("--rows")} << 2;
    QTest::newRow("--rows missing file")
        << QStringList{QStringLiteral("--rows"), m_temporary.filePath(QStringLiteral("none.csv")), dir} << 1;
    QTest::newRow("folder is a file") << QStringList{aFile} << 1;
    QTest::newRow("header lacks a column") << QStringList{QStringLiteral("--rows"), lacking, dir} << 1;
    QTest::newRow("header has an unknown column") << QStringList{QStringLiteral("--rows"), unknown, dir} << 1;
    QTest::newRow("record with too few fields") << QStringList{QStringLiteral("--rows"), ragged, dir} << 1;
    QTest::newRow("no cards") << QStringList{QStringLiteral("--rows"), headerOnly, dir} << 1;
    QTest::newRow("count not a number") << QStringList{QStringLiteral("--rows"), badCount, dir} << 1;
    QTest::newRow("picture outside the folder") << QStringList{QStringLiteral("--rows"), escaping, dir} << 1;
    QTest::newRow("absolute picture path") << QStringList{QStringLiteral("--rows"), absolute, dir} << 1;
    QTest::newRow("picture over the catalogue")
        << QStringList{QStringLiteral("--rows"), overwriting, dir} << 1;
    QTest::newRow("unterminated quote") << QStringList{QStringLiteral("--rows"), unterminated, dir} << 1;
    QTest::newRow("not UTF-8") << QStringList{QStringLiteral("--rows"), notText, dir} << 1;
}

void MakeCatalogueTest::wrongArgumentsChangeNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString folder =
        makeFolder(QStringLiteral("wrong-") +
                   QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    arguments.replaceInStrings(QStringLiteral("@DIR"), folder);
    const QStringList before = listing(m_temporary.path());

    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // One line that says what is wrong; a usage error (2) adds the hint to --help.
    const QByteArrayList said = messageLines(run.err);
    QCOMPARE(said.size(), exitCode == 2 ? 2 : 1);
    QVERIFY(said.front().startsWith("zelviro-make-catalogue: "));
    if (exitCode == 2)
        QCOMPARE(said.back(), QByteArray("Try 'zelviro-make-catalogue --help' for more information."));
    QVERIFY(messageLines(run.out).isEmpty());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(m_temporary.filePath(QStringLiteral("outside.png"))));
    QCOMPARE(listing(m_temporary.path()), before);
}

QTEST_GUILESS_MAIN(MakeCatalogueTest)
#include "tst_makecatalogue.moc"
