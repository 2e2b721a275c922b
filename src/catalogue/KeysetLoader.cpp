// SPDX-License-Identifier: MIT
#include "KeysetLoader.h"

#include "CatalogueDatabase.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace catalogue {

namespace {

std::mutex holdMutex;
std::condition_variable holdChanged;
bool held = false; // guarded by holdMutex

// The niceness of a loader reading the rest of the keys: a tenth of the share of the
// thread that made it, when both want a processor.
constexpr int backgroundNice = 10;

int stopWhenCancelled(void* cancelled) { return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0; }

void endRead(sqlite3* reader)
{
    if (!reader)
        return;
    if (!sqlite3_get_autocommit(reader))
        sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(reader);
}

} // namespace

KeysetLoader::KeysetLoader(const CatalogueDatabase& db, const CardQuery& query, int first)
    : m_path(db.filePath()), m_query(query), m_firstCount(first)
{
    QString error;
    if (!db.keyStatements(query, first, &m_firstSql, &m_allSql, &error)) {
        m_stage = Stage::Taken;
        m_failed = true;
        m_error = error;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

KeysetLoader::~KeysetLoader()
{
    m_cancelled = true;
    {
        // Taken and let go, so a loader about to wait on the hold sees the flag first.
        std::lock_guard<std::mutex> lock(holdMutex);
    }
    holdChanged.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void KeysetLoader::holdForTesting(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        held = hold;
    }
    holdChanged.notify_all();
}

void KeysetLoader::run()
{
    QString error;
    QVector<qint64> keys;
    sqlite3* reader = CatalogueDatabase::openReader(m_path, &error);
    bool ok = reader != nullptr;
    if (ok) {
        sqlite3_progress_handler(reader, 1000, stopWhenCancelled, &m_cancelled);
        // One read transaction for both reads, so the first keys and all keys come from
        // the same state of the file, whatever another program writes meanwhile.
        ok = sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            error = QString::fromUtf8(sqlite3_errmsg(reader));
        else
            ok = CatalogueDatabase::readKeys(reader, m_firstSql, m_query, false, &keys, &error);
    }
    const bool complete = ok && keys.size() < m_firstCount;
    if (!ok || complete) {
        endRead(reader);
        reader = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_firstKeys = keys;
        m_complete = complete;
        m_failed = !ok;
        m_error = error;
        m_stage = Stage::FirstKeys;
    }
    m_changed.notify_all();
    if (!ok || complete)
        return;

    // The window is drawing the first card now; the rest of the keys must not take the
    // processor from it. Whoever waits for them later lets this thread run alone anyway.
    setpriority(PRIO_PROCESS, id_t(gettid()), backgroundNice);
    keys.clear();
    ok = CatalogueDatabase::readKeys(reader, m_allSql, m_query, true, &keys, &error);
    endRead(reader);
#ifdef __GLIBC__
    // The keysets of the selections before were freed into the allocator's arenas, where
    // they would stay resident; give them back while nobody waits for this thread. A read
    // cut short is not waited for either, but is followed by another.
    if (ok)
        malloc_trim(0);
#endif
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        holdChanged.wait(lock, [this] { return !held || m_cancelled.load(); });
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (ok)
            m_allKeys = std::move(keys);
        m_failed = !ok;
        m_error = error;
        m_stage = Stage::AllKeys;
    }
    m_changed.notify_all();
    // Queued to the loader's own thread, where whoever waits for the keys lives.
    QMetaObject::invokeMethod(
        this, [this] { emit allKeysRead(); }, Qt::QueuedConnection);
}

bool KeysetLoader::waitForFirstKeys(QVector<qint64>* keys, bool* complete, QString* error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stage != Stage::Starting; });
    if (m_firstKeys.isEmpty() && m_failed) {
        if (error)
            *error = m_error;
        return false;
    }
    *keys = m_firstKeys;
    *complete = m_complete;
    return true;
}

bool KeysetLoader::takeAllKeys(bool wait, QVector<qint64>* keys, QString* error)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (wait)
            m_changed.wait(lock, [this] { return m_stage == Stage::AllKeys || m_stage == Stage::Taken; });
        if (m_stage != Stage::AllKeys)
            return false;
        *keys = std::move(m_allKeys);
        m_allKeys = {};
        if (m_failed && error)
            *error = m_error;
        m_stage = Stage::Taken;
    }
    // All that is left of the thread is to post the event.
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

} // namespace catalogue
