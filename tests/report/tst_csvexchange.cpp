// SPDX-License-Identifier: MIT
// The CSV exchange: the export in the sample rows' format, and the import of ticks and
// counts back from such a file, with the rows it leaves out and the rows it changes.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "CatalogueFixture.h"
#include "catalogue/CatalogueSchema.h"
#include "report/CsvExport.h"
#include "report/CsvImport.h"
#include "csv/CsvReader.h"
#include "csv/SpreadsheetText.h"
#include "catalogue/SqliteStatement.h"
#include "csv/CsvWriter.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace catalogue;

namespace {

// Rowids 1 to 6. JUNGLE 1/2 is there twice, so a row naming it matches two cards.
QList<QVariantMap> importCatalogue()
{
    const QVariant none;
    return {
        CatalogueFixture::cardInSet("BASE", "1/3", "Alpha", 0, none),
        CatalogueFixture::cardInSet("BASE", "2/3", "Beta", 1, 2),
        CatalogueFixture::cardInSet("BASE", "3/3", "Gamma", 0, none),
        CatalogueFixture::cardInSet("JUNGLE", "1/2", "Delta", 0, none),
        CatalogueFixture::cardInSet("JUNGLE", "1/2", "Delta again", 0, none),
        CatalogueFixture::cardInSet("JUNGLE", "2/2", "Epsilon", 1, 5),
    };
}

// The same without the second JUNGLE 1/2: every card has a key of its own.
QList<QVariantMap> uniqueCatalogue()
{
    QList<QVariantMap> rows = importCatalogue();
    rows.removeAt(4);
    return rows;
}

const QByteArray shortHeader = "C_SET,C_CARD_INDEX,Caught,C_COUNT\n";

std::shared_ptr<CatalogueDatabase> openFixture(const CatalogueFixture& fixture)
{
    OpenError error;
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), &error);
    if (!db)
        qWarning("cannot open the fixture: %s", qPrintable(openErrorMessage(fixture.cataloguePath(), error)));
    return db;
}

QByteArray exportOf(CatalogueDatabase& db, qint64* rows = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    qint64 written = 0;
    QString error;
    if (!report::exportCatalogue(db, &buffer, &written, &error))
        qWarning("export failed: %s", qPrintable(error));
    if (rows)
        *rows = written;
    return buffer.data();
}

// Caught and count of every card, to see what an import touched.
QList<QPair<QVariant, QVariant>> collectorColumns(const CatalogueFixture& fixture)
{
    QList<QPair<QVariant, QVariant>> values;
    const int rows = fixture.rowCount();
    for (int rowid = 1; rowid <= rows; ++rowid)
        values.append({fixture.value(rowid, column::Caught), fixture.value(rowid, column::C_COUNT)});
    return values;
}

} // namespace

class CsvExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void exportOfTheSampleIsTheSampleRows();
    void exportQuotesOnlyWhatMust_data();
    void exportQuotesOnlyWhatMust();
    void exportThenImportChangesNothing();
    void importWritesWhatDiffers();
    void badRowsAreLeftOut_data();
    void badRowsAreLeftOut();
    void badFilesWriteNothing_data();
    void badFilesWriteNothing();
    void headerAloneChangesNothing();
    void emptyCountOnCaughtCardIsValid();
    void dryRunWritesNothing();
    void linesOfRecordsWithLineBreaks_data();
    void linesOfRecordsWithLineBreaks();
    void failedWriteRollsBackEverything();
    void describesChangesAndLeftOutRows();
    void formulasRoundTrip();
    void badBytesRoundTrip_data();
    void badBytesRoundTrip();
    void badBytesInIgnoredColumnsAreNoReason();
    void manyRowsWithScatteredBadRows();
    void cardsAreFoundInAnyOrder_data();
    void cardsAreFoundInAnyOrder();
};

