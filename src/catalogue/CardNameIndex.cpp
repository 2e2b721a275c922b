// SPDX-License-Identifier: MIT
#include "catalogue/CardNameIndex.h"

#include "catalogue/SearchText.h"

#include <QHashFunctions>

#include <algorithm>
#include <string_view>

namespace catalogue {

namespace {

constexpr qsizetype blockBytes = 64 * 1024;
// Where every so many cards of a block begin is kept, so a search that starts at any card
// decodes a few dozen cards to reach it.
constexpr qsizetype cardsPerCheckpoint = 64;

// A card's words are numbers written 7 bits a byte, the low bits first: 0 ends the card,
// 1 comes before a word spelled out (its length, then its bytes), and 2 + n stands for
// word n of the list.
constexpr quint64 endOfCard = 0;
constexpr quint64 spelledOut = 1;
constexpr quint64 firstWord = 2;

void putNumber(std::vector<quint8>& bytes, quint64 number)
{
    while (number >= 0x80) {
        bytes.push_back(quint8(number | 0x80));
        number >>= 7;
    }
    bytes.push_back(quint8(number));
}

quint64 takeNumber(const quint8*& at)
{
    quint64 number = 0;
    int shift = 0;
    while (*at & 0x80) {
        number |= quint64(*at++ & 0x7f) << shift;
        shift += 7;
    }
    return number | (quint64(*at++) << shift);
}

std::string_view viewOf(QByteArrayView bytes) { return {bytes.data(), size_t(bytes.size())}; }

// Moves at past the words of one card.
void skipCard(const quint8*& at)
{
    while (true) {
        const quint64 number = takeNumber(at);
        if (number == endOfCard)
            return;
        if (number == spelledOut)
            at += takeNumber(at);
    }
}

enum Verdict : quint8 {
    // One part: the word holds it. Several: the word ends with the first, so a match may
    // begin there.
    FitsFirst = 1,
    // Several parts: the word begins with the last, so a match may end there.
    FitsLast = 2,
};

} // namespace

struct CardNameIndex::Block
{
    qsizetype firstCard = 0;
    qsizetype cards = 0;
    std::vector<quint8> bytes; // reserved whole at once: a block never moves as it fills
    std::vector<quint16> checkpoints; // where cards 0, 64, 128... of the block begin
};

CardNameIndex::CardNameIndex(qsizetype mostWords, qsizetype mostWordBytes)
    : m_mostWords(mostWords), m_mostWordBytes(mostWordBytes)
{}

CardNameIndex::~CardNameIndex() = default;

CardNameIndex::Pattern::Pattern(QByteArrayView key)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype blank = key.indexOf(' ', from);
        m_parts.push_back(key.sliced(from, (blank < 0 ? key.size() : blank) - from).toByteArray());
        if (blank < 0)
            break;
        from = blank + 1;
    }
    if (m_parts.size() > 2)
        m_middleWords.assign(m_parts.size() - 2, -1);
}

QByteArrayView CardNameIndex::word(qint64 number) const
{
    const size_t begin = m_wordStarts[size_t(number)];
    const size_t end =
        size_t(number) + 1 < m_wordStarts.size() ? m_wordStarts[size_t(number) + 1] : m_wordBytes.size();
    return QByteArrayView(m_wordBytes.data() + begin, qsizetype(end - begin));
}

