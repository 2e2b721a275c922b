// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

struct sqlite3;

namespace catalogue {

// Read-only connections to one catalogue file for reading keysets on other threads, kept
// open from one read to the next: opening one (the file, its schema, the hardening) costs
// more than reading a selection's first keys, and a switch of selection reads them while
// the user waits. They belong with the connection that opened the file and see the same
// file it sees. A connection is lent to one reader at a time and comes back with no
// transaction, no statement and no handler of that reader's left.
class ReaderConnections
{
public:
    explicit ReaderConnections(QString path) : m_path(std::move(path)) {}
    // Closes those kept.
    ~ReaderConnections();
    ReaderConnections(const ReaderConnections&) = delete;
    ReaderConnections& operator=(const ReaderConnections&) = delete;

    const QString& path() const { return m_path; }

    // A kept connection, or a new one (CatalogueDatabase::openReader); nullptr with error
    // set when none can be opened. With givenUp, its waits for another program's lock end
    // once that holds true, as openReader's do.
    sqlite3* take(QString* error, const std::atomic<bool>* givenUp = nullptr);
    // Ends what connection was reading and keeps it for the next reader, or closes it when
    // enough are kept; with reusable false (its read failed), closes it in any case.
    void giveBack(sqlite3* connection, bool reusable = true);

    // Closes those kept, and from now on those given back: before the connection that
    // opened the file closes, so that it is the last, which folds a write-ahead log in
    // and removes it.
    void closeAll();

    // How many are kept now; for tests.
    int keptForTesting();

    // A keyset read and a name search or two at a time need no more.
    static constexpr size_t mostKept = 2;

private:
    const QString m_path;
    std::mutex m_mutex;
    std::vector<sqlite3*> m_kept; // guarded by m_mutex
    bool m_closed = false; // guarded by m_mutex
};

} // namespace catalogue
