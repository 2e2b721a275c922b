// SPDX-License-Identifier: MIT
#include "catalogue/CardNameIndex.h"

#include "catalogue/SearchText.h"

#include <algorithm>
#include <string_view>

namespace catalogue {

namespace {
constexpr qsizetype blockBytes = 64 * 1024;
}

struct CardNameIndex::Block
{
    qsizetype firstCard = 0;
    std::vector<char> bytes; // reserved whole at once: a block never moves as it fills
    std::vector<quint16> starts; // of each card's name in bytes
};

CardNameIndex::CardNameIndex() = default;
CardNameIndex::~CardNameIndex() = default;

void CardNameIndex::add(qint64 rowid, QByteArrayView name)
{
    if (m_jumps.empty() || m_jumps.back().rowid + (m_cards - m_jumps.back().card) != rowid)
        m_jumps.push_back({m_cards, rowid});
    QByteArray folded = searchKey(name.first(std::min(name.size(), longestName)));
    folded.truncate(longestName);
    folded.replace('\0', ' '); // the NUL ends a name
    if (m_blocks.empty() || qsizetype(m_blocks.back()->bytes.size()) + folded.size() + 1 > blockBytes) {
        auto block = std::make_unique<Block>();
        block->firstCard = m_cards;
        block->bytes.reserve(size_t(blockBytes));
        // Names run alike from block to block: as many places as the block before held.
        if (!m_blocks.empty()) {
            m_blocks.back()->starts.shrink_to_fit();
            block->starts.reserve(m_blocks.back()->starts.size() + 64);
        }
        m_blocks.push_back(std::move(block));
    }
    Block& block = *m_blocks.back();
    block.starts.push_back(quint16(block.bytes.size()));
    block.bytes.insert(block.bytes.end(), folded.cbegin(), folded.cend());
    block.bytes.push_back('\0');
    ++m_cards;
}

qint64 CardNameIndex::rowid(qsizetype card) const
{
    const auto after = std::upper_bound(m_jumps.cbegin(), m_jumps.cend(), card,
                                        [](qsizetype c, const Jump& jump) { return c < jump.card; });
    const Jump& jump = *(after - 1);
    return jump.rowid + (card - jump.card);
}

qsizetype CardNameIndex::lowerBound(qint64 wanted, qsizetype from) const
{
    qsizetype low = from;
    qsizetype high = m_cards;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (rowid(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

const CardNameIndex::Block& CardNameIndex::blockOf(qsizetype card) const
{
    const auto after =
        std::upper_bound(m_blocks.cbegin(), m_blocks.cend(), card,
                         [](qsizetype c, const std::unique_ptr<Block>& b) { return c < b->firstCard; });
    return **(after - 1);
}

qsizetype CardNameIndex::nextMatch(qsizetype from, qsizetype to, QByteArrayView key) const
{
    const std::string_view wanted(key.data(), size_t(key.size()));
    qsizetype card = from;
    while (card < to) {
        const Block& block = blockOf(card);
        const qsizetype inBlock = card - block.firstCard;
        const qsizetype blockCards = qsizetype(block.starts.size());
        const qsizetype lastHere =
            std::min(to - block.firstCard, blockCards); // cards of the block to look at
        const size_t begin = block.starts[size_t(inBlock)];
        const size_t end = lastHere < blockCards ? block.starts[size_t(lastHere)] : block.bytes.size();
        const std::string_view bytes(block.bytes.data() + begin, end - begin);
        const size_t at = bytes.find(wanted);
        if (at != std::string_view::npos) {
            const auto start =
                std::upper_bound(block.starts.cbegin(), block.starts.cend(), quint16(begin + at)) - 1;
            return block.firstCard + qsizetype(start - block.starts.cbegin());
        }
        card = block.firstCard + lastHere;
    }
    return to;
}

} // namespace catalogue