qint64 CardNameIndex::wordNumber(QByteArrayView word)
{
    if (m_wordTable.empty())
        m_wordTable.assign(1024, 0);
    const size_t mask = m_wordTable.size() - 1;
    size_t slot = qHash(word, 0) & mask;
    for (; m_wordTable[slot] != 0; slot = (slot + 1) & mask) {
        if (this->word(m_wordTable[slot] - 1) == word)
            return m_wordTable[slot] - 1;
    }
    if (qsizetype(m_wordStarts.size()) >= m_mostWords ||
        qsizetype(m_wordBytes.size()) + word.size() > m_mostWordBytes)
        return -1;
    const qint64 number = qint64(m_wordStarts.size());
    m_wordStarts.push_back(quint32(m_wordBytes.size()));
    m_wordBytes.insert(m_wordBytes.end(), word.cbegin(), word.cend());
    m_wordTable[slot] = quint32(number + 1);
    // Kept at most half full, so a look-up meets few other words.
    if (size_t(number + 1) * 2 > m_wordTable.size()) {
        std::vector<quint32> table(m_wordTable.size() * 2, 0);
        const size_t grownMask = table.size() - 1;
        for (qint64 listed = 0; listed <= number; ++listed) {
            size_t at = qHash(this->word(listed), 0) & grownMask;
            while (table[at] != 0)
                at = (at + 1) & grownMask;
            table[at] = quint32(listed + 1);
        }
        m_wordTable = std::move(table);
    }
    return number;
}

