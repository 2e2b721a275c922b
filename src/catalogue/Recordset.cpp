// SPDX-License-Identifier: MIT
#include "catalogue/Recordset.h"

#include "catalogue/KeysetLoader.h"
#include "catalogue/KeysetRead.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace catalogue {

namespace {
std::atomic<quint64> nextRecordsetId{1};
}

std::shared_ptr<Recordset> Recordset::open(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                           Kind kind, QString* error)
{
    if (kind == Kind::Dynaset) {
        auto loader = std::make_unique<KeysetLoader>(*db, query, firstKeys);
        return openWith(std::move(db), query, std::move(loader), error);
    }
    std::shared_ptr<Recordset> rs(new Recordset);
    rs->m_db = std::move(db);
    rs->m_query = query;
    rs->m_kind = kind;
    rs->m_id = nextRecordsetId++;
    qint64 first = 0;
    bool found = false;
    if (!rs->m_db->selectFirstKey(query, &first, &found, error))
        return nullptr;
    if (found) {
        rs->m_keys = Keyset{first};
        rs->m_keysComplete = false;
    }
    if (!rs->m_keys.isEmpty() && !rs->setPosition(0, error))
        return nullptr;
    return rs;
}

std::shared_ptr<Recordset> Recordset::openWith(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                               std::unique_ptr<KeysetLoader> loader, QString* error)
{
    std::shared_ptr<Recordset> rs(new Recordset);
    rs->m_db = std::move(db);
    rs->m_query = query;
    rs->m_kind = Kind::Dynaset;
    rs->m_id = nextRecordsetId++;
    {
        bool complete = false;
        if (!loader->firstKeys(&rs->m_keys, &complete, nullptr)) {
            // The loader reads only: a journal left by another program's unfinished write
            // stops it until a connection that may write rolls it back. This one may, and
            // it reads the keyset as a whole, as any query error would show here too.
            loader.reset();
            if (!selectKeys(*rs->m_db, query, &rs->m_keys, error))
                return nullptr;
            complete = true;
        }
        if (!complete) {
            rs->m_keysComplete = false;
            // The loader is owned by the recordset and its events die with it, so the
            // recordset is there whenever this runs.
            Recordset* self = rs.get();
            QObject::connect(loader.get(), &KeysetLoader::allKeysRead, loader.get(),
                             [self] { self->takeAllKeys(false); });
            rs->m_loader = std::move(loader);
        }
    }
    if (!rs->m_keys.isEmpty() && !rs->setPosition(0, error))
        return nullptr;
    return rs;
}

namespace {

// Frees a keyset on a pooled thread, and gives back what the allocator kept of it.
void freeOnAnotherThread(Keyset keys)
{
    QThreadPool::globalInstance()->start([keys = std::move(keys)]() mutable {
        keys = {};
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

} // namespace

Recordset::~Recordset()
{
    // Giving back the pages of a large keyset takes milliseconds (one whose rowids are
    // scattered over a sparse table takes up to eight bytes a key), and while another
    // thread gives them back the kernel holds up every page the window's thread touches
    // for the first time: so it is done once the events posted before it (the paint of the
    // card that took this selection's place) are handled, on another thread.
    constexpr qsizetype bytesFreedLater = qsizetype(1) << 19;
    if (m_keys.bytes() <= bytesFreedLater)
        return;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [keys = std::move(m_keys)]() mutable { freeOnAnotherThread(std::move(keys)); },
            Qt::QueuedConnection);
    else
        freeOnAnotherThread(std::move(m_keys));
}

void Recordset::takeAllKeys(bool wait) const
{
    if (m_keysComplete || !m_loader)
        return;
    Keyset all;
    QString error;
    if (!m_loader->takeAllKeys(wait, &all, &error))
        return;
    m_keysComplete = true;
    if (!error.isEmpty()) {
        // The first keys stay: the rows already shown and listed are still there.
        qWarning("the rest of the selection could not be read: %s", qPrintable(error));
        return;
    }
    // Read in the same transaction as the first keys, so they begin with them; only a
    // damaged table's tree gives two readings that differ. Then the first keys stay, as
    // when the rest cannot be read, so no card shown or listed changes its place.
    if (!all.startsWith(m_keys)) {
        qWarning("the rest of the selection could not be read: the card table's rows are not in order");
        return;
    }
    const int before = int(m_keys.size());
    m_keys = std::move(all);
    if (m_keys.size() > before)
        m_loader->announceAdded(before, int(m_keys.size()));
}

bool Recordset::hasRowAt(int position) const
{
    if (position < 0)
        return false;
    if (position >= m_keys.size() && !m_keysComplete)
        keys();
    return position < m_keys.size();
}

const Keyset& Recordset::keys() const
{
    takeAllKeys(true);
    // A snapshot reads the rest of its keys on its own connection when asked.
    if (!m_keysComplete) {
        m_keysComplete = true;
        Keyset all;
        // Should the file have become unreadable, the first row is still there.
        if (selectKeys(*m_db, m_query, &all, nullptr) && !all.isEmpty())
            m_keys = std::move(all);
    }
    return m_keys;
}

bool Recordset::setPosition(int position, QString* error)
{
    // The first rows are there without the whole keyset.
    if (!hasRowAt(position)) {
        if (error)
            *error = QStringLiteral("no such row");
        return false;
    }
    // A row deleted by another program since the keyset was taken shows empty; one that
    // cannot be read now is never shown empty, and the row before stays current.
    QVector<QVariant> row;
    bool gone = false;
    if (!m_db->readRow(m_keys.at(position), &row, error, &gone) && !gone)
        return false;
    m_position = position;
    m_row = std::move(row);
    return true;
}

Bookmark Recordset::bookmarkAt(int position) const
{
    if (!hasRowAt(position))
        return {};
    return Bookmark{m_id, position};
}

int Recordset::positionOf(const Bookmark& bookmark) const
{
    if (bookmark.recordset != m_id || !hasRowAt(bookmark.position))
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

bool Recordset::update(const CatalogueDatabase::FieldValues& fields, QString* error,
                       CatalogueDatabase::WriteConflict* conflict, const QVector<QVariant>* shown)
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
    // A selection's keys still to be read hold a read transaction on the file: this write
    // waits for those reads to end, so they must not wait for the window to be idle.
    KeysetLoader::letAllRead();
    QVector<QVariant> asRead;
    if (!shown) {
        for (const auto& field : fields)
            asRead.append(this->field(field.first));
        shown = &asRead;
    }
    if (!m_db->updateRow(m_keys.at(m_position), fields, error, shown, conflict))
        return false;
    refresh();
    return true;
}

} // namespace catalogue
