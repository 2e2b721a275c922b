// SPDX-License-Identifier: MIT
// Keyset recordsets over the card table, their bookmarks, and the name list drawn from them.
#include "catalogue/CardNameModel.h"
#include "catalogue/CardTable.h"
#include "CatalogueFixture.h"
#include "catalogue/KeysetRead.h"
#include "catalogue/LockWait.h"
#include "catalogue/KeysetLoader.h"
#include "catalogue/Recordset.h"
#include "catalogue/RecordsetOpening.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using catalogue::CardQuery;
using catalogue::CatalogueDatabase;
using catalogue::Recordset;

class tst_Recordset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void wholeTableInNaturalOrder();
    void filterIgnoresLetterCase_data();
    void filterIgnoresLetterCase();
    void noMatchIsAnEmptyRecordset();
    void positionsAndBookmarks();
    void foreignBookmarkIsRefused();
    void fieldsByNameInAnyCase();
    void snapshotNeverWrites();
    void updateWritesAndRereads();
    void failingQueryIsAnError();
    void nameListHasEveryRowWithRepeats();
    void nameListOfASelectionAcrossPages();
    void nameListTakesAnotherSelection();
    void keysInRowidOrderWhateverTheIndexHolds_data();
    void keysInRowidOrderWhateverTheIndexHolds();
    void journalLeftByACrashedWriterIsRolledBack();
    void restOfTheKeysBeforeTheEventLoopRuns_data();
    void restOfTheKeysBeforeTheEventLoopRuns();
    void openedOffTheThread_data();
    void openedOffTheThread();
    void openingGivenUpWhileItReads();
    void openingGivenUpWhileItWaitsForALock();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    std::shared_ptr<CatalogueDatabase> m_db;
    std::shared_ptr<Recordset> open(const CardQuery& query, Recordset::Kind kind = Recordset::Kind::Dynaset);
};

void tst_Recordset::init()
{
    m_db.reset();
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create({
        CatalogueFixture::card("Alakazam", "Stage 2", "BASE"),
        CatalogueFixture::card("Pikachu", "Basic", "base"),
        CatalogueFixture::card("Pikachu", "basic", "JUNGLE"),
        CatalogueFixture::card("Bill", "Trainer", "BASE"),
        CatalogueFixture::card("Odd card", "Promo", "PROMO"),
        CatalogueFixture::card("Kabuto", "Stage 1", "Fossil"),
    });
    m_db = CatalogueDatabase::open(m_fixture->cataloguePath(), nullptr);
    QVERIFY(m_db);
}

std::shared_ptr<Recordset> tst_Recordset::open(const CardQuery& query, Recordset::Kind kind)
{
    QString error;
    auto rs = Recordset::open(m_db, query, kind, &error);
    if (!rs)
        qWarning("open failed: %s", qPrintable(error));
    return rs;
}

void tst_Recordset::wholeTableInNaturalOrder()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"));
    QVERIFY(rs);
    QCOMPARE(rs->recordCount(), 6);
    QCOMPARE(rs->position(), 0);
    QStringList names;
    for (int i = 0; i < rs->recordCount(); ++i) {
        QVERIFY(rs->setPosition(i));
        names << rs->field("P_NAME").toString();
    }
    // A stage or set outside the known lists is still part of the whole table.
    QCOMPARE(names, QStringList({"Alakazam", "Pikachu", "Pikachu", "Bill", "Odd card", "Kabuto"}));
}

void tst_Recordset::filterIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("stage Basic") << "C_Stage"
                                 << "Basic" << QStringList{"Pikachu", "Pikachu"};
    QTest::newRow("stage in upper case") << "C_STAGE"
                                         << "STAGE 2" << QStringList{"Alakazam"};
    QTest::newRow("set BASE") << "C_SET"
                              << "BASE" << QStringList{"Alakazam", "Pikachu", "Bill"};
    QTest::newRow("set FOSSIL") << "C_SET"
                                << "FOSSIL" << QStringList{"Kabuto"};
    QTest::newRow("a quote in the value") << "C_SET"
                                          << "BASE' OR '1'='1" << QStringList{};
}

void tst_Recordset::filterIgnoresLetterCase()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QStringList, names);
    auto rs = open(CardQuery::matching("text", column, value));
    QVERIFY(rs);
    QStringList found;
    for (int i = 0; i < rs->recordCount(); ++i) {
        rs->setPosition(i);
        found << rs->field("P_NAME").toString();
    }
    QCOMPARE(found, names);
}

