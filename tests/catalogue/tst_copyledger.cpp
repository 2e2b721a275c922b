// SPDX-License-Identifier: MIT
// The ledger of copies: recording, changing and removing copies of a card, the consent
// before a catalogue gains the ledger, the rules a copy keeps, and a ledger the program did
// not make refused without keeping the cards from browsing.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/CopyTable.h"
#include "CatalogueFixture.h"

#include <QTest>

using catalogue::CardCopy;
using catalogue::CatalogueDatabase;
using catalogue::CopyLedger;
using catalogue::OpenError;

namespace {

// Charizard of Base Set (rowid 1), Pikachu of Jungle (2), a promo of a set the program
// does not know (3).
void createCards(CatalogueFixture* fixture)
{
    fixture->create({CatalogueFixture::cardInSet(QStringLiteral("BASE"), QStringLiteral("4"),
                                                 QStringLiteral("Charizard"), 1, 2),
                     CatalogueFixture::cardInSet(QStringLiteral("Jungle"), QStringLiteral("60"),
                                                 QStringLiteral("Pikachu"), 0, QVariant()),
                     CatalogueFixture::cardInSet(QStringLiteral("PROMO"), QStringLiteral("1"),
                                                 QStringLiteral("Pikachu"), 0, QVariant())});
}

CardCopy copyOf(qint64 card, const QString& edition, const QString& condition)
{
    CardCopy copy;
    copy.card = card;
    copy.edition = edition;
    copy.condition = condition;
    return copy;
}

std::shared_ptr<CatalogueDatabase> openOrFail(const QString& path)
{
    OpenError error;
    auto db = CatalogueDatabase::open(path, &error);
    if (!db)
        qWarning("open failed: %s", qPrintable(error.detail));
    return db;
}

} // namespace

class tst_CopyLedger : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void readingNeverWrites();
    void refusedCopies_data();
    void refusedCopies();
    void paidAsTheLocaleReadsIt_data();
    void paidAsTheLocaleReadsIt();
    void editionsPerSet();
    void craftedLedgers_data();
    void craftedLedgers();
    void addAllIsAllOrNothing();
};

void tst_CopyLedger::roundTrip()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    const auto before = fixture.snapshot();
    auto db = openOrFail(fixture.cataloguePath());
    QVERIFY(db);
    CopyLedger ledger(*db);
    QString error;

    // Without the user's agreement the catalogue does not gain the ledger.
    CardCopy first = copyOf(1, QStringLiteral("1st Edition"), QStringLiteral("Near Mint"));
    first.gradingCompany = QStringLiteral("PSA");
    first.grade = QStringLiteral("9");
    first.acquired = QDate(2024, 3, 1);
    first.paid = QStringLiteral("1200.50");
    first.note = QStringLiteral("From the \"club\"; 'sleeved'");
    QCOMPARE(ledger.add(&first, CopyLedger::Consent::NotGiven, &error), CopyLedger::Outcome::NeedsConsent);
    QCOMPARE(fixture.snapshot(), before);

    QCOMPARE(ledger.add(&first, CopyLedger::Consent::UserAgreed, &error), CopyLedger::Outcome::Written);
    QVERIFY(first.id > 0);
    CardCopy second = copyOf(1, QStringLiteral("Shadowless"), QStringLiteral("Damaged"));
    // Once the ledger is there, no more asking.
    QCOMPARE(ledger.add(&second, CopyLedger::Consent::NotGiven, &error), CopyLedger::Outcome::Written);
    CardCopy third = copyOf(3, QStringLiteral("Black Star promo"), QStringLiteral("Mint"));
    QCOMPARE(ledger.add(&third, CopyLedger::Consent::NotGiven, &error), CopyLedger::Outcome::Written);

    second.condition = QStringLiteral("Heavily Played");
    second.note = QStringLiteral("creased");
    QVERIFY2(ledger.change(second, &error), qPrintable(error));
    QVERIFY2(ledger.remove(third.id, &error), qPrintable(error));
    QVERIFY(!ledger.remove(third.id, &error));
    QVERIFY(!error.isEmpty());
    // A change names its card too: a copy is not moved to another card by an id.
    CardCopy elsewhere = second;
    elsewhere.card = 2;
    elsewhere.edition = QStringLiteral("Unlimited");
    QVERIFY(!ledger.change(elsewhere, &error));
    db.reset();

    // Read back on a new connection, the card table as it was.
    db = openOrFail(fixture.cataloguePath());
    QVERIFY(db);
    QVERIFY(db->copiesRefusedReason().isEmpty());
    CopyLedger reopened(*db);
    QList<CardCopy> copies;
    QVERIFY2(reopened.copiesOf(1, &copies, &error), qPrintable(error));
    QCOMPARE(copies, (QList<CardCopy>{first, second}));
    QVERIFY(reopened.copiesOf(3, &copies, &error));
    QVERIFY(copies.isEmpty());
    QCOMPARE(fixture.value(1, catalogue::column::C_COUNT), QVariant(2));
    QCOMPARE(fixture.value(1, catalogue::column::Caught), QVariant(1));
    QVERIFY(fixture.value(2, catalogue::column::C_COUNT).isNull());
    QCOMPARE(fixture.rowCount(), 3);
    int seen = 0;
    QVERIFY(reopened.forEachCopy([&](const CardCopy&) { ++seen; }, &error));
    QCOMPARE(seen, 2);
}

