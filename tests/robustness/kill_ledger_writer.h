// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

namespace catalogue {
class CatalogueDatabase;
}

// The kill driver's writes of the ledger of copies: from the driver's seed, a copy added,
// changed or removed, many added at once, or a copies' CSV file imported, each through the
// program's own code and on the connection given. Each write prints its C line before it
// begins and its W line once committed (kill_log.h).
class LedgerWriter
{
public:
    // Reads the cards a copy may be of, and the copies recorded (the driver is the only
    // writer: after this it keeps them itself); false when they cannot be read.
    bool readCards(catalogue::CatalogueDatabase& db, QString* error);

    // One write; false, with failure set, when the program refused or failed it.
    bool write(int seq, catalogue::CatalogueDatabase& db, std::mt19937_64& random, QString* failure);

private:
    struct Card
    {
        qint64 rowid = 0;
        QByteArray set;
        QByteArray cardIndex;
    };
    struct Recorded
    {
        qint64 id = 0;
        qint64 card = 0;
    };
    QList<Card> m_cards; // those whose set and card index name one card only
    QList<Recorded> m_copies; // the ledger's copies, as the finished writes left it
};