void tst_Recordset::noMatchIsAnEmptyRecordset()
{
    auto rs = open(CardQuery::matching("text", "C_SET", "ROCKET"));
    QVERIFY(rs);
    QVERIFY(!rs->hasCurrent());
    QVERIFY(!rs->hasCurrent());
    QCOMPARE(rs->position(), -1);
    QVERIFY(!rs->field("P_NAME").isValid());
    QVERIFY(!rs->bookmark().isValid());
    QVERIFY(!rs->setPosition(0));
    QString error;
    QVERIFY(!rs->update({{"Caught", 1}}, &error));
}

void tst_Recordset::positionsAndBookmarks()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"));
    QVERIFY(!rs->setPosition(-1));
    QVERIFY(!rs->setPosition(6));
    QCOMPARE(rs->position(), 0);
    const auto bill = rs->bookmarkAt(3);
    QVERIFY(bill.isValid());
    QCOMPARE(rs->positionOf(bill), 3);
    QVERIFY(rs->setPosition(rs->positionOf(bill)));
    QCOMPARE(rs->field("P_NAME").toString(), QStringLiteral("Bill"));
    QCOMPARE(rs->bookmark(), bill);
}

void tst_Recordset::foreignBookmarkIsRefused()
{
    auto first = open(CardQuery::wholeTable("tblPokemon_Info"));
    auto second = open(CardQuery::wholeTable("tblPokemon_Info"));
    QCOMPARE(second->positionOf(first->bookmarkAt(2)), -1);
    QCOMPARE(first->positionOf(first->bookmarkAt(2)), 2);
    QCOMPARE(first->positionOf(catalogue::Bookmark{}), -1);
}

void tst_Recordset::fieldsByNameInAnyCase()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"));
    QCOMPARE(rs->field("c_stage").toString(), QStringLiteral("Stage 2"));
    QCOMPARE(rs->field("C_Stage").toString(), QStringLiteral("Stage 2"));
    QVERIFY(!rs->field("NO_SUCH_COLUMN").isValid());
}

void tst_Recordset::snapshotNeverWrites()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"), Recordset::Kind::Snapshot);
    QString error;
    QVERIFY(!rs->update({{"Caught", 1}}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 0);
}

void tst_Recordset::updateWritesAndRereads()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"));
    rs->setPosition(2);
    QString error;
    QVERIFY2(rs->update({{"Caught", 1}, {"C_COUNT", 3}}, &error), qPrintable(error));
    QCOMPARE(rs->field("C_COUNT").toInt(), 3);
    QCOMPARE(m_fixture->value(3, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(3, "C_COUNT").toInt(), 3);
    // Only the current row changed.
    QCOMPARE(m_fixture->rowCount("Caught <> 0"), 1);
}

void tst_Recordset::failingQueryIsAnError()
{
    QString error;
    QVERIFY(!Recordset::open(m_db, CardQuery::matching("text", "NOT_A_COLUMN", "x"), Recordset::Kind::Dynaset,
                             &error));
    QVERIFY(!error.isEmpty());
}

void tst_Recordset::nameListHasEveryRowWithRepeats()
{
    auto rs = open(CardQuery::wholeTable("tblPokemon_Info"));
    catalogue::CardNameModel model(rs, "P_NAME");
    QCOMPARE(model.rowCount(), 6);
    QStringList names;
    for (int i = 0; i < model.rowCount(); ++i)
        names << model.index(i).data().toString();
    QCOMPARE(names, QStringList({"Alakazam", "Pikachu", "Pikachu", "Bill", "Odd card", "Kabuto"}));
}

void tst_Recordset::nameListOfASelectionAcrossPages()
{
    // Enough rows for several pages, with the selection's rows spread between others.
    QList<QVariantMap> rows;
    const int total = catalogue::CardNameModel::pageSize * 5 + 17;
    for (int i = 0; i < total; ++i)
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), i % 3 == 0 ? "Basic" : "Stage 1");
    CatalogueFixture fixture;
    fixture.create(rows);
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    auto rs = Recordset::open(db, CardQuery::matching("text", "C_STAGE", "Basic"), Recordset::Kind::Dynaset,
                              nullptr);
    QVERIFY(rs);
    catalogue::CardNameModel model(rs, "P_NAME");
    QCOMPARE(model.rowCount(), (total + 2) / 3);
    // Read backwards, across page boundaries.
    for (int i = model.rowCount() - 1; i >= 0; --i)
        QCOMPARE(model.index(i).data().toString(), QStringLiteral("Card %1").arg(i * 3));
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Card 0"));
}

