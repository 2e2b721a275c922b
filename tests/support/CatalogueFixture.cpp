// SPDX-License-Identifier: MIT
#include "CatalogueFixture.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueSchema.h"
#include "csv/CsvReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {

struct Connection
{
    sqlite3* db = nullptr;
    explicit Connection(const QString& path, bool create = false)
    {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
            qFatal("fixture: cannot open %s", qPrintable(path));
        sqlite3_busy_timeout(db, 3000);
    }
    ~Connection() { sqlite3_close(db); }
    void exec(const QString& sql) const
    {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error);
            sqlite3_free(error);
            qFatal("fixture: %s: %s", qPrintable(sql), qPrintable(message));
        }
    }
};

void bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        sqlite3_bind_null(statement, index);
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        sqlite3_bind_int64(statement, index, value.toLongLong());
    else if (value.typeId() == QMetaType::Double)
        sqlite3_bind_double(statement, index, value.toDouble());
    else
        sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

} // namespace

CatalogueFixture::CatalogueFixture() : m_previousDir(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("fixture: no temporary directory");
}

CatalogueFixture::~CatalogueFixture() { QDir::setCurrent(m_previousDir); }

QString CatalogueFixture::cataloguePath() const { return path(catalogue::catalogueFileName); }

QString CatalogueFixture::path(const QString& relative) const { return m_dir.filePath(relative); }

QVariantMap CatalogueFixture::card(const QString& name, const QString& stage, const QString& set)
{
    return {{catalogue::column::P_NAME, name},
            {catalogue::column::C_STAGE, stage},
            {catalogue::column::C_SET, set}};
}

QVariantMap CatalogueFixture::caughtCard(const QString& name, int caught, const QVariant& count)
{
    QVariantMap row = card(name);
    row.insert(catalogue::column::Caught, caught);
    row.insert(catalogue::column::C_COUNT, count);
    return row;
}

QVariantMap CatalogueFixture::cardInSet(const QString& set, const QString& index, const QString& name,
                                        const QVariant& caught, const QVariant& count, const QString& stage)
{
    QVariantMap row = card(name, stage, set);
    row.insert(catalogue::column::C_CARD_INDEX, index);
    row.insert(catalogue::column::Caught, caught);
    row.insert(catalogue::column::C_COUNT, count);
    return row;
}

QList<QVariantMap> CatalogueFixture::fourOwnedCards()
{
    return {caughtCard("Alakazam", 0, QVariant()), caughtCard("Blastoise", 1, 4), caughtCard("Chansey", 0, 7),
            caughtCard("Dewgong", 1, QVariant())};
}

void CatalogueFixture::create(const QList<QVariantMap>& rows)
{
    Connection connection(cataloguePath(), true);
    connection.exec(catalogue::cardTableSchema());
    connection.exec(QStringLiteral("BEGIN"));
    QStringList placeholders;
    for (int i = 0; i < catalogue::cardColumns.size(); ++i)
        placeholders << QStringLiteral("?");
    const QByteArray sql =
        QStringLiteral("INSERT INTO tblPokemon_Info (%1) VALUES (%2)")
            .arg(catalogue::cardColumns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')))
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.db, sql.constData(), -1, &statement, nullptr);
    for (const QVariantMap& row : rows) {
        for (int i = 0; i < catalogue::cardColumns.size(); ++i) {
            const QString& column = catalogue::cardColumns[i];
            QVariant value = row.value(column);
            if (column == catalogue::column::Caught && !value.isValid())
                value = 0;
            bindValue(statement, i + 1, value);
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("fixture: insert failed: %s", sqlite3_errmsg(connection.db));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    connection.exec(QStringLiteral("COMMIT"));
}

QList<QVariantMap> CatalogueFixture::sampleRows()
{
    QFile file(QStringLiteral(ZELVIRO_SOURCE_DIR "/data/tblPokemon_Info.csv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture: no sample rows");
    const csv::ReadResult read = csv::readRecords(file.readAll());
    if (!read.ok)
        qFatal("fixture: the sample rows are not CSV: %s", qPrintable(read.error));
    QList<QVariantMap> rows;
    QStringList header;
    for (const QByteArray& name : read.records.value(0).fields)
        header << QString::fromUtf8(name);
    for (int r = 1; r < read.records.size(); ++r) {
        QVariantMap row;
        for (int c = 0; c < header.size(); ++c) {
            const QString text = QString::fromUtf8(read.records[r].fields.value(c));
            if (header[c] == catalogue::column::C_COUNT && text.isEmpty())
                row.insert(header[c], QVariant());
            else if (header[c] == catalogue::column::Caught)
                row.insert(header[c], text.toInt());
            else
                row.insert(header[c], text);
        }
        rows << row;
    }
    return rows;
}

void CatalogueFixture::createSample() { create(sampleRows()); }

void CatalogueFixture::exec(const QString& sql) const
{
    Connection connection(cataloguePath());
    connection.exec(sql);
}

QVariant CatalogueFixture::value(qint64 rowid, const QString& column) const
{
    Connection connection(cataloguePath());
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql =
        QStringLiteral("SELECT \"%1\" FROM tblPokemon_Info WHERE rowid = ?").arg(column).toUtf8();
    sqlite3_prepare_v2(connection.db, sql.constData(), -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, rowid);
    QVariant result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            result = qlonglong(sqlite3_column_int64(statement, 0));
            break;
        case SQLITE_FLOAT:
            result = sqlite3_column_double(statement, 0);
            break;
        case SQLITE_TEXT:
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            break;
        default:
            break;
        }
    }
    sqlite3_finalize(statement);
    return result;
}

int CatalogueFixture::rowCount(const QString& where) const
{
    Connection connection(cataloguePath());
    sqlite3_stmt* statement = nullptr;
    QString sql = QStringLiteral("SELECT count(*) FROM tblPokemon_Info");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sqlite3_prepare_v2(connection.db, sql.toUtf8().constData(), -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

void CatalogueFixture::enter() { QDir::setCurrent(folder()); }

QMap<QString, QByteArray> CatalogueFixture::snapshot() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder(), QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(folder());
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        files.insert(root.relativeFilePath(file),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
    }
    return files;
}
