// SPDX-License-Identifier: MIT
#include "catalogue/CardNameIndex.h"

#include "catalogue/SearchText.h"

#include <limits>

namespace catalogue {

void CardNameIndex::reserve(qsizetype cards)
{
    m_rowidOffsets.reserve(size_t(cards));
    m_nameOfCard.reserve(size_t(cards));
}

void CardNameIndex::add(qint64 rowid, QByteArrayView name)
{
    if (m_nameOfCard.empty())
        m_base = rowid;
    const quint64 offset = quint64(rowid) - quint64(m_base);
    if (m_wideRowids.empty() && rowid >= m_base && offset <= std::numeric_limits<quint32>::max()) {
        m_rowidOffsets.push_back(quint32(offset));
    } else {
        if (m_wideRowids.empty()) {
            m_wideRowids.reserve(m_rowidOffsets.size() + 1);
            for (const quint32 earlier : m_rowidOffsets)
                m_wideRowids.push_back(m_base + qint64(earlier));
            std::vector<quint32>().swap(m_rowidOffsets);
        }
        m_wideRowids.push_back(rowid);
    }
    m_nameOfCard.push_back(numberOf(name));
}

quint32 CardNameIndex::numberOf(QByteArrayView name)
{
    const QByteArray stored = name.toByteArray();
    if (const auto found = m_storedNumbers.constFind(stored); found != m_storedNumbers.cend())
        return *found;
    const QByteArray folded = searchKey(name);
    quint32 number = 0;
    if (const auto found = m_foldedNumbers.constFind(folded); found != m_foldedNumbers.cend()) {
        number = *found;
    } else {
        number = quint32(m_nameStarts.size());
        m_nameStarts.push_back(quint32(m_names.size()));
        m_names.append(folded);
        if (m_foldedNumbers.size() < mostNamesLookedUp)
            m_foldedNumbers.insert(folded, number);
    }
    if (m_storedNumbers.size() < mostNamesLookedUp)
        m_storedNumbers.insert(stored, number);
    return number;
}

void CardNameIndex::finishAdding()
{
    m_storedNumbers = {};
    m_foldedNumbers = {};
    m_names.squeeze();
    m_nameStarts.shrink_to_fit();
    m_rowidOffsets.shrink_to_fit();
    m_wideRowids.shrink_to_fit();
    m_nameOfCard.shrink_to_fit();
}

QByteArrayView CardNameIndex::name(quint32 number) const
{
    const qsizetype start = m_nameStarts[number];
    const qsizetype end =
        number + 1 < m_nameStarts.size() ? qsizetype(m_nameStarts[number + 1]) : m_names.size();
    return QByteArrayView(m_names).sliced(start, end - start);
}

} // namespace catalogue
