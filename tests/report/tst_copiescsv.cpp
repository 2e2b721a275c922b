// SPDX-License-Identifier: MIT
// The copies' CSV exchange: out to a spreadsheet and back, and the files the import refuses
// whole, naming each refused row.
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyLedger.h"
#include "CatalogueFixture.h"
#include "report/CopiesCsv.h"

#include <QBuffer>
#include <QTest>

using catalogue::CardCopy;
using catalogue::CatalogueDatabase;
using catalogue::CopyLedger;

namespace {

void createCards(CatalogueFixture* fixture)
{
    const QVariant none;
    fixture->create({CatalogueFixture::cardInSet("BASE", "4", "Charizard", 1, 2),
                     CatalogueFixture::cardInSet("BASE", "58", "Pikachu", 0, none),
                     CatalogueFixture::cardInSet("Jungle", "60", "Pikachu", 0, none),
                     CatalogueFixture::cardInSet("PROMO", "1", "Pikachu", 0, none)});
}

std::shared_ptr<CatalogueDatabase> openFixture(const CatalogueFixture& fixture)
{
    catalogue::OpenError error;
    return CatalogueDatabase::open(fixture.cataloguePath(), &error);
}

CardCopy copyOf(qint64 card, const QString& edition, const QString& condition)
{
    CardCopy copy;
    copy.card = card;
    copy.edition = edition;
    copy.condition = condition;
    return copy;
}

QByteArray exported(CatalogueDatabase& db)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    qint64 rows = 0;
    qint64 leftOut = 0;
    QString error;
    if (!report::exportCopies(db, &buffer, &rows, &leftOut, &error))
        qWarning("export failed: %s", qPrintable(error));
    return buffer.data();
}

report::CopiesImportResult imported(CatalogueDatabase& db, const QByteArray& csv, bool dryRun = false)
{
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    return report::importCopies(db, &buffer, dryRun);
}

QList<CardCopy> copiesOf(CatalogueDatabase& db, qint64 card)
{
    QList<CardCopy> copies;
    QString error;
    CopyLedger(db).copiesOf(card, &copies, &error);
    for (CardCopy& copy : copies)
        copy.id = 0; // the ledger's own key is not exchanged
    return copies;
}

} // namespace

class CopiesCsvTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void importReplacesTheCopiesOfTheCardsNamed();
    void dryRunWritesNothing();
    void refusedFiles_data();
    void refusedFiles();
    void everyRefusedRowIsNamed();
};

void CopiesCsvTest::roundTrip()
{
    CatalogueFixture from;
    createCards(&from);
    auto source = openFixture(from);
    QVERIFY(source);
    QList<CardCopy> copies = {copyOf(1, "1st Edition", "Near Mint"), copyOf(1, "Shadowless", "Damaged"),
                              copyOf(4, "Black Star, \"promo\"", "Mint")};
    copies[0].gradingCompany = "PSA";
    copies[0].grade = "9";
    copies[0].acquired = QDate(2023, 12, 24);
    copies[0].paid = "1200.50";
    copies[1].note = "=HYPERLINK(\"http://example.com\")\nsecond line; é";
    QString error;
    QCOMPARE(CopyLedger(*source).addAll(&copies, CopyLedger::Consent::UserAgreed, &error),
             CopyLedger::Outcome::Written);
    const QByteArray csv = exported(*source);
    // A text a spreadsheet would run goes out behind an apostrophe.
    QVERIFY2(csv.contains("\"'=HYPERLINK("), csv.constData());
    QVERIFY(csv.startsWith("C_SET,C_CARD_INDEX,P_NAME,EDITION,CONDITION,GRADER,GRADE,ACQUIRED,PAID,NOTE\n"));

    CatalogueFixture to;
    createCards(&to);
    auto target = openFixture(to);
    QVERIFY(target);
    const report::CopiesImportResult result = imported(*target, csv);
    QVERIFY2(result.ok, qPrintable(result.error + result.refused.join(u'\n')));
    QVERIFY(result.applied);
    QVERIFY(result.gainsLedger);
    QCOMPARE(result.rows, 3);
    QCOMPARE(result.cards, 2);
    for (CardCopy& copy : copies)
        copy.id = 0;
    QCOMPARE(copiesOf(*target, 1), copies.mid(0, 2));
    QCOMPARE(copiesOf(*target, 4), copies.mid(2));
    // And out again, the same file.
    QCOMPARE(exported(*target), csv);
}