void CsvExchangeTest::exportOfTheSampleIsTheSampleRows()
{
    CatalogueFixture fixture;
    fixture.createSample();
    auto db = openFixture(fixture);
    QVERIFY(db);
    QFile sample(QStringLiteral(ZELVIRO_SOURCE_DIR "/data/tblPokemon_Info.csv"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    qint64 rows = 0;
    const QByteArray exported = exportOf(*db, &rows);
    QCOMPARE(rows, 228);
    // Byte for byte: quoting, doubled quotes, LF inside and between records, no BOM.
    QCOMPARE(exported, sample.readAll());
}

void CsvExchangeTest::exportQuotesOnlyWhatMust_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("Pikachu") << QByteArray("Pikachu");
    QTest::newRow("comma") << QStringLiteral("Mr. Mime, the mime") << QByteArray("\"Mr. Mime, the mime\"");
    QTest::newRow("quote") << QStringLiteral("4' 11\"") << QByteArray("\"4' 11\"\"\"");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\r\nb") << QByteArray("\"a\r\nb\"");
    QTest::newRow("blanks kept") << QStringLiteral("  spaced  ") << QByteArray("  spaced  ");
    // Text a spreadsheet would run as a formula goes behind an apostrophe.
    QTest::newRow("formula =") << QStringLiteral("=1+2") << QByteArray("'=1+2");
    QTest::newRow("formula +") << QStringLiteral("+3") << QByteArray("'+3");
    QTest::newRow("formula -") << QStringLiteral("-2+3") << QByteArray("'-2+3");
    QTest::newRow("formula @") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
    QTest::newRow("formula tab") << QStringLiteral("\t=1") << QByteArray("'\t=1");
    QTest::newRow("formula carriage return") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
    QTest::newRow("apostrophes before a formula") << QStringLiteral("''=1") << QByteArray("'''=1");
    QTest::newRow("apostrophe before text") << QStringLiteral("'tis") << QByteArray("'tis");
    QTest::newRow("signs inside") << QStringLiteral("a=b-c") << QByteArray("a=b-c");
    QTest::newRow("utf-8") << QStringLiteral("Pok\u00e9mon \u2605")
                           << QByteArray("Pok\xc3\xa9mon \xe2\x98\x85");
}

void CsvExchangeTest::exportQuotesOnlyWhatMust()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    CatalogueFixture fixture;
    QVariantMap row = CatalogueFixture::cardInSet("BASE", "1/1", name, 1, 2.5);
    fixture.create({row});
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray exported = exportOf(*db);
    const QByteArray firstRecord = exported.mid(exported.indexOf('\n') + 1);
    QVERIFY2(firstRecord.startsWith(field + ','), firstRecord.constData());
    // And it reads back to the same value.
    const csv::ReadResult read = csv::readRecords(exported);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(read.records[1].fields.size(), cardColumns.size());
    QCOMPARE(
        QString::fromUtf8(csv::unguardFormula(read.records[1].fields[cardColumns.indexOf(column::P_NAME)])),
        name);
    QCOMPARE(read.records[1].fields[cardColumns.indexOf(column::C_COUNT)], QByteArray("2.5"));
    QCOMPARE(read.records[1].fields[cardColumns.indexOf(column::Caught)], QByteArray("1"));
}

void CsvExchangeTest::exportThenImportChangesNothing()
{
    CatalogueFixture fixture;
    QList<QVariantMap> rows = CatalogueFixture::sampleRows();
    // What collectors' files hold: ticks and counts, a tick stored as -1, a count stored
    // as text or with a fraction, a count kept on a card no longer caught, a caught card
    // without a count, a set name in other letters.
    rows[0].insert(column::Caught, 1);
    rows[0].insert(column::C_COUNT, 3);
    rows[1].insert(column::Caught, -1);
    rows[1].insert(column::C_COUNT, QStringLiteral("4"));
    rows[2].insert(column::Caught, 1);
    rows[2].insert(column::C_COUNT, 2.5);
    rows[3].insert(column::C_COUNT, 7);
    rows[4].insert(column::Caught, 1);
    rows[5].insert(column::C_SET, QStringLiteral("base"));
    rows[6].insert(column::Caught, 1);
    rows[6].insert(column::C_COUNT, 0);
    fixture.create(rows);
    const auto before = fixture.snapshot();

    QByteArray exported;
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        exported = exportOf(*db);
        const report::ImportResult result =
            report::importCollection(*db, exported, report::ImportMode::Apply);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY2(result.plan.changes.isEmpty(),
                 qPrintable(report::describeImport(result, report::ImportMode::Apply)));
        QVERIFY(result.plan.rejected.isEmpty());
        QCOMPARE(result.plan.rows, 228);
        QCOMPARE(result.plan.unchanged, 228);
    }
    QCOMPARE(fixture.snapshot(), before);
    // The export reads the same again.
    auto db = openFixture(fixture);
    QVERIFY(db);
    QCOMPARE(exportOf(*db), exported);
}

