// SPDX-License-Identifier: MIT
// The read-only connections keysets are read on, kept from one read to the next: handed
// out one reader at a time, back with nothing of that reader's left, and never holding
// the file against another program's write.
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/ReaderConnections.h"
#include "catalogue/Recordset.h"
#include "CatalogueFixture.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <sqlite3.h>

using catalogue::CardQuery;
using catalogue::CatalogueDatabase;
using catalogue::ReaderConnections;
using catalogue::Recordset;

namespace {

// The first name of the card table on connection; an error's text when it fails.
QString firstName(sqlite3* connection)
{
    sqlite3_stmt* statement = nullptr;
    QString answer;
    if (sqlite3_prepare_v2(connection, "SELECT P_NAME FROM tblPokemon_Info ORDER BY rowid", -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else
        answer = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(connection));
    sqlite3_finalize(statement);
    return answer;
}

int stopAlways(void*) { return 1; }

} // namespace

class tst_ReaderConnections : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void givenBackAsItWasLent_data();
    void givenBackAsItWasLent();
    void keepsNoMoreThanItMay();
    void aRecordsetsKeysAreReadOnAKeptConnection();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    sqlite3* m_other = nullptr; // another program, which waits for no lock
    // The other program's write; empty when it succeeded, else SQLite's reason.
    QString otherWrites(const char* sql);
};

void tst_ReaderConnections::init()
{
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create({CatalogueFixture::card("Alakazam"), CatalogueFixture::card("Bill")});
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_fixture->cataloguePath()).constData(), &m_other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
}

void tst_ReaderConnections::cleanup()
{
    sqlite3_close_v2(m_other);
    m_other = nullptr;
    m_fixture.reset();
}

QString tst_ReaderConnections::otherWrites(const char* sql)
{
    const QByteArray statement = QByteArray("BEGIN IMMEDIATE; ") + sql + "; COMMIT";
    char* message = nullptr;
    const int rc = sqlite3_exec(m_other, statement.constData(), nullptr, nullptr, &message);
    const QString reason = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? QString() : reason;
}

void tst_ReaderConnections::givenBackAsItWasLent_data()
{
    QTest::addColumn<QString>("left"); // what the reader leaves on the connection
    QTest::addColumn<bool>("reusable");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing") << "nothing" << true << true;
    QTest::newRow("a read transaction") << "transaction" << true << true;
    QTest::newRow("its handler that gives every statement up") << "handler" << true << true;
    QTest::newRow("a statement stepping") << "statement" << true << false;
    QTest::newRow("a failed read") << "nothing" << false << false;
}

void tst_ReaderConnections::givenBackAsItWasLent()
{
    QFETCH(QString, left);
    QFETCH(bool, reusable);
    QFETCH(bool, kept);
    ReaderConnections readers(m_fixture->cataloguePath());
    QString error;
    sqlite3* lent = readers.take(&error);
    QVERIFY2(lent, qPrintable(error));
    QCOMPARE(firstName(lent), QStringLiteral("Alakazam"));
    sqlite3_stmt* stepping = nullptr;
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(stepping); });
    if (left == QLatin1String("transaction")) {
        QCOMPARE(sqlite3_exec(lent, "BEGIN; SELECT count(*) FROM tblPokemon_Info", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(!sqlite3_get_autocommit(lent));
    } else if (left == QLatin1String("handler")) {
        sqlite3_progress_handler(lent, 1, stopAlways, nullptr);
    } else if (left == QLatin1String("statement")) {
        QCOMPARE(sqlite3_prepare_v2(lent, "SELECT rowid FROM tblPokemon_Info", -1, &stepping, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(stepping), SQLITE_ROW);
    }
    readers.giveBack(lent, reusable);
    QCOMPARE(readers.keptForTesting(), kept ? 1 : 0);
    // Whatever it was left with, the file is free for the other program's write, and the
    // next reader sees it.
    if (left != QLatin1String("statement"))
        QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET P_NAME = 'Abra' WHERE rowid = 1"), QString());
    sqlite3* next = readers.take(&error);
    QVERIFY2(next, qPrintable(error));
    if (kept)
        QCOMPARE(next, lent);
    QCOMPARE(readers.keptForTesting(), 0);
    if (left != QLatin1String("statement"))
        QCOMPARE(firstName(next), QStringLiteral("Abra"));
    readers.giveBack(next);
}

void tst_ReaderConnections::keepsNoMoreThanItMay()
{
    ReaderConnections readers(m_fixture->cataloguePath());
    QList<sqlite3*> lent;
    for (size_t i = 0; i < ReaderConnections::mostKept + 2; ++i) {
        QString error;
        lent << readers.take(&error);
        QVERIFY2(lent.back(), qPrintable(error));
        QCOMPARE(firstName(lent.back()), QStringLiteral("Alakazam"));
    }
    // Each lent to one reader only.
    QCOMPARE(QSet<sqlite3*>(lent.begin(), lent.end()).size(), lent.size());
    for (sqlite3* connection : lent)
        readers.giveBack(connection);
    QCOMPARE(readers.keptForTesting(), int(ReaderConnections::mostKept));
    // Once closed, none is kept, and one given back later is closed too.
    QString error;
    sqlite3* late = readers.take(&error);
    QVERIFY(late);
    readers.closeAll();
    QCOMPARE(readers.keptForTesting(), 0);
    readers.giveBack(late);
    QCOMPARE(readers.keptForTesting(), 0);
}

// A selection's keys are read on the connection the selection before read its keys on,
// which holds nothing once they are in.
void tst_ReaderConnections::aRecordsetsKeysAreReadOnAKeptConnection()
{
    QList<QVariantMap> rows;
    const int total = Recordset::firstKeys * 2 + 10;
    for (int i = 0; i < total; ++i)
        rows << CatalogueFixture::card(QStringLiteral("Card %1").arg(i), i % 2 ? "Basic" : "Stage 1");
    sqlite3_close_v2(m_other);
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create(rows);
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_fixture->cataloguePath()).constData(), &m_other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    auto db = CatalogueDatabase::open(m_fixture->cataloguePath(), nullptr);
    QVERIFY(db);
    QString error;
    auto first = Recordset::open(db, CardQuery::wholeTable("t"), Recordset::Kind::Dynaset, &error);
    QVERIFY2(first, qPrintable(error));
    QVERIFY(!first->hasAllKeys());
    QCOMPARE(db->readers()->keptForTesting(), 0); // in use until the rest are read
    QCOMPARE(first->keys().size(), total);
    QCOMPARE(db->readers()->keptForTesting(), 1);
    QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET P_NAME = 'Abra' WHERE rowid = 2"), QString());
    auto second =
        Recordset::open(db, CardQuery::matching("t", "C_STAGE", "basic"), Recordset::Kind::Dynaset, &error);
    QVERIFY2(second, qPrintable(error));
    QCOMPARE(db->readers()->keptForTesting(), 0);
    QCOMPARE(second->field("P_NAME").toString(), QStringLiteral("Abra"));
    QTRY_VERIFY(second->hasAllKeys());
    QCOMPARE(second->keys().size(), total / 2);
    QCOMPARE(db->readers()->keptForTesting(), 1);
    QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET P_NAME = 'Bulbasaur' WHERE rowid = 2"), QString());
}

QTEST_GUILESS_MAIN(tst_ReaderConnections)
#include "tst_readerconnections.moc"
