// SPDX-License-Identifier: MIT
#include "CsvImport.h"

#include "CardTable.h"
#include "CatalogueDatabase.h"
#include "CountCheck.h"
#include "CountText.h"
#include "CsvReader.h"
#include "SqliteStatement.h"
#include "SqliteTransaction.h"
#include "StoredValue.h"

#include <QHash>
#include <QLocale>

#include <sqlite3.h>

namespace report {

namespace {

using namespace catalogue;

// The columns a row needs, in the order of Needed.
enum Needed { SetColumn, IndexColumn, CaughtColumn, CountColumn, NeededCount };
const QStringList neededColumns = {column::C_SET, column::C_CARD_INDEX, column::Caught, column::C_COUNT};

struct Card
{
    qint64 rowid = 0;
    QString set;
    QString cardIndex;
    QString name;
    bool caught = false;
    QVariant count;
    qsizetype usedByLine = 0; // the file's line that matched it, 0 while none did
};

// Set and card index as the window's selection compares text (COLLATE NOCASE).
QByteArray matchKey(QByteArrayView set, QByteArrayView cardIndex)
{
    return nocaseKey(set.toByteArray() + '\x1f' + cardIndex.toByteArray());
}

// A stored count and a checked one are the same when both are empty or both read as the
// same number ("3" stored as text is 3).
bool sameCount(const QVariant& stored, const QVariant& wanted)
{
    if (!stored.isValid() || !wanted.isValid())
        return stored.isValid() == wanted.isValid();
    bool ok = false;
    const double number = stored.typeId() == QMetaType::QString ? stored.toString().trimmed().toDouble(&ok)
                                                                : stored.toDouble(&ok);
    return ok && number == wanted.toDouble();
}

// Caught as a file gives it: empty is not caught, any number but 0 is caught, and so is
// "true" as the window reads it; anything else is no answer.
bool readCaught(const QString& text, bool* caught)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *caught = false;
        return true;
    }
    bool isNumber = false;
    trimmed.toDouble(&isNumber);
    if (isNumber || trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *caught = catalogue::isCaughtText(trimmed);
        return true;
    }
    return false;
}

QString countText(const QVariant& count)
{
    if (!count.isValid())
        return QStringLiteral("(none)");
    if (count.typeId() == QMetaType::QString)
        return QStringLiteral("\"%1\"").arg(count.toString());
    return formatCount(count.toDouble());
}

bool readCards(CatalogueDatabase& db, QList<Card>* cards, QHash<QByteArray, QList<qsizetype>>* byKey,
               QString* error)
{
    QStringList selected{QStringLiteral("rowid")};
    for (const QString& name :
         {column::C_SET, column::C_CARD_INDEX, column::P_NAME, column::Caught, column::C_COUNT})
        selected << quoteIdentifier(db.columns().value(db.columnIndex(name)));
    SqliteStatement rows(db.handle(),
                         QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                             .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName)));
    // The caught rule reads SQLite's own result row.
    sqlite3_stmt* const statement = rows.handle();
    while (rows.step()) {
        Card card;
        card.rowid = rows.int64(0);
        card.set = QString::fromUtf8(rows.text(1));
        card.cardIndex = QString::fromUtf8(rows.text(2));
        card.name = QString::fromUtf8(rows.text(3));
        card.caught = catalogue::isCaughtColumn(statement, 4);
        card.count = rows.value(5);
        // A count stored as a blob is shown and compared as its text.
        if (card.count.typeId() == QMetaType::QByteArray)
            card.count = QString::fromUtf8(card.count.toByteArray());
        (*byKey)[matchKey(rows.text(1), rows.text(2))].append(cards->size());
        cards->append(std::move(card));
    }
    if (rows.failed() || !rows.isValid()) {
        *error = rows.error();
        return false;
    }
    return true;
}

bool writeChange(CatalogueDatabase& db, const CardChange& change, QString* error)
{
    QStringList assignments;
    if (change.writesCaught)
        assignments << quoteIdentifier(db.columns().value(db.columnIndex(column::Caught))) +
                QStringLiteral(" = ?");
    if (change.writesCount)
        assignments << quoteIdentifier(db.columns().value(db.columnIndex(column::C_COUNT))) +
                QStringLiteral(" = ?");
    // OR ABORT overrides the table's own conflict rule: a REPLACE there would delete the
    // other cards that hold the same value.
    SqliteStatement update(db.handle(),
                           QStringLiteral("UPDATE OR ABORT %1 SET %2 WHERE rowid = ?")
                               .arg(quoteIdentifier(cardTableName), assignments.join(QStringLiteral(", "))));
    int index = 1;
    // As the window writes them: the tick as 1 or 0, the count as the checked number or NULL.
    if (change.writesCaught)
        update.bind(index++, QVariant(qlonglong(change.caughtAfter ? 1 : 0)));
    if (change.writesCount)
        update.bind(index++, change.countAfter);
    update.bind(index, QVariant(qlonglong(change.rowid)));
    update.step();
    if (update.failed() || !update.isValid()) {
        *error = QStringLiteral("card %1 %2 (%3) on line %4 cannot be written: %5")
                     .arg(change.set, change.cardIndex, change.name)
                     .arg(change.line)
                     .arg(update.error());
        return false;
    }
    if (sqlite3_changes(db.handle()) != 1) {
        *error = QStringLiteral("card %1 %2 is no longer in the catalogue").arg(change.set, change.cardIndex);
        return false;
    }
    return true;
}

