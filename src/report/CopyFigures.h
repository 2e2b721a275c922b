// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

// How complete one edition of a set is: the cards of the set held in that edition at
// least once.
struct EditionFigures
{
    QString edition; // as stored
    qint64 cards = 0;
};

// A card with copies recorded that is not ticked "Caught it?": the collector's two
// records disagree, and the report says so rather than pick one.
struct CopyMismatch
{
    QString set;
    QString cardIndex;
    QString name;
    qint64 copies = 0;
};

// What the ledger of copies holds, for the report.
struct CopyFigures
{
    bool ledger = false; // the catalogue has a ledger at all
    qint64 copies = 0;
    // By the set's folded name (nocaseKey), the editions in the order they are offered,
    // then the free-text ones in the order met.
    QHash<QByteArray, QList<EditionFigures>> editions;
    QMap<QString, qint64> byCondition; // stored condition -> copies
    qint64 paidTenThousandths = 0; // the amounts paid, added up
    bool paidOverflow = false; // more than 64 bits hold: a crafted ledger, not a collection
    qint64 copiesWithoutCard = 0; // copies whose card is no longer in the catalogue
    // In card order, the first maxListedMismatches of them: a page of more helps nobody,
    // and a crafted ledger must not make the report hold a million names.
    QList<CopyMismatch> mismatches;
    qint64 mismatchedCards = 0; // all of them
    static constexpr qsizetype maxListedMismatches = 10000;
};

// Reads the ledger once, with the card of each copy, inside the caller's read
// transaction. onlySet, when not empty, limits it to that set (in any letter case). A
// catalogue without a ledger gives empty figures; one whose ledger was refused at open
// is an error.
bool scanCopies(catalogue::CatalogueDatabase& db, const QString& onlySet, CopyFigures* figures,
                QString* error);

} // namespace report