void tst_CopyLedger::readingNeverWrites()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    const auto before = fixture.snapshot();
    {
        auto db = openOrFail(fixture.cataloguePath());
        QVERIFY(db);
        CopyLedger ledger(*db);
        QString error;
        bool present = true;
        QVERIFY(ledger.exists(&present, &error));
        QVERIFY(!present);
        QList<CardCopy> copies;
        QVERIFY(ledger.copiesOf(1, &copies, &error));
        QVERIFY(copies.isEmpty());
        QVERIFY(ledger.forEachCopy([](const CardCopy&) { QFAIL("a copy where there is none"); }, &error));
        // A refused copy does not make the ledger, with or without consent.
        CardCopy wrong = copyOf(1, QStringLiteral("Shadowless"), QStringLiteral("Pristine"));
        QCOMPARE(ledger.add(&wrong, CopyLedger::Consent::UserAgreed, &error), CopyLedger::Outcome::Failed);
    }
    QCOMPARE(fixture.snapshot(), before);
}

void tst_CopyLedger::refusedCopies_data()
{
    QTest::addColumn<qint64>("card");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("says");
    QTest::newRow("Shadowless Jungle") << qint64(2) << "Shadowless"
                                       << "Mint"
                                       << ""
                                       << ""
                                       << ""
                                       << "edition";
    QTest::newRow("made-up Base edition") << qint64(1) << "2nd Edition"
                                          << "Mint"
                                          << ""
                                          << ""
                                          << ""
                                          << "edition";
    QTest::newRow("no edition") << qint64(3) << "  "
                                << "Mint"
                                << ""
                                << ""
                                << ""
                                << "edition";
    QTest::newRow("unknown condition") << qint64(1) << "Unlimited"
                                       << "Pristine"
                                       << ""
                                       << ""
                                       << ""
                                       << "condition";
    QTest::newRow("translated condition") << qint64(1) << "Unlimited"
                                          << "near mint"
                                          << ""
                                          << ""
                                          << ""
                                          << "condition";
    QTest::newRow("grade without company") << qint64(1) << "Unlimited"
                                           << "Mint"
                                           << ""
                                           << "9"
                                           << ""
                                           << "grade";
    QTest::newRow("company without grade") << qint64(1) << "Unlimited"
                                           << "Mint"
                                           << "PSA"
                                           << ""
                                           << ""
                                           << "grade";
    QTest::newRow("negative paid") << qint64(1) << "Unlimited"
                                   << "Mint"
                                   << ""
                                   << ""
                                   << "-1"
                                   << "paid";
    QTest::newRow("paid not a number") << qint64(1) << "Unlimited"
                                       << "Mint"
                                       << ""
                                       << ""
                                       << "1e3"
                                       << "paid";
    QTest::newRow("card gone") << qint64(99) << "Unlimited"
                               << "Mint"
                               << ""
                               << ""
                               << ""
                               << "card";
}

