// SPDX-License-Identifier: MIT
// The converter on the public Access files: every table, column and value against the
// golden copies made by an independent reader (make-golden.mjs with npm mdb-reader), the
// column types, keys and indexes, the dates file, and a converted file opened by the
// catalogue data layer.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetRead.h"
#include "import/Converter.h"
#include "catalogue/StoredValue.h"
#include "ImportTestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <bit>
#include <cstring>

namespace {

// One converted file, read back through SQLite alone.
class Converted
{
public:
    explicit Converted(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
    }
    ~Converted() { sqlite3_close_v2(m_db); }
    bool isOpen() const { return m_db; }

    // Rows of a query, each value in the golden files' form.
    QList<QJsonArray> rows(const QString& sql) const
    {
        QList<QJsonArray> result;
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
            return result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QJsonArray row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row.append(value(statement, i));
            result << row;
        }
        sqlite3_finalize(statement);
        return result;
    }

    QStringList strings(const QString& sql, int column = 0) const
    {
        QStringList result;
        for (const QJsonArray& row : rows(sql))
            result << (row.at(column).isDouble() ? QString::number(row.at(column).toInteger())
                                                 : row.at(column).toString());
        return result;
    }

    bool tryExec(const QString& sql) const
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    void exec(const QString& sql) const
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        QVERIFY2(rc == SQLITE_OK, qPrintable(text));
    }

private:
    static QJsonValue value(sqlite3_stmt* statement, int i)
    {
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            return QJsonValue(qint64(sqlite3_column_int64(statement, i)));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, i);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                     sqlite3_column_bytes(statement, i));
        case SQLITE_BLOB: {
            const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   sqlite3_column_bytes(statement, i));
            return QJsonObject{
                {QStringLiteral("size"), bytes.size()},
                {QStringLiteral("sha256"),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}};
        }
        default:
            return QJsonValue(QJsonValue::Null);
        }
    }

    sqlite3* m_db = nullptr;
};

QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString canonical(const QJsonArray& row)
{
    return QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

// The SQLite type a golden column's Access type is kept as.
QString declaredTypeFor(const QString& goldenType)
{
    static const QHash<QString, QString> types = {
        {"boolean", "INTEGER"}, {"byte", "INTEGER"},  {"integer", "INTEGER"}, {"long", "INTEGER"},
        {"float", "REAL"},      {"double", "REAL"},   {"text", "TEXT"},       {"memo", "TEXT"},
        {"currency", "TEXT"},   {"datetime", "TEXT"}, {"repid", "TEXT"},      {"numeric", "TEXT"},
        {"ole", "BLOB"},        {"binary", "BLOB"},
    };
    return types.value(goldenType, QStringLiteral("?"));
}

} // namespace

class AccessConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_ACCESS_DATA(); }

    void matchesGoldenCopy_data();
    void matchesGoldenCopy();
    void keysAndIndexes();
    void datesFile();
    void timeOfDayBeforeDayZero_data();
    void timeOfDayBeforeDayZero();
    void currencyIsExactText();
    void sourceIsOnlyRead();
    void convertedTableOpensInDataLayer();

private:
    QString convert(const QString& file, QTemporaryDir& dir,
                    access_import::ConversionReport* report = nullptr);
};

QString AccessConversionTest::convert(const QString& file, QTemporaryDir& dir,
                                      access_import::ConversionReport* report)
{
    const QString source = importtest::copyAccessFile(file, dir.path());
    const QString target = dir.filePath(file + QStringLiteral(".sqlite"));
    access_import::ConversionReport local;
    access_import::Reason error;
    const bool ok = access_import::convertAccessFile(QFile::encodeName(source).toStdString(),
                                                     QFile::encodeName(target).toStdString(), {},
                                                     report ? report : &local, &error);
    if (!ok)
        qWarning("conversion failed: %s", access_import::englishText(error).c_str());
    return ok ? target : QString();
}

