// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"

#include <QObject>
#include <QString>

#include <memory>

namespace catalogue {

class CatalogueDatabase;
class KeysetLoader;
class Recordset;

// A dynaset opened without waiting for its first keys: they are read on a thread of their
// own, so a query that has to scan the whole table for them (the caught cards of a
// catalogue where few are caught) never holds up the thread that asked. finished() is
// raised on that thread once the recordset is open, or could not be; dropping the opening
// before gives the read up.
class RecordsetOpening : public QObject
{
    Q_OBJECT

public:
    RecordsetOpening(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                     QObject* parent = nullptr);
    ~RecordsetOpening() override;

    bool isFinished() const { return m_finished; }
    // After finished(): the recordset, its first row current, or nullptr with error; once.
    std::shared_ptr<Recordset> take(QString* error);

signals:
    void finished();

private:
    void open();

    std::shared_ptr<CatalogueDatabase> m_db;
    CardQuery m_query;
    std::unique_ptr<KeysetLoader> m_loader;
    std::shared_ptr<Recordset> m_recordset;
    QString m_error;
    bool m_finished = false;
};

} // namespace catalogue
