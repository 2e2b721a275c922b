// SPDX-License-Identifier: MIT
// Opening catalogue files: what each kind of bad file says, and that opening never
// creates or changes a file.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "CatalogueFixture.h"
#include "catalogue/SqliteTransaction.h"
#include "catalogue/StoredValue.h"
#include "WithoutCapabilities.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using catalogue::CardQuery;
using catalogue::CatalogueDatabase;
using catalogue::OpenError;

class tst_CatalogueDatabase : public QObject
{
    Q_OBJECT

private slots:
    void badFiles_data();
    void badFiles();
    void goodFileOpensReadWrite();
    void columnsMatchWithoutCase();
    void readOnlyFileIsReported();
    void triggersInTheFileDoNotRun();
    void writesOfOneTransaction();
    void valueOverTheBoundIsReadCut();
    void repeatedReadsHoldNoLockAndFollowTheFile();
};

void tst_CatalogueDatabase::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing") << "missing" << int(OpenError::Missing);
    QTest::newRow("folder") << "folder" << int(OpenError::NotAFile);
    QTest::newRow("empty file") << "empty" << int(OpenError::NotADatabase);
    QTest::newRow("text file") << "text" << int(OpenError::NotADatabase);
    QTest::newRow("Jet file") << "jet" << int(OpenError::AccessFile);
    QTest::newRow("ACE file") << "ace" << int(OpenError::AccessFile);
    QTest::newRow("no card table") << "notable" << int(OpenError::NoCardTable);
    QTest::newRow("a view of that name") << "view" << int(OpenError::RefusedSchema);
    QTest::newRow("columns missing") << "nocolumns" << int(OpenError::MissingColumns);
    QTest::newRow("damaged pages") << "damaged" << int(OpenError::Damaged);
}

void tst_CatalogueDatabase::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    CatalogueFixture fixture;
    const QString path = fixture.cataloguePath();
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (kind == "folder") {
        QVERIFY(QDir(fixture.folder()).mkdir(catalogue::catalogueFileName));
    } else if (kind == "empty") {
        write({});
    } else if (kind == "text") {
        write("P_NAME,C_STAGE\nAlakazam,Stage 2\n");
    } else if (kind == "jet" || kind == "ace") {
        QByteArray header(2048, '\0');
        header.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
        header.replace(4, 15, kind == "jet" ? "Standard Jet DB" : "Standard ACE DB");
        write(header);
    } else if (kind == "notable") {
        fixture.create({});
        fixture.exec("DROP TABLE tblPokemon_Info; CREATE TABLE cards (P_NAME TEXT)");
    } else if (kind == "view") {
        fixture.create({});
        fixture.exec("ALTER TABLE tblPokemon_Info RENAME TO cards; "
                     "CREATE VIEW tblPokemon_Info AS SELECT * FROM cards");
    } else if (kind == "nocolumns") {
        fixture.create({});
        fixture.exec("ALTER TABLE tblPokemon_Info DROP COLUMN Caught; "
                     "ALTER TABLE tblPokemon_Info DROP COLUMN Z_PICTURE");
    } else if (kind == "damaged") {
        fixture.create({CatalogueFixture::card("Alakazam")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Keep the header, scribble over the schema page.
        for (int i = 100; i < bytes.size(); ++i)
            bytes[i] = char(0xA5);
        file.seek(0);
        file.write(bytes);
    }
    const auto before = fixture.snapshot();

    OpenError error;
    auto db = CatalogueDatabase::open(path, &error);
    QVERIFY(!db);
    QCOMPARE(int(error.kind), expected);
    if (kind == "nocolumns")
        QCOMPARE(error.detail, QStringLiteral("Caught, Z_PICTURE"));

    const QString message = catalogue::openErrorMessage(path, error);
    QVERIFY2(message.contains(catalogue::catalogueFileName), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(fixture.folder())), qPrintable(message));
    QCOMPARE(fixture.snapshot(), before);
}

void tst_CatalogueDatabase::goodFileOpensReadWrite()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Alakazam")});
    const auto before = fixture.snapshot();
    OpenError error;
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), &error);
    QVERIFY(db);
    QVERIFY(!error.failed());
    QVERIFY(!db->isReadOnly());
    QCOMPARE(db->columns().size(), catalogue::cardColumns.size() + 1);
    db.reset();
    QCOMPARE(fixture.snapshot(), before);
}

