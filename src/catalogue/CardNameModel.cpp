// SPDX-License-Identifier: MIT
#include "CardNameModel.h"

namespace catalogue {

CardNameModel::CardNameModel(std::shared_ptr<Recordset> recordset, QString column, QObject* parent)
    : QAbstractListModel(parent), m_recordset(std::move(recordset)), m_column(std::move(column))
{}

void CardNameModel::setRecordset(std::shared_ptr<Recordset> recordset)
{
    beginResetModel();
    m_recordset = std::move(recordset);
    m_pages.clear();
    m_pageOrder.clear();
    endResetModel();
}

int CardNameModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_recordset)
        return 0;
    return m_recordset->recordCount();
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
    auto found = m_pages.find(pageIndex);
    if (found != m_pages.end()) {
        m_pageOrder.removeOne(pageIndex);
        m_pageOrder.append(pageIndex);
        return *found;
    }
    if (m_pages.size() >= maxPages)
        m_pages.remove(m_pageOrder.takeFirst());
    const QVector<qint64>& keys = m_recordset->keys();
    const int from = pageIndex * pageSize;
    const int to = std::min<int>(from + pageSize, keys.size());
    QVector<QVariant> names;
    // A failed read leaves the entries empty; the list stays usable.
    m_recordset->database()->readColumn(m_column, keys, from, to, maxNameLength, &names, nullptr);
    m_pageOrder.append(pageIndex);
    return *m_pages.insert(pageIndex, names);
}

} // namespace catalogue
