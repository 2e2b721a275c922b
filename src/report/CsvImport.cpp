// SPDX-License-Identifier: MIT
#include "report/CsvImport.h"

#include "report/CardIndex.h"
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/CountCheck.h"
#include "report/ImportLines.h"
#include "csv/CsvReader.h"
#include "csv/SpreadsheetText.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"
#include "catalogue/StoredValue.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QLocale>

#include <cmath>

namespace report {

namespace {

using namespace catalogue;

// The columns a row needs, in the order of Needed.
enum Needed { SetColumn, IndexColumn, CaughtColumn, CountColumn, NeededCount };
const QStringList neededColumns = {column::C_SET, column::C_CARD_INDEX, column::Caught, column::C_COUNT};

// A card as the import compares it and lists it.
struct Card
{
    qint64 rowid = 0;
    QString set;
    QString cardIndex;
    QString name;
    bool caught = false;
    QVariant count;
};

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

// Caught as a file gives it: empty is not caught, any finite number but 0 is caught, and
// so is "true" as the window reads it; anything else (NaN and infinities too) is no answer.
bool readCaught(const QString& text, bool* caught)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *caught = false;
        return true;
    }
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if ((isNumber && std::isfinite(number)) ||
        trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *caught = catalogue::isCaughtText(trimmed);
        return true;
    }
    return false;
}

// A text of the catalogue as the listing shows it: clean UTF-8.
QString cleanString(QByteArrayView text)
{
    return csv::isCleanText(text) ? QString::fromUtf8(text) : QString::fromUtf8(csv::cleanText(text));
}

// Reads cards by rowid, for the match and the change. A file exported from the catalogue
// names its cards in rowid order, so the reader keeps its place: a card a few rows on is
// reached by stepping on, where seeking it again would search the table from its root and
// run the statement anew. Anything else is sought. The read is left open only while
// nothing writes: release() ends it before a write and before the commit.
class CardReader
{
public:
    explicit CardReader(CatalogueDatabase& db) : m_statement(db.handle(), selectText(db)) {}

    bool isValid() const { return m_statement.isValid(); }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error.isEmpty() ? m_statement.error() : m_error; }

    // False when the row is gone or cannot be read (failed() tells which).
    bool read(qint64 rowid, Card* card, QByteArray* foldedSet, QByteArray* foldedIndex)
    {
        if (!moveTo(rowid))
            return false;
        CardIndex::foldText(m_statement.text(1), foldedSet);
        CardIndex::foldText(m_statement.text(2), foldedIndex);
        if (card) {
            card->rowid = rowid;
            card->set = cleanString(m_statement.text(1));
            card->cardIndex = cleanString(m_statement.text(2));
            card->name = cleanString(m_statement.text(3));
            // The caught rule reads SQLite's own result row.
            card->caught = catalogue::isCaughtColumn(m_statement.handle(), 4);
            card->count = m_statement.value(5);
            // A count stored as a blob is shown and compared as its text.
            if (card->count.typeId() == QMetaType::QByteArray)
                card->count = QString::fromUtf8(card->count.toByteArray());
        }
        return true;
    }

    // Ends the read, so that none is open beside a write or the commit.
    void release()
    {
        if (m_open)
            m_statement.reset();
        m_open = false;
    }

private:
    // How many rows on a card may be for the reader to step to it rather than seek it.
    static constexpr qint64 stepsAtMost = 16;

    // Puts the statement on the row of rowid; false when there is none.
    bool moveTo(qint64 rowid)
    {
        if (m_open && m_rowid == rowid)
            return true;
        if (m_open && m_rowid < rowid && rowid - m_rowid <= stepsAtMost) {
            while (m_open && m_rowid < rowid)
                stepOn();
            // Every row on the way was read: a reader past it, or at the end, has no such row.
            return m_open && m_rowid == rowid;
        }
        release();
        m_statement.bindInt64(1, rowid);
        m_open = true;
        stepOn();
        return m_open && m_rowid == rowid;
    }

    void stepOn()
    {
        if (m_statement.step()) {
            m_rowid = m_statement.int64(0);
            return;
        }
        if (m_statement.failed())
            m_error = m_statement.error();
        release();
    }

    static QString selectText(CatalogueDatabase& db)
    {
        QStringList selected = {QStringLiteral("rowid")};
        for (const QString& name :
             {column::C_SET, column::C_CARD_INDEX, column::P_NAME, column::Caught, column::C_COUNT})
            selected << quoteIdentifier(db.columns().value(db.columnIndex(name)));
        return QStringLiteral("SELECT %1 FROM %2 WHERE rowid >= ? ORDER BY rowid")
            .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName));
    }

    SqliteStatement m_statement;
    bool m_open = false; // the statement is on a row, m_rowid's
    qint64 m_rowid = 0;
    QString m_error; // the first failed read
};

