// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "catalogue/Keyset.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace catalogue {

class CatalogueDatabase;
class ReaderConnections;

// Reads the keyset of one query on a read-only connection of its own, so a selection's
// first card can show before all its keys are in. It reads the first keys in rowid order
// at once, on the thread that made it; then, in the same read transaction and so from the
// same state of the file, every key of the query, which it hands over when all are in.
// Those it reads on a thread of its own once the thread that made it is idle (its event
// loop has nothing left to do), or at once when someone waits for them or a write is
// coming; whoever waits for them before that thread began reads them itself. Its signals
// are raised on the thread that made it.
class KeysetLoader : public QObject
{
    Q_OBJECT

public:
    // Where the first keys are read: on the thread that makes the loader, which waits for
    // them, or on the loader's own thread, which raises firstKeysRead() once they are in,
    // so a query that scans the whole table never holds the window up.
    enum class FirstKeys { ReadHere, ReadOnThread };

    // Reads the first keys of query and starts the thread that reads the rest; nothing of
    // db is touched on the loader's thread, which goes on with the connection opened for
    // the first keys.
    KeysetLoader(const CatalogueDatabase& db, const CardQuery& query, int first,
                 FirstKeys where = FirstKeys::ReadHere);
    // Stops a read still running and waits for the thread to end.
    ~KeysetLoader() override;

    // The first keys: at most first of them, in rowid order; complete when they are all
    // the query selects (no thread was started then). False with error when the query
    // failed, or when, read on the loader's thread, they are not in yet.
    bool firstKeys(Keyset* keys, bool* complete, QString* error);

    // Takes every key, in rowid order, once they are in; with wait, waits for them, or
    // reads them on this thread if the loader's thread has not begun. False when they are
    // not in yet, or were taken already. When the read failed, keys is left
    // empty and error says why.
    bool takeAllKeys(bool wait, Keyset* keys, QString* error);

    // Tests only: while held, loaders that have read their keys wait before handing them
    // over, as they would on a slow disk; releasing lets them all go on. The read itself
    // ends first, so a held loader keeps no lock on the file. First keys read on the
    // loader's thread are held too, before their read begins.
    static void holdForTesting(bool hold);

    // Lets every loader of this process that waits for the window to be idle read the
    // rest of its keys now: its read transaction holds the file against writing, so a
    // write waits for that read to end, not for the window.
    static void letAllRead();

    // Raised by the recordset that owns this loader after it took further keys in:
    // rows from..to-1 have been added to it.
    void announceAdded(int from, int to) { emit keysAdded(from, to); }

signals:
    // FirstKeys::ReadOnThread: the first keys are in, or could not be read; firstKeys()
    // answers. Raised once, on the thread that made the loader.
    void firstKeysRead();
    // Every key has been read (or the read failed); takeAllKeys() will not wait.
    void allKeysRead();
    void keysAdded(int from, int to);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Lets the rest of the keys be read, if they were not already.
    void letRead();
    // Starts the thread that reads the rest, once they may be read and while nobody else
    // has taken them to read; with m_mutex held. m_thread is set only here (and, for first
    // keys read on the loader's thread, in the constructor).
    void startReadingLocked();
    // Reads the first keys on a connection of its own; true when the rest are still to be
    // read, the connection then kept in m_reader, in the read transaction.
    bool readFirstKeys(const QString& firstSql, int first, bool onLoaderThread);
    // Lets the rest be read once the thread that made the loader is idle.
    void waitForIdle();
    enum class Stage { FirstKeys, AllKeys, Taken };
    // The loader's thread: reads the rest of the keys once it may, unless they were read
    // by whoever waited for them.
    void run();
    // Reads every key on reader, in the read transaction the first keys were read in, and
    // hands them over.
    void readAllKeys(sqlite3* reader);
    // Ends the read on reader and gives the connection back, for the next loader to use.
    void endRead(sqlite3* reader, bool sound);

    CardQuery m_query;
    QString m_allSql;
    // Where the reading connection comes from and goes back to.
    std::shared_ptr<ReaderConnections> m_readers;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex, as is everything up to m_cancelled.
    Stage m_stage = Stage::FirstKeys;
    bool m_firstKeysIn = false;
    Keyset m_firstKeys;
    bool m_complete = false;
    Keyset m_allKeys;
    bool m_failed = false; // at the stage reached
    QString m_error;
    bool m_mayRead = false;
    sqlite3* m_reader = nullptr; // until the rest of the keys are read

    int m_idleTimer = 0; // the creating thread's only

    std::atomic<bool> m_cancelled{false};
    std::thread m_thread; // set under m_mutex
};

} // namespace catalogue