// Turns the file's records, as they are read, into the plan: the header first, then one
// row at a time against the cards of the catalogue.
class ImportPlanner
{
public:
    ImportPlanner(QList<Card>* cards, const QHash<QByteArray, QList<qsizetype>>* byKey, ImportPlan* plan)
        : m_cards(cards), m_byKey(byKey), m_plan(plan)
    {}

    void take(const csv::Record& record)
    {
        if (!m_error.isEmpty())
            return;
        if (m_position.isEmpty())
            readHeader(record);
        else
            readRow(record);
    }
    // Why the file cannot be imported at all; empty when it can.
    QString error() const
    {
        return m_position.isEmpty() && m_error.isEmpty() ? QStringLiteral("the file is empty") : m_error;
    }

private:
    void readHeader(const csv::Record& record)
    {
        m_columns = record.fields.size();
        QList<qsizetype> position(NeededCount, -1);
        for (qsizetype i = 0; i < record.fields.size(); ++i) {
            const qsizetype needed =
                neededColumns.indexOf(canonicalColumn(QString::fromUtf8(record.fields[i])));
            if (needed < 0)
                continue;
            if (position[needed] >= 0) {
                m_error = QStringLiteral("the header names column %1 twice").arg(neededColumns[needed]);
                return;
            }
            position[needed] = i;
        }
        QStringList missing;
        for (qsizetype n = 0; n < NeededCount; ++n) {
            if (position[n] < 0)
                missing << neededColumns[n];
        }
        if (!missing.isEmpty()) {
            m_error = QStringLiteral("the header on line %1 lacks column %2")
                          .arg(record.line)
                          .arg(missing.join(QStringLiteral(", ")));
            return;
        }
        m_position = position;
    }

    void readRow(const csv::Record& record)
    {
        ImportPlan& plan = *m_plan;
        ++plan.rows;
        const auto reject = [&](const QString& reason) { plan.rejected.append({record.line, reason}); };
        if (record.fields.size() != m_columns) {
            reject(QStringLiteral("the row has %1 fields, the header %2")
                       .arg(record.fields.size())
                       .arg(m_columns));
            return;
        }
        const QByteArray& setField = record.fields[m_position[SetColumn]];
        const QByteArray& indexField = record.fields[m_position[IndexColumn]];
        const QString set = QString::fromUtf8(setField);
        const QString cardIndex = QString::fromUtf8(indexField);
        const QList<qsizetype> matches = m_byKey->value(matchKey(setField, indexField));
        if (matches.isEmpty()) {
            reject(QStringLiteral("no card of set \"%1\" has card index \"%2\"").arg(set, cardIndex));
            return;
        }
        if (matches.size() > 1) {
            reject(QStringLiteral("%1 cards of set \"%2\" have card index \"%3\"")
                       .arg(matches.size())
                       .arg(set, cardIndex));
            return;
        }
        Card& card = (*m_cards)[matches.front()];
        if (card.usedByLine > 0) {
            reject(QStringLiteral("the same card as line %1").arg(card.usedByLine));
            return;
        }
        bool caught = false;
        const QString caughtText = QString::fromUtf8(record.fields[m_position[CaughtColumn]]);
        if (!readCaught(caughtText, &caught)) {
            reject(QStringLiteral("Caught \"%1\" is neither a number nor true or false").arg(caughtText));
            return;
        }
        const QString countText = QString::fromUtf8(record.fields[m_position[CountColumn]]);
        const catalogue::CountCheckResult checked = catalogue::checkCount(countText, m_fileLocale);
        if (checked.verdict == catalogue::CountVerdict::NotANumber) {
            reject(QStringLiteral("count \"%1\" is not a number").arg(countText));
            return;
        }
        if (checked.verdict == catalogue::CountVerdict::OutOfRange) {
            reject(QStringLiteral("count \"%1\" is not between 0 and %2")
                       .arg(countText, QString::number(catalogue::kMaxCount)));
            return;
        }
        card.usedByLine = record.line;
        const QVariant count = catalogue::countValueToStore(checked);

        CardChange change;
        change.line = record.line;
        change.rowid = card.rowid;
        change.set = card.set;
        change.cardIndex = card.cardIndex;
        change.name = card.name;
        change.caughtBefore = card.caught;
        change.caughtAfter = caught;
        change.countBefore = card.count;
        change.countAfter = count;
        change.writesCaught = caught != card.caught;
        change.writesCount = !sameCount(card.count, count);
        if (!change.writesCaught && !change.writesCount) {
            ++plan.unchanged;
            return;
        }
        plan.changes.append(change);
    }

