// SPDX-License-Identifier: MIT
// The search by typed letters over a selection's names, on a thread of its own.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "CatalogueFixture.h"
#include "catalogue/KeysetRead.h"
#include "catalogue/NameSearch.h"

#include <QSignalSpy>
#include <QTest>

using catalogue::NameSearch;

class tst_NameSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheNextNameThatBegins_data();
    void findsTheNextNameThatBegins();
    void onlyTheLatestSearchIsAnswered();

private:
    CatalogueFixture m_fixture;
    catalogue::Keyset m_keys;
};

void tst_NameSearch::initTestCase()
{
    m_fixture.create({CatalogueFixture::card("Alakazam"), CatalogueFixture::card("Pikachu"),
                      CatalogueFixture::card("pikachu"), CatalogueFixture::card("Zapdos"),
                      CatalogueFixture::card("Élekid"), CatalogueFixture::card("Abra")});
    // Gaps in the rowids, as a catalogue that lost cards has: rows are not rowids.
    m_fixture.exec("UPDATE tblPokemon_Info SET rowid = rowid * 10");
    auto db = catalogue::CatalogueDatabase::open(m_fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    QString error;
    QVERIFY2(catalogue::selectKeys(*db, catalogue::CardQuery::wholeTable(catalogue::cardTableName), &m_keys,
                                   &error),
             qPrintable(error));
    QCOMPARE(m_keys.size(), 6);
}

void tst_NameSearch::findsTheNextNameThatBegins_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("the start row itself") << 6 << 1 << "p" << 1;
    QTest::newRow("after it") << 6 << 2 << "p" << 2;
    QTest::newRow("round to the first rows") << 6 << 3 << "p" << 1;
    QTest::newRow("letter case ignored") << 6 << 0 << "PIK" << 1;
    QTest::newRow("beyond the first letter") << 6 << 0 << "ab" << 5;
    QTest::newRow("letters other than A to Z") << 6 << 0 << "élek" << 4;
    QTest::newRow("an accent is no other letter's") << 6 << 0 << "e" << -1;
    QTest::newRow("the last row") << 6 << 5 << "a" << 5;
    QTest::newRow("no name begins so") << 6 << 2 << "q" << -1;
    QTest::newRow("only the rows listed") << 3 << 0 << "zap" << -1;
    QTest::newRow("a start past them") << 3 << 7 << "a" << 0;
}

void tst_NameSearch::findsTheNextNameThatBegins()
{
    QFETCH(int, rows);
    QFETCH(int, from);
    QFETCH(QString, text);
    QFETCH(int, expected);
    NameSearch search(catalogue::column::P_NAME);
    QSignalSpy found(&search, &NameSearch::found);
    const quint64 id = search.start(m_fixture.cataloguePath(), m_keys, rows, from, text);
    QVERIFY(found.wait(5000));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0][0].value<quint64>(), id);
    QCOMPARE(found[0][1].toInt(), expected);
}

// Letters typed faster than the names are read: the answers of the searches before the
// last are never given, whenever they are ready.
void tst_NameSearch::onlyTheLatestSearchIsAnswered()
{
    NameSearch search(catalogue::column::P_NAME);
    QSignalSpy found(&search, &NameSearch::found);
    search.start(m_fixture.cataloguePath(), m_keys, 6, 0, "p");
    search.start(m_fixture.cataloguePath(), m_keys, 6, 0, "a");
    const quint64 last = search.start(m_fixture.cataloguePath(), m_keys, 6, 0, "z");
    QVERIFY(found.wait(5000));
    QTest::qWait(100);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0][0].value<quint64>(), last);
    QCOMPARE(found[0][1].toInt(), 3);

    // A search dropped is not answered at all.
    search.start(m_fixture.cataloguePath(), m_keys, 6, 0, "a");
    search.cancel();
    QTest::qWait(200);
    QCOMPARE(found.size(), 1);
}

QTEST_GUILESS_MAIN(tst_NameSearch)
#include "tst_namesearch.moc"