void tst_Recordset::nameListTakesAnotherSelection()
{
    auto whole = open(CardQuery::wholeTable("tblPokemon_Info"));
    catalogue::CardNameModel model(whole, "P_NAME");
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Alakazam")); // page 0 now read
    int resets = 0;
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });

    // The names of the new selection, not the ones read before for the same rows.
    model.setRecordset(open(CardQuery::matching("text", "C_STAGE", "Trainer")));
    QCOMPARE(resets, 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Bill"));
    model.setRecordset(open(CardQuery::matching("text", "C_STAGE", "basic")));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Pikachu"));
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("Pikachu"));

    // An empty selection lists nothing.
    model.setRecordset(open(CardQuery::matching("text", "C_STAGE", "no such stage")));
    QCOMPARE(model.rowCount(), 0);
}

// The keys come from the smallest index that answers the query, grouped by its values;
// the recordset must hold them in rowid order however many groups there are, with rowids
// close together or far apart.
void tst_Recordset::keysInRowidOrderWhateverTheIndexHolds_data()
{
    QTest::addColumn<int>("stages"); // distinct stage values, repeated in turn
    QTest::addColumn<QString>("filter"); // a stage to select, in other letters; empty: all cards
    QTest::addColumn<QString>("collation"); // of the file's index on the stage
    QTest::addColumn<qint64>("spacing"); // between neighbouring rowids
    for (const qint64 spacing : {qint64(1), qint64(1) << 40}) {
        for (const QString collation : {"BINARY", "NOCASE"}) {
            const QByteArray suffix = ", index " + collation.toLatin1() +
                (spacing == 1 ? ", rowids 1 apart" : ", rowids 2^40 apart");
            QTest::newRow("one value" + suffix) << 1 << QString() << collation << spacing;
            QTest::newRow("three values" + suffix) << 3 << QString() << collation << spacing;
            QTest::newRow("sixty-four values" + suffix) << 64 << QString() << collation << spacing;
            QTest::newRow("seventy values" + suffix) << 70 << QString() << collation << spacing;
            QTest::newRow("one value in three letter cases" + suffix)
                << 5 << QStringLiteral("STAGE 1") << collation << spacing;
        }
    }
}

void tst_Recordset::keysInRowidOrderWhateverTheIndexHolds()
{
    QFETCH(int, stages);
    QFETCH(QString, filter);
    QFETCH(QString, collation);
    QFETCH(qint64, spacing);
    const int total = 1000;
    QList<QVariantMap> rows;
    QList<qint64> expected;
    for (int i = 0; i < total; ++i) {
        QString stage = QStringLiteral("Stage %1").arg(i % stages);
        // Stage 1 is written three ways, so a filter on it gathers three groups of the index.
        if (i % stages == 1)
            stage = QStringList{"Stage 1", "stage 1", "STAGE 1"}.at(i % 3);
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), stage);
        if (filter.isEmpty() || i % stages == 1)
            expected << (i + 1) * spacing;
    }
    CatalogueFixture fixture;
    fixture.create(rows);
    if (spacing != 1)
        fixture.exec(QStringLiteral("UPDATE tblPokemon_Info SET rowid = rowid * %1").arg(spacing));
    fixture.exec(QStringLiteral("CREATE INDEX stage ON tblPokemon_Info (C_STAGE COLLATE %1)").arg(collation));
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    const CardQuery query = filter.isEmpty() ? CardQuery::wholeTable("tblPokemon_Info")
                                             : CardQuery::matching("text", "C_STAGE", filter);
    catalogue::Keyset keys;
    QString error;
    QVERIFY2(catalogue::selectKeys(*db, query, &keys, &error), qPrintable(error));
    QCOMPARE(QList<qint64>(keys.begin(), keys.end()), expected);
}

