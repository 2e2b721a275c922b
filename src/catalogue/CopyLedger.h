// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CopyEditions.h"

#include <QList>
#include <QString>

#include <functional>

namespace catalogue {

class CatalogueDatabase;
class SqliteStatement;
class SqliteTransaction;

// The copies of cards the collector records, kept in the catalogue file beside the card
// table (CopyTable.h). Reading never writes: a catalogue that has never had a copy stays
// byte for byte what it was. Each write is one transaction of its own, so a kill or a power
// cut leaves the copies as they were before it or after it, never half; and each write
// checks the ledger again inside it, so what it writes into is what was screened.
class CopyLedger
{
public:
    explicit CopyLedger(CatalogueDatabase& db) : m_db(db) {}

    // Whether the catalogue has a ledger; false with error set when it cannot be used
    // (refused at open, or unreadable now).
    bool exists(bool* present, QString* error) const;

    // The copies of the card with that rowid, in the order they were recorded; none when
    // the catalogue has no ledger.
    bool copiesOf(qint64 card, QList<CardCopy>* copies, QString* error) const;

    // Every copy, by card rowid and then in the order recorded, one read transaction.
    // The copy given is valid during the call only.
    bool forEachCopy(const std::function<void(const CardCopy&)>& visit, QString* error) const;

    enum class Outcome {
        Written,
        // The catalogue has no ledger yet and the user has not agreed to it gaining one:
        // nothing was written. Ask, then call again with the agreement.
        NeedsConsent,
        Failed,
    };
    enum class Consent { NotGiven, UserAgreed };

    // Records copy for its card; its id is set to the ledger's key. The ledger is made in
    // the same transaction when it is not there and consent is UserAgreed.
    Outcome add(CardCopy* copy, Consent consent, QString* error);
    // Writes copy over the recorded copy of the same id and card.
    bool change(const CardCopy& copy, QString* error);
    bool remove(qint64 copyId, QString* error);

    // Records copies in one transaction: all of them, or none (error names the first
    // refused, by its position in the list). Used by the import; the same rules as add.
    // With ReplaceCards::Yes the copies recorded of the cards in the list go first, so
    // those cards hold exactly the list's copies afterwards.
    enum class ReplaceCards { No, Yes };
    Outcome addAll(QList<CardCopy>* copies, Consent consent, QString* error, int* refusedAt = nullptr,
                   ReplaceCards replace = ReplaceCards::No);

private:
    // Inside a write transaction: whether the ledger is there, false when it is refused.
    bool usable(bool* present, QString* error) const;
    // Why copy cannot be written for its card, or an empty string; error set when the card
    // table cannot be read.
    QString refusedForCard(const CardCopy& copy, QString* error) const;
    // Runs the change or removal of one copy (none when the ledger is not there) and commits
    // only when exactly that one row changed: any other count is a copy another program
    // removed meanwhile, and the transaction is left to roll back.
    bool writeOneCopy(SqliteStatement* statement, SqliteTransaction* write, QString* error);

    CatalogueDatabase& m_db;
};

} // namespace catalogue
