// SPDX-License-Identifier: MIT
#include "Recordset.h"

#include <atomic>

namespace catalogue {

namespace {
std::atomic<quint64> nextRecordsetId{1};
}

std::shared_ptr<Recordset> Recordset::open(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                           Kind kind, QString* error)
{
    std::shared_ptr<Recordset> rs(new Recordset);
    rs->m_db = std::move(db);
    rs->m_query = query;
    rs->m_kind = kind;
    rs->m_id = nextRecordsetId++;
    if (kind == Kind::Snapshot) {
        qint64 first = 0;
        bool found = false;
        if (!rs->m_db->selectFirstKey(query, &first, &found, error))
            return nullptr;
        if (found) {
            rs->m_keys = {first};
            rs->m_keysComplete = false;
        }
    } else if (!rs->m_db->selectKeys(query, &rs->m_keys, error)) {
        return nullptr;
    }
    if (!rs->m_keys.isEmpty() && !rs->setPosition(0, error))
        return nullptr;
    return rs;
}

const QVector<qint64>& Recordset::keys() const
{
    if (!m_keysComplete) {
        m_keysComplete = true;
        QVector<qint64> all;
        // Should the file have become unreadable, the first row is still there.
        if (m_db->selectKeys(m_query, &all, nullptr) && !all.isEmpty())
            m_keys = std::move(all);
    }
    return m_keys;
}

bool Recordset::setPosition(int position, QString* error)
{
    // The first row of a snapshot is there without its whole keyset.
    if (position < 0 || (position >= m_keys.size() && position >= keys().size())) {
        if (error)
            *error = QStringLiteral("no such row");
        return false;
    }
    // A row deleted by another program since the keyset was taken shows empty; one that
    // cannot be read now is never shown empty, and the row before stays current.
    QVector<QVariant> row;
    bool gone = false;
    if (!m_db->readRow(m_keys[position], &row, error, &gone) && !gone)
        return false;
    m_position = position;
    m_row = std::move(row);
    return true;
}

Bookmark Recordset::bookmarkAt(int position) const
{
    if (position < 0 || position >= keys().size())
        return {};
    return Bookmark{m_id, position};
}

int Recordset::positionOf(const Bookmark& bookmark) const
{
    if (bookmark.recordset != m_id || bookmark.position < 0 || bookmark.position >= keys().size())
        return -1;
    return bookmark.position;
}

QVariant Recordset::field(const QString& column) const
{
    const int index = m_db->columnIndex(column);
    if (index < 0 || index >= m_row.size())
        return {};
    return m_row[index];
}

bool Recordset::refresh(QString* error)
{
    if (m_position < 0)
        return false;
    return setPosition(m_position, error);
}

bool Recordset::update(const CatalogueDatabase::FieldValues& fields, QString* error)
{
    if (m_kind == Kind::Snapshot) {
        if (error)
            *error = QStringLiteral("the recordset is read-only");
        return false;
    }
    if (m_position < 0) {
        if (error)
            *error = QStringLiteral("there is no current card");
        return false;
    }
    if (!m_db->updateRow(m_keys[m_position], fields, error))
        return false;
    refresh();
    return true;
}

} // namespace catalogue