// Another program died in the middle of a write after the catalogue was opened: its
// journal is beside the file, and the file holds half its write. The keyset is read on a
// connection that only reads and so cannot roll that back; the selection still opens, on
// the rows as they were before the write.
void tst_Recordset::journalLeftByACrashedWriterIsRolledBack()
{
    QList<QVariantMap> rows;
    for (int i = 0; i < 2000; ++i)
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), "Basic");
    CatalogueFixture fixture;
    fixture.create(rows);
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);

    // A write caught half done: a copy of the file taken while a writer with a tiny cache
    // has spilled its changed pages into it, with that writer's journal.
    const QString copy = fixture.path("crashed.mdb");
    QVERIFY(QFile::copy(fixture.cataloguePath(), copy));
    sqlite3* writer = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(copy).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(writer,
                          "PRAGMA cache_size=2; BEGIN; UPDATE tblPokemon_Info SET P_NAME = 'Half' || rowid",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    QFile halfWritten(copy);
    QFile journal(copy + "-journal");
    QVERIFY(halfWritten.open(QIODevice::ReadOnly) && journal.open(QIODevice::ReadOnly));
    const QByteArray fileBytes = halfWritten.readAll();
    const QByteArray journalBytes = journal.readAll();
    QVERIFY(!journalBytes.isEmpty());
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    // Laid over the open catalogue, in place.
    QFile catalogueFile(fixture.cataloguePath());
    QVERIFY(catalogueFile.open(QIODevice::ReadWrite));
    QCOMPARE(catalogueFile.write(fileBytes), fileBytes.size());
    catalogueFile.close();
    QFile hotJournal(fixture.cataloguePath() + "-journal");
    QVERIFY(hotJournal.open(QIODevice::WriteOnly));
    QCOMPARE(hotJournal.write(journalBytes), journalBytes.size());
    hotJournal.close();

    QString error;
    auto rs = Recordset::open(db, CardQuery::matching("text", "C_STAGE", "basic"), Recordset::Kind::Dynaset,
                              &error);
    QVERIFY2(rs, qPrintable(error));
    QCOMPARE(rs->recordCount(), 2000);
    QVERIFY(rs->setPosition(1999));
    QCOMPARE(rs->field("P_NAME").toString(), QStringLiteral("Card 1999"));
    QVERIFY(!QFile::exists(fixture.cataloguePath() + "-journal"));
}

void tst_Recordset::restOfTheKeysBeforeTheEventLoopRuns_data()
{
    QTest::addColumn<QString>("first"); // what is done before the event loop runs
    QTest::newRow("a write") << QStringLiteral("write");
    QTest::newRow("all the keys asked for") << QStringLiteral("keys");
    QTest::newRow("nothing: they come on their own") << QStringLiteral("wait");
}

// A selection of more cards than are read before its first row shows leaves the rest of
// its keys for when the event loop is idle, in a read transaction held meanwhile: neither
// a write nor anyone needing the keys may wait for the event loop.
void tst_Recordset::restOfTheKeysBeforeTheEventLoopRuns()
{
    QFETCH(QString, first);
    const int total = Recordset::firstKeys * 2 + 100;
    QList<QVariantMap> rows;
    for (int i = 0; i < total; ++i)
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), i % 2 ? "Basic" : "Stage 1");
    CatalogueFixture fixture;
    fixture.create(rows);
    const int timeout = CatalogueDatabase::busyTimeout();
    CatalogueDatabase::setBusyTimeout(300);
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    CatalogueDatabase::setBusyTimeout(timeout);
    QVERIFY(db);
    QString error;
    auto rs = Recordset::open(db, CardQuery::wholeTable("tblPokemon_Info"), Recordset::Kind::Dynaset, &error);
    QVERIFY2(rs, qPrintable(error));
    QCOMPARE(rs->keysSoFar().size(), Recordset::firstKeys);
    QVERIFY(!rs->hasAllKeys());
    if (first == QLatin1String("write")) {
        QVERIFY2(rs->update({{"C_COUNT", 7}}, &error), qPrintable(error));
        QCOMPARE(fixture.value(1, "C_COUNT").toInt(), 7);
    } else if (first == QLatin1String("keys")) {
        QCOMPARE(rs->keys().size(), total);
    } else {
        QTRY_VERIFY(rs->hasAllKeys());
    }
    QList<qint64> expected;
    for (qint64 key = 1; key <= total; ++key)
        expected << key;
    QCOMPARE(QList<qint64>(rs->keys().begin(), rs->keys().end()), expected);
    QVERIFY(rs->hasAllKeys());
    QVERIFY(rs->setPosition(total - 1));
    QCOMPARE(rs->field("P_NAME").toString(), QStringLiteral("Card %1").arg(total - 1));
}

