// SPDX-License-Identifier: MIT
#include "kill_ledger_writer.h"

#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyLedger.h"
#include "csv/CsvWriter.h"
#include "kill_log.h"
#include "report/CopiesCsv.h"

#include <QBuffer>
#include <QHash>

#include <sqlite3.h>
#include <unistd.h>

using catalogue::CardCopy;
using catalogue::CopyLedger;

namespace {

void print(const QByteArray& line)
{
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.constData() + done, size_t(line.size() - done));
        if (n <= 0)
            ::_exit(4);
        done += n;
    }
}

QByteArray orNull(const QString& text) { return text.isEmpty() ? QByteArrayLiteral("NULL") : text.toUtf8(); }

// The copy as the test reads it back (kill_log.h).
QByteArray copyText(const CardCopy& copy)
{
    return QByteArray::number(copy.card) + '|' + copy.edition.toUtf8() + '|' + copy.condition.toUtf8() + '|' +
        orNull(copy.gradingCompany) + '|' + orNull(copy.grade) + '|' +
        orNull(copy.acquired.isValid() ? copy.acquired.toString(Qt::ISODate) : QString()) + '|' +
        orNull(copy.paid) + '|' + orNull(copy.note);
}

// The ids of the ledger's copies of card, oldest first; the ledger is the driver's alone.
QList<qint64> copyIds(catalogue::CatalogueDatabase& db, qint64 card)
{
    QList<qint64> ids;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT COPY_ID FROM tblCopies WHERE CARD_ROWID = ? ORDER BY COPY_ID",
                           -1, &statement, nullptr) != SQLITE_OK)
        return ids;
    sqlite3_bind_int64(statement, 1, card);
    while (sqlite3_step(statement) == SQLITE_ROW)
        ids << sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return ids;
}

} // namespace

bool LedgerWriter::readCards(catalogue::CatalogueDatabase& db, QString* error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT rowid, C_SET, C_CARD_INDEX FROM tblPokemon_Info", -1,
                           &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
        return false;
    }
    QList<Card> cards;
    QHash<QByteArray, int> keys;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Card card;
        card.rowid = sqlite3_column_int64(statement, 0);
        card.set = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        card.cardIndex = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        ++keys[card.set.toUpper() + '\n' + card.cardIndex.toUpper()];
        cards << card;
    }
    sqlite3_finalize(statement);
    for (const Card& card : cards) {
        if (keys.value(card.set.toUpper() + '\n' + card.cardIndex.toUpper()) == 1 && !card.set.isEmpty())
            m_cards << card;
    }
    if (m_cards.isEmpty()) {
        *error = QStringLiteral("no card has a key of its own");
        return false;
    }
    return CopyLedger(db).forEachCopy(
        [this](const CardCopy& copy) {
            m_copies.append({copy.id, copy.card});
        },
        error);
}