void tst_CatalogueDatabase::columnsMatchWithoutCase()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Alakazam", "Stage 2")});
    // A file made by another tool may spell the columns in another case.
    fixture.exec("ALTER TABLE tblPokemon_Info RENAME COLUMN C_STAGE TO c_stage");
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    QCOMPARE(db->columnIndex("C_Stage"), db->columnIndex("C_STAGE"));
    QVERIFY(db->columnIndex("C_Stage") >= 0);
    QVector<QVariant> row;
    QVERIFY(db->readRow(1, &row, nullptr));
    QCOMPARE(row.value(db->columnIndex("C_STAGE")).toString(), QStringLiteral("Stage 2"));
}

// Root writes any file unless it holds no capabilities: the case runs in a child without.
void tst_CatalogueDatabase::readOnlyFileIsReported()
{
    ZELVIRO_WITHOUT_CAPABILITIES();
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Alakazam")});
    QFile::setPermissions(fixture.cataloguePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    QVERIFY(db->isReadOnly());
}

void tst_CatalogueDatabase::triggersInTheFileDoNotRun()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Alakazam"), CatalogueFixture::card("Bill")});
    // A shared file could carry a trigger that fires on our own write-back.
    fixture.exec("CREATE TRIGGER wipe AFTER UPDATE ON tblPokemon_Info "
                 "BEGIN DELETE FROM tblPokemon_Info; END");
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    QString error;
    QVERIFY2(db->updateRow(1, {{"Caught", 1}}, &error), qPrintable(error));
    db.reset();
    QCOMPARE(fixture.rowCount(), 2);
    QCOMPARE(fixture.value(1, "Caught").toInt(), 1);
}

// Many cards written in the caller's one transaction (as the CSV import writes them): each
// set of fields in its own order, a gone card and an unknown column told apart, and
// nothing kept of any of it when the transaction is rolled back.
void tst_CatalogueDatabase::writesOfOneTransaction()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::caughtCard("Alakazam", 0, QVariant()),
                    CatalogueFixture::caughtCard("Bill", 0, 2),
                    CatalogueFixture::caughtCard("Clefairy", 1, 3)});
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    using catalogue::column::C_COUNT;
    using catalogue::column::Caught;
    auto writeAll = [&] {
        QString error;
        bool gone = true;
        QVERIFY2(db->writeRow(1, {{Caught, 1}}, &error, &gone), qPrintable(error));
        QVERIFY(!gone);
        QVERIFY2(db->writeRow(2, {{C_COUNT, 5}, {Caught, 1}}, &error), qPrintable(error));
        QVERIFY2(db->writeRow(3, {{Caught, 0}, {C_COUNT, QVariant()}}, &error), qPrintable(error));
        QVERIFY2(db->writeRow(1, {{"c_count", 7}}, &error), qPrintable(error));
        QVERIFY(!db->writeRow(99, {{Caught, 1}}, &error, &gone));
        QVERIFY(gone);
        QVERIFY(!db->writeRow(1, {{"NoSuchColumn", 1}}, &error, &gone));
        QVERIFY(!gone);
        QVERIFY2(error.contains("NoSuchColumn"), qPrintable(error));
    };
    const auto before = fixture.snapshot();
    {
        catalogue::SqliteTransaction transaction(db->handle());
        QVERIFY(transaction.begin(catalogue::SqliteTransaction::Write));
        writeAll();
    }
    QCOMPARE(fixture.snapshot(), before);
    {
        catalogue::SqliteTransaction transaction(db->handle());
        QVERIFY(transaction.begin(catalogue::SqliteTransaction::Write));
        writeAll();
        QVERIFY(transaction.commit());
    }
    db.reset();
    const QList<QVariantList> expected = {{1, 7}, {1, 5}, {0, QVariant()}};
    for (int rowid = 1; rowid <= 3; ++rowid) {
        QCOMPARE(fixture.value(rowid, Caught).toInt(), expected[rowid - 1][0].toInt());
        const QVariant count = fixture.value(rowid, C_COUNT);
        QCOMPARE(count.isNull(), expected[rowid - 1][1].isNull());
        QCOMPARE(count.toInt(), expected[rowid - 1][1].toInt());
    }
}

