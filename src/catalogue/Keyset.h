// SPDX-License-Identifier: MIT
#pragma once

#include <QVector>
#include <QtGlobal>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace catalogue {

// The ascending rowids a selection holds, kept compact: a card table's rowids are mostly
// consecutive, so ten million of them take about a megabyte instead of 80. The keys are
// kept in blocks of blockSize; each block holds its first rowid and the others as offsets
// from it, packed in as few bits as the block's span needs, and a block of consecutive
// rowids holds no offsets at all. The rowid at a position is found in constant time, the
// position of a rowid by a binary search over the blocks and then within one.
//
// Immutable and implicitly shared: a copy costs a reference count, so another thread (a
// name search, the find box) can share a selection's keys while the window moves on.
class Keyset
{
    struct Data;

public:
    static constexpr int blockSize = 128;

    Keyset() = default;
    // Keys in ascending order (repeats allowed, but never one smaller than the one before).
    Keyset(std::initializer_list<qint64> keys);
    static Keyset fromAscending(const QVector<qint64>& keys);

    qsizetype size() const { return m_data ? m_data->count : 0; }
    bool isEmpty() const { return size() == 0; }

    // The rowid at position, which must be within 0 and size() - 1.
    qint64 at(qsizetype position) const;
    qint64 operator[](qsizetype position) const { return at(position); }
    qint64 first() const { return at(0); }
    qint64 last() const { return at(size() - 1); }

    // The first position from from on whose rowid is not below rowid; size() when there is
    // none. It looks on from from in growing steps, so a walk through a large keyset in
    // rowid order costs little more than the blocks it passes over.
    qsizetype lowerBound(qint64 rowid, qsizetype from = 0) const;
    // The position of rowid, or -1 when the keyset does not hold it.
    qsizetype indexOf(qint64 rowid) const;

    // Whether the keyset begins with every key of other, in its order.
    bool startsWith(const Keyset& other) const;
    bool operator==(const Keyset& other) const;

    // The bytes the keys take in memory.
    qsizetype bytes() const;
    QVector<qint64> toVector() const;

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = qint64;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = qint64;

        const_iterator() = default;
        const_iterator(const Keyset* keys, qsizetype position) : m_keys(keys), m_position(position) {}

        qint64 operator*() const { return m_keys->at(m_position); }
        qint64 operator[](qsizetype n) const { return m_keys->at(m_position + n); }
        const_iterator& operator++() { return ++m_position, *this; }
        const_iterator operator++(int) { return {m_keys, m_position++}; }
        const_iterator& operator--() { return --m_position, *this; }
        const_iterator operator--(int) { return {m_keys, m_position--}; }
        const_iterator& operator+=(qsizetype n) { return m_position += n, *this; }
        const_iterator& operator-=(qsizetype n) { return m_position -= n, *this; }
        friend const_iterator operator+(const_iterator i, qsizetype n) { return i += n; }
        friend const_iterator operator+(qsizetype n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, qsizetype n) { return i -= n; }
        friend qsizetype operator-(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position - b.m_position;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position == b.m_position;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b)
        {
            return a.m_position <=> b.m_position;
        }

    private:
        const Keyset* m_keys = nullptr;
        qsizetype m_position = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Makes a keyset from keys handed over one at a time in ascending order, holding no
    // more than one block of them uncompressed.
    class Builder
    {
    public:
        Builder();
        void append(qint64 key);
        // The keys appended so far; the builder starts again empty.
        Keyset take();

    private:
        void closeBlock();
        std::shared_ptr<Data> m_data;
        qint64 m_pending[blockSize];
        int m_pendingCount = 0;
    };

private:
    struct Block
    {
        qint64 base = 0; // the block's first rowid
        quint32 word = 0; // where its offsets begin in words
        quint8 width = 0; // bits an offset takes; 0: the block's rowids are consecutive
    };
    struct Data
    {
        qsizetype count = 0;
        std::vector<Block> blocks;
        std::vector<quint64> words; // the packed offsets of the blocks that have any
    };
    // The position within block of the first rowid not below rowid; blockSize or the
    // block's count when there is none.
    int lowerBoundInBlock(qsizetype block, qint64 rowid) const;
    int countInBlock(qsizetype block) const;

    std::shared_ptr<const Data> m_data;
};

} // namespace catalogue
