// SPDX-License-Identifier: MIT
#include "report/CollectionFigures.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/StoredValue.h"

#include <QCoreApplication>
#include <QHash>

#include <sqlite3.h>

namespace report {

namespace {

// The count of a card, or false when it has none that reads as a number.
bool countOf(const catalogue::SqliteStatement& statement, int column, double* count)
{
    switch (statement.type(column)) {
    case SQLITE_INTEGER:
        *count = double(statement.int64(column));
        return true;
    case SQLITE_FLOAT:
        *count = statement.real(column);
        return true;
    case SQLITE_NULL:
        return false;
    default: {
        bool ok = false;
        *count = QString::fromUtf8(statement.text(column)).trimmed().toDouble(&ok);
        return ok;
    }
    }
}

} // namespace

QString setDisplayName(const QString& name)
{
    return name.isEmpty() ? QCoreApplication::translate("zelviro-report", "(no set)") : name;
}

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

    SqliteStatement cards(db.handle(), sql);
    if (!onlySet.isEmpty())
        cards.bind(1, onlySet);
    // The caught rule reads SQLite's own result row.
    sqlite3_stmt* const statement = cards.handle();

    QHash<QByteArray, qsizetype> setIndex;
    QByteArray lastName; // the previous card's set as stored: cards mostly follow one of their set
    qsizetype lastIndex = -1;
    qint64 place = -1;
    while (cards.step()) {
        ++place;
        const QByteArrayView setName = cards.text(1);
        if (lastIndex < 0 || setName != QByteArrayView(lastName)) {
            const QByteArray key = nocaseKey(setName);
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
            if (countOf(cards, 3, &count))
                figures.copies += count;
            else
                ++figures.caughtWithoutCount;
        } else if (onMissing) {
            onMissing(
                MissingCard{lastIndex, cards.int64(0), place, cards.text(4), cards.text(5), cards.text(6)});
        }
    }
    if (cards.failed() || !cards.isValid()) {
        *error = cards.error();
        sets->clear();
        return false;
    }
    if (!onlySet.isEmpty() && sets->isEmpty()) {
        *error = QCoreApplication::translate("zelviro-report", "the catalogue has no card of set \"%1\"")
                     .arg(onlySet);
        return false;
    }
    return true;
}

} // namespace report