bool writeChange(CatalogueDatabase& db, const CardChange& change, QString* error)
{
    // As the window writes them: the tick as caughtValueToStore gives it, the count as the
    // checked number or NULL.
    CatalogueDatabase::FieldValues fields;
    if (change.writesCaught)
        fields.append({column::Caught, caughtValueToStore(change.caughtAfter)});
    if (change.writesCount)
        fields.append({column::C_COUNT, change.countAfter});
    QString reason;
    bool gone = false;
    if (db.writeRow(change.rowid, fields, &reason, &gone))
        return true;
    if (gone)
        *error = QCoreApplication::translate("zelviro-report", "card %1 %2 is no longer in the catalogue")
                     .arg(change.set, change.cardIndex);
    else if (change.row == change.line || change.row <= 0)
        *error =
            QCoreApplication::translate("zelviro-report", "card %1 %2 (%3) on line %4 cannot be written: %5")
                .arg(change.set, change.cardIndex, change.name)
                .arg(change.line)
                .arg(reason);
    else
        *error = QCoreApplication::translate("zelviro-report",
                                             "card %1 %2 (%3) in row %4 (line %5) cannot be written: %6")
                     .arg(change.set, change.cardIndex, change.name)
                     .arg(change.row)
                     .arg(change.line)
                     .arg(reason);
    return false;
}

// Turns the file's records, as they are read, into changes and rows left out: the header
// first, then one row at a time against the cards of the catalogue. Apply writes each
// change as it is found.
class ImportPlanner
{
public:
    ImportPlanner(CatalogueDatabase& db, CardIndex* index, ImportMode mode, ImportPlan* plan,
                  ImportSink* sink)
        : m_db(db), m_index(index), m_reader(db), m_apply(mode == ImportMode::Apply), m_plan(plan),
          m_sink(sink)
    {}

    bool isValid(QString* error) const
    {
        if (!m_reader.isValid())
            *error = m_reader.error();
        return m_reader.isValid();
    }

