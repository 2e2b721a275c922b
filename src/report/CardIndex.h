// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

// Where each card of the catalogue is, by set and card index compared as the window's
// set selection compares text (COLLATE NOCASE, on the text as the export writes it), for
// an import that meets the cards in the file's order. Kept small for a million cards: a
// sorted table of a 64-bit digest of the folded key, the rowid and the file's line that
// matched the card, 24 bytes a card, the three side by side so that a lookup reads one
// cache line of the table. The digest only narrows the
// search; the caller reads each candidate row and compares its set and card index, so
// two keys with one digest are never taken for one card. The digest is seeded at random
// for each index, so a crafted file cannot aim at a digest.
class CardIndex
{
public:
    // Reads the set and card index of every card in one statement.
    bool build(catalogue::CatalogueDatabase& db, QString* error);

    // The positions [first, last) whose digest is the key's.
    struct Range
    {
        qsizetype first = 0;
        qsizetype last = 0;
    };
    Range candidates(QByteArrayView set, QByteArrayView cardIndex) const;
    // The same for a set and card index already folded by foldedText().
    Range foldedCandidates(QByteArrayView foldedSet, QByteArrayView foldedCardIndex) const;

    qint64 rowid(qsizetype position) const { return m_entries[size_t(position)].rowid; }
    // The file's line that matched the card; 0 while none did.
    qint64 usedByLine(qsizetype position) const { return m_entries[size_t(position)].usedByLine; }
    void setUsedByLine(qsizetype position, qint64 line) { m_entries[size_t(position)].usedByLine = line; }

    qsizetype size() const { return qsizetype(m_entries.size()); }

    // Set and card index as the index compares them: clean UTF-8, letters A to Z folded.
    static QByteArray foldedText(QByteArrayView text);
    // The same into *folded, whose storage is kept from call to call: a loop over a million
    // keys allocates nothing once the buffer has grown to the longest key.
    static void foldText(QByteArrayView text, QByteArray* folded);

private:
    quint64 digest(QByteArrayView foldedSet, QByteArrayView foldedCardIndex) const;

    struct Entry
    {
        quint64 digest = 0;
        qint64 rowid = 0;
        qint64 usedByLine = 0;
    };
    quint64 m_seed = 0;
    std::vector<Entry> m_entries; // by digest, then rowid
    // Where the digests of each value of their top m_bucketBits bits begin in m_entries,
    // and one more for the end: a search looks at the few entries of one bucket, where a
    // binary search of a million would miss the cache some twenty times. The digests are
    // spread evenly, so a bucket holds about entriesPerBucket of them; 4 bytes a bucket.
    static constexpr int entriesPerBucket = 8;
    int m_bucketBits = 0;
    std::vector<quint32> m_bucketStarts;
};

} // namespace report
