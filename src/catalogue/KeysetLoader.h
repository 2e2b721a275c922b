// SPDX-License-Identifier: MIT
#pragma once

#include "CardQuery.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace catalogue {

class CatalogueDatabase;

// Reads the keyset of one query on a thread and a read-only connection of its own, so a
// selection's first card can show before all its keys are in. It reads the first keys in
// rowid order and hands them over at once; then, in the same read transaction and so from
// the same state of the file, every key of the query, which it hands over when all are in.
// Its signals are raised on the thread that made it.
class KeysetLoader : public QObject
{
    Q_OBJECT

public:
    // Starts reading query of db; nothing of db is touched on the loader's thread but its
    // file's path.
    KeysetLoader(const CatalogueDatabase& db, const CardQuery& query, int first);
    // Stops a read still running and waits for the thread to end.
    ~KeysetLoader() override;

    // Waits for the first keys: at most first of them, in rowid order; complete when they
    // are all the query selects (the thread has then ended). False with error when the
    // query failed.
    bool waitForFirstKeys(QVector<qint64>* keys, bool* complete, QString* error);

    // Takes every key, in rowid order, once they are in; with wait, waits for them. False
    // when they are not in yet, or were taken already. When the read failed, keys is left
    // empty and error says why.
    bool takeAllKeys(bool wait, QVector<qint64>* keys, QString* error);

    // Tests only: while held, loaders that have read their keys wait before handing them
    // over, as they would on a slow disk; releasing lets them all go on. The read itself
    // ends first, so a held loader keeps no lock on the file.
    static void holdForTesting(bool hold);

    // Raised by the recordset that owns this loader after it took further keys in:
    // rows from..to-1 have been added to it.
    void announceAdded(int from, int to) { emit keysAdded(from, to); }

signals:
    // Every key has been read (or the read failed); takeAllKeys() will not wait.
    void allKeysRead();
    void keysAdded(int from, int to);

private:
    enum class Stage { Starting, FirstKeys, AllKeys, Taken };
    void run();

    QString m_path;
    CardQuery m_query;
    int m_firstCount = 0;
    QString m_firstSql;
    QString m_allSql;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex, as is everything up to m_cancelled.
    Stage m_stage = Stage::Starting;
    QVector<qint64> m_firstKeys;
    bool m_complete = false;
    QVector<qint64> m_allKeys;
    bool m_failed = false; // at the stage reached
    QString m_error;

    std::atomic<bool> m_cancelled{false};
    std::thread m_thread;
};

} // namespace catalogue
