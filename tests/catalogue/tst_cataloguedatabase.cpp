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
#include <QFile>
#include <QTest>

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

QTEST_GUILESS_MAIN(tst_CatalogueDatabase)
#include "tst_cataloguedatabase.moc"
