// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

// What the collector holds of one card set.
struct SetFigures
{
    QString name; // as the set's first card in the catalogue spells it
    qint64 cards = 0; // cards of the set in the catalogue
    qint64 caught = 0; // of those, the cards ticked "Caught it?"
    double copies = 0; // the counts of the caught cards, added up
    qint64 caughtWithoutCount = 0; // caught cards whose count is empty
};

// A card not caught yet, as the scan meets it. The views are valid during the call only.
struct MissingCard
{
    qsizetype set = 0; // index into the scan's sets
    qint64 rowid = 0;
    qint64 place = 0; // the card's place in the scan, counting every card read from 0
    QByteArrayView name;
    QByteArrayView cardIndex;
    QByteArrayView stage;
};

using MissingCardSink = std::function<void(const MissingCard&)>;

// Reads the card table once, in its natural order, in one statement. Sets come
// in the order of their first card; set names that differ only in letter case are one set,
// as the window's set selection compares them. onlySet, when not empty, limits the scan to
// that set (in any letter case); a set that has no card is an error. Every card that is
// not caught goes to onMissing, in catalogue order.
bool scanCollection(catalogue::CatalogueDatabase& db, const QString& onlySet, QList<SetFigures>* sets,
                    const MissingCardSink& onMissing, QString* error);

// The name a set is shown under: its own, or "(no set)" for cards without one.
QString setDisplayName(const QString& name);

} // namespace report