    void take(const csv::Record& record)
    {
        if (!m_error.isEmpty())
            return;
        if (m_position.isEmpty())
            readHeader(record);
        else
            readRow(record);
    }
    // Ends the planner's read of the catalogue, before the commit.
    void finish() { m_reader.release(); }
    // What stopped the planner at a record: a header without the columns, a failed write.
    QString failure() const { return m_error; }
    // Why the file cannot be imported at all; empty when it can.
    QString error() const
    {
        return m_position.isEmpty() && m_error.isEmpty()
            ? QCoreApplication::translate("zelviro-report", "the file is empty")
            : m_error;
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
                m_error = QCoreApplication::translate("zelviro-report", "the header names column %1 twice")
                              .arg(neededColumns[needed]);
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
            m_error = QCoreApplication::translate("zelviro-report", "the header on line %1 lacks column %2")
                          .arg(record.line)
                          .arg(missing.join(QStringLiteral(", ")));
            return;
        }
        m_position = position;
    }

    // The cards the key names: how many, the first of them and its place in the index.
    struct Match
    {
        qsizetype cards = 0;
        qsizetype position = -1;
        Card card;
    };

    // Reads each candidate of the digest and compares its set and card index; false when
    // the catalogue cannot be read.
    bool match(QByteArrayView set, QByteArrayView cardIndex, Match* found)
    {
        // The buffers are the planner's, kept from row to row.
        QByteArray& wantedSet = m_wantedSet;
        QByteArray& wantedIndex = m_wantedIndex;
        QByteArray& storedSet = m_storedSet;
        QByteArray& storedIndex = m_storedIndex;
        CardIndex::foldText(set, &wantedSet);
        CardIndex::foldText(cardIndex, &wantedIndex);
        const CardIndex::Range range = m_index->foldedCandidates(wantedSet, wantedIndex);
        for (qsizetype p = range.first; p < range.last; ++p) {
            const bool first = found->cards == 0;
            if (!m_reader.read(m_index->rowid(p), first ? &found->card : nullptr, &storedSet, &storedIndex)) {
                if (m_reader.failed())
                    return false;
                continue; // gone meanwhile: the transaction keeps that from happening
            }
            if (storedSet != wantedSet || storedIndex != wantedIndex)
                continue;
            if (first)
                found->position = p;
            ++found->cards;
            // Cards that share a key were counted whole once: the count is kept on the
            // first of them, so a file naming them on every row reads each row once.
            if (first && m_index->usedByLine(p) < 0) {
                found->cards = -m_index->usedByLine(p);
                return true;
            }
        }
        if (found->cards > 1)
            m_index->setUsedByLine(found->position, -found->cards);
        return true;
    }

    void readRow(const csv::Record& record)
    {
        ImportPlan& plan = *m_plan;
        ++plan.rows;
        const auto reject = [&](const QString& reason) {
            ++plan.leftOut;
            if (!m_sink->leftOut({record.line, record.row, reason}))
                m_error = m_sink->error();
        };
        if (record.fields.size() != m_columns) {
            reject(QCoreApplication::translate("zelviro-report", "the row has %1 fields, the header %2")
                       .arg(record.fields.size())
                       .arg(m_columns));
            return;
        }
        QByteArrayView fields[NeededCount];
        for (int n = 0; n < NeededCount; ++n) {
            const QByteArray& field = record.fields[m_position[n]];
            if (field.contains('\0')) {
                reject(QCoreApplication::translate("zelviro-report", "%1 holds a NUL byte")
                           .arg(neededColumns[n]));
                return;
            }
            if (!field.isValidUtf8()) {
                reject(QCoreApplication::translate("zelviro-report", "%1 is not UTF-8 text")
                           .arg(neededColumns[n]));
                return;
            }
            fields[n] = csv::unguardFormula(field);
        }
        // The key as the file gives it, for the reasons a row is left out.
        const auto set = [&] { return QString::fromUtf8(fields[SetColumn]); };
        const auto cardIndex = [&] { return QString::fromUtf8(fields[IndexColumn]); };
        Match found;
        if (!match(fields[SetColumn], fields[IndexColumn], &found)) {
            m_error = m_reader.error();
            return;
        }
        if (found.cards == 0) {
            reject(
                QCoreApplication::translate("zelviro-report", "no card of set \"%1\" has card index \"%2\"")
                    .arg(set(), cardIndex()));
            return;
        }
        if (found.cards > 1) {
            reject(
                QCoreApplication::translate("zelviro-report", "%1 cards of set \"%2\" have card index \"%3\"")
                    .arg(found.cards)
                    .arg(set(), cardIndex()));
            return;
        }
        const Card& card = found.card;
        if (m_index->usedByLine(found.position) > 0) {
            reject(QCoreApplication::translate("zelviro-report", "the same card as line %1")
                       .arg(m_index->usedByLine(found.position)));
            return;
        }
        bool caught = false;
        const QString caughtText = QString::fromUtf8(fields[CaughtColumn]);
        if (!readCaught(caughtText, &caught)) {
            reject(QCoreApplication::translate("zelviro-report",
                                               "Caught \"%1\" is neither a number nor true or false")
                       .arg(caughtText));
            return;
        }
        const QString countField = QString::fromUtf8(fields[CountColumn]);
        const catalogue::CountCheckResult checked = catalogue::checkCount(countField, m_fileLocale);
        if (checked.verdict == catalogue::CountVerdict::NotANumber) {
            reject(QCoreApplication::translate("zelviro-report", "count \"%1\" is not a number")
                       .arg(countField));
            return;
        }
        if (checked.verdict == catalogue::CountVerdict::OutOfRange) {
            reject(QCoreApplication::translate("zelviro-report", "count \"%1\" is not between 0 and %2")
                       .arg(countField, QString::number(catalogue::kMaxCount)));
            return;
        }
        m_index->setUsedByLine(found.position, record.line);
        const QVariant count = catalogue::countValueToStore(checked);

        CardChange change;
        change.line = record.line;
        change.row = record.row;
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
        if (m_apply) {
            m_reader.release();
            if (!writeChange(m_db, change, &m_error))
                return;
        }
        ++plan.changed;
        if (!m_sink->changed(change))
            m_error = m_sink->error();
    }

    CatalogueDatabase& m_db;
    CardIndex* m_index;
    CardReader m_reader;
    const bool m_apply;
    ImportPlan* m_plan;
    ImportSink* m_sink;
    // Numbers in the file are read in the C locale, as the export writes them, whatever
    // the locale of the machine that reads it.
    const QLocale m_fileLocale = QLocale::c();
    QList<qsizetype> m_position; // of each needed column; empty until the header is read
    qsizetype m_columns = 0;
    QString m_error;
    QByteArray m_wantedSet;
    QByteArray m_wantedIndex;
    QByteArray m_storedSet;
    QByteArray m_storedIndex;
};

// Gathers what a streamed import hands on, for a text held whole.
class GatheringSink : public ImportSink
{
public:
    explicit GatheringSink(ImportPlan* plan) : m_plan(plan) {}
    bool changed(const CardChange& change) override
    {
        m_plan->changes.append(change);
        return true;
    }
    bool leftOut(const RejectedRow& row) override
    {
        m_plan->rejected.append(row);
        return true;
    }

private:
    ImportPlan* m_plan;
};

} // namespace

