// SPDX-License-Identifier: MIT
#include "catalogue/KeysetRead.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace catalogue {

namespace {

// An index hands back its rowids in runs, one ascending run for each distinct value (and
// each letter case of it) it holds: merging those few runs is much cheaper than sorting.
void putInRowidOrder(QVector<qint64>* keys)
{
    constexpr qsizetype mostRunsToMerge = 64;
    QVector<qsizetype> runStarts{0};
    for (qsizetype i = 1; i < keys->size(); ++i) {
        if ((*keys)[i] < (*keys)[i - 1]) {
            runStarts.append(i);
            if (runStarts.size() > mostRunsToMerge) {
                std::sort(keys->begin(), keys->end());
                return;
            }
        }
    }
    // Merge neighbouring runs pairwise until one is left.
    runStarts.append(keys->size());
    while (runStarts.size() > 2) {
        QVector<qsizetype> merged;
        for (qsizetype r = 0; r + 2 < runStarts.size(); r += 2) {
            std::inplace_merge(keys->begin() + runStarts[r], keys->begin() + runStarts[r + 1],
                               keys->begin() + runStarts[r + 2]);
            merged.append(runStarts[r]);
        }
        if (runStarts.size() % 2 == 0) // an odd run out: carried over as it is
            merged.append(runStarts[runStarts.size() - 2]);
        merged.append(keys->size());
        runStarts = merged;
    }
}

// A keyset is put in rowid order through a bitmap of the table's rowid range when that
// range is not too sparse: one bit a rowid, an eighth of a byte a card, read out in order
// straight into the compact keyset, where merging the index's runs would need every key
// at eight bytes first.
constexpr quint64 mostRowidsInABitmap = quint64(1) << 26; // a bitmap of 8 MiB

bool rowidBounds(sqlite3* connection, qint64* low, qint64* high)
{
    // Two subqueries, so each is answered from one end of the table's tree.
    SqliteStatement bounds(connection,
                           QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
                               .arg(quoteIdentifier(cardTableName)));
    if (!bounds.step() || bounds.value(0).isNull() || bounds.value(1).isNull())
        return false;
    *low = bounds.int64(0);
    *high = bounds.int64(1);
    return *high >= *low && quint64(*high) - quint64(*low) < mostRowidsInABitmap;
}

} // namespace

bool readKeys(sqlite3* connection, const QString& sql, const CardQuery& query, bool sort, Keyset* keys,
              QString* error)
{
    *keys = Keyset();
    qint64 low = 0;
    qint64 high = 0;
    const bool bitmap = sort && rowidBounds(connection, &low, &high);
    // No ORDER BY for the whole keyset: SQLite then answers from the smallest covering
    // index instead of walking the whole table, and the keys are put in rowid order here,
    // which costs far less.
    SqliteStatement statement(connection, sql);
    if (!query.filterColumn.isEmpty())
        statement.bind(1, query.filterValue);
    std::vector<quint64> bits(bitmap ? size_t((quint64(high) - quint64(low)) / 64 + 1) : 0);
    // Without a bitmap, every key; with one, the rows added outside its range since it was
    // taken.
    QVector<qint64> listed;
    Keyset::Builder inOrder;
    // Keys asked for in rowid order come so from a sound file; a damaged table's tree can
    // hand them back out of order, and then they are put in order here after all.
    bool sorting = sort;
    bool anyInOrder = false;
    qint64 previous = 0;
    while (statement.step()) {
        const qint64 key = statement.int64(0);
        if (!bitmap) {
            if (!sorting && anyInOrder && key < previous) {
                listed = inOrder.take().toVector();
                sorting = true;
            }
            if (sorting) {
                listed.append(key);
            } else {
                inOrder.append(key);
                anyInOrder = true;
                previous = key;
            }
        } else if (key < low || key > high) {
            listed.append(key);
        } else {
            const quint64 offset = quint64(key) - quint64(low);
            bits[size_t(offset / 64)] |= quint64(1) << (offset % 64);
        }
    }
    if (statement.failed() || !statement.isValid()) {
        if (error)
            *error = statement.error();
        return false;
    }
    if (!bitmap) {
        if (sorting) {
            putInRowidOrder(&listed);
            *keys = Keyset::fromAscending(listed);
        } else {
            *keys = inOrder.take();
        }
        return true;
    }
    std::sort(listed.begin(), listed.end());
    auto next = listed.cbegin();
    while (next != listed.cend() && *next < low)
        inOrder.append(*next++);
    for (size_t w = 0; w < bits.size(); ++w) {
        for (quint64 word = bits[w]; word != 0; word &= word - 1)
            inOrder.append(qint64(quint64(low) + w * 64 + quint64(std::countr_zero(word))));
    }
    while (next != listed.cend())
        inOrder.append(*next++);
    *keys = inOrder.take();
    return true;
}

bool selectKeys(CatalogueDatabase& db, const CardQuery& query, Keyset* keys, QString* error)
{
    *keys = Keyset();
    QString firstSql;
    QString allSql;
    if (!db.keyStatements(query, 1, &firstSql, &allSql, error))
        return false;
    return readKeys(db.handle(), allSql, query, true, keys, error);
}

} // namespace catalogue