// A value longer than the connection allows cannot be read whole; its card still reads,
// with that value cut to what a label shows and every other value as stored.
void tst_CatalogueDatabase::valueOverTheBoundIsReadCut()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::caughtCard("Alakazam", 1, 3), CatalogueFixture::card("Bill")});
    fixture.exec("UPDATE tblPokemon_Info SET C_DESCRIPTION = 'é' || printf('%.*c', 3000000, 'w'), "
                 "C_ATTACK = zeroblob(2000000) WHERE rowid = 1");
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    QVector<QVariant> row;
    QString error;
    bool gone = true;
    QVERIFY2(db->readRow(1, &row, &error, &gone), qPrintable(error));
    QVERIFY(!gone);
    QCOMPARE(row.size(), db->columns().size());
    const QString description = row.value(db->columnIndex("C_DESCRIPTION")).toString();
    QCOMPARE(description.size(), catalogue::maxShownText);
    QVERIFY(description.startsWith(QStringLiteral("éwww")));
    QCOMPARE(row.value(db->columnIndex("C_ATTACK")).toByteArray(),
             QByteArray(4 * catalogue::maxShownText, '\0'));
    QCOMPARE(row.value(db->columnIndex("P_NAME")).toString(), QStringLiteral("Alakazam"));
    QCOMPARE(row.value(db->columnIndex("C_COUNT")).toInt(), 3);
    QCOMPARE(row.value(db->columnIndex("Caught")).toInt(), 1);
    // The next card reads as it always did.
    QVERIFY(db->readRow(2, &row, &error));
    QCOMPARE(row.value(db->columnIndex("P_NAME")).toString(), QStringLiteral("Bill"));
}

// The window reads a page of names, a neighbour's picture name and a selection's first key
// again and again through statements it prepares once: none of them may leave the file
// locked for another program, and each reads what the file holds now, whatever another
// program changed meanwhile, the schema included.
void tst_CatalogueDatabase::repeatedReadsHoldNoLockAndFollowTheFile()
{
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::card("Alakazam", "Stage 2", "BASE"), CatalogueFixture::card("Bill"),
                    CatalogueFixture::card("Clefairy", "Basic", "JUNGLE")});
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), nullptr);
    QVERIFY(db);
    // Another program, which waits for no lock: its write fails at once if one is held.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(fixture.cataloguePath()).constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
    auto otherWrites = [&](const char* sql) {
        const QByteArray statement = QByteArray("BEGIN IMMEDIATE; ") + sql + "; COMMIT";
        char* message = nullptr;
        const int rc = sqlite3_exec(other, statement.constData(), nullptr, nullptr, &message);
        const QString reason = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        if (rc != SQLITE_OK)
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? QString() : reason;
    };
    const catalogue::Keyset keys = catalogue::Keyset::fromAscending({1, 2, 3});
    auto names = [&](int from, int to) {
        QVector<QVariant> values;
        QString error;
        if (!db->readColumn("P_NAME", keys, from, to, 100, &values, &error))
            return QStringList{error};
        QStringList list;
        for (const QVariant& value : values)
            list << value.toString();
        return list;
    };
    auto firstOf = [&](const QString& set) {
        qint64 key = 0;
        bool found = false;
        QString error;
        if (!db->selectFirstKey(CardQuery::matching("t", "C_SET", set), &key, &found, &error))
            return -2;
        return found ? int(key) : -1;
    };
    // Read part of the way (the statement has rows left), then written by the other.
    QCOMPARE(names(0, 1), QStringList{"Alakazam"});
    QCOMPARE(firstOf("jungle"), 3);
    QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET P_NAME = 'Abra', C_SET = 'JUNGLE' WHERE rowid = 1"),
             QString());
    QCOMPARE(names(0, 2), (QStringList{"Abra", "Bill"}));
    QCOMPARE(firstOf("JUNGLE"), 1);
    QCOMPARE(firstOf("BASE"), 2);
    // A schema changed by the other: the statements prepared before still read.
    QCOMPARE(otherWrites("CREATE INDEX bySet ON tblPokemon_Info (C_SET COLLATE NOCASE)"), QString());
    QCOMPARE(otherWrites("DELETE FROM tblPokemon_Info WHERE rowid = 2"), QString());
    QCOMPARE(names(0, 3), (QStringList{"Abra", QString(), "Clefairy"}));
    QCOMPARE(firstOf("Base"), -1);
    QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET C_COUNT = 4 WHERE rowid = 3"), QString());
    // Every column read in turn, more than are kept prepared, each as the file holds it.
    for (int round = 0; round < 2; ++round) {
        for (const QString& column : db->columns()) {
            QVector<QVariant> values;
            QString error;
            QVERIFY2(db->readColumn(column, keys, 2, 3, 100, &values, &error), qPrintable(error));
            QCOMPARE(values.size(), 1);
            QCOMPARE(values[0].toString(), fixture.value(3, column).toString());
        }
    }
    QCOMPARE(names(2, 3), QStringList{"Clefairy"});
    QCOMPARE(otherWrites("UPDATE tblPokemon_Info SET P_NAME = 'Clefable' WHERE rowid = 3"), QString());
    QCOMPARE(names(2, 3), QStringList{"Clefable"});
}

QTEST_GUILESS_MAIN(tst_CatalogueDatabase)
#include "tst_cataloguedatabase.moc"
