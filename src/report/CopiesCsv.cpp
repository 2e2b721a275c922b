// SPDX-License-Identifier: MIT
#include "report/CopiesCsv.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyEditions.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/CopyTable.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"
#include "csv/CsvReader.h"
#include "csv/CsvWriter.h"
#include "csv/SpreadsheetText.h"
#include "report/CardIndex.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QSet>

namespace report {

namespace {

// The columns an import needs, then those it takes when present.
enum Column { Set, CardIndexColumn, Edition, Condition, Grader, Grade, Acquired, Paid, Note, ColumnCount };
constexpr int neededColumns = 4;

bool ledgerUsable(catalogue::CatalogueDatabase& db, bool* present, QString* error)
{
    catalogue::CopyLedger ledger(db);
    return ledger.exists(present, error);
}

} // namespace

QStringList copiesCsvColumns()
{
    return {QStringLiteral("C_SET"),   QStringLiteral("C_CARD_INDEX"), QStringLiteral("P_NAME"),
            QStringLiteral("EDITION"), QStringLiteral("CONDITION"),    QStringLiteral("GRADER"),
            QStringLiteral("GRADE"),   QStringLiteral("ACQUIRED"),     QStringLiteral("PAID"),
            QStringLiteral("NOTE")};
}

bool exportCopies(catalogue::CatalogueDatabase& db, QIODevice* out, qint64* rows, qint64* leftOut,
                  QString* error)
{
    using namespace catalogue;
    *rows = 0;
    *leftOut = 0;
    bool present = false;
    if (!ledgerUsable(db, &present, error))
        return false;
    // One read transaction: the copies and their cards as they stood at one moment.
    SqliteTransaction read(db.handle());
    if (!read.begin(SqliteTransaction::Read)) {
        *error = read.error();
        return false;
    }
    QByteArray buffer;
    QByteArrayList header;
    for (const QString& name : copiesCsvColumns())
        header << name.toUtf8();
    csv::appendRecord(&buffer, header);
    auto flush = [&] {
        if (out->write(buffer) != buffer.size()) {
            *error = out->errorString();
            return false;
        }
        buffer.clear();
        return true;
    };
    if (present) {
        auto columnOf = [&](const QString& name) {
            return QStringLiteral("c.") + quoteIdentifier(db.columns().value(db.columnIndex(name)));
        };
        SqliteStatement copies(
            db.handle(),
            QStringLiteral(
                "SELECT c.rowid IS NOT NULL, %1, %2, %3, k.EDITION, k.CONDITION, k.GRADER, k.GRADE, "
                "k.ACQUIRED, k.PAID, k.NOTE FROM tblCopies k LEFT JOIN %4 c ON c.rowid = k.CARD_ROWID "
                "ORDER BY k.CARD_ROWID, k.COPY_ID")
                .arg(columnOf(column::C_SET), columnOf(column::C_CARD_INDEX), columnOf(column::P_NAME),
                     quoteIdentifier(cardTableName)));
        while (copies.step()) {
            if (copies.int64(0) == 0) {
                ++*leftOut;
                continue;
            }
            QByteArrayList fields;
            for (int column = 1; column <= 10; ++column)
                fields << csv::guardFormula(csv::cleanText(copies.text(column)));
            csv::appendRecord(&buffer, fields);
            ++*rows;
            if (buffer.size() >= (1 << 16) && !flush())
                return false;
        }
        if (copies.failed() || !copies.isValid()) {
            *error = copies.error();
            return false;
        }
    }
    return flush();
}

CopiesImportResult importCopies(catalogue::CatalogueDatabase& db, QIODevice* in, bool dryRun)
{
    using namespace catalogue;
    CopiesImportResult result;
    bool present = false;
    if (!ledgerUsable(db, &present, &result.error))
        return result;
    result.gainsLedger = !present;

    CardIndex index;
    if (!index.build(db, &result.error))
        return result;
    SqliteStatement card(db.handle(),
                         QStringLiteral("SELECT %1, %2 FROM %3 WHERE rowid = ?")
                             .arg(quoteIdentifier(db.columns().value(db.columnIndex(column::C_SET))),
                                  quoteIdentifier(db.columns().value(db.columnIndex(column::C_CARD_INDEX))),
                                  quoteIdentifier(cardTableName)));

    const QStringList names = {
        QStringLiteral("C_SET"),     QStringLiteral("C_CARD_INDEX"), QStringLiteral("EDITION"),
        QStringLiteral("CONDITION"), QStringLiteral("GRADER"),       QStringLiteral("GRADE"),
        QStringLiteral("ACQUIRED"),  QStringLiteral("PAID"),         QStringLiteral("NOTE")};
    int position[ColumnCount];
    std::fill(std::begin(position), std::end(position), -1);
    qsizetype headerFields = 0;
    bool header = true;
    QList<CardCopy> copies;
    QList<qsizetype> lines;
    QSet<qint64> cards;

    const auto onRecord = [&](const csv::Record& record) {
        if (!result.error.isEmpty())
            return;
        if (header) {
            header = false;
            headerFields = record.fields.size();
            for (qsizetype i = 0; i < record.fields.size(); ++i) {
                const QString name = QString::fromUtf8(csv::unguardFormula(record.fields[i])).trimmed();
                for (int n = 0; n < ColumnCount; ++n) {
                    if (name.compare(names[n], Qt::CaseInsensitive) == 0 && position[n] < 0)
                        position[n] = int(i);
                }
            }
            QStringList missing;
            for (int n = 0; n < neededColumns; ++n) {
                if (position[n] < 0)
                    missing << names[n];
            }
            if (!missing.isEmpty())
                result.error =
                    QCoreApplication::translate("zelviro-report", "its header lacks the columns %1")
                        .arg(missing.join(QStringLiteral(", ")));
            return;
        }
        ++result.rows;
        const auto refuse = [&](const QString& reason) {
            result.refused
                << QCoreApplication::translate("zelviro-report", "line %1: %2").arg(record.line).arg(reason);
        };
        if (record.fields.size() != headerFields) {
            refuse(QCoreApplication::translate("zelviro-report", "the row has %1 fields, the header %2")
                       .arg(record.fields.size())
                       .arg(headerFields));
            return;
        }
        QString values[ColumnCount];
        for (int n = 0; n < ColumnCount; ++n) {
            if (position[n] < 0)
                continue;
            const QByteArrayView field = csv::unguardFormula(record.fields[position[n]]);
            if (!csv::isCleanText(field)) {
                refuse(QCoreApplication::translate("zelviro-report", "the column %1 is not UTF-8 text")
                           .arg(names[n]));
                return;
            }
            values[n] = QString::fromUtf8(field);
        }
        const QByteArray set = values[Set].toUtf8();
        const QByteArray cardIndex = values[CardIndexColumn].toUtf8();
        const QByteArray wantedSet = CardIndex::foldedText(set);
        const QByteArray wantedIndex = CardIndex::foldedText(cardIndex);
        const CardIndex::Range range = index.candidates(set, cardIndex);
        qint64 rowid = 0;
        int found = 0;
        QString storedSet;
        for (qsizetype p = range.first; p < range.last; ++p) {
            card.reset();
            card.bindInt64(1, index.rowid(p));
            if (!card.step())
                continue;
            if (CardIndex::foldedText(card.text(0)) != wantedSet ||
                CardIndex::foldedText(card.text(1)) != wantedIndex)
                continue;
            if (found++ == 0) {
                rowid = index.rowid(p);
                storedSet = QString::fromUtf8(card.text(0));
            }
        }
        if (card.failed()) {
            result.error = card.error();
            return;
        }
        if (found != 1) {
            refuse(found == 0 ? QCoreApplication::translate("zelviro-report",
                                                            "no card of set \"%1\" has card index \"%2\"")
                                    .arg(values[Set], values[CardIndexColumn])
                              : QCoreApplication::translate("zelviro-report",
                                                            "%1 cards of set \"%2\" have card index \"%3\"")
                                    .arg(found)
                                    .arg(values[Set], values[CardIndexColumn]));
            return;
        }
        CardCopy copy;
        copy.card = rowid;
        copy.edition = values[Edition].trimmed();
        copy.condition = values[Condition].trimmed();
        copy.gradingCompany = values[Grader].trimmed();
        copy.grade = values[Grade].trimmed();
        copy.paid = values[Paid].trimmed();
        copy.note = values[Note];
        const QString acquired = values[Acquired].trimmed();
        copy.acquired = QDate::fromString(acquired, Qt::ISODate);
        if (!acquired.isEmpty() && !copy.acquired.isValid()) {
            refuse(
                QCoreApplication::translate("zelviro-report", "\"%1\" is not a date of the form YYYY-MM-DD")
                    .arg(acquired));
            return;
        }
        // A spreadsheet in a language with a decimal comma writes "12,50": said with the form
        // the file takes, as the date is, rather than the window's rule alone.
        qint64 amount = 0;
        if (!copy.paid.isEmpty() && !paidInTenThousandths(copy.paid, &amount)) {
            refuse(QCoreApplication::translate(
                       "zelviro-report", "\"%1\" is not an amount of the form 1234.50 (a point, no grouping)")
                       .arg(copy.paid));
            return;
        }
        if (const QString reason = refusedCopy(copy, storedSet); !reason.isEmpty()) {
            refuse(reason);
            return;
        }
        copies << copy;
        lines << record.line;
        cards.insert(rowid);
    };

    // One read transaction, so the cards matched are the cards written to.
    SqliteTransaction read(db.handle());
    if (!read.begin(SqliteTransaction::Read)) {
        result.error = read.error();
        return result;
    }
    const csv::ReadResult csvRead = csv::readRecords(in, onRecord, csv::Separator::FromFirstLine);
    if (csvRead.ok && result.error.isEmpty() && result.refused.isEmpty() && present) {
        // What the import replaces, counted in the same read as the cards were matched.
        SqliteStatement recorded(db.handle(),
                                 QStringLiteral("SELECT count(*) FROM tblCopies WHERE CARD_ROWID = ?"));
        for (const qint64 rowid : std::as_const(cards)) {
            recorded.reset();
            recorded.bindInt64(1, rowid);
            if (!recorded.step())
                break;
            result.replaced += recorded.int64(0);
        }
        if (recorded.failed() || !recorded.isValid())
            result.error = recorded.error();
    }
    read.commit();
    if (!csvRead.ok) {
        result.error = csvRead.error;
        return result;
    }
    if (result.error.isEmpty() && header)
        result.error = QCoreApplication::translate("zelviro-report", "the file is empty");
    if (!result.error.isEmpty() || !result.refused.isEmpty())
        return result;
    result.cards = cards.size();
    result.ok = true;
    if (dryRun || copies.isEmpty())
        return result;

    // The user asked for this catalogue's copies by running the import: that is the
    // agreement to its gaining the ledger.
    CopyLedger ledger(db);
    int refusedAt = -1;
    QString error;
    if (ledger.addAll(&copies, CopyLedger::Consent::UserAgreed, &error, &refusedAt,
                      CopyLedger::ReplaceCards::Yes) != CopyLedger::Outcome::Written) {
        result.ok = false;
        if (refusedAt >= 0)
            result.refused << QCoreApplication::translate("zelviro-report", "line %1: %2")
                                  .arg(lines.at(refusedAt))
                                  .arg(error);
        else
            result.error = error;
        return result;
    }
    result.applied = true;
    return result;
}

} // namespace report