void CsvExchangeTest::importWritesWhatDiffers()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray csv = shortHeader + "BASE,1/3,1,3\n" // tick and count
        + "base,2/3,1,2\n" // as it is already
        + "BASE,3/3,1,2.5\n" // a count with a fraction, as the count box takes it
        + "jungle,2/2,0,5\n"; // untick, count as it is
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.applied);
    QCOMPARE(result.plan.changes.size(), 3);
    QCOMPARE(result.plan.unchanged, 1);
    QVERIFY(result.plan.rejected.isEmpty());

    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(1)));
    QCOMPARE(fixture.value(1, column::C_COUNT), QVariant(qlonglong(3)));
    QCOMPARE(fixture.value(3, column::C_COUNT), QVariant(2.5));
    QCOMPARE(fixture.value(6, column::Caught), QVariant(qlonglong(0)));
    QCOMPARE(fixture.value(6, column::C_COUNT), QVariant(qlonglong(5)));
    // Only what differs is written: the untick writes Caught only.
    const report::CardChange& untick = result.plan.changes[2];
    QCOMPARE(untick.line, 5);
    QVERIFY(untick.writesCaught);
    QVERIFY(!untick.writesCount);
    QCOMPARE(untick.name, QStringLiteral("Epsilon"));
}

void CsvExchangeTest::badRowsAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QList<int>>("untouched"); // rowids the bad row names
    QTest::newRow("unknown card") << QByteArray("BASE,9/3,1,1")
                                  << "no card of set \"BASE\" has card index \"9/3\"" << QList<int>{};
    QTest::newRow("unknown set") << QByteArray("FOSSIL,2/3,1,1") << "no card of set \"FOSSIL\""
                                 << QList<int>{};
    QTest::newRow("two matches") << QByteArray("JUNGLE,1/2,1,1")
                                 << "2 cards of set \"JUNGLE\" have card index \"1/2\"" << QList<int>{4, 5};
    QTest::newRow("12a") << QByteArray("BASE,2/3,1,12a") << "count \"12a\" is not a number" << QList<int>{2};
    QTest::newRow("1000") << QByteArray("BASE,2/3,1,1000") << "count \"1000\" is not between 0 and 999"
                          << QList<int>{2};
    QTest::newRow("-1") << QByteArray("BASE,2/3,1,-1") << "count \"-1\" is not between 0 and 999"
                        << QList<int>{2};
    QTest::newRow("grouped 1,000") << QByteArray("BASE,2/3,1,\"1,000\"") << "count \"1,000\" is not between"
                                   << QList<int>{2};
    QTest::newRow("missing column") << QByteArray("BASE,2/3,1") << "the row has 3 fields, the header 4"
                                    << QList<int>{2};
    QTest::newRow("extra column") << QByteArray("BASE,2/3,1,1,x") << "the row has 5 fields, the header 4"
                                  << QList<int>{2};
    QTest::newRow("caught is a word")
        << QByteArray("BASE,2/3,yes,1") << "Caught \"yes\" is neither" << QList<int>{2};
    QTest::newRow("same card again") << QByteArray("base,1/3,0,") << "the same card as line 2"
                                     << QList<int>{};
    // Only the four columns the import reads are judged, each on its own row.
    QTest::newRow("count not utf-8") << QByteArray("BASE,2/3,1,\xff") << "C_COUNT is not UTF-8 text"
                                     << QList<int>{2};
    QTest::newRow("caught cut utf-8")
        << QByteArray("BASE,2/3,\xc3,1") << "Caught is not UTF-8 text" << QList<int>{2};
    QTest::newRow("set not utf-8") << QByteArray("BA\xe2\x98SE,2/3,1,1") << "C_SET is not UTF-8 text"
                                   << QList<int>{2};
    QTest::newRow("NUL in the set") << QByteArray("BA\0SE,2/3,1,1", 13) << "C_SET holds a NUL byte"
                                    << QList<int>{2};
    QTest::newRow("NUL in the card index")
        << QByteArray("BASE,2/3\0,1,1", 13) << "C_CARD_INDEX holds a NUL byte" << QList<int>{2};
    // Not finite: no answer for a tick, and no count.
    QTest::newRow("caught nan") << QByteArray("BASE,2/3,nan,1") << "Caught \"nan\" is neither"
                                << QList<int>{2};
    QTest::newRow("caught inf") << QByteArray("BASE,2/3,inf,1") << "Caught \"inf\" is neither"
                                << QList<int>{2};
    QTest::newRow("caught -Infinity")
        << QByteArray("BASE,2/3,-Infinity,1") << "Caught \"-Infinity\" is neither" << QList<int>{2};
    QTest::newRow("count nan") << QByteArray("BASE,2/3,1,nan") << "count \"nan\" is not a number"
                               << QList<int>{2};
    QTest::newRow("count inf") << QByteArray("BASE,2/3,1,inf") << "count \"inf\" is not" << QList<int>{2};
}

