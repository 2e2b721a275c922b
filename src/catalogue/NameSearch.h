// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Keyset.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace catalogue {

// A list's search by typed letters over a selection's names: the first row from a start
// row on, round to the start again, whose name begins with the text, letter case ignored.
// The names are read on a thread of its own, on a read-only connection of its own, so a
// search that walks a million names never holds up the window; only the latest search
// asked for is answered, on the thread that asked.
class NameSearch : public QObject
{
    Q_OBJECT

public:
    explicit NameSearch(QString column, QObject* parent = nullptr);
    // Stops a search still running and waits for its thread to end.
    ~NameSearch() override;

    // Searches the first rows rows of keys (a selection's rowids, ascending) of the
    // catalogue at path from row from on; a search still running is dropped. Returns the
    // search's number, which found() carries.
    quint64 start(const QString& path, const Keyset& keys, int rows, int from, const QString& text);
    // Drops the search still running, if any: found() is not raised for it.
    void cancel();

    // Whether a name, as the list shows it, is one a search for text finds.
    static bool matches(const QString& name, const QString& text)
    {
        return name.startsWith(text, Qt::CaseInsensitive);
    }

signals:
    // row: the row found; -1 when no name begins with the text or the names could not be read.
    void found(quint64 search, int row);

private:
    struct Request
    {
        quint64 id = 0;
        QString path;
        Keyset keys;
        int rows = 0;
        int from = 0;
        QString text;
    };
    void run();
    int search(const Request& request);

    const QString m_column;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Request> m_pending; // guarded by m_mutex, as is m_stopping
    bool m_stopping = false;
    std::atomic<quint64> m_latest{0};
    std::thread m_thread;
};

} // namespace catalogue
