// SPDX-License-Identifier: MIT
#include "catalogue/KeysetLoader.h"

#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetRead.h"
#include "catalogue/ReaderConnections.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>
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

// The loaders of this process whose rest of the keys waits for the window to be idle.
std::mutex waitingMutex;
std::vector<KeysetLoader*> waiting; // guarded by waitingMutex

void registerWaiting(KeysetLoader* loader)
{
    std::lock_guard<std::mutex> lock(waitingMutex);
    waiting.push_back(loader);
}

void forgetWaiting(KeysetLoader* loader)
{
    std::lock_guard<std::mutex> lock(waitingMutex);
    waiting.erase(std::remove(waiting.begin(), waiting.end(), loader), waiting.end());
}

// The niceness of a loader reading the rest of the keys: a tenth of the share of the
// thread that made it, when both want a processor.
constexpr int backgroundNice = 10;

int stopWhenCancelled(void* cancelled) { return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0; }

} // namespace

KeysetLoader::KeysetLoader(const CatalogueDatabase& db, const CardQuery& query, int first, FirstKeys where)
    : m_query(query), m_readers(db.readers())
{
    QString error;
    QString firstSql;
    if (!db.keyStatements(query, first, &firstSql, &m_allSql, &error)) {
        m_stage = Stage::Taken;
        m_failed = true;
        m_error = error;
        m_firstKeysIn = true;
        if (where == FirstKeys::ReadOnThread)
            QMetaObject::invokeMethod(
                this, [this] { emit firstKeysRead(); }, Qt::QueuedConnection);
        return;
    }
    if (where == FirstKeys::ReadHere) {
        // The first keys are read here, on the thread that waits for them: handed over from
        // the loader's thread, they would wake this one on the processor the loader goes on
        // using, where the first card would then be drawn in the loader's time slices.
        if (!readFirstKeys(firstSql, first, false))
            return;
        // The thread that reads the rest starts when they may be read: starting one takes
        // longer than the switch that opened the loader may.
        waitForIdle();
        std::lock_guard<std::mutex> lock(m_mutex);
        startReadingLocked(); // at once only without an event loop
        return;
    }
    // A write coming while the first keys are read waits for their read transaction to
    // end, and then for the rest of the keys read in it: those must not wait for the
    // window to be idle.
    if (QAbstractEventDispatcher::instance())
        registerWaiting(this);
    else
        m_mayRead = true;
    m_thread = std::thread([this, firstSql, first] {
        const bool more = readFirstKeys(firstSql, first, true);
        QMetaObject::invokeMethod(
            this,
            [this, more] {
                // The rest once the window has drawn the first card, as for keys read here.
                if (more && QAbstractEventDispatcher::instance())
                    m_idleTimer = startTimer(0);
                emit firstKeysRead();
            },
            Qt::QueuedConnection);
        if (more)
            run();
    });
}

bool KeysetLoader::readFirstKeys(const QString& firstSql, int first, bool onLoaderThread)
{
    if (onLoaderThread) {
        // Tests hold the read here, as a slow disk would, with no lock taken on the file.
        std::unique_lock<std::mutex> lock(holdMutex);
        holdChanged.wait(lock, [this] { return !held || m_cancelled.load(); });
    }
    if (m_cancelled) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = true;
        m_error = QStringLiteral("the read was given up");
        m_firstKeysIn = true;
        return false;
    }
    QString error;
    Keyset keys;
    // A loader given up stops its statement as it runs, and its wait for another program's
    // lock: whoever gives it up waits for its thread to end.
    sqlite3* reader = m_readers->take(&error, &m_cancelled);
    bool ok = reader != nullptr;
    if (ok) {
        sqlite3_progress_handler(reader, 1000, stopWhenCancelled, &m_cancelled);
        // One read transaction for both reads, so the first keys and all keys come from
        // the same state of the file, whatever another program writes meanwhile.
        ok = sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            error = QString::fromUtf8(sqlite3_errmsg(reader));
        else
            ok = readKeys(reader, firstSql, m_query, false, &keys, &error);
    }
    const bool complete = ok && keys.size() < first;
    const bool more = ok && !complete;
    if (!more)
        endRead(reader, ok);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firstKeys = std::move(keys);
    m_complete = complete;
    m_failed = !ok;
    m_error = error;
    m_firstKeysIn = true;
    // The connection is the loader's from here on: read on its thread, or by whoever waits
    // for the keys before that thread began.
    if (more)
        m_reader = reader;
    return more;
}