void CsvExchangeTest::badRowsAreLeftOut()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, reason);
    QFETCH(QList<int>, untouched);
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    const auto before = collectorColumns(fixture);
    // A good row before and after the bad one, on lines 2 and 4.
    const QByteArray csv = shortHeader + "BASE,1/3,1,3\n" + row + "\nBASE,3/3,1,1\n";
    report::ImportResult result;
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        result = report::importCollection(*db, csv, report::ImportMode::Apply);
    }
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.plan.rows, 3);
    QCOMPARE(result.plan.rejected.size(), 1);
    QCOMPARE(result.plan.rejected[0].line, 3);
    QVERIFY2(result.plan.rejected[0].reason.startsWith(reason), qPrintable(result.plan.rejected[0].reason));
    QCOMPARE(result.plan.changes.size(), 2);

    // The good rows are written; the cards of the bad row and every other card are not.
    auto after = collectorColumns(fixture);
    QCOMPARE(after[0], (QPair<QVariant, QVariant>(qlonglong(1), qlonglong(3))));
    QCOMPARE(after[2], (QPair<QVariant, QVariant>(qlonglong(1), qlonglong(1))));
    for (int rowid : {2, 4, 5, 6})
        QCOMPARE(after[rowid - 1], before[rowid - 1]);
    for (int rowid : untouched)
        QCOMPARE(after[rowid - 1], before[rowid - 1]);
}

void CsvExchangeTest::badFilesWriteNothing_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing column") << QByteArray("C_SET,C_CARD_INDEX,Caught\nBASE,1/3,1\n")
                                    << "the header on line 1 lacks column C_COUNT";
    QTest::newRow("two missing") << QByteArray("P_NAME,Caught\nAlpha,1\n")
                                 << "lacks column C_SET, C_CARD_INDEX, C_COUNT";
    QTest::newRow("column twice") << QByteArray("C_SET,C_CARD_INDEX,Caught,C_COUNT,caught\nBASE,1/3,1,2,1\n")
                                  << "names column Caught twice";
    QTest::newRow("unclosed quote") << shortHeader + "BASE,1/3,1,2\nBASE,\"2/3,1,2\n"
                                    << "not valid CSV";
    QTest::newRow("stray quote") << shortHeader + "BASE,1/3,1,2\nBASE,2\"/3,1,2\n"
                                 << "not valid CSV";
    // No header of this program's columns: not its bytes, its header is the reason.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "the header on line 1 lacks column C_SET, C_CARD_INDEX, Caught, C_COUNT";
    QTest::newRow("field over 64 KiB")
        << shortHeader + "BASE,1/3,1,2\nBASE,\"" + QByteArray(70000, 'x') + "\",1,2\n"
        << "a field is longer than 64 KiB, in the record that starts on line 3";
    QTest::newRow("record over 1 MiB") << shortHeader + "BASE,1/3,1,2\n\n" + QByteArray(1100000, ',') + "\n"
                                       << "the record that starts on line 4 is longer than 1024 KiB";
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("blank lines") << QByteArray("\n\n  \n") << "empty";
}

void CsvExchangeTest::badFilesWriteNothing()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
        QVERIFY(!result.ok);
        QVERIFY(!result.applied);
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        QVERIFY(result.plan.changes.isEmpty());
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CsvExchangeTest::headerAloneChangesNothing()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const report::ImportResult result =
            report::importCollection(*db, shortHeader, report::ImportMode::Apply);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.plan.rows, 0);
        QVERIFY(result.plan.changes.isEmpty());
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CsvExchangeTest::emptyCountOnCaughtCardIsValid()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    // Alpha: a tick without a count; Beta: caught with 2, its count emptied.
    const QByteArray csv = shortHeader + "BASE,1/3,1,\nBASE,2/3,1,\n";
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.plan.rejected.isEmpty());
    QCOMPARE(result.plan.changes.size(), 2);
    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(1)));
    QVERIFY(!fixture.value(1, column::C_COUNT).isValid());
    QVERIFY(!result.plan.changes[0].writesCount);
    QCOMPARE(fixture.value(2, column::Caught), QVariant(qlonglong(1)));
    QVERIFY(!fixture.value(2, column::C_COUNT).isValid());
    QVERIFY(result.plan.changes[1].writesCount);
    QVERIFY(!result.plan.changes[1].writesCaught);
}