void AccessConversionTest::matchesGoldenCopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Jet 3: nwind.mdb") << "nwind.mdb";
    QTest::newRow("Jet 4: DateTestDatabase.mdb") << "DateTestDatabase.mdb";
    QTest::newRow("ACE: ASampleDatabase.accdb") << "ASampleDatabase.accdb";
}

void AccessConversionTest::matchesGoldenCopy()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    access_import::ConversionReport report;
    const QString target = convert(file, dir, &report);
    QVERIFY(!target.isEmpty());

    QFile goldenFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/tests/import/golden/") + file +
                     QStringLiteral(".json"));
    QVERIFY(goldenFile.open(QIODevice::ReadOnly));
    const QJsonArray tables =
        QJsonDocument::fromJson(goldenFile.readAll()).object().value("tables").toArray();
    QVERIFY(!tables.isEmpty());

    Converted db(target);
    QVERIFY(db.isOpen());
    QStringList goldenNames;
    for (const auto& table : tables)
        goldenNames << table.toObject().value("name").toString();
    QCOMPARE(db.strings("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid"), goldenNames);
    QCOMPARE(int(report.tables.size()), goldenNames.size());

    for (int t = 0; t < tables.size(); ++t) {
        const QJsonObject table = tables[t].toObject();
        const QString name = table.value("name").toString();
        const QJsonArray columns = table.value("columns").toArray();
        QStringList goldenColumns, goldenTypes;
        for (const auto& column : columns) {
            goldenColumns << column.toObject().value("name").toString();
            goldenTypes << declaredTypeFor(column.toObject().value("type").toString());
        }
        const QString info = QStringLiteral("SELECT name, type FROM pragma_table_info(%1) ORDER BY cid")
                                 .arg(quoted(name).replace(QLatin1Char('"'), QLatin1Char('\'')));
        QCOMPARE(db.strings(info, 0), goldenColumns);
        QCOMPARE(db.strings(info, 1), goldenTypes);

        // The primary key may make SQLite keep the rows in key order, so rows are compared
        // as sorted lists of whole rows.
        QStringList expected, actual;
        for (const auto& row : table.value("rows").toArray())
            expected << canonical(row.toArray());
        for (const QJsonArray& row : db.rows(QStringLiteral("SELECT * FROM %1").arg(quoted(name))))
            actual << canonical(row);
        QCOMPARE(actual.size(), table.value("rowCount").toInt());
        QCOMPARE(report.tables[t].rowsRead, qint64(actual.size()));
        expected.sort();
        actual.sort();
        for (int i = 0; i < expected.size(); ++i) {
            if (actual[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("table %1, first differing row:\n got      %2\n expected %3")
                                     .arg(name, actual[i], expected[i])));
        }
    }
    QCOMPARE(importtest::integrityCheck(target), QStringLiteral("ok"));
}

void AccessConversionTest::keysAndIndexes()
{
    QTemporaryDir dir;
    const QString target = convert(QStringLiteral("nwind.mdb"), dir);
    QVERIFY(!target.isEmpty());
    Converted db(target);
    // Composite and single primary keys, in key order.
    QCOMPARE(db.strings("SELECT name FROM pragma_table_info('Order Details') WHERE pk > 0 ORDER BY pk"),
             QStringList({"OrderID", "ProductID"}));
    QCOMPARE(db.strings("SELECT name FROM pragma_table_info('Orders') WHERE pk > 0"),
             QStringList({"OrderID"}));
    // A key value that is already there is turned away, as in the Access file.
    QVERIFY(!db.tryExec("INSERT INTO Orders (OrderID) SELECT min(OrderID) FROM Orders"));
    QCOMPARE(db.strings("SELECT count(*) FROM Orders"), QStringList({"830"}));
    // The other indexes libmdb reports, on their columns.
    const QStringList indexed =
        db.strings("SELECT il.name FROM pragma_index_list('Orders') AS l, pragma_index_info(l.name) AS il "
                   "WHERE l.origin = 'c' ORDER BY il.name");
    QVERIFY2(indexed.contains("CustomerID") && indexed.contains("OrderDate") &&
                 indexed.contains("ShippedDate"),
             qPrintable(indexed.join(", ")));
    // The query planner uses them.
    const QStringList plan =
        db.strings("EXPLAIN QUERY PLAN SELECT * FROM Orders WHERE CustomerID = 'VINET'", 3);
    QVERIFY2(plan.join(' ').contains("INDEX"), qPrintable(plan.join(' ')));
}