ImportResult importCollection(CatalogueDatabase& db, QIODevice* csv, ImportMode mode, ImportSink* sink)
{
    ImportResult result;
    const bool apply = mode == ImportMode::Apply;
    if (apply && db.isReadOnly()) {
        result.error = QCoreApplication::translate("zelviro-report", "the catalogue %1 cannot be written")
                           .arg(db.filePath());
        return result;
    }
    // Writing holds the lock from the first read, so no other writer comes in between.
    SqliteTransaction transaction(db.handle());
    if (!transaction.begin(apply ? SqliteTransaction::Write : SqliteTransaction::Read)) {
        result.error = transaction.error();
        return result;
    }
    CardIndex index;
    if (!index.build(db, &result.error))
        return result;

    ImportPlanner planner(db, &index, mode, &result.plan, sink);
    if (!planner.isValid(&result.error))
        return result;
    const csv::ReadResult read = csv::readRecords(
        csv, [&](const csv::Record& record) { planner.take(record); }, csv::Separator::FromFirstLine);
    planner.finish();
    // A fault of the planner came before the reader's own (the reader goes on to the end
    // of the file or its fault); a file that is empty is said as such.
    QString fault;
    if (!planner.failure().isEmpty() && read.fault != csv::Fault::Empty)
        fault = planner.failure();
    else if (!read.ok)
        fault = read.error;
    else
        fault = planner.error();
    if (!fault.isEmpty()) {
        result.error = fault;
        result.plan = ImportPlan();
        return result; // rolled back whole
    }

    if (!apply) {
        result.ok = true; // the transaction rolls back: it only read
        return result;
    }
    if (!transaction.commit()) {
        result.error = transaction.error();
        result.plan = ImportPlan();
        return result;
    }
    result.ok = true;
    result.applied = true;
    return result;
}

ImportResult importCollection(CatalogueDatabase& db, const QByteArray& csv, ImportMode mode)
{
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    ImportPlan gathered;
    GatheringSink sink(&gathered);
    ImportResult result = importCollection(db, &buffer, mode, &sink);
    if (!result.error.isEmpty())
        return result;
    result.plan.changes = std::move(gathered.changes);
    result.plan.rejected = std::move(gathered.rejected);
    return result;
}

QString describeChange(const CardChange& change)
{
    QString line;
    ImportLines().appendChange(&line, change);
    return line;
}

QString describeLeftOut(const RejectedRow& row)
{
    QString line;
    ImportLines().appendLeftOut(&line, row);
    return line;
}

QString rowPlace(qsizetype row, qsizetype line)
{
    if (row == line || row <= 0)
        return QCoreApplication::translate("zelviro-report", "line %1").arg(line);
    return QCoreApplication::translate("zelviro-report", "row %1 (line %2)").arg(row).arg(line);
}

QString changesHeading(ImportMode mode)
{
    return mode == ImportMode::DryRun ? QCoreApplication::translate("zelviro-report", "Would change:\n")
                                      : QCoreApplication::translate("zelviro-report", "Changed:\n");
}

QString leftOutHeading(ImportMode mode)
{
    return mode == ImportMode::DryRun ? QCoreApplication::translate("zelviro-report", "Would leave out:\n")
                                      : QCoreApplication::translate("zelviro-report", "Rows left out:\n");
}

QString importTotals(const ImportPlan& plan, ImportMode mode)
{
    // Whole sentences, so that a translation may order its words as its language does.
    const QString totals = mode == ImportMode::DryRun
        ? QCoreApplication::translate("zelviro-report",
                                      "%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out "
                                      "(dry run: nothing was written)\n")
        : QCoreApplication::translate("zelviro-report",
                                      "%L1 rows: %L2 changed, %L3 unchanged, %L4 left out\n");
    return totals.arg(plan.rows).arg(plan.changed).arg(plan.unchanged).arg(plan.leftOut);
}

QString describeImport(const ImportResult& result, ImportMode mode)
{
    QString text;
    if (!result.ok) {
        text += QCoreApplication::translate("zelviro-report", "Nothing was changed: %1\n").arg(result.error);
        return text;
    }
    const ImportPlan& plan = result.plan;
    const ImportLines lines;
    if (!plan.changes.isEmpty()) {
        text += changesHeading(mode);
        for (const CardChange& change : plan.changes)
            lines.appendChange(&text, change);
    }
    if (!plan.rejected.isEmpty()) {
        text += leftOutHeading(mode);
        for (const RejectedRow& row : plan.rejected)
            lines.appendLeftOut(&text, row);
    }
    text += importTotals(plan, mode);
    return text;
}

} // namespace report