void CardNameIndex::add(qint64 rowid, QByteArrayView name)
{
    if (m_jumps.empty() || m_jumps.back().rowid + (m_cards - m_jumps.back().card) != rowid)
        m_jumps.push_back({m_cards, rowid});
    QByteArray folded = searchKey(name.first(std::min(name.size(), longestName)));
    folded.truncate(longestName);
    folded.replace('\0', ' '); // as a blank, as the names were always compared
    m_encoding.clear();
    const QByteArrayView text(folded);
    qsizetype from = 0;
    while (true) {
        const qsizetype blank = text.indexOf(' ', from);
        const QByteArrayView part = text.sliced(from, (blank < 0 ? text.size() : blank) - from);
        const qint64 number = wordNumber(part);
        if (number >= 0) {
            putNumber(m_encoding, firstWord + quint64(number));
        } else {
            putNumber(m_encoding, spelledOut);
            putNumber(m_encoding, quint64(part.size()));
            m_encoding.insert(m_encoding.end(), part.cbegin(), part.cend());
            m_spelledOut = true;
        }
        if (blank < 0)
            break;
        from = blank + 1;
    }
    putNumber(m_encoding, endOfCard);
    // A name of longestName bytes, every one a blank, takes some 12 KiB: any card fits.
    if (m_blocks.empty() || qsizetype(m_blocks.back()->bytes.size() + m_encoding.size()) > blockBytes) {
        auto block = std::make_unique<Block>();
        block->firstCard = m_cards;
        block->bytes.reserve(size_t(blockBytes));
        m_blocks.push_back(std::move(block));
    }
    Block& block = *m_blocks.back();
    if (block.cards % cardsPerCheckpoint == 0)
        block.checkpoints.push_back(quint16(block.bytes.size()));
    block.bytes.insert(block.bytes.end(), m_encoding.cbegin(), m_encoding.cend());
    ++block.cards;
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

void CardNameIndex::judgeNewWords(Pattern& pattern) const
{
    const qsizetype words = qsizetype(m_wordStarts.size());
    if (pattern.m_judged == words)
        return;
    pattern.m_verdicts.resize(size_t(words));
    const std::vector<QByteArray>& parts = pattern.m_parts;
    for (qsizetype number = pattern.m_judged; number < words; ++number) {
        const std::string_view listed = viewOf(word(number));
        quint8 verdict = 0;
        if (parts.size() == 1) {
            if (listed.find(viewOf(parts.front())) != std::string_view::npos)
                verdict |= FitsFirst;
        } else {
            if (listed.ends_with(viewOf(parts.front())))
                verdict |= FitsFirst;
            if (listed.starts_with(viewOf(parts.back())))
                verdict |= FitsLast;
            for (size_t middle = 1; middle + 1 < parts.size(); ++middle) {
                if (listed == viewOf(parts[middle]))
                    pattern.m_middleWords[middle - 1] = number;
            }
        }
        pattern.m_verdicts[size_t(number)] = verdict;
        pattern.m_wordsFit |= verdict;
    }
    pattern.m_judged = words;
}

bool CardNameIndex::cardMatches(const quint8*& at, const Pattern& pattern) const
{
    const std::vector<QByteArray>& parts = pattern.m_parts;
    if (parts.size() == 1) {
        const std::string_view wanted = viewOf(parts.front());
        while (true) {
            const quint64 number = takeNumber(at);
            if (number == endOfCard)
                return false;
            if (number == spelledOut) {
                const qsizetype length = qsizetype(takeNumber(at));
                const std::string_view spelled(reinterpret_cast<const char*>(at), size_t(length));
                at += length;
                if (spelled.find(wanted) != std::string_view::npos)
                    return true;
            } else if (pattern.m_verdicts[number - firstWord] & FitsFirst) {
                return true;
            }
        }
    }
    // The text runs over several words: the first part ends one, the middle ones are the
    // words after it, the last begins the word after those. Most cards have no word a
    // match could begin with, or none it could end with, and are passed over without
    // taking their words apart.
    const quint8* const begin = at;
    quint8 wordsFit = 0;
    while (true) {
        const quint64 number = takeNumber(at);
        if (number == endOfCard)
            break;
        if (number == spelledOut) {
            at += takeNumber(at);
            wordsFit = FitsFirst | FitsLast;
        } else {
            wordsFit |= pattern.m_verdicts[number - firstWord];
        }
    }
    if (wordsFit != (FitsFirst | FitsLast))
        return false;
    at = begin;
    m_cardWords.clear();
    while (true) {
        const quint64 number = takeNumber(at);
        if (number == endOfCard)
            break;
        if (number == spelledOut) {
            const qsizetype length = qsizetype(takeNumber(at));
            m_cardWords.push_back({-1, QByteArrayView(reinterpret_cast<const char*>(at), length)});
            at += length;
        } else {
            m_cardWords.push_back({qint64(number - firstWord), {}});
        }
    }
    auto fits = [&](const CardWord& cardWord, size_t part) {
        if (cardWord.number < 0) {
            const std::string_view spelled = viewOf(cardWord.spelled);
            const std::string_view wanted = viewOf(parts[part]);
            if (part == 0)
                return spelled.ends_with(wanted);
            if (part + 1 == parts.size())
                return spelled.starts_with(wanted);
            return spelled == wanted;
        }
        if (part == 0)
            return (pattern.m_verdicts[size_t(cardWord.number)] & FitsFirst) != 0;
        if (part + 1 == parts.size())
            return (pattern.m_verdicts[size_t(cardWord.number)] & FitsLast) != 0;
        return cardWord.number == pattern.m_middleWords[part - 1];
    };
    for (size_t first = 0; first + parts.size() <= m_cardWords.size(); ++first) {
        size_t part = 0;
        while (part < parts.size() && fits(m_cardWords[first + part], part))
            ++part;
        if (part == parts.size())
            return true;
    }
    return false;
}

qsizetype CardNameIndex::nextMatch(qsizetype from, qsizetype to, Pattern& pattern) const
{
    judgeNewWords(pattern);
    // No listed word can begin a match, or none end it, or a middle part is no word, and
    // no word is spelled out: no card holds the text.
    const quint8 needed = pattern.m_parts.size() == 1 ? FitsFirst : (FitsFirst | FitsLast);
    const bool middlesListed = std::all_of(pattern.m_middleWords.cbegin(), pattern.m_middleWords.cend(),
                                           [](qint64 word) { return word >= 0; });
    if (!m_spelledOut && ((pattern.m_wordsFit & needed) != needed || !middlesListed))
        return to;
    qsizetype card = from;
    while (card < to) {
        const Block& block = blockOf(card);
        const qsizetype inBlock = card - block.firstCard;
        const quint8* at = block.bytes.data() + block.checkpoints[size_t(inBlock / cardsPerCheckpoint)];
        for (qsizetype skipped = 0; skipped < inBlock % cardsPerCheckpoint; ++skipped)
            skipCard(at);
        const qsizetype last = std::min(to, block.firstCard + block.cards);
        for (; card < last; ++card) {
            if (cardMatches(at, pattern))
                return card;
        }
    }
    return to;
}

} // namespace catalogue