void CsvExchangeTest::dryRunWritesNothing()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const QByteArray csv = shortHeader + "BASE,1/3,1,3\nBASE,2/3,0,\nBASE,9/9,1,1\n";
        const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::DryRun);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(!result.applied);
        QCOMPARE(result.plan.changes.size(), 2);
        QCOMPARE(result.plan.rejected.size(), 1);
        // The same file applied afterwards on the same connection: nothing was held open.
        QString error;
        QVERIFY2(db->updateRow(3, {{column::Caught, 0}}, &error), qPrintable(error));
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CsvExchangeTest::linesOfRecordsWithLineBreaks_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QList<int>>("lines");
    // Bad rows (no card 9/9) so that each record's line is reported.
    QTest::newRow("lf") << QByteArray("C_SET,P_NAME,C_CARD_INDEX,Caught,C_COUNT\n"
                                      "BASE,\"two\nlines\n\",9/9,1,1\n"
                                      "\n"
                                      "BASE,x,9/9,1,1\n"
                                      "BASE,x,9/8,1,1")
                        << QList<int>{2, 6, 7};
    QTest::newRow("crlf and bom") << QByteArray("\xEF\xBB\xBF"
                                                "C_SET,P_NAME,C_CARD_INDEX,Caught,C_COUNT\r\n"
                                                "BASE,x,9/9,1,1\r\n"
                                                "BASE,\"a\r\n\r\nb\",9/8,1,1\r\n"
                                                "BASE,x,9/7,1,1\r\n")
                                  << QList<int>{2, 3, 6};
    QTest::newRow("cr alone") << QByteArray("C_SET,P_NAME,C_CARD_INDEX,Caught,C_COUNT\r"
                                            "BASE,x,9/9,1,1\r"
                                            "BASE,\"a\r\rb\",9/8,1,1\r"
                                            "\r"
                                            "BASE,x,9/7,1,1\r")
                              << QList<int>{2, 3, 7};
    QTest::newRow("cr, lf and crlf mixed") << QByteArray("C_SET,P_NAME,C_CARD_INDEX,Caught,C_COUNT\r\n"
                                                         "BASE,x,9/9,1,1\r"
                                                         "BASE,\"a\n\r\r\nb\",9/8,1,1\n"
                                                         "BASE,x,9/7,1,1\r\n"
                                                         "BASE,x,9/6,1,1")
                                           << QList<int>{2, 3, 7, 8};
}

void CsvExchangeTest::linesOfRecordsWithLineBreaks()
{
    QFETCH(QByteArray, csv);
    QFETCH(QList<int>, lines);
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::DryRun);
    QVERIFY2(result.ok, qPrintable(result.error));
    QList<int> found;
    for (const report::RejectedRow& row : result.plan.rejected)
        found << int(row.line);
    QCOMPARE(found, lines);
}

void CsvExchangeTest::failedWriteRollsBackEverything()
{
    // A catalogue whose table turns one of the writes away: the writes before it in the
    // same import are undone with it.
    CatalogueFixture fixture;
    fixture.create({});
    fixture.exec(QStringLiteral("DROP TABLE tblPokemon_Info"));
    QString schema = cardTableSchema();
    schema.replace(QStringLiteral("C_COUNT INTEGER"),
                   QStringLiteral("C_COUNT INTEGER CHECK (C_COUNT IS NOT 7)"));
    fixture.exec(schema);
    fixture.exec(QStringLiteral("INSERT INTO tblPokemon_Info (C_SET, C_CARD_INDEX, P_NAME, Caught) VALUES "
                                "('BASE','1/2','Alpha',0), ('BASE','2/2','Beta',0)"));
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const QByteArray csv = shortHeader + "BASE,1/2,1,3\nBASE,2/2,1,7\n";
        const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
        QVERIFY(!result.ok);
        QVERIFY(!result.applied);
        QVERIFY2(result.error.contains(QLatin1String("CHECK")), qPrintable(result.error));
    }
    QCOMPARE(fixture.snapshot(), before);
    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(0)));
}

void CsvExchangeTest::describesChangesAndLeftOutRows()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray csv = shortHeader + "BASE,1/3,1,3\nBASE,2/3,1,12a\n";
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::DryRun);
    QVERIFY(result.ok);
    const QString text = report::describeImport(result, report::ImportMode::DryRun);
    QVERIFY2(text.contains(QLatin1String("line 2: BASE 1/3 Alpha: caught no -> yes, count (none) -> 3")),
             qPrintable(text));
    // A dry run leaves nothing out yet: it says what an import would.
    QVERIFY2(text.contains(QLatin1String("Would leave out:\n  line 3: count \"12a\" is not a number")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String(
                 "2 rows: 1 to change, 0 unchanged, 1 to leave out (dry run: nothing was written)\n")),
             qPrintable(text));
    const QString applied = report::describeImport(result, report::ImportMode::Apply);
    QVERIFY2(applied.contains(QLatin1String("Rows left out:\n  line 3: count \"12a\" is not a number")),
             qPrintable(applied));
    QVERIFY2(applied.endsWith(QLatin1String("2 rows: 1 changed, 0 unchanged, 1 left out\n")),
             qPrintable(applied));
}

