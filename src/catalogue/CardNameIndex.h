// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

#include <memory>
#include <vector>

namespace catalogue {

// Every card's name as the find box compares it (searchKey), held in memory and never in
// the catalogue file, kept small for a million cards whatever their names: the folded names
// one after another in blocks of 64 KiB, each ended by a NUL byte, so a text is found by
// one fast scan of the bytes and never across two names; for each card the place of its name
// in its block, 2 bytes; the rowids only where they do not follow on by one. A million cards
// of names a dozen letters long cost some 15 MB, and no more is ever held while reading.
class CardNameIndex
{
public:
    CardNameIndex();
    ~CardNameIndex();

    // Cards are added in ascending rowid order; name is the stored name's UTF-8.
    void add(qint64 rowid, QByteArrayView name);

    qsizetype size() const { return m_cards; }
    qint64 rowid(qsizetype card) const;
    // The first card from from on whose rowid is at least rowid; size() when none is.
    qsizetype lowerBound(qint64 rowid, qsizetype from) const;

    // The first card of [from, to) whose name holds key (folded, not empty); to when none.
    qsizetype nextMatch(qsizetype from, qsizetype to, QByteArrayView key) const;

    // A name is read cut to this many bytes, so any name fits in a block.
    static constexpr qsizetype longestName = 4096;

private:
    struct Block;
    // The block that holds card.
    const Block& blockOf(qsizetype card) const;

    std::vector<std::unique_ptr<Block>> m_blocks;
    qsizetype m_cards = 0;
    // Where the rowids jump: from card on they count up by one from rowid.
    struct Jump
    {
        qsizetype card;
        qint64 rowid;
    };
    std::vector<Jump> m_jumps;
};

} // namespace catalogue
