// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Recordset.h"

#include <QAbstractListModel>
#include <QCache>
#include <QVector>

#include <memory>

namespace catalogue {

// One list entry for every row of a recordset, in its order, repeats included: the text of
// a column (the card's name) read on demand, a page of rows at a time, so a list over
// a million cards opens at once and holds only the pages that were looked at. While the
// recordset's keys are still arriving it lists the rows whose keys are in and grows when
// the rest come; a view that reaches its end waits for them (fetchMore).
class CardNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    CardNameModel(std::shared_ptr<Recordset> recordset, QString column, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    const std::shared_ptr<Recordset>& recordset() const { return m_recordset; }
    // The column listed.
    const QString& column() const { return m_column; }
    // Lists another recordset's rows instead: one model reset, so a view keeps its model.
    void setRecordset(std::shared_ptr<Recordset> recordset);

    // A name is read cut to this many characters: one line of the list shows fewer on any
    // screen, and a real name has a few dozen. It bounds what the pages can hold whatever
    // a file makes its names.
    static constexpr int maxNameLength = 1024;

    // A page is what the open list shows and a little more: the closed picker shows one
    // entry, read with its page at every switch, so a page costs little to read.
    static constexpr int pageSize = 64;
    static constexpr int maxPages = 256;

private:
    const QVector<QVariant>& page(int pageIndex) const;
    // Lists the rows whose keys the recordset has taken in since.
    void addArrivedRows();
    QMetaObject::Connection m_arrivals;
    int m_rows = 0;

    std::shared_ptr<Recordset> m_recordset;
    QString m_column;
    // The pages read last; the one looked at longest ago goes first.
    mutable QCache<int, QVector<QVariant>> m_pages{maxPages};
};

} // namespace catalogue