// Sets, card indexes and names that a spreadsheet would run as formulas: the export guards
// them, the import takes the guard off the set and the card index, so the cards match.
void CsvExchangeTest::formulasRoundTrip()
{
    CatalogueFixture fixture;
    const QVariant none;
    fixture.create({
        CatalogueFixture::cardInSet("=SET", "-1", "@name", 0, none),
        CatalogueFixture::cardInSet("+S", "'=2", "\tTab", 1, 2),
        CatalogueFixture::cardInSet("'@", "\r3", "=HYPERLINK(\"x\")", 0, none),
        CatalogueFixture::cardInSet("plain", "'4", "'quoted", 0, none),
    });
    const auto before = fixture.snapshot();
    QByteArray exported;
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        exported = exportOf(*db);
        for (const QByteArray& field : {QByteArray("'=SET,"), QByteArray("'@name,"), QByteArray("''=2,"),
                                        QByteArray("''@,"), QByteArray("\"'\r3\""), QByteArray("'4,")})
            QVERIFY2(exported.contains(field), field.constData());
        // No field of the file begins as a formula.
        const csv::ReadResult read = csv::readRecords(exported);
        QVERIFY2(read.ok, qPrintable(read.error));
        for (const csv::Record& record : read.records) {
            for (const QByteArray& field : record.fields)
                QVERIFY2(field.isEmpty() || !QByteArray("=+-@\t\r").contains(field.front()),
                         field.constData());
        }
        const report::ImportResult result =
            report::importCollection(*db, exported, report::ImportMode::Apply);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY2(result.plan.rejected.isEmpty(),
                 qPrintable(report::describeImport(result, report::ImportMode::Apply)));
        QVERIFY(result.plan.changes.isEmpty());
        QCOMPARE(result.plan.unchanged, 4);
    }
    QCOMPARE(fixture.snapshot(), before);

    // A file as a spreadsheet gives it back, with ticks changed.
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray csv = shortHeader + "'=set,'-1,1,4\n'+S,''=2,0,2\n''@,\"'\r3\",1,\n";
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY2(result.plan.rejected.isEmpty(),
             qPrintable(report::describeImport(result, report::ImportMode::Apply)));
    QCOMPARE(result.plan.changes.size(), 3);
    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(1)));
    QCOMPARE(fixture.value(1, column::C_COUNT), QVariant(qlonglong(4)));
    QCOMPARE(fixture.value(2, column::Caught), QVariant(qlonglong(0)));
    QCOMPARE(fixture.value(3, column::Caught), QVariant(qlonglong(1)));
    QCOMPARE(fixture.value(4, column::Caught), QVariant(qlonglong(0)));
}

void CsvExchangeTest::badBytesRoundTrip_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value"); // SQL for the stored value
    QTest::newRow("name not UTF-8") << column::P_NAME << "CAST(X'416C7068FF61' AS TEXT)";
    QTest::newRow("name with NUL") << column::P_NAME << "CAST(X'416C00706861' AS TEXT)";
    QTest::newRow("name a blob") << column::P_NAME << "X'FF00FE'";
    QTest::newRow("attack cut UTF-8") << column::C_ATTACK << "CAST(X'E298' AS TEXT)";
    QTest::newRow("set not UTF-8") << column::C_SET << "CAST(X'4241FE5345' AS TEXT)";
    QTest::newRow("set a lone continuation byte") << column::C_SET << "CAST(X'80' AS TEXT)";
    QTest::newRow("card index with NUL") << column::C_CARD_INDEX << "CAST(X'312F0033' AS TEXT)";
    QTest::newRow("set NUL and bad byte") << column::C_SET << "CAST(X'00C0' AS TEXT)";
}