void AccessConversionTest::datesFile()
{
    QTemporaryDir dir;
    const QString target = convert(QStringLiteral("DateTestDatabase.mdb"), dir);
    QVERIFY(!target.isEmpty());
    Converted db(target);
    const QString query = QStringLiteral("SELECT DateTimeCol FROM DateTest WHERE IDCol = %1");
    QCOMPARE(db.strings(query.arg(2)), QStringList({"9999-01-01T00:00:00"}));
    QCOMPARE(db.strings(query.arg(3)), QStringList({"1898-01-01T00:00:00"}));
    QCOMPARE(db.strings(query.arg(4)), QStringList({"0632-01-01T00:00:00"}));
    QCOMPARE(db.strings("SELECT DateCol || ' ' || TimeCol FROM DateTest WHERE IDCol = 4"),
             QStringList({"0633-01-01T00:00:00 0634-01-01T00:00:00"}));
    // Memo text exactly as stored: CR LF kept, and the literal backslashes too.
    QCOMPARE(db.strings("SELECT LongTextCol FROM DateTest WHERE IDCol = 6"),
             QStringList({"New line\r\nin field"}));
    QCOMPARE(db.strings("SELECT LongTextCol FROM DateTest WHERE IDCol = 5"),
             QStringList({"Escaped new line \\r\\n in field"}));
    // SQLite's own date functions read the text.
    QCOMPARE(db.strings("SELECT strftime('%Y', DateTimeCol) FROM DateTest WHERE IDCol = 4"),
             QStringList({"0632"}));
}

void AccessConversionTest::timeOfDayBeforeDayZero_data()
{
    QTest::addColumn<double>("stored"); // as the dates file holds it
    QTest::addColumn<double>("patched"); // the same day with a time of day
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    // A reader that takes the number as a straight line of time (as the golden files'
    // reader does) would say 1897-12-31T18:00:00 and 0631-12-31T03:00:00.
    QTest::newRow("1898-01-01 06:00") << -728.0 << -728.25 << 3 << "1898-01-01T06:00:00";
    QTest::newRow("0632-01-01 21:00") << -463126.0 << -463126.875 << 4 << "0632-01-01T21:00:00";
}

void AccessConversionTest::timeOfDayBeforeDayZero()
{
    QFETCH(double, stored);
    QFETCH(double, patched);
    QFETCH(int, id);
    QFETCH(QString, expected);
    // The dates file with one stored date number given a fraction, byte for byte in place.
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("DateTestDatabase.mdb"), dir.path());
    QByteArray bytes = importtest::fileBytes(source);
    auto littleEndian = [](double value) {
        QByteArray raw(sizeof value, Qt::Uninitialized);
        const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(value));
        std::memcpy(raw.data(), &bits, sizeof bits);
        return raw;
    };
    QCOMPARE(bytes.count(littleEndian(stored)), 1);
    bytes.replace(littleEndian(stored), littleEndian(patched));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    const QString target = dir.filePath("dates.sqlite");
    access_import::ConversionReport report;
    access_import::Reason error;
    QVERIFY2(access_import::convertAccessFile(QFile::encodeName(source).toStdString(),
                                              QFile::encodeName(target).toStdString(), {}, &report, &error),
             access_import::englishText(error).c_str());
    Converted db(target);
    QCOMPARE(db.strings(QStringLiteral("SELECT DateTimeCol FROM DateTest WHERE IDCol = %1").arg(id)),
             QStringList({expected}));
}

