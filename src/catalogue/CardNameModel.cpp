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
    if (const QVector<QVariant>* cached = m_pages.object(pageIndex))
        return *cached;
    const QVector<qint64>& keys = m_recordset->keys();
    const int from = pageIndex * pageSize;
    const int to = std::min<int>(from + pageSize, keys.size());
    auto names = std::make_unique<QVector<QVariant>>();
    // A failed read leaves the entries empty; the list stays usable.
    m_recordset->database()->readColumn(m_column, keys, from, to, maxNameLength, names.get(), nullptr);
    m_pages.insert(pageIndex, names.release()); // one page costs 1 of maxPages: always kept
    return *m_pages.object(pageIndex);
}

} // namespace catalogue