// The export of a catalogue with NUL bytes and bytes that are not UTF-8 in its text is
// clean UTF-8; importing it changes nothing and leaves nothing out, and the card with the
// bad bytes is still found by the set and card index as the export wrote them.
void CsvExchangeTest::badBytesRoundTrip()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    CatalogueFixture fixture;
    fixture.create(uniqueCatalogue());
    fixture.exec(QStringLiteral("UPDATE tblPokemon_Info SET \"%1\" = %2 WHERE rowid = 1").arg(column, value));
    const auto before = fixture.snapshot();
    QByteArray exported;
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        exported = exportOf(*db);
        QVERIFY(csv::isCleanText(exported));
        QVERIFY(exported.contains("\xEF\xBF\xBD")); // U+FFFD where the bad bytes were
        const report::ImportResult result =
            report::importCollection(*db, exported, report::ImportMode::Apply);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY2(result.plan.rejected.isEmpty(),
                 qPrintable(report::describeImport(result, report::ImportMode::Apply)));
        QVERIFY(result.plan.changes.isEmpty());
        QCOMPARE(result.plan.unchanged, 5);
    }
    QCOMPARE(fixture.snapshot(), before);

    // The export with the first card ticked comes back onto that card.
    const csv::ReadResult read = csv::readRecords(exported);
    QVERIFY2(read.ok, qPrintable(read.error));
    QByteArray edited;
    for (qsizetype r = 0; r < read.records.size(); ++r) {
        QByteArrayList fields = read.records[r].fields;
        if (r == 1)
            fields[cardColumns.indexOf(column::Caught)] = "1";
        edited += csv::record(fields);
    }
    auto db = openFixture(fixture);
    QVERIFY(db);
    const report::ImportResult result = report::importCollection(*db, edited, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.plan.changes.size(), 1);
    QCOMPARE(result.plan.changes[0].rowid, 1);
    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(1)));
    // The bad bytes themselves stay as stored: the import writes ticks and counts only.
    QCOMPARE(fixture.value(1, column), [&] {
        CatalogueFixture reference;
        reference.create(uniqueCatalogue());
        reference.exec(
            QStringLiteral("UPDATE tblPokemon_Info SET \"%1\" = %2 WHERE rowid = 1").arg(column, value));
        return reference.value(1, column);
    }());
}

// A NUL byte or a byte that is not UTF-8 in a column the import does not read is no reason
// to leave the row out, nor the file.
void CsvExchangeTest::badBytesInIgnoredColumnsAreNoReason()
{
    CatalogueFixture fixture;
    fixture.create(importCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray csv = QByteArray("C_SET,P_NAME,C_CARD_INDEX,Caught,C_COUNT,\xff\n") +
        QByteArray("BASE,Al\0ph\xff,1/3,1,3,\0\n", 22) + "BASE,\"\xc3\n\",3/3,1,1,\xe2\n";
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY2(result.plan.rejected.isEmpty(),
             qPrintable(report::describeImport(result, report::ImportMode::Apply)));
    QCOMPARE(result.plan.changes.size(), 2);
    QCOMPARE(fixture.value(1, column::C_COUNT), QVariant(qlonglong(3)));
    QCOMPARE(fixture.value(3, column::C_COUNT), QVariant(qlonglong(1)));
}

// A file of many rows with bad rows scattered through it, read as a stream: every bad row
// is listed with its line, in order, and nothing is written for it; every good row is.
void CsvExchangeTest::manyRowsWithScatteredBadRows()
{
    constexpr int cards = 20000;
    CatalogueFixture fixture;
    QList<QVariantMap> rows;
    rows.reserve(cards);
    for (int i = 1; i <= cards; ++i)
        rows << CatalogueFixture::cardInSet(QStringLiteral("S%1").arg(i % 7),
                                            QStringLiteral("%1/%2").arg(i).arg(cards),
                                            QStringLiteral("Card %1").arg(i), 0, QVariant());
    fixture.create(rows);

    // Names with a line break in them now and then, so lines and records part ways.
    QByteArray csv = "C_SET,C_CARD_INDEX,Caught,C_COUNT,P_NAME\n";
    qsizetype line = 2;
    QList<qsizetype> badLines;
    QSet<int> badCards;
    for (int i = 1; i <= cards; ++i) {
        QByteArray set = "S" + QByteArray::number(i % 7);
        const QByteArray index = QByteArray::number(i) + "/" + QByteArray::number(cards);
        QByteArray caught = "1";
        QByteArray count = QByteArray::number(i % 999);
        QByteArray name = i % 50 == 0 ? "\"two\nlines\"" : "x";
        QByteArray extra;
        if (i % 97 == 0) {
            badLines << line;
            badCards << i;
            switch ((i / 97) % 7) {
            case 0:
                count = "12a";
                break;
            case 1:
                caught = "nan";
                break;
            case 2:
                count = "1000";
                break;
            case 3:
                set += "\xff";
                break;
            case 4:
                extra = ",too many";
                break;
            case 5:
                count = "inf";
                break;
            default:
                set = "NOSUCHSET";
                break;
            }
        }
        csv += set + "," + index + "," + caught + "," + count + "," + name + extra + "\n";
        line += i % 50 == 0 ? 2 : 1;
    }
    // Again a card named before: left out, the first row's values stay.
    csv += "S1,1/20000,0,5,x\n";
    badLines << line;

    auto db = openFixture(fixture);
    QVERIFY(db);
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode::Apply);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.plan.rows, cards + 1);
    QList<qsizetype> found;
    for (const report::RejectedRow& row : result.plan.rejected)
        found << row.line;
    QCOMPARE(found, badLines);
    QVERIFY2(result.plan.rejected.back().reason.startsWith(QLatin1String("the same card as line 2")),
             qPrintable(result.plan.rejected.back().reason));
    QCOMPARE(result.plan.changes.size() + result.plan.unchanged, cards - badCards.size());
    QCOMPARE(result.plan.leftOut, badLines.size());

    SqliteStatement read(db->handle(),
                         QStringLiteral("SELECT rowid, Caught, C_COUNT FROM tblPokemon_Info ORDER BY rowid"));
    int checked = 0;
    while (read.step()) {
        const int i = int(read.int64(0));
        if (badCards.contains(i)) {
            QCOMPARE(read.int64(1), 0);
            QVERIFY(!read.value(2).isValid());
        } else {
            QCOMPARE(read.int64(1), 1);
            QCOMPARE(read.int64(2), i % 999);
        }
        ++checked;
    }
    QCOMPARE(checked, cards);
}

