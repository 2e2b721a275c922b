// SPDX-License-Identifier: MIT
// The find box's search: names compared without letter case and accents, among a
// selection or the whole catalogue, on a thread and an index of its own.
#include "CatalogueFixture.h"
#include "catalogue/CardFinder.h"
#include "catalogue/CardNameIndex.h"
#include "catalogue/CardSetNames.h"
#include "catalogue/SearchText.h"

#include <QSignalSpy>
#include <QTest>

using catalogue::CardFinder;
using catalogue::FoundCard;

namespace {

// What one search found, once it has ended.
struct Outcome
{
    QStringList cards; // "name set index"
    QList<qint64> rowids;
    qint64 matched = 0;
    QString error;
};

Outcome search(CardFinder& finder, const QString& text,
               std::optional<catalogue::Keyset> within = std::nullopt)
{
    Outcome outcome;
    bool finished = false;
    const quint64 number = finder.find(text, std::move(within));
    auto found =
        QObject::connect(&finder, &CardFinder::found,
                         [&](quint64 search, const QList<FoundCard>& cards, qint64 matched, bool done) {
                             if (search != number)
                                 return;
                             for (const FoundCard& card : cards) {
                                 outcome.cards << card.name + " " + card.set + " " + card.cardIndex;
                                 outcome.rowids << card.rowid;
                             }
                             outcome.matched = matched;
                             finished = done;
                         });
    auto failed = QObject::connect(&finder, &CardFinder::failed, [&](quint64 search, const QString& error) {
        if (search == number) {
            outcome.error = error;
            finished = true;
        }
    });
    (void)QTest::qWaitFor([&] { return finished; }, 20000);
    QObject::disconnect(found);
    QObject::disconnect(failed);
    if (!finished)
        outcome.error = QStringLiteral("no answer");
    return outcome;
}

} // namespace

class tst_CardFinder : public QObject
{
    Q_OBJECT

private slots:
    void searchKeys_data();
    void searchKeys();
    void setNames();
    void indexMatches_data();
    void indexMatches();
    void finds_data();
    void finds();
    void manyCardsAcrossReads();
    void onlyTheLatestSearchIsAnswered();
    void missingCatalogueFails();
};

void tst_CardFinder::searchKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("ascii") << "PikaChu"
                           << "pikachu";
    QTest::newRow("accent") << "Pokémon Flute"
                            << "pokemon flute";
    QTest::newRow("capital accent") << "ÉLEKID"
                                    << "elekid";
    QTest::newRow("symbol kept") << "Nidoran ♂"
                                 << "nidoran ♂";
    QTest::newRow("decomposed input") << "Poke\u0301mon"
                                      << "pokemon";
}

void tst_CardFinder::searchKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(QString::fromUtf8(catalogue::searchKey(QStringView(text))), key);
    // The byte form, as names are read from the file, folds alike.
    QCOMPARE(QString::fromUtf8(catalogue::searchKey(QByteArrayView(text.toUtf8()))), key);
}

void tst_CardFinder::setNames()
{
    QCOMPARE(catalogue::cardSetName("BASE"), QStringLiteral("Base Set"));
    QCOMPARE(catalogue::cardSetName("jungle"), QStringLiteral("Jungle"));
    QCOMPARE(catalogue::cardSetName("Fossil"), QStringLiteral("Fossil"));
    QCOMPARE(catalogue::cardSetName("PROMO"), QStringLiteral("PROMO"));
}

