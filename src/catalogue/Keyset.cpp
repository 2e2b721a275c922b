// SPDX-License-Identifier: MIT
#include "catalogue/Keyset.h"

#include <algorithm>
#include <bit>

namespace catalogue {

namespace {

// The offset of width bits that begins bit bits into words.
quint64 readBits(const quint64* words, quint64 bit, int width)
{
    const quint64 word = bit / 64;
    const int shift = int(bit % 64);
    quint64 value = words[word] >> shift;
    if (shift + width > 64)
        value |= words[word + 1] << (64 - shift);
    return width == 64 ? value : value & ((quint64(1) << width) - 1);
}

} // namespace

Keyset::Keyset(std::initializer_list<qint64> keys)
{
    Builder builder;
    for (const qint64 key : keys)
        builder.append(key);
    *this = builder.take();
}

Keyset Keyset::fromAscending(const QVector<qint64>& keys)
{
    Builder builder;
    for (const qint64 key : keys)
        builder.append(key);
    return builder.take();
}

int Keyset::countInBlock(qsizetype block) const
{
    return int(std::min<qsizetype>(blockSize, m_data->count - block * blockSize));
}

qint64 Keyset::at(qsizetype position) const
{
    Q_ASSERT(position >= 0 && position < size());
    const Block& block = m_data->blocks[size_t(position / blockSize)];
    const qsizetype offset = position % blockSize;
    if (block.width == 0)
        return qint64(quint64(block.base) + quint64(offset));
    return qint64(quint64(block.base) +
                  readBits(m_data->words.data() + block.word, quint64(offset) * block.width, block.width));
}

int Keyset::lowerBoundInBlock(qsizetype block, qint64 rowid) const
{
    const Block& b = m_data->blocks[size_t(block)];
    const int count = countInBlock(block);
    // Only asked for a rowid above the block's first.
    const quint64 offset = quint64(rowid) - quint64(b.base);
    if (b.width == 0)
        return int(std::min<quint64>(offset, quint64(count)));
    const quint64* words = m_data->words.data() + b.word;
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (readBits(words, quint64(middle) * b.width, b.width) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

qsizetype Keyset::lowerBound(qint64 rowid, qsizetype from) const
{
    const qsizetype count = size();
    from = std::max<qsizetype>(from, 0);
    if (from >= count)
        return count;
    if (rowid <= at(from))
        return from;
    // The last block whose first rowid is below rowid: the position sought is in it, or
    // is the first of the block after. The block of from is one such.
    const std::vector<Block>& blocks = m_data->blocks;
    const qsizetype blockCount = qsizetype(blocks.size());
    qsizetype low = from / blockSize;
    qsizetype step = 1;
    while (low + step < blockCount && blocks[size_t(low + step)].base < rowid) {
        low += step;
        step *= 2;
    }
    const auto end = blocks.begin() + std::min(blockCount, low + step);
    const auto after = std::partition_point(blocks.begin() + low + 1, end,
                                            [rowid](const Block& block) { return block.base < rowid; });
    const qsizetype block = qsizetype(after - blocks.begin()) - 1;
    return block * blockSize + lowerBoundInBlock(block, rowid);
}

qsizetype Keyset::indexOf(qint64 rowid) const
{
    const qsizetype position = lowerBound(rowid);
    return position < size() && at(position) == rowid ? position : -1;
}

bool Keyset::startsWith(const Keyset& other) const
{
    if (other.size() > size())
        return false;
    if (m_data == other.m_data)
        return true;
    for (qsizetype i = 0; i < other.size(); ++i) {
        if (at(i) != other.at(i))
            return false;
    }
    return true;
}

bool Keyset::operator==(const Keyset& other) const { return size() == other.size() && startsWith(other); }

qsizetype Keyset::bytes() const
{
    if (!m_data)
        return 0;
    return qsizetype(sizeof(Data) + m_data->blocks.capacity() * sizeof(Block) +
                     m_data->words.capacity() * sizeof(quint64));
}

QVector<qint64> Keyset::toVector() const
{
    QVector<qint64> keys;
    keys.reserve(size());
    for (const qint64 key : *this)
        keys.append(key);
    return keys;
}

Keyset::Builder::Builder() : m_data(std::make_shared<Data>()) {}

void Keyset::Builder::append(qint64 key)
{
    Q_ASSERT(m_pendingCount == 0 || key >= m_pending[m_pendingCount - 1]);
    m_pending[m_pendingCount++] = key;
    if (m_pendingCount == blockSize)
        closeBlock();
}

void Keyset::Builder::closeBlock()
{
    if (m_pendingCount == 0)
        return;
    const int count = m_pendingCount;
    m_pendingCount = 0;
    const quint64 base = quint64(m_pending[0]);
    Block block;
    block.base = m_pending[0];
    bool consecutive = true;
    for (int i = 1; i < count && consecutive; ++i)
        consecutive = quint64(m_pending[i]) == base + quint64(i);
    m_data->count += count;
    if (consecutive) {
        m_data->blocks.push_back(block);
        return;
    }
    // Repeats make a span of 0 that is not consecutive: an offset then takes one bit.
    const quint64 span = quint64(m_pending[count - 1]) - base;
    const int width = std::max(1, int(std::bit_width(span)));
    std::vector<quint64>& words = m_data->words;
    block.word = quint32(words.size());
    block.width = quint8(width);
    words.resize(words.size() + (size_t(count) * size_t(width) + 63) / 64, 0);
    quint64* out = words.data() + block.word;
    for (int i = 0; i < count; ++i) {
        const quint64 offset = quint64(m_pending[i]) - base;
        const quint64 bit = quint64(i) * quint64(width);
        const int shift = int(bit % 64);
        out[bit / 64] |= offset << shift;
        if (shift + width > 64)
            out[bit / 64 + 1] |= offset >> (64 - shift);
    }
    m_data->blocks.push_back(block);
}

Keyset Keyset::Builder::take()
{
    closeBlock();
    m_data->blocks.shrink_to_fit();
    m_data->words.shrink_to_fit();
    Keyset keys;
    if (m_data->count > 0)
        keys.m_data = std::move(m_data);
    m_data = std::make_shared<Data>();
    return keys;
}

} // namespace catalogue
