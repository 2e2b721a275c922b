// SPDX-License-Identifier: MIT
// The copies in the collection report: completion per set and edition, the copies by
// condition, what they cost, and the cards whose copies and tick disagree, against a
// ledger made by hand.
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyTable.h"
#include "CatalogueFixture.h"
#include "ReportPage.h"
#include "report/CopyFigures.h"
#include "report/HtmlReport.h"

#include <QBuffer>
#include <QTest>

using catalogue::CatalogueDatabase;
using catalogue::OpenError;

namespace {

// Base Set of four cards, Jungle of two; a ledger of copies of some of them.
void createCatalogue(CatalogueFixture* fixture, bool withLedger)
{
    const QVariant none;
    fixture->create({
        CatalogueFixture::cardInSet("BASE", "4", "Charizard", 1, 3), // 1
        CatalogueFixture::cardInSet("BASE", "58", "Pikachu", 1, 1), // 2
        CatalogueFixture::cardInSet("BASE", "2", "Blastoise", 0, none), // 3: copies, not caught
        CatalogueFixture::cardInSet("BASE", "15", "Venusaur", 0, none), // 4
        CatalogueFixture::cardInSet("Jungle", "60", "Pikachu", -1, 1), // 5: caught as Access stores it
        CatalogueFixture::cardInSet("Jungle", "7", "Jolteon", 0, none), // 6
    });
    if (!withLedger)
        return;
    fixture->exec(catalogue::copyTableStatements().join(QStringLiteral(";\n")));
    fixture->exec(QStringLiteral(
        "INSERT INTO tblCopies (CARD_ROWID, EDITION, CONDITION, GRADER, GRADE, PAID) VALUES "
        "(1, '1st Edition', 'Near Mint', 'PSA', '9', '100'),"
        "(1, '1st Edition', 'Damaged', NULL, NULL, NULL)," // the same edition again counts the card once
        "(1, 'Shadowless', 'Mint', NULL, NULL, '10.50'),"
        "(2, '1st Edition', 'Near Mint', NULL, NULL, '0.25'),"
        "(3, 'Unlimited', 'Mint', NULL, NULL, NULL),"
        "(3, 'Unlimited', 'Lightly Played', NULL, NULL, 'a lot')," // not an amount: not added
        "(5, 'Unlimited', 'Mint', NULL, NULL, NULL),"
        "(99, 'Unlimited', 'Mint', NULL, NULL, '1')")); // its card is gone
}

std::shared_ptr<CatalogueDatabase> openFixture(const CatalogueFixture& fixture)
{
    OpenError error;
    return CatalogueDatabase::open(fixture.cataloguePath(), &error);
}

QByteArray reportOf(CatalogueDatabase& db, QString* error, const QString& onlySet = QString())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report::ReportOptions options;
    options.onlySet = onlySet;
    if (!report::writeReport(db, options, &buffer, nullptr, error))
        return QByteArray();
    return buffer.data();
}

QStringList textsOf(const QList<const PageElement*>& elements)
{
    QStringList texts;
    for (const PageElement* element : elements)
        texts << element->text.trimmed();
    return texts;
}

} // namespace

class CopiesReportTest : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfTheLedger();
    void pageShowsEditionsConditionsAndMismatches();
    void oneSetOnly();
    void noLedgerNoCopiesOnThePage();
    void refusedLedgerIsAnError();
};

void CopiesReportTest::figuresOfTheLedger()
{
    CatalogueFixture fixture;
    createCatalogue(&fixture, true);
    auto db = openFixture(fixture);
    QVERIFY(db);
    report::CopyFigures figures;
    QString error;
    QVERIFY2(report::scanCopies(*db, QString(), &figures, &error), qPrintable(error));
    QVERIFY(figures.ledger);
    QCOMPARE(figures.copies, 8);
    QCOMPARE(figures.copiesWithoutCard, 1);
    QCOMPARE(figures.paidTenThousandths, 1117500); // 100 + 10.50 + 0.25 + 1
    const QMap<QString, qint64> conditions = {
        {"Near Mint", 2}, {"Damaged", 1}, {"Mint", 4}, {"Lightly Played", 1}};
    QCOMPARE(figures.byCondition, conditions);
    QCOMPARE(figures.mismatchedCards, 1);
    QCOMPARE(figures.mismatches.size(), 1);
    QCOMPARE(figures.mismatches[0].name, QStringLiteral("Blastoise"));
    QCOMPARE(figures.mismatches[0].copies, 2);
}

