// SPDX-License-Identifier: MIT
#include "report/CardIndex.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "csv/SpreadsheetText.h"
#include "catalogue/SqliteStatement.h"

#include <QHashFunctions>
#include <QRandomGenerator>

#include <algorithm>

namespace report {

using namespace catalogue;

QByteArray CardIndex::foldedText(QByteArrayView text)
{
    QByteArray folded;
    foldText(text, &folded);
    return folded;
}

void CardIndex::foldText(QByteArrayView text, QByteArray* folded)
{
    if (!csv::isCleanText(text)) {
        *folded = nocaseKey(csv::cleanText(text));
        return;
    }
    // As nocaseKey: SQLite's NOCASE folds the letters A to Z only.
    folded->resize(text.size());
    char* out = folded->data();
    for (const char c : text)
        *out++ = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

quint64 CardIndex::digest(QByteArrayView foldedSet, QByteArrayView foldedCardIndex) const
{
    // The set's length goes in too, so that no split of one text into set and card index
    // digests as another split of it.
    const quint64 first = qHashBits(foldedSet.data(), size_t(foldedSet.size()), size_t(m_seed));
    return qHashBits(foldedCardIndex.data(), size_t(foldedCardIndex.size()),
                     size_t(first ^ (quint64(foldedSet.size()) * 0x9E3779B97F4A7C15ULL)));
}

CardIndex::Range CardIndex::candidates(QByteArrayView set, QByteArrayView cardIndex) const
{
    return foldedCandidates(foldedText(set), foldedText(cardIndex));
}

CardIndex::Range CardIndex::foldedCandidates(QByteArrayView foldedSet, QByteArrayView foldedCardIndex) const
{
    const quint64 wanted = digest(foldedSet, foldedCardIndex);
    const size_t bucket = m_bucketBits > 0 ? size_t(wanted >> (64 - m_bucketBits)) : 0;
    const auto begin = m_entries.begin() + (m_bucketStarts.empty() ? 0 : m_bucketStarts[bucket]);
    const auto end =
        m_bucketStarts.empty() ? m_entries.end() : m_entries.begin() + m_bucketStarts[bucket + 1];
    const auto lower =
        std::lower_bound(begin, end, wanted, [](const Entry& entry, quint64 d) { return entry.digest < d; });
    auto upper = lower;
    while (upper != m_entries.end() && upper->digest == wanted)
        ++upper;
    return {qsizetype(lower - m_entries.begin()), qsizetype(upper - m_entries.begin())};
}

bool CardIndex::build(CatalogueDatabase& db, QString* error)
{
    static_assert(sizeof(size_t) >= sizeof(quint64), "the digest takes a 64-bit seed");
    m_seed = QRandomGenerator::global()->generate64();
    m_entries.clear();
    m_bucketStarts.clear();
    m_bucketBits = 0;
    const QString table = quoteIdentifier(cardTableName);
    {
        // Counted first, so the table is allocated once at its size.
        SqliteStatement count(db.handle(), QStringLiteral("SELECT count(*) FROM %1").arg(table));
        if (count.step())
            m_entries.reserve(size_t(std::max<qint64>(count.int64(0), 0)));
    }
    const auto columnOf = [&](const QString& name) {
        return quoteIdentifier(db.columns().value(db.columnIndex(name)));
    };
    SqliteStatement rows(db.handle(),
                         QStringLiteral("SELECT rowid, %1, %2 FROM %3")
                             .arg(columnOf(column::C_SET), columnOf(column::C_CARD_INDEX), table));
    QByteArray set;
    QByteArray cardIndex;
    while (rows.step()) {
        foldText(rows.text(1), &set);
        foldText(rows.text(2), &cardIndex);
        m_entries.push_back({digest(set, cardIndex), rows.int64(0), 0});
    }
    if (rows.failed() || !rows.isValid()) {
        *error = rows.error();
        return false;
    }
    m_entries.shrink_to_fit();
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.digest != b.digest ? a.digest < b.digest : a.rowid < b.rowid;
    });
    // The bucket starts; positions fit 32 bits, as a catalogue's cards do many times over.
    m_bucketBits = 0;
    while (m_bucketBits < 32 && (size_t(1) << m_bucketBits) * entriesPerBucket < m_entries.size())
        ++m_bucketBits;
    m_bucketStarts.assign((size_t(1) << m_bucketBits) + 1, quint32(m_entries.size()));
    size_t position = m_entries.size();
    for (size_t b = size_t(1) << m_bucketBits; b-- > 0;) {
        while (position > 0 &&
               (m_bucketBits == 0 || (m_entries[position - 1].digest >> (64 - m_bucketBits)) >= b))
            --position;
        m_bucketStarts[b] = quint32(position);
    }
    return true;
}

} // namespace report