void AccessConversionTest::currencyIsExactText()
{
    QTemporaryDir dir;
    const QString target = convert(QStringLiteral("nwind.mdb"), dir);
    Converted db(target);
    // Four decimal places, never through a double: sums in integer ten-thousandths stay exact.
    QCOMPARE(db.strings("SELECT Freight FROM Orders WHERE OrderID = 10330"), QStringList({"12.7500"}));
    QCOMPARE(db.strings("SELECT typeof(UnitPrice) FROM Products LIMIT 1"), QStringList({"text"}));
    QCOMPARE(db.strings("SELECT count(*) FROM Orders WHERE Freight NOT GLOB '*[0-9].[0-9][0-9][0-9][0-9]'"),
             QStringList({"0"}));
}

void AccessConversionTest::sourceIsOnlyRead()
{
    QTemporaryDir dir;
    const QString source = importtest::copyAccessFile(QStringLiteral("ASampleDatabase.accdb"), dir.path());
    QFile::setPermissions(source, QFile::ReadOwner); // a source we may not write
    const QByteArray before = importtest::fileBytes(source);
    const QDateTime modified = QFileInfo(source).lastModified();
    access_import::ConversionReport report;
    access_import::Reason error;
    QVERIFY2(access_import::convertAccessFile(QFile::encodeName(source).toStdString(),
                                              QFile::encodeName(dir.filePath("new.sqlite")).toStdString(), {},
                                              &report, &error),
             access_import::englishText(error).c_str());
    QCOMPARE(importtest::fileBytes(source), before);
    QCOMPARE(QFileInfo(source).lastModified(), modified);
    QCOMPARE(importtest::entries(dir.path()), QStringList({"ASampleDatabase.accdb", "new.sqlite"}));
}

void AccessConversionTest::convertedTableOpensInDataLayer()
{
    QTemporaryDir dir;
    const QString target = convert(QStringLiteral("ASampleDatabase.accdb"), dir);
    QVERIFY(!target.isEmpty());

    // As converted, the file is a sound SQLite database without the card table.
    catalogue::OpenError error;
    QVERIFY(!catalogue::CatalogueDatabase::open(target, &error));
    QCOMPARE(error.kind, catalogue::OpenError::NoCardTable);

    // With the converted table under the card table's name, the data layer names what
    // it lacks.
    {
        Converted db(target);
        db.exec("ALTER TABLE \"Asset Items\" RENAME TO tblPokemon_Info");
    }
    QVERIFY(!catalogue::CatalogueDatabase::open(target, &error));
    QCOMPARE(error.kind, catalogue::OpenError::MissingColumns);
    QVERIFY2(error.detail.contains("P_NAME") && error.detail.contains("Caught"), qPrintable(error.detail));

    // Given the card columns, it opens and reads the converted rows as stored; a Caught
    // of -1, as Access stores true, reads as caught.
    {
        Converted db(target);
        for (const QString& column : catalogue::cardColumns)
            db.exec(QStringLiteral("ALTER TABLE tblPokemon_Info ADD COLUMN %1").arg(column));
        db.exec("UPDATE tblPokemon_Info SET Caught = -1, P_NAME = Make WHERE \"Asset No\" = '30050'");
    }
    const auto database = catalogue::CatalogueDatabase::open(target, &error);
    QVERIFY2(database, qPrintable(error.detail));
    catalogue::Keyset keys;
    QString why;
    QVERIFY(catalogue::selectKeys(*database, {}, &keys, &why));
    QCOMPARE(keys.size(), 65);
    bool found = false;
    for (qint64 key : keys) {
        QVector<QVariant> row;
        QVERIFY(database->readRow(key, &row, &why));
        if (row[database->columnIndex("Asset No")].toString() != "30050")
            continue;
        found = true;
        QCOMPARE(row[database->columnIndex("P_NAME")].toString(), QStringLiteral("GEO Rocket"));
        QCOMPARE(row[database->columnIndex("Cost")].toString(), QStringLiteral("1995.5000"));
        QCOMPARE(row[database->columnIndex("Acquired")].toString(), QStringLiteral("1997-09-02T00:00:00"));
        QVERIFY(catalogue::displayChecked(row[database->columnIndex("Caught")]));
    }
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(AccessConversionTest)
#include "tst_accessconversion.moc"