    QList<Card>* m_cards;
    const QHash<QByteArray, QList<qsizetype>>* m_byKey;
    ImportPlan* m_plan;
    // Numbers in the file are read in the C locale, as the export writes them, whatever
    // the locale of the machine that reads it.
    const QLocale m_fileLocale = QLocale::c();
    QList<qsizetype> m_position; // of each needed column; empty until the header is read
    qsizetype m_columns = 0;
    QString m_error;
};

} // namespace

ImportResult importCollection(CatalogueDatabase& db, const QByteArray& csv, ImportMode mode)
{
    ImportResult result;
    const bool apply = mode == ImportMode::Apply;
    if (apply && db.isReadOnly()) {
        result.error = QStringLiteral("the catalogue %1 cannot be written").arg(db.filePath());
        return result;
    }
    // Writing holds the lock from the first read, so no other writer comes in between.
    SqliteTransaction transaction(db.handle());
    if (!transaction.begin(apply ? SqliteTransaction::Write : SqliteTransaction::Read)) {
        result.error = transaction.error();
        return result;
    }
    QList<Card> cards;
    QHash<QByteArray, QList<qsizetype>> byKey;
    if (!readCards(db, &cards, &byKey, &result.error))
        return result;

    ImportPlanner planner(&cards, &byKey, &result.plan);
    const csv::ReadResult read =
        csv::readRecords(csv, [&](const csv::Record& record) { planner.take(record); });
    const QString fault = read.ok ? planner.error() : read.error;
    if (!fault.isEmpty()) {
        result.error = fault;
        result.plan = ImportPlan();
        return result;
    }

    if (!apply) {
        result.ok = true; // the transaction rolls back: it only read
        return result;
    }
    for (const CardChange& change : result.plan.changes) {
        if (!writeChange(db, change, &result.error))
            return result; // rolled back whole
    }
    if (!transaction.commit()) {
        result.error = transaction.error();
        return result;
    }
    result.ok = true;
    result.applied = true;
    return result;
}

QString describeImport(const ImportResult& result, ImportMode mode)
{
    QString text;
    if (!result.ok) {
        text += QStringLiteral("Nothing was changed: %1\n").arg(result.error);
        return text;
    }
    const ImportPlan& plan = result.plan;
    if (!plan.changes.isEmpty()) {
        text += mode == ImportMode::DryRun ? QStringLiteral("Would change:\n") : QStringLiteral("Changed:\n");
        for (const CardChange& change : plan.changes) {
            QStringList what;
            if (change.writesCaught)
                what << QStringLiteral("caught %1 -> %2")
                            .arg(change.caughtBefore ? QStringLiteral("yes") : QStringLiteral("no"),
                                 change.caughtAfter ? QStringLiteral("yes") : QStringLiteral("no"));
            if (change.writesCount)
                what << QStringLiteral("count %1 -> %2")
                            .arg(countText(change.countBefore), countText(change.countAfter));
            text += QStringLiteral("  line %1: %2 %3 %4: %5\n")
                        .arg(change.line)
                        .arg(change.set, change.cardIndex, change.name, what.join(QStringLiteral(", ")));
        }
    }
    if (!plan.rejected.isEmpty()) {
        text += mode == ImportMode::DryRun ? QStringLiteral("Would leave out:\n")
                                           : QStringLiteral("Rows left out:\n");
        for (const RejectedRow& row : plan.rejected)
            text += QStringLiteral("  line %1: %2\n").arg(row.line).arg(row.reason);
    }
    text +=
        QStringLiteral("%1 rows: %2 %3, %4 unchanged, %5 %6%7\n")
            .arg(plan.rows)
            .arg(plan.changes.size())
            .arg(mode == ImportMode::DryRun ? QStringLiteral("to change") : QStringLiteral("changed"))
            .arg(plan.unchanged)
            .arg(plan.rejected.size())
            .arg(mode == ImportMode::DryRun ? QStringLiteral("to leave out") : QStringLiteral("left out"))
            .arg(mode == ImportMode::DryRun ? QStringLiteral(" (dry run: nothing was written)") : QString());
    return text;
}

} // namespace report