void tst_CardFinder::indexMatches_data()
{
    QTest::addColumn<QString>("key"); // folded already
    QTest::addColumn<QList<int>>("cards"); // of the names below, in order

    // Names that share words, and blanks where they are not single.
    QTest::newRow("a word's middle") << "kach" << QList<int>{0, 1, 6};
    QTest::newRow("a whole word") << "energy" << QList<int>{3, 4};
    QTest::newRow("a number") << "2" << QList<int>{1, 4};
    QTest::newRow("end of one word, start of the next") << "chu 2" << QList<int>{1};
    QTest::newRow("across three words") << "gy remo" << QList<int>{3, 4};
    QTest::newRow("a whole word in the middle") << "mr. mime j" << QList<int>{5};
    QTest::newRow("the middle word must be whole") << "r. mi j" << QList<int>{};
    QTest::newRow("two blanks") << "a  b" << QList<int>{7};
    QTest::newRow("a blank before a word") << " removal" << QList<int>{3, 4};
    QTest::newRow("three words, the first whole") << "energy removal 2" << QList<int>{4};
    QTest::newRow("no word begins with the last part") << "chu zz" << QList<int>{};
    QTest::newRow("words out of order") << "removal energy" << QList<int>{};
    QTest::newRow("no name holds it") << "zq" << QList<int>{};
    QTest::newRow("across two names") << "chu pika" << QList<int>{};
    QTest::newRow("an empty name's blank") << " " << QList<int>{1, 3, 4, 5, 7, 8};
}

void tst_CardFinder::indexMatches()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, cards);
    const QByteArray names[] = {
        "Pikachu", "Pikachu 2", "Raichu", "Energy Removal", "Energy Removal 2", "Mr. Mime Jr",
        "Pikachu", "a  b",      "Mew "};
    // Words listed, and the same once the list is full from the start: spelled out.
    for (const qsizetype mostWords : {qsizetype(1) << 16, qsizetype(0), qsizetype(3)}) {
        catalogue::CardNameIndex index(mostWords);
        qint64 rowid = 10;
        for (const QByteArray& name : names)
            index.add(rowid += 3, name); // rowids that jump
        QCOMPARE(index.size(), qsizetype(std::size(names)));
        catalogue::CardNameIndex::Pattern pattern(key.toUtf8());
        QList<int> found;
        for (qsizetype card = index.nextMatch(0, index.size(), pattern); card < index.size();
             card = index.nextMatch(card + 1, index.size(), pattern))
            found << int(card);
        QCOMPARE(found, cards);
        // A search from any card on finds the same from there.
        for (qsizetype from = 0; from < index.size(); ++from) {
            const auto next =
                std::find_if(cards.cbegin(), cards.cend(), [&](int card) { return card >= from; });
            QCOMPARE(index.nextMatch(from, index.size(), pattern),
                     next == cards.cend() ? index.size() : qsizetype(*next));
        }
        QCOMPARE(index.rowid(0), 13);
        QCOMPARE(index.rowid(8), 37);
        QCOMPARE(index.lowerBound(14, 0), 1);
    }
}

void tst_CardFinder::finds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inSelection"); // the selection: rowids 20 and 40 and 70
    QTest::addColumn<QStringList>("cards");

    QTest::newRow("part of a name") << "kach" << false
                                    << QStringList{"Pikachu BASE 58/102", "PIKACHU JUNGLE 60/64"};
    QTest::newRow("accents and case")
        << "POKEMON" << false << QStringList{"Pokémon Center BASE 85/102", "pokémon trader BASE 77/102"};
    QTest::newRow("accent typed") << "pokémon c" << false << QStringList{"Pokémon Center BASE 85/102"};
    QTest::newRow("in the selection")
        << "a" << true
        << QStringList{"Pikachu BASE 58/102", "PIKACHU JUNGLE 60/64", "Kangaskhan JUNGLE 5/64"};
    QTest::newRow("nothing") << "zzz" << false << QStringList{};
    QTest::newRow("empty text") << "   " << false << QStringList{};
}

