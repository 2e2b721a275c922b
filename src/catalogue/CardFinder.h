// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Keyset.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace catalogue {

class Recordset;

// A card the find box lists, read when it was found.
struct FoundCard
{
    qint64 rowid = 0;
    QString name;
    QString set; // as stored ("BASE")
    QString cardIndex; // "58/102"
    bool caught = false; // by the rule of isCaughtText
};

// Finds cards by any part of their name, ignoring letter case and accents, on a thread and
// a read-only connection of its own, so a search never holds up the window: the window
// asks, and the cards found arrive as signals on its own thread. The names are read once,
// in rowid order and in short read transactions that never keep a write waiting for long,
// into an index held in memory (CardNameIndex); nothing is ever written to the catalogue.
// A search asked while the names are still being read lists the first cards at once from
// those read so far, in catalogue order, and goes on as the rest come in.
class CardFinder : public QObject
{
    Q_OBJECT

public:
    // Starts reading the names of the catalogue at cataloguePath.
    explicit CardFinder(QString cataloguePath, QObject* parent = nullptr);
    // Stops the thread.
    ~CardFinder() override;

    // The most cards a search lists; it goes on counting beyond them.
    static constexpr int mostListed = 500;

    // Looks for the cards whose name holds text (blanks around it ignored): among within,
    // the ascending rowids of a selection, or in the whole catalogue when within is empty.
    // Any earlier search is dropped and reports nothing more. An empty text finds nothing.
    // Returns the number the search's signals carry.
    quint64 find(const QString& text, std::optional<Keyset> within);

    // True once every card's name has been read into the index.
    bool hasReadAllNames() const;

signals:
    // More cards found by search, in catalogue order, to be listed after those it found
    // before; matched counts every card it found so far, listed or not; finished once the
    // whole of its scope has been searched.
    void found(quint64 search, const QList<catalogue::FoundCard>& cards, qint64 matched, bool finished);
    // The catalogue's names could not be read; the search ends there.
    void failed(quint64 search, const QString& error);

public:
    // What the finder's thread shares with it.
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// The position of the card with rowid in recordset, or -1 when it holds no such card.
// Waits for the recordset's keys only when the card is not among those in already.
int positionOfKey(const Recordset& recordset, qint64 rowid);

} // namespace catalogue