void CopiesCsvTest::importReplacesTheCopiesOfTheCardsNamed()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    auto db = openFixture(fixture);
    QVERIFY(db);
    QList<CardCopy> copies = {copyOf(1, "Unlimited", "Mint"), copyOf(3, "Unlimited", "Mint")};
    QString error;
    QCOMPARE(CopyLedger(*db).addAll(&copies, CopyLedger::Consent::UserAgreed, &error),
             CopyLedger::Outcome::Written);
    // Semicolons, columns in another order and letter case, optional columns left out.
    const report::CopiesImportResult result = imported(
        *db, "condition;edition;c_card_index;c_set\nDamaged;1st Edition;4;base\nMint;Unlimited;4;BASE\n");
    QVERIFY2(result.ok, qPrintable(result.error + result.refused.join(u'\n')));
    QVERIFY(!result.gainsLedger);
    QCOMPARE(copiesOf(*db, 1),
             (QList<CardCopy>{copyOf(1, "1st Edition", "Damaged"), copyOf(1, "Unlimited", "Mint")}));
    QCOMPARE(copiesOf(*db, 3), QList<CardCopy>{copyOf(3, "Unlimited", "Mint")});
}

void CopiesCsvTest::dryRunWritesNothing()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const report::CopiesImportResult result =
            imported(*db, "C_SET,C_CARD_INDEX,EDITION,CONDITION\nBASE,4,Unlimited,Mint\n", true);
        QVERIFY(result.ok);
        QVERIFY(!result.applied);
        QVERIFY(result.gainsLedger);
        QCOMPARE(result.rows, 1);
        // Nor does an export of a catalogue without copies: the header alone.
        QCOMPARE(exported(*db),
                 QByteArray("C_SET,C_CARD_INDEX,P_NAME,EDITION,CONDITION,GRADER,GRADE,ACQUIRED,PAID,NOTE\n"));
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CopiesCsvTest::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("says");
    const QByteArray header = "C_SET,C_CARD_INDEX,EDITION,CONDITION,ACQUIRED,PAID\n";
    const QByteArray good = "BASE,4,Unlimited,Mint,,\n";
    QTest::newRow("no such card") << header + good + "BASE,999,Unlimited,Mint,,\n"
                                  << "line 3: no card";
    QTest::newRow("edition not of the set") << header + good + "JUNGLE,60,Shadowless,Mint,,\n"
                                            << "line 3: \"Shadowless\"";
    QTest::newRow("unknown condition") << header + "BASE,4,Unlimited,Fine,,\n" + good << "line 2: \"Fine\"";
    QTest::newRow("date") << header + good + "BASE,4,Unlimited,Mint,24.12.2023,\n"
                          << "line 3: \"24.12.2023\"";
    QTest::newRow("paid") << header + good + "BASE,4,Unlimited,Mint,,12;50\n"
                          << "line 3:";
    // As a spreadsheet in German or French saves it: told the form the file takes.
    QTest::newRow("paid with a decimal comma") << header + good + "BASE,4,Unlimited,Mint,,\"12,50\"\n"
                                               << "line 3: \"12,50\" is not an amount of the form 1234.50";
    QTest::newRow("paid with grouping") << header + good + "BASE,4,Unlimited,Mint,,\"1,234.50\"\n"
                                        << "line 3: \"1,234.50\" is not an amount of the form 1234.50";
    QTest::newRow("fields") << header + good + "BASE,4,Unlimited\n"
                            << "line 3: the row has 3 fields";
    QTest::newRow("not UTF-8") << header + good + "BASE,4,Unlimited,Mint,,\xff\n"
                               << "line 3:";
    QTest::newRow("header") << QByteArray("C_SET,C_CARD_INDEX,EDITION\n") + good << "CONDITION";
    QTest::newRow("not CSV") << header + "BASE,\"4,Unlimited,Mint,,\n"
                             << "line";
    QTest::newRow("empty") << QByteArray() << "";
}

void CopiesCsvTest::refusedFiles()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, says);
    CatalogueFixture fixture;
    createCards(&fixture);
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        const report::CopiesImportResult result = imported(*db, csv);
        QVERIFY(!result.ok);
        QVERIFY(!result.applied);
        const QString said = result.error + result.refused.join(u'\n');
        QVERIFY2(!said.isEmpty() && said.contains(says), qPrintable(said));
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CopiesCsvTest::everyRefusedRowIsNamed()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    auto db = openFixture(fixture);
    QVERIFY(db);
    const report::CopiesImportResult result =
        imported(*db,
                 "C_SET,C_CARD_INDEX,EDITION,CONDITION\nBASE,1,Unlimited,Mint\nBASE,4,Unlimited,Mint\n"
                 "BASE,4,2nd,Mint\n");
    QVERIFY(!result.ok);
    QCOMPARE(result.refused.size(), 2);
    QVERIFY(result.refused[0].startsWith("line 2:"));
    QVERIFY(result.refused[1].startsWith("line 4:"));
    QVERIFY(copiesOf(*db, 1).isEmpty());
}

QTEST_GUILESS_MAIN(CopiesCsvTest)
#include "tst_copiescsv.moc"