void KeysetLoader::waitForIdle()
{
    // The rest are read once the window has drawn the first card, when its event loop has
    // nothing left to do; read meanwhile, on another core even, they slow the drawing down
    // through the memory and caches both share. Whoever needs them sooner lets them go.
    if (QAbstractEventDispatcher::instance())
        m_idleTimer = startTimer(0);
    else
        m_mayRead = true;
    if (!m_mayRead)
        registerWaiting(this);
}

KeysetLoader::~KeysetLoader()
{
    m_cancelled = true;
    // A read no thread has begun ends here, with no thread started for it.
    sqlite3* unread = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            unread = std::exchange(m_reader, nullptr);
    }
    endRead(unread, true);
    letRead();
    {
        // Taken and let go, so a loader about to wait on the hold sees the flag first.
        std::lock_guard<std::mutex> lock(holdMutex);
    }
    holdChanged.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void KeysetLoader::letRead()
{
    bool already = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        already = std::exchange(m_mayRead, true);
        startReadingLocked();
    }
    if (!already)
        m_changed.notify_all();
    // Also when let already: a letAllRead() on another thread may still be telling this one.
    forgetWaiting(this);
}

void KeysetLoader::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_idleTimer)
        return QObject::timerEvent(event);
    killTimer(m_idleTimer);
    m_idleTimer = 0;
    letRead();
}

void KeysetLoader::letAllRead()
{
    // Under the lock, so no loader in the list can be destroyed meanwhile: its destructor
    // takes it too.
    std::lock_guard<std::mutex> lock(waitingMutex);
    for (KeysetLoader* loader : waiting) {
        {
            std::lock_guard<std::mutex> loaderLock(loader->m_mutex);
            loader->m_mayRead = true;
            loader->startReadingLocked();
        }
        loader->m_changed.notify_all();
    }
    waiting.clear();
}

void KeysetLoader::holdForTesting(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        held = hold;
    }
    holdChanged.notify_all();
}

void KeysetLoader::startReadingLocked()
{
    // Not for keys someone took to read himself, nor twice.
    if (m_mayRead && m_reader && !m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void KeysetLoader::run()
{
    sqlite3* reader = nullptr;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_mayRead; });
        reader = std::exchange(m_reader, nullptr);
    }
    if (!reader) // read by whoever waited for the keys
        return;
    if (m_cancelled) {
        endRead(reader, true);
        return;
    }
    // The rest of the keys must not take the processor from the window should it draw
    // again. Whoever waits for them lets this thread run alone anyway.
    setpriority(PRIO_PROCESS, id_t(gettid()), backgroundNice);
    readAllKeys(reader);
}

void KeysetLoader::readAllKeys(sqlite3* reader)
{
    QString error;
    Keyset keys;
    const bool ok = readKeys(reader, m_allSql, m_query, true, &keys, &error);
    // A read given up leaves its connection as sound as one that ended.
    endRead(reader, ok || m_cancelled);
#ifdef __GLIBC__
    // The keysets of the selections before were freed into the allocator's arenas, where
    // they would stay resident; give them back. A read cut short is followed by another.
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

void KeysetLoader::endRead(sqlite3* reader, bool sound)
{
    if (reader)
        m_readers->giveBack(reader, sound);
}

bool KeysetLoader::firstKeys(Keyset* keys, bool* complete, QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_firstKeysIn) {
        if (error)
            *error = QStringLiteral("the first keys are still being read");
        return false;
    }
    if (m_firstKeys.isEmpty() && m_failed) {
        if (error)
            *error = m_error;
        return false;
    }
    *keys = m_firstKeys;
    *complete = m_complete;
    return true;
}

bool KeysetLoader::takeAllKeys(bool wait, Keyset* keys, QString* error)
{
    {
        if (wait) {
            // Keys the loader's thread has not begun to read are read here: handed over
            // from there, they would wake this thread on the processor that read them,
            // away from the caches that hold what it was doing.
            sqlite3* reader = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                reader = std::exchange(m_reader, nullptr);
            }
            letRead();
            if (reader)
                readAllKeys(reader);
        }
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