void tst_Recordset::openedOffTheThread_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("writeFirst");
    QTest::newRow("fewer than the first keys") << 10 << false;
    QTest::newRow("more, the rest read later") << Recordset::firstKeys * 3 + 100 << false;
    QTest::newRow("more, a write before the rest") << Recordset::firstKeys * 3 + 100 << true;
}

void tst_Recordset::openedOffTheThread()
{
    QFETCH(int, total);
    QFETCH(bool, writeFirst);
    QList<QVariantMap> rows;
    for (int i = 0; i < total; ++i)
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), i % 2 ? "Basic" : "Stage 1");
    CatalogueFixture fixture;
    fixture.create(rows);
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    catalogue::RecordsetOpening opening(db, CardQuery::matching("text", "C_Stage", "basic"));
    // Nothing is waited for here: the keys arrive through the event loop.
    QVERIFY(!opening.isFinished());
    QSignalSpy finished(&opening, &catalogue::RecordsetOpening::finished);
    QVERIFY(finished.wait(20000));
    QString error;
    const auto rs = opening.take(&error);
    QVERIFY2(rs, qPrintable(error));
    QVERIFY(!opening.take(nullptr)); // taken once
    QCOMPARE(rs->position(), 0);
    QCOMPARE(rs->field("P_NAME").toString(), QStringLiteral("Card 1"));
    if (writeFirst) {
        // The rest of the keys are read in the transaction of the first: a write lets them go.
        QVERIFY2(rs->update({{"C_COUNT", 7}}, &error), qPrintable(error));
        QCOMPARE(fixture.value(2, "C_COUNT").toInt(), 7);
    }
    QList<qint64> expected;
    for (qint64 key = 2; key <= total; key += 2)
        expected << key;
    QCOMPARE(QList<qint64>(rs->keys().begin(), rs->keys().end()), expected);
    QVERIFY(rs->setPosition(int(expected.size()) - 1));
    QCOMPARE(rs->field("P_NAME").toString(), QStringLiteral("Card %1").arg(expected.last() - 1));
}

void tst_Recordset::openingGivenUpWhileItReads()
{
    // Held before its read begins, as on a slow disk: let go, it ends without an answer.
    catalogue::KeysetLoader::holdForTesting(true);
    auto release = qScopeGuard([] { catalogue::KeysetLoader::holdForTesting(false); });
    {
        catalogue::RecordsetOpening opening(m_db, CardQuery::wholeTable("tblPokemon_Info"));
        QSignalSpy finished(&opening, &catalogue::RecordsetOpening::finished);
        QVERIFY(!finished.wait(100));
    }
    release.dismiss();
    catalogue::KeysetLoader::holdForTesting(false);
    // A query that fails answers with why.
    catalogue::RecordsetOpening failing(m_db, CardQuery::matching("text", "NOT_A_COLUMN", "x"));
    QSignalSpy finished(&failing, &catalogue::RecordsetOpening::finished);
    QVERIFY(finished.wait(10000));
    QString error;
    QVERIFY(!failing.take(&error));
    QVERIFY(!error.isEmpty());
}

void tst_Recordset::openingGivenUpWhileItWaitsForALock()
{
    // Another program holds the file, and the reader would wait for it for an hour.
    const int timeout = CatalogueDatabase::busyTimeout();
    const auto restore = qScopeGuard([=] { CatalogueDatabase::setBusyTimeout(timeout); });
    CatalogueDatabase::setBusyTimeout(3600 * 1000);
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(m_fixture->cataloguePath()).constData(), &other), SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int waitsBefore = catalogue::lockWaitsBegun();
    {
        catalogue::RecordsetOpening opening(m_db, CardQuery::wholeTable("tblPokemon_Info"));
        QTRY_VERIFY(catalogue::lockWaitsBegun() > waitsBefore);
        QVERIFY(!opening.isFinished());
        // Given up here: its wait ends with it, long before the hour.
    }
    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
}

QTEST_GUILESS_MAIN(tst_Recordset)
#include "tst_recordset.moc"