void tst_CopyLedger::refusedCopies()
{
    QFETCH(qint64, card);
    QFETCH(QString, edition);
    QFETCH(QString, condition);
    QFETCH(QString, company);
    QFETCH(QString, grade);
    QFETCH(QString, paid);
    QFETCH(QString, says);
    CatalogueFixture fixture;
    createCards(&fixture);
    auto db = openOrFail(fixture.cataloguePath());
    QVERIFY(db);
    CopyLedger ledger(*db);
    QString error;
    // The ledger is there already, with a copy that stays as it was.
    CardCopy kept = copyOf(1, QStringLiteral("Unlimited"), QStringLiteral("Mint"));
    QCOMPARE(ledger.add(&kept, CopyLedger::Consent::UserAgreed, &error), CopyLedger::Outcome::Written);
    const auto before = fixture.snapshot();

    CardCopy copy = copyOf(card, edition, condition);
    copy.gradingCompany = company;
    copy.grade = grade;
    copy.paid = paid;
    QCOMPARE(ledger.add(&copy, CopyLedger::Consent::UserAgreed, &error), CopyLedger::Outcome::Failed);
    QVERIFY2(error.contains(says, Qt::CaseInsensitive), qPrintable(error));
    // The same rules for a change of the recorded copy.
    CardCopy changed = copy;
    changed.id = kept.id;
    changed.card = card == 99 ? 99 : kept.card;
    if (card != 2) // the recorded copy is of Base Set, where Shadowless is an edition
        QVERIFY(!ledger.change(changed, &error));
    QCOMPARE(fixture.snapshot(), before);
}

void tst_CopyLedger::paidAsTheLocaleReadsIt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C") << "C"
                       << "12.5" << true << "12.5"
                       << "12.5";
    QTest::newRow("German decimals kept") << "de_DE"
                                          << "12,50" << true << "12.50"
                                          << "12,50";
    QTest::newRow("German grouping") << "de_DE"
                                     << "1.200,5" << true << "1200.5"
                                     << "1.200,5";
    QTest::newRow("whole") << "en_US"
                           << " 300 " << true << "300"
                           << "300";
    QTest::newRow("empty") << "C"
                           << "" << true << ""
                           << "";
    QTest::newRow("negative") << "C"
                              << "-3" << false << ""
                              << "";
    QTest::newRow("words") << "C"
                           << "a lot" << false << ""
                           << "";
    QTest::newRow("five decimals") << "C"
                                   << "1.00001" << false << ""
                                   << "";
    QTest::newRow("German read in C") << "C"
                                      << "12,50" << false << ""
                                      << "";
}

void tst_CopyLedger::paidAsTheLocaleReadsIt()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    bool read = !ok;
    const QLocale reading(locale);
    QCOMPARE(catalogue::paidFromText(typed, reading, &read), stored);
    QCOMPARE(read, ok);
    if (ok)
        QCOMPARE(catalogue::paidToText(stored, reading), shown);
}

void tst_CopyLedger::editionsPerSet()
{
    const QStringList base = {QStringLiteral("1st Edition"), QStringLiteral("Shadowless"),
                              QStringLiteral("Unlimited"), QStringLiteral("4th Print (UK 2000)")};
    const QStringList twoPrints = {QStringLiteral("1st Edition"), QStringLiteral("Unlimited")};
    QCOMPARE(catalogue::editionsOffered(QStringLiteral("BASE")), base);
    QCOMPARE(catalogue::editionsOffered(QStringLiteral("base ")), base);
    QCOMPARE(catalogue::editionsOffered(QStringLiteral("JUNGLE")), twoPrints);
    QCOMPARE(catalogue::editionsOffered(QStringLiteral("Fossil")), twoPrints);
    QCOMPARE(catalogue::editionsOffered(QStringLiteral("Team Rocket")),
             QStringList{QStringLiteral("Unlimited")});
    QVERIFY(!catalogue::editionTakesFreeText(QStringLiteral("fossil")));
    QVERIFY(catalogue::editionTakesFreeText(QStringLiteral("Team Rocket")));
    QCOMPARE(catalogue::copyConditions(),
             (QStringList{QStringLiteral("Mint"), QStringLiteral("Near Mint"),
                          QStringLiteral("Lightly Played"), QStringLiteral("Moderately Played"),
                          QStringLiteral("Heavily Played"), QStringLiteral("Damaged")}));
}