void CsvExchangeTest::cardsAreFoundInAnyOrder_data()
{
    // The cards the file names, by rowid, in the file's order: in rowid order, with gaps
    // near and far, backwards, and a card named twice. Card 40 is in the catalogue twice
    // (rowids 40 and 41 share a key), so a row naming it is left out.
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("mode");
    const QList<QList<int>> orders = {
        {1, 2, 3, 4, 5, 6, 7, 8},
        {2, 5, 21, 22, 39, 42, 60},
        {60, 59, 30, 3, 1},
        {7, 7, 8, 6, 23, 40, 24, 1, 60, 44, 43},
    };
    const char* const names[] = {"in order", "gaps", "backwards", "mixed, twice, shared key"};
    for (int mode : {int(report::ImportMode::DryRun), int(report::ImportMode::Apply)}) {
        for (qsizetype i = 0; i < orders.size(); ++i)
            QTest::addRow("%s, %s", names[i], mode == int(report::ImportMode::Apply) ? "applied" : "dry run")
                << orders[i] << mode;
    }
}

void CsvExchangeTest::cardsAreFoundInAnyOrder()
{
    QFETCH(QList<int>, order);
    QFETCH(int, mode);
    constexpr int cards = 60;
    const auto keyOf = [](int rowid) { return rowid == 41 ? 40 : rowid; };
    CatalogueFixture fixture;
    QList<QVariantMap> rows;
    for (int rowid = 1; rowid <= cards; ++rowid)
        rows << CatalogueFixture::cardInSet(QStringLiteral("S"), QStringLiteral("%1/60").arg(keyOf(rowid)),
                                            QStringLiteral("Card %1").arg(rowid), 0, QVariant());
    fixture.create(rows);
    auto db = openFixture(fixture);
    QVERIFY(db);
    // Every row sets the count to the card's rowid, so a change read from the wrong row shows.
    QByteArray csv = shortHeader;
    for (const int rowid : order)
        csv += "s," + QByteArray::number(rowid) + "/60,1," + QByteArray::number(rowid) + "\n";
    const report::ImportResult result = report::importCollection(*db, csv, report::ImportMode(mode));
    QVERIFY2(result.ok, qPrintable(result.error));

    QSet<int> seen;
    qsizetype change = 0;
    QStringList rejected;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const int rowid = order[i];
        const qsizetype line = i + 2;
        if (rowid == 40 || rowid == 41) {
            rejected << QStringLiteral("2 cards of set \"s\" have card index \"40/60\"");
        } else if (seen.contains(rowid)) {
            rejected << QStringLiteral("the same card as line %1").arg(order.indexOf(rowid) + 2);
        } else {
            seen.insert(rowid);
            QVERIFY(change < result.plan.changes.size());
            const report::CardChange& c = result.plan.changes[change++];
            QCOMPARE(c.line, line);
            QCOMPARE(c.rowid, qint64(rowid));
            QCOMPARE(c.name, QStringLiteral("Card %1").arg(rowid));
            QCOMPARE(c.cardIndex, QStringLiteral("%1/60").arg(rowid));
            QCOMPARE(c.countAfter.toInt(), rowid);
        }
    }
    QCOMPARE(result.plan.changes.size(), change);
    QStringList reasons;
    for (const report::RejectedRow& row : result.plan.rejected)
        reasons << row.reason;
    QCOMPARE(reasons, rejected);
    db.reset();
    for (int rowid = 1; rowid <= cards; ++rowid) {
        const bool written = mode == int(report::ImportMode::Apply) && seen.contains(rowid);
        QCOMPARE(fixture.value(rowid, column::C_COUNT).toInt(), written ? rowid : 0);
    }
}

QTEST_GUILESS_MAIN(CsvExchangeTest)
#include "tst_csvexchange.moc"
