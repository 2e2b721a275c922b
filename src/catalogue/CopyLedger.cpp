// SPDX-License-Identifier: MIT
#include "catalogue/CopyLedger.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyTable.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"

#include <QCoreApplication>
#include <QSet>

#include <sqlite3.h>

namespace catalogue {

namespace {

const char* const context = "catalogue::CopyLedger";

const QString selectColumns =
    QStringLiteral("SELECT COPY_ID, CARD_ROWID, EDITION, CONDITION, GRADER, GRADE, ACQUIRED, PAID, NOTE "
                   "FROM tblCopies");

// A text column as a text, whatever a crafted row stores there.
QString textOf(const SqliteStatement& row, int column)
{
    const QVariant value = row.value(column);
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                   : value.toString();
}

CardCopy copyFromRow(const SqliteStatement& row)
{
    CardCopy copy;
    copy.id = row.int64(0);
    copy.card = row.type(1) == SQLITE_INTEGER ? row.int64(1) : 0;
    copy.edition = textOf(row, 2);
    copy.condition = textOf(row, 3);
    copy.gradingCompany = textOf(row, 4);
    copy.grade = textOf(row, 5);
    copy.acquired = QDate::fromString(textOf(row, 6), Qt::ISODate);
    copy.paid = textOf(row, 7);
    copy.note = textOf(row, 8);
    return copy;
}

QVariant textOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Binds the fields of copy from parameter 1 on, in the order of the table's columns after
// the card.
void bindFields(SqliteStatement* statement, const CardCopy& copy)
{
    statement->bind(1, copy.edition.trimmed());
    statement->bind(2, copy.condition);
    statement->bind(3, textOrNull(copy.gradingCompany.trimmed()));
    statement->bind(4, textOrNull(copy.grade.trimmed()));
    statement->bind(5, copy.acquired.isValid() ? QVariant(copy.acquired.toString(Qt::ISODate)) : QVariant());
    statement->bind(6, textOrNull(copy.paid));
    statement->bind(7, textOrNull(copy.note));
}

QString refusedAtOpen(const CatalogueDatabase& db)
{
    return QCoreApplication::translate(context, "The copies in this catalogue cannot be used: %1.")
        .arg(db.copiesRefusedReason());
}

} // namespace

bool CopyLedger::usable(bool* present, QString* error) const
{
    if (!m_db.copiesRefusedReason().isEmpty()) {
        *error = refusedAtOpen(m_db);
        return false;
    }
    const CopyTableState state = screenCopyTable(m_db.handle());
    if (state.kind == CopyTableState::Refused) {
        *error = QCoreApplication::translate(context, "The copies in this catalogue cannot be used: %1.")
                     .arg(state.reason);
        return false;
    }
    *present = state.kind == CopyTableState::Usable;
    return true;
}

bool CopyLedger::exists(bool* present, QString* error) const
{
    *present = false;
    SqliteTransaction read(m_db.handle());
    if (!read.begin(SqliteTransaction::Read)) {
        *error = read.error();
        return false;
    }
    return usable(present, error);
}

bool CopyLedger::copiesOf(qint64 card, QList<CardCopy>* copies, QString* error) const
{
    copies->clear();
    SqliteTransaction read(m_db.handle());
    bool present = false;
    if (!read.begin(SqliteTransaction::Read)) {
        *error = read.error();
        return false;
    }
    if (!usable(&present, error))
        return false;
    if (!present)
        return true;
    SqliteStatement rows(m_db.handle(),
                         selectColumns + QStringLiteral(" WHERE CARD_ROWID = ? ORDER BY COPY_ID"));
    rows.bindInt64(1, card);
    while (rows.step())
        copies->append(copyFromRow(rows));
    if (rows.failed() || !rows.isValid()) {
        *error = rows.error();
        copies->clear();
        return false;
    }
    return true;
}

bool CopyLedger::forEachCopy(const std::function<void(const CardCopy&)>& visit, QString* error) const
{
    SqliteTransaction read(m_db.handle());
    bool present = false;
    if (!read.begin(SqliteTransaction::Read)) {
        *error = read.error();
        return false;
    }
    if (!usable(&present, error))
        return false;
    if (!present)
        return true;
    SqliteStatement rows(m_db.handle(), selectColumns + QStringLiteral(" ORDER BY CARD_ROWID, COPY_ID"));
    while (rows.step())
        visit(copyFromRow(rows));
    if (rows.failed() || !rows.isValid()) {
        *error = rows.error();
        return false;
    }
    return true;
}

QString CopyLedger::refusedForCard(const CardCopy& copy, QString* error) const
{
    SqliteStatement card(m_db.handle(),
                         QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                             .arg(quoteIdentifier(column::C_SET), quoteIdentifier(cardTableName)));
    card.bindInt64(1, copy.card);
    const bool found = card.step();
    if (card.failed() || !card.isValid()) {
        *error = card.error();
        return {};
    }
    if (!found)
        return QCoreApplication::translate(context, "The card of the copy is no longer in the catalogue.");
    return refusedCopy(copy, textOf(card, 0));
}

CopyLedger::Outcome CopyLedger::add(CardCopy* copy, Consent consent, QString* error)
{
    QList<CardCopy> one{*copy};
    const Outcome outcome = addAll(&one, consent, error);
    if (outcome == Outcome::Written)
        copy->id = one.first().id;
    return outcome;
}

CopyLedger::Outcome CopyLedger::addAll(QList<CardCopy>* copies, Consent consent, QString* error,
                                       int* refusedAt, ReplaceCards replace)
{
    if (refusedAt)
        *refusedAt = -1;
    if (m_db.isReadOnly()) {
        *error = QCoreApplication::translate(context,
                                             "The catalogue cannot be written, so no copy can be recorded.");
        return Outcome::Failed;
    }
    SqliteTransaction write(m_db.handle());
    if (!write.begin(SqliteTransaction::Write)) {
        *error = write.error();
        return Outcome::Failed;
    }
    bool present = false;
    if (!usable(&present, error))
        return Outcome::Failed;
    for (int i = 0; i < copies->size(); ++i) {
        QString readError;
        const QString refused = refusedForCard(copies->at(i), &readError);
        if (!refused.isEmpty() || !readError.isEmpty()) {
            *error = refused.isEmpty() ? readError : refused;
            if (refusedAt)
                *refusedAt = i;
            return Outcome::Failed;
        }
    }
    if (!present) {
        // Asked only once every copy is known to be fine: a refused copy never asks.
        if (consent != Consent::UserAgreed)
            return Outcome::NeedsConsent;
        for (const QString& statement : copyTableStatements()) {
            SqliteStatement make(m_db.handle(), statement);
            make.step();
            if (make.failed() || !make.isValid()) {
                *error = make.error();
                return Outcome::Failed;
            }
        }
    }
    if (present && replace == ReplaceCards::Yes) {
        SqliteStatement erase(m_db.handle(), QStringLiteral("DELETE FROM tblCopies WHERE CARD_ROWID = ?"));
        QSet<qint64> cards;
        for (const CardCopy& copy : *copies) {
            if (cards.contains(copy.card))
                continue;
            cards.insert(copy.card);
            erase.reset();
            erase.bindInt64(1, copy.card);
            erase.step();
            if (erase.failed() || !erase.isValid()) {
                *error = erase.error();
                return Outcome::Failed;
            }
        }
    }
    SqliteStatement insert(
        m_db.handle(),
        QStringLiteral("INSERT INTO tblCopies (EDITION, CONDITION, GRADER, GRADE, ACQUIRED, "
                       "PAID, NOTE, CARD_ROWID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (CardCopy& copy : *copies) {
        insert.reset();
        bindFields(&insert, copy);
        insert.bindInt64(8, copy.card);
        insert.step();
        if (insert.failed() || !insert.isValid()) {
            *error = insert.error();
            return Outcome::Failed;
        }
        copy.id = sqlite3_last_insert_rowid(m_db.handle());
    }
    if (!write.commit()) {
        *error = write.error();
        return Outcome::Failed;
    }
    return Outcome::Written;
}

bool CopyLedger::change(const CardCopy& copy, QString* error)
{
    if (m_db.isReadOnly()) {
        *error = QCoreApplication::translate(context,
                                             "The catalogue cannot be written, so no copy can be changed.");
        return false;
    }
    SqliteTransaction write(m_db.handle());
    if (!write.begin(SqliteTransaction::Write)) {
        *error = write.error();
        return false;
    }
    bool present = false;
    if (!usable(&present, error))
        return false;
    QString readError;
    const QString refused = present ? refusedForCard(copy, &readError) : QString();
    if (!refused.isEmpty() || !readError.isEmpty()) {
        *error = refused.isEmpty() ? readError : refused;
        return false;
    }
    if (present) {
        SqliteStatement update(m_db.handle(),
                               QStringLiteral("UPDATE tblCopies SET EDITION = ?, CONDITION = ?, GRADER = ?, "
                                              "GRADE = ?, ACQUIRED = ?, PAID = ?, NOTE = ? "
                                              "WHERE COPY_ID = ? AND CARD_ROWID = ?"));
        bindFields(&update, copy);
        update.bindInt64(8, copy.id);
        update.bindInt64(9, copy.card);
        return writeOneCopy(&update, &write, error);
    }
    return writeOneCopy(nullptr, &write, error);
}

bool CopyLedger::remove(qint64 copyId, QString* error)
{
    if (m_db.isReadOnly()) {
        *error = QCoreApplication::translate(context,
                                             "The catalogue cannot be written, so no copy can be removed.");
        return false;
    }
    SqliteTransaction write(m_db.handle());
    if (!write.begin(SqliteTransaction::Write)) {
        *error = write.error();
        return false;
    }
    bool present = false;
    if (!usable(&present, error))
        return false;
    if (present) {
        SqliteStatement erase(m_db.handle(), QStringLiteral("DELETE FROM tblCopies WHERE COPY_ID = ?"));
        erase.bindInt64(1, copyId);
        return writeOneCopy(&erase, &write, error);
    }
    return writeOneCopy(nullptr, &write, error);
}

bool CopyLedger::writeOneCopy(SqliteStatement* statement, SqliteTransaction* write, QString* error)
{
    bool changed = false;
    if (statement) {
        statement->step();
        if (statement->failed() || !statement->isValid()) {
            *error = statement->error();
            return false;
        }
        changed = sqlite3_changes(m_db.handle()) == 1;
    }
    if (!changed) {
        *error = QCoreApplication::translate(context, "The copy is no longer in the catalogue.");
        return false;
    }
    if (!write->commit()) {
        *error = write->error();
        return false;
    }
    return true;
}

} // namespace catalogue
