// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <vector>

namespace catalogue {

// Every card's name as the find box compares it (searchKey), held in memory and never in
// the catalogue file, kept small for a million cards whatever their names. A name is held
// as its words (the runs between single blanks, empty ones included, so the name is kept
// exactly): each word once in a list of the words met, and for each card the numbers of
// its words, one or two bytes each, in blocks of 64 KiB. Names repeat their words ("Pikachu",
// "Energy", a copy's number) far more than they repeat whole, so a million cards cost a few
// megabytes. A text is found by judging each word once (does it hold the text, end with its
// first part, begin with its last) and then one pass over the cards' word numbers. Once the
// list of words is full, a word not on it is held spelled out in the card itself, and
// compared there: the index then grows as a copy of the names would, and no faster.
class CardNameIndex
{
public:
    // At most mostWords words, of mostWordBytes bytes together, are listed.
    explicit CardNameIndex(qsizetype mostWords = 1 << 16, qsizetype mostWordBytes = 4 << 20);
    ~CardNameIndex();
    CardNameIndex(const CardNameIndex&) = delete;
    CardNameIndex& operator=(const CardNameIndex&) = delete;

    // Cards are added in ascending rowid order; name is the stored name's UTF-8.
    void add(qint64 rowid, QByteArrayView name);

    qsizetype size() const { return m_cards; }
    qint64 rowid(qsizetype card) const;
    // The first card from from on whose rowid is at least rowid; size() when none is.
    qsizetype lowerBound(qint64 rowid, qsizetype from) const;

    // A folded text to find, and what the index's words are found to be for it; made once
    // per search and judging the words listed since as the index grows.
    class Pattern
    {
    public:
        explicit Pattern(QByteArrayView key);

    private:
        friend class CardNameIndex;
        std::vector<QByteArray> m_parts; // the text split at single blanks
        std::vector<quint8> m_verdicts; // of each word listed, judged so far
        std::vector<qint64> m_middleWords; // the word each middle part is, -1 for none
        qsizetype m_judged = 0;
        quint8 m_wordsFit = 0; // what some listed word was found to be
    };

    // The first card of [from, to) whose name holds the pattern's text; to when none.
    qsizetype nextMatch(qsizetype from, qsizetype to, Pattern& pattern) const;

    // A name is read cut to this many bytes.
    static constexpr qsizetype longestName = 4096;

private:
    struct Block;
    // The number of word in the list, a new one if it fits; -1 when it must be spelled out.
    qint64 wordNumber(QByteArrayView word);
    QByteArrayView word(qint64 number) const;
    void judgeNewWords(Pattern& pattern) const;
    // Whether the card whose words begin at at holds the pattern; at is moved past them.
    bool cardMatches(const quint8*& at, const Pattern& pattern) const;
    const Block& blockOf(qsizetype card) const;

    const qsizetype m_mostWords;
    const qsizetype m_mostWordBytes;
    std::vector<std::unique_ptr<Block>> m_blocks;
    qsizetype m_cards = 0;
    // The words listed, one after another, and where each begins.
    std::vector<char> m_wordBytes;
    std::vector<quint32> m_wordStarts;
    // Open addressing over the words listed: 1 + a word's number, or 0 for a free slot.
    std::vector<quint32> m_wordTable;
    bool m_spelledOut = false; // some card holds a word spelled out
    std::vector<quint8> m_encoding; // the card being added, reused
    // The words of the card being judged, reused.
    struct CardWord
    {
        qint64 number; // -1: spelled out
        QByteArrayView spelled;
    };
    mutable std::vector<CardWord> m_cardWords;
    // Where the rowids jump: from card on they count up by one from rowid.
    struct Jump
    {
        qsizetype card;
        qint64 rowid;
    };
    std::vector<Jump> m_jumps;
};

} // namespace catalogue
