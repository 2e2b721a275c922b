// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <vector>

namespace catalogue {

// Every card's name as the find box compares it (searchKey), held in memory and never in
// the catalogue file, kept small for a million cards: each distinct name once, and for each
// card, in rowid order, its rowid and the number of its name, 4 bytes each where the rowids
// span less than 2^32 (8 then for a rowid). A catalogue repeats its names (a card per set
// and edition), so a million cards of a few thousand names cost some 8 MB.
class CardNameIndex
{
public:
    // Room for this many cards, so a large catalogue's index is not copied as it grows.
    void reserve(qsizetype cards);
    // Cards are added in ascending rowid order; name is the stored name's UTF-8.
    void add(qint64 rowid, QByteArrayView name);
    // Frees what only adding needs.
    void finishAdding();

    qsizetype size() const { return qsizetype(m_nameOfCard.size()); }
    qint64 rowid(qsizetype position) const
    {
        return m_wideRowids.empty() ? m_base + qint64(m_rowidOffsets[size_t(position)])
                                    : m_wideRowids[size_t(position)];
    }
    quint32 nameOf(qsizetype position) const { return m_nameOfCard[size_t(position)]; }

    qsizetype nameCount() const { return qsizetype(m_nameStarts.size()); }
    QByteArrayView name(quint32 number) const;

    // Names looked up while adding, to store each once; beyond this many distinct names a
    // new one is stored again for every card that has it, so adding stays bounded in memory
    // for a catalogue whose every name differs.
    static constexpr qsizetype mostNamesLookedUp = 1 << 16;

private:
    quint32 numberOf(QByteArrayView name);

    qint64 m_base = 0;
    std::vector<quint32> m_rowidOffsets;
    std::vector<qint64> m_wideRowids; // instead, once a rowid is beyond base + 2^32
    std::vector<quint32> m_nameOfCard;
    QByteArray m_names; // the folded names, one after another
    std::vector<quint32> m_nameStarts; // where each begins in m_names
    QHash<QByteArray, quint32> m_storedNumbers; // a stored spelling -> its number
    QHash<QByteArray, quint32> m_foldedNumbers; // a folded name -> its number
};

} // namespace catalogue