void tst_CopyLedger::craftedLedgers_data()
{
    const QString ours = catalogue::copyTableStatements().join(QStringLiteral(";\n")) + u';';
    const QString index = catalogue::copyTableStatements().at(1) + u';';
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("says");
    QTest::newRow("trigger") << ours +
            "CREATE TRIGGER t AFTER INSERT ON tblCopies BEGIN DELETE FROM tblPokemon_Info; END;"
                             << "trigger";
    QTest::newRow("conflict clause")
        << "CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY ON CONFLICT REPLACE, CARD_ROWID INTEGER NOT "
           "NULL, EDITION TEXT NOT NULL, CONDITION TEXT NOT NULL, GRADER TEXT, GRADE TEXT, ACQUIRED TEXT, "
           "PAID TEXT, NOTE TEXT);" +
            index
        << "not the one";
    QTest::newRow("generated column")
        << "CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY, CARD_ROWID INTEGER NOT NULL, EDITION TEXT "
           "NOT NULL, CONDITION TEXT NOT NULL, GRADER TEXT, GRADE TEXT, ACQUIRED TEXT, PAID TEXT, NOTE TEXT, "
           "BIG AS (printf('%.*c', 1000000000, 'x')));" +
            index
        << "not the one";
    QTest::newRow("expression index") << ours + "CREATE INDEX big ON tblCopies (printf('%.*c', 1000, 'x'));"
                                      << "index big";
    QTest::newRow("view") << QStringLiteral("CREATE VIEW TBLCOPIES AS SELECT 1;") << "view";
    QTest::newRow("no index") << catalogue::copyTableStatements().at(0) + u';' << "index";
}

void tst_CopyLedger::craftedLedgers()
{
    QFETCH(QString, sql);
    QFETCH(QString, says);
    CatalogueFixture fixture;
    createCards(&fixture);
    fixture.exec(sql);
    const auto before = fixture.snapshot();
    {
        auto db = openOrFail(fixture.cataloguePath());
        QVERIFY(db); // the cards still open
        QVERIFY2(db->copiesRefusedReason().contains(says), qPrintable(db->copiesRefusedReason()));
        CopyLedger ledger(*db);
        QString error;
        QList<CardCopy> copies;
        QVERIFY(!ledger.copiesOf(1, &copies, &error));
        QVERIFY(error.contains(says));
        CardCopy copy = copyOf(1, QStringLiteral("Unlimited"), QStringLiteral("Mint"));
        QCOMPARE(ledger.add(&copy, CopyLedger::Consent::UserAgreed, &error), CopyLedger::Outcome::Failed);
        QVERIFY(!ledger.remove(1, &error));
        QCOMPARE(fixture.snapshot(), before);
        // The cards save as ever.
        QVERIFY2(db->updateRow(2, {{catalogue::column::C_COUNT, QVariant(3)}}, &error), qPrintable(error));
    }
    QCOMPARE(fixture.value(2, catalogue::column::C_COUNT), QVariant(3));
}

void tst_CopyLedger::addAllIsAllOrNothing()
{
    CatalogueFixture fixture;
    createCards(&fixture);
    const auto before = fixture.snapshot();
    auto db = openOrFail(fixture.cataloguePath());
    QVERIFY(db);
    CopyLedger ledger(*db);
    QString error;
    QList<CardCopy> copies = {copyOf(1, QStringLiteral("Unlimited"), QStringLiteral("Mint")),
                              copyOf(2, QStringLiteral("1st Edition"), QStringLiteral("Mint")),
                              copyOf(2, QStringLiteral("4th Print (UK 2000)"), QStringLiteral("Mint"))};
    int refusedAt = -1;
    QCOMPARE(ledger.addAll(&copies, CopyLedger::Consent::UserAgreed, &error, &refusedAt),
             CopyLedger::Outcome::Failed);
    QCOMPARE(refusedAt, 2);
    QCOMPARE(fixture.snapshot(), before);
    copies.removeLast();
    QCOMPARE(ledger.addAll(&copies, CopyLedger::Consent::UserAgreed, &error, &refusedAt),
             CopyLedger::Outcome::Written);
    QList<CardCopy> read;
    QVERIFY(ledger.copiesOf(2, &read, &error));
    QCOMPARE(read, QList<CardCopy>{copies.at(1)});
}

QTEST_GUILESS_MAIN(tst_CopyLedger)
#include "tst_copyledger.moc"
