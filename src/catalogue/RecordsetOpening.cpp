// SPDX-License-Identifier: MIT
#include "catalogue/RecordsetOpening.h"

#include "catalogue/KeysetLoader.h"
#include "catalogue/Recordset.h"

#include <utility>

namespace catalogue {

RecordsetOpening::RecordsetOpening(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                   QObject* parent)
    : QObject(parent), m_db(std::move(db)), m_query(query),
      m_loader(std::make_unique<KeysetLoader>(*m_db, query, Recordset::firstKeys,
                                              KeysetLoader::FirstKeys::ReadOnThread))
{
    // Queued: the loader may be let go in open(), which must not happen in its own signal.
    connect(m_loader.get(), &KeysetLoader::firstKeysRead, this, &RecordsetOpening::open,
            Qt::QueuedConnection);
}

RecordsetOpening::~RecordsetOpening() = default;

void RecordsetOpening::open()
{
    // The first row is read on the recordset's own connection, as any opening reads it.
    m_recordset = Recordset::openWith(m_db, m_query, std::move(m_loader), &m_error);
    m_finished = true;
    emit finished();
}

std::shared_ptr<Recordset> RecordsetOpening::take(QString* error)
{
    if (error)
        *error = m_error;
    return std::exchange(m_recordset, nullptr);
}

} // namespace catalogue