void CopiesReportTest::pageShowsEditionsConditionsAndMismatches()
{
    CatalogueFixture fixture;
    createCatalogue(&fixture, true);
    auto db = openFixture(fixture);
    QVERIFY(db);
    QString error;
    const QByteArray page = reportOf(*db, &error);
    QVERIFY2(!page.isEmpty(), qPrintable(error));
    PageElement root;
    QVERIFY2(parsePage(page, &root, &error), qPrintable(error));

    QCOMPARE(textsOf(root.all(QStringLiteral("li"))),
             (QStringList{"Base Set, 1st Edition: 2 of 4", "Base Set, Shadowless: 1 of 4",
                          "Base Set, Unlimited: 1 of 4", "Base Set, 4th Print (UK 2000): 0 of 4",
                          "Jungle, 1st Edition: 0 of 2", "Jungle, Unlimited: 1 of 2"}));
    const QString text = root.text;
    QVERIFY2(text.contains("Copies recorded: 8; of them of cards no longer in the catalogue: 1"),
             qPrintable(text));
    QVERIFY(text.contains("By condition: Mint: 4; Near Mint: 2; Lightly Played: 1; Damaged: 1"));
    QVERIFY(text.contains("Paid in all: 111.75"));
    // Today's per-set figures stand as they were.
    QVERIFY(text.contains("2 of 4"));
    QVERIFY(text.contains("Copies held: 4"));

    const PageElement* mismatches = nullptr;
    for (const PageElement* section : root.all(QStringLiteral("section"))) {
        if (section->attributes.value(QStringLiteral("class")) == QLatin1String("mismatches"))
            mismatches = section;
    }
    QVERIFY(mismatches);
    QCOMPARE(mismatches->first(QStringLiteral("caption"))->text,
             QStringLiteral("Copies recorded of cards not caught: 1"));
    const auto rows = mismatches->first(QStringLiteral("tbody"))->all(QStringLiteral("tr"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(textsOf(rows.first()->all(QStringLiteral("td"))), (QStringList{"BASE", "2", "Blastoise", "2"}));
}

void CopiesReportTest::oneSetOnly()
{
    CatalogueFixture fixture;
    createCatalogue(&fixture, true);
    auto db = openFixture(fixture);
    QVERIFY(db);
    QString error;
    const QByteArray page = reportOf(*db, &error, QStringLiteral("jungle"));
    PageElement root;
    QVERIFY2(parsePage(page, &root, &error), qPrintable(error));
    QCOMPARE(textsOf(root.all(QStringLiteral("li"))),
             (QStringList{"Jungle, 1st Edition: 0 of 2", "Jungle, Unlimited: 1 of 2"}));
    QVERIFY(root.text.contains("Copies recorded: 1"));
    QVERIFY(!root.text.contains("Blastoise"));
}

void CopiesReportTest::noLedgerNoCopiesOnThePage()
{
    CatalogueFixture fixture;
    createCatalogue(&fixture, false);
    const auto before = fixture.snapshot();
    {
        auto db = openFixture(fixture);
        QVERIFY(db);
        QString error;
        const QByteArray page = reportOf(*db, &error);
        PageElement root;
        QVERIFY2(parsePage(page, &root, &error), qPrintable(error));
        QVERIFY(root.all(QStringLiteral("li")).isEmpty());
        QVERIFY(!root.text.contains("Copies recorded"));
        QVERIFY(!root.text.contains("Paid in all"));
    }
    QCOMPARE(fixture.snapshot(), before);
}

void CopiesReportTest::refusedLedgerIsAnError()
{
    CatalogueFixture fixture;
    createCatalogue(&fixture, true);
    fixture.exec(QStringLiteral("CREATE TRIGGER t AFTER INSERT ON tblCopies BEGIN SELECT 1; END"));
    auto db = openFixture(fixture);
    QVERIFY(db);
    QString error;
    QVERIFY(reportOf(*db, &error).isEmpty());
    QVERIFY2(error.contains("trigger t"), qPrintable(error));
}

QTEST_GUILESS_MAIN(CopiesReportTest)
#include "tst_copiesreport.moc"
