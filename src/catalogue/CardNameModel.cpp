// SPDX-License-Identifier: MIT
#include "catalogue/CardNameModel.h"

#include "catalogue/KeysetLoader.h"

namespace catalogue {

// The rows listed before the rest of the keys come end on a page's end, so no page read
// then is short of rows that arrive later.
static_assert(Recordset::firstKeys % CardNameModel::pageSize == 0);

namespace {

// The rows of recordset that can be listed without waiting; a snapshot reads the rest of
// its keys only when asked, so it is asked.
int rowsAtHand(const Recordset& recordset)
{
    return int(recordset.keysetLoader() || recordset.hasAllKeys() ? recordset.keysSoFar().size()
                                                                  : recordset.keys().size());
}

} // namespace

CardNameModel::CardNameModel(std::shared_ptr<Recordset> recordset, QString column, QObject* parent)
    : QAbstractListModel(parent), m_column(std::move(column))
{
    setRecordset(std::move(recordset));
}

void CardNameModel::setRecordset(std::shared_ptr<Recordset> recordset)
{
    beginResetModel();
    // Keys still arriving for the recordset listed before are no longer this list's.
    disconnect(m_arrivals);
    m_recordset = std::move(recordset);
    m_pages.clear();
    m_rows = m_recordset ? rowsAtHand(*m_recordset) : 0;
    if (m_recordset && m_recordset->keysetLoader())
        m_arrivals = connect(m_recordset->keysetLoader(), &KeysetLoader::keysAdded, this,
                             &CardNameModel::addArrivedRows);
    endResetModel();
}

void CardNameModel::addArrivedRows()
{
    if (!m_recordset)
        return;
    const int now = int(m_recordset->keysSoFar().size());
    if (now <= m_rows)
        return;
    beginInsertRows({}, m_rows, now - 1);
    m_rows = now;
    endInsertRows();
}

int CardNameModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_recordset)
        return 0;
    return m_rows;
}

bool CardNameModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_recordset && !m_recordset->hasAllKeys();
}

void CardNameModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // Taking the keys in raises keysAdded, which lists them; a snapshot raises nothing.
    m_recordset->keys();
    addArrivedRows();
}

QVariant CardNameModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    const QVector<QVariant>& names = page(index.row() / pageSize);
    const int offset = index.row() % pageSize;
    return offset < names.size() ? QVariant(names[offset].toString()) : QVariant(QString());
}

const QVector<QVariant>& CardNameModel::page(int pageIndex) const
{
    if (const QVector<QVariant>* cached = m_pages.object(pageIndex))
        return *cached;
    const Keyset& keys = m_recordset->keysSoFar();
    const int from = pageIndex * pageSize;
    const int to = std::min<int>(from + pageSize, m_rows);
    auto names = std::make_unique<QVector<QVariant>>();
    // A failed read leaves the entries empty; the list stays usable.
    m_recordset->database()->readColumn(m_column, keys, from, to, maxNameLength, names.get(), nullptr);
    m_pages.insert(pageIndex, names.release()); // one page costs 1 of maxPages: always kept
    return *m_pages.object(pageIndex);
}

} // namespace catalogue
