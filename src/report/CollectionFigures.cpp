// SPDX-License-Identifier: MIT
#include "CollectionFigures.h"

#include "CardTable.h"
#include "CatalogueDatabase.h"
#include "SqliteStatement.h"
#include "StoredValue.h"

#include <QHash>

#include <sqlite3.h>

namespace report {

namespace {

// The key under which the window's selection (COLLATE NOCASE) sees a set name: SQLite
// folds the letters A to Z only.
QByteArray setKey(QByteArrayView name)
{
    QByteArray key(name.data(), name.size());
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return key;
}

QByteArrayView columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(statement, column) : 0);
}

// The count of a card, or false when it has none that reads as a number.
bool countOf(sqlite3_stmt* statement, int column, double* count)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        *count = double(sqlite3_column_int64(statement, column));
        return true;
    case SQLITE_FLOAT:
        *count = sqlite3_column_double(statement, column);
        return true;
    case SQLITE_NULL:
        return false;
    default: {
        bool ok = false;
        *count = QString::fromUtf8(columnText(statement, column)).trimmed().toDouble(&ok);
        return ok;
    }
    }
}

} // namespace

QString setDisplayName(const QString& name) { return name.isEmpty() ? QStringLiteral("(no set)") : name; }

bool scanCollection(catalogue::CatalogueDatabase& db, const QString& onlySet, QList<SetFigures>* sets,
                    const MissingCardSink& onMissing, QString* error)
{
    using namespace catalogue;
    sets->clear();
    const QStringList wanted = {column::C_SET,  column::Caught,       column::C_COUNT,
                                column::P_NAME, column::C_CARD_INDEX, column::C_STAGE};
    QStringList selected{QStringLiteral("rowid")};
    for (const QString& name : wanted)
        selected << quoteIdentifier(db.columns().value(db.columnIndex(name)));
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName));
    if (!onlySet.isEmpty())
        sql += QStringLiteral(" WHERE %1 = ?1 COLLATE NOCASE").arg(selected[1]);
    sql += QStringLiteral(" ORDER BY rowid");

    sqlite3* handle = db.handle();
    sqlite3_stmt* statement = nullptr;
    const QByteArray sqlText = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, sqlText.constData(), int(sqlText.size()), &statement, nullptr) !=
        SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }
    const QByteArray onlySetText = onlySet.toUtf8();
    if (!onlySet.isEmpty())
        sqlite3_bind_text(statement, 1, onlySetText.constData(), int(onlySetText.size()), SQLITE_STATIC);

    QHash<QByteArray, qsizetype> setIndex;
    QByteArray lastName; // the previous card's set as stored: cards mostly follow one of their set
    qsizetype lastIndex = -1;
    int rc = SQLITE_ROW;
    qint64 place = -1;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ++place;
        const QByteArrayView setName = columnText(statement, 1);
        if (lastIndex < 0 || setName != QByteArrayView(lastName)) {
            const QByteArray key = setKey(setName);
            auto found = setIndex.constFind(key);
            if (found == setIndex.cend()) {
                found = setIndex.insert(key, sets->size());
                SetFigures figures;
                figures.name = QString::fromUtf8(setName);
                sets->append(figures);
            }
            lastIndex = *found;
            lastName = setName.toByteArray();
        }
        SetFigures& figures = (*sets)[lastIndex];
        ++figures.cards;
        if (catalogue::isCaughtColumn(statement, 2)) {
            ++figures.caught;
            double count = 0;
            if (countOf(statement, 3, &count))
                figures.copies += count;
            else
                ++figures.caughtWithoutCount;
        } else if (onMissing) {
            onMissing(MissingCard{lastIndex, sqlite3_column_int64(statement, 0), place,
                                  columnText(statement, 4), columnText(statement, 5),
                                  columnText(statement, 6)});
        }
    }
    if (rc != SQLITE_DONE)
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        sets->clear();
        return false;
    }
    if (!onlySet.isEmpty() && sets->isEmpty()) {
        *error = QStringLiteral("the catalogue has no card of set \"%1\"").arg(onlySet);
        return false;
    }
    return true;
}

} // namespace report