void tst_CardFinder::finds()
{
    QFETCH(QString, text);
    QFETCH(bool, inSelection);
    QFETCH(QStringList, cards);
    CatalogueFixture fixture;
    auto card = [](const char* name, const char* set, const char* index) {
        QVariantMap row = CatalogueFixture::card(QString::fromUtf8(name), "Basic", set);
        row["C_CARD_INDEX"] = index;
        return row;
    };
    fixture.create({card("Alakazam", "BASE", "1/102"), card("Pikachu", "BASE", "58/102"),
                    card("Pokémon Center", "BASE", "85/102"), card("PIKACHU", "JUNGLE", "60/64"),
                    card("pokémon trader", "BASE", "77/102"), card("Zapdos", "FOSSIL", "15/62"),
                    card("Kangaskhan", "JUNGLE", "5/64")});
    // Gaps in the rowids, as a catalogue that lost cards has.
    fixture.exec("UPDATE tblPokemon_Info SET rowid = rowid * 10");
    const auto before = fixture.snapshot();
    CardFinder finder(fixture.cataloguePath());
    const Outcome found =
        search(finder, text, inSelection ? std::optional(catalogue::Keyset{20, 40, 70}) : std::nullopt);
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QCOMPARE(found.cards, cards);
    QCOMPARE(found.matched, qint64(cards.size()));
    QVERIFY(finder.hasReadAllNames());
    // Nothing is written, nothing made beside the catalogue.
    QCOMPARE(fixture.snapshot(), before);
}

void tst_CardFinder::manyCardsAcrossReads()
{
    // More cards than one read takes, and more matches than are listed.
    CatalogueFixture fixture;
    QList<QVariantMap> rows;
    for (int i = 0; i < 9000; ++i)
        rows << CatalogueFixture::card(i % 3 == 0 ? QStringLiteral("Pikachu %1").arg(i)
                                                  : QStringLiteral("Onix %1").arg(i));
    fixture.create(rows);
    CardFinder finder(fixture.cataloguePath());
    const Outcome all = search(finder, "pikachu");
    QCOMPARE(all.matched, qint64(3000));
    QCOMPARE(all.cards.size(), CardFinder::mostListed);
    QCOMPARE(all.cards.first(), QStringLiteral("Pikachu 0 BASE "));
    QVERIFY(std::is_sorted(all.rowids.begin(), all.rowids.end()));
    // The last card, read in the last part of the index, is found.
    const Outcome last = search(finder, "onix 8999");
    QCOMPARE(last.cards, QStringList{"Onix 8999 BASE "});
    // Among a selection of both ends of the table.
    const Outcome within = search(finder, "pikachu", catalogue::Keyset{1, 2, 4, 8998, 8999, 9000});
    QCOMPARE(within.cards, QStringList({"Pikachu 0 BASE ", "Pikachu 3 BASE ", "Pikachu 8997 BASE "}));
}

void tst_CardFinder::onlyTheLatestSearchIsAnswered()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Pikachu"), CatalogueFixture::card("Raichu")});
    CardFinder finder(fixture.cataloguePath());
    QSignalSpy found(&finder, &CardFinder::found);
    const quint64 first = finder.find("pika", std::nullopt);
    const quint64 second = finder.find("rai", std::nullopt);
    QVERIFY(second > first);
    QTRY_VERIFY(!found.isEmpty() && found.last().at(0).toULongLong() == second &&
                found.last().at(3).toBool());
    // An earlier search may have been answered before the later one was asked; after the
    // later one's first answer nothing comes of the earlier.
    qsizetype at = 0;
    while (found.at(at).at(0).toULongLong() != second)
        ++at;
    for (qsizetype i = at; i < found.size(); ++i)
        QCOMPARE(found.at(i).at(0).toULongLong(), second);
}

void tst_CardFinder::missingCatalogueFails()
{
    CatalogueFixture fixture; // no catalogue made
    CardFinder finder(fixture.cataloguePath());
    const Outcome outcome = search(finder, "pika");
    QVERIFY(!outcome.error.isEmpty());
    QVERIFY(outcome.cards.isEmpty());
}

QTEST_MAIN(tst_CardFinder)
#include "tst_cardfinder.moc"