bool LedgerWriter::write(int seq, catalogue::CatalogueDatabase& db, std::mt19937_64& random, QString* failure)
{
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const auto newCopy = [&](qint64 card) {
        static const char* const conditions[] = {
            "Mint", "Near Mint", "Lightly Played", "Moderately Played", "Heavily Played", "Damaged"};
        CardCopy copy;
        copy.card = card;
        copy.edition = QStringLiteral("Unlimited");
        copy.condition = QString::fromLatin1(conditions[pick(6)]);
        if (pick(3) == 0) {
            copy.gradingCompany = QStringLiteral("PSA");
            copy.grade = QString::number(1 + pick(10));
        }
        if (pick(2) == 0)
            copy.acquired = QDate(2000 + pick(25), 1 + pick(12), 1 + pick(28));
        if (pick(2) == 0)
            copy.paid = QStringLiteral("%1.%2").arg(pick(5000)).arg(pick(100), 2, 10, QLatin1Char('0'));
        // Now and then a note of many pages' worth, so a write spans pages of the file.
        switch (pick(4)) {
        case 0:
            copy.note = QString(1900, QLatin1Char('a' + char(pick(26))));
            break;
        case 1:
            copy.note = QStringLiteral("binder %1, page %2").arg(pick(9)).arg(pick(40));
            break;
        default:
            break;
        }
        return copy;
    };
    const Card& card = m_cards[pick(int(m_cards.size()))];
    CopyLedger ledger(db);
    QString error;
    const QList<Recorded>& copies = m_copies;

    int what = pick(10);
    if (copies.isEmpty() && what < 5)
        what = 5; // nothing to change or remove: an add
    if (what < 3) {
        // Change a copy, keeping its card.
        const Recorded& recorded = copies[pick(int(copies.size()))];
        CardCopy changed = newCopy(recorded.card);
        changed.id = recorded.id;
        print(killlog::ledgerBeginLine(seq, "change", changed.id, {copyText(changed)}));
        if (!ledger.change(changed, &error)) {
            *failure = QStringLiteral("a change failed: ") + error;
            return false;
        }
        print(killlog::finishedLine(seq));
        return true;
    }
    if (what < 5) {
        const int at = pick(int(copies.size()));
        const qint64 id = copies[at].id;
        print(killlog::ledgerBeginLine(seq, "remove", id, {}));
        if (!ledger.remove(id, &error)) {
            *failure = QStringLiteral("a removal failed: ") + error;
            return false;
        }
        m_copies.removeAt(at);
        print(killlog::finishedLine(seq));
        return true;
    }
    if (what < 7) {
        CardCopy copy = newCopy(card.rowid);
        print(killlog::ledgerBeginLine(seq, "add", 0, {copyText(copy)}));
        if (ledger.add(&copy, CopyLedger::Consent::UserAgreed, &error) != CopyLedger::Outcome::Written) {
            *failure = QStringLiteral("an add failed: ") + error;
            return false;
        }
        m_copies.append({copy.id, copy.card});
        print(killlog::finishedLine(seq, {copy.id}));
        return true;
    }
    // Many copies at once, of a few cards: through the ledger, or as the copies' import.
    QList<CardCopy> many;
    QList<Card> named;
    const int cards = 1 + pick(4);
    for (int c = 0; c < cards; ++c) {
        const Card& of = c == 0 ? card : m_cards[pick(int(m_cards.size()))];
        bool again = false;
        for (const Card& earlier : named)
            again = again || earlier.rowid == of.rowid;
        if (again)
            continue;
        named << of;
        for (int n = 1 + pick(5); n > 0; --n)
            many << newCopy(of.rowid);
    }
    QList<QByteArray> texts;
    for (const CardCopy& copy : many)
        texts << copyText(copy);
    if (what < 9) {
        print(killlog::ledgerBeginLine(seq, "all", 0, texts));
        if (ledger.addAll(&many, CopyLedger::Consent::UserAgreed, &error) != CopyLedger::Outcome::Written) {
            *failure = QStringLiteral("adding many failed: ") + error;
            return false;
        }
        QList<qint64> ids;
        for (const CardCopy& copy : many) {
            ids << copy.id;
            m_copies.append({copy.id, copy.card});
        }
        print(killlog::finishedLine(seq, ids));
        return true;
    }
    QByteArray csv;
    csv::appendRecord(
        &csv,
        {"C_SET", "C_CARD_INDEX", "EDITION", "CONDITION", "GRADER", "GRADE", "ACQUIRED", "PAID", "NOTE"});
    int at = 0;
    for (const Card& of : named) {
        for (; at < many.size() && many[at].card == of.rowid; ++at) {
            const CardCopy& copy = many[at];
            csv::appendRecord(
                &csv,
                {of.set, of.cardIndex, copy.edition.toUtf8(), copy.condition.toUtf8(),
                 copy.gradingCompany.toUtf8(), copy.grade.toUtf8(),
                 copy.acquired.isValid() ? copy.acquired.toString(Qt::ISODate).toUtf8() : QByteArray(),
                 copy.paid.toUtf8(), copy.note.toUtf8()});
        }
    }
    QBuffer file(&csv);
    file.open(QIODevice::ReadOnly);
    print(killlog::ledgerBeginLine(seq, "import", 0, texts));
    const report::CopiesImportResult result = report::importCopies(db, &file, false);
    if (!result.applied) {
        *failure =
            QStringLiteral("an import failed: ") + result.error + result.refused.join(QLatin1Char(' '));
        return false;
    }
    QList<qint64> ids;
    for (const Card& of : named) {
        m_copies.removeIf([&of](const Recorded& copy) { return copy.card == of.rowid; });
        for (const qint64 id : copyIds(db, of.rowid)) {
            ids << id;
            m_copies.append({id, of.rowid});
        }
    }
    std::sort(ids.begin(), ids.end());
    print(killlog::finishedLine(seq, ids));
    return true;
}
