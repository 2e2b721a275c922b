// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

struct sqlite3;

namespace catalogue {

// How long a statement waits for a lock another program holds: the busy timeout
// (CatalogueDatabase::busyTimeout()), counted from the moment it first finds the file
// locked. Every connection of the program waits through this.
void waitForLocksOn(sqlite3* connection);
// The same, but a wait ends, the statement failing as busy, as soon as givenUp holds true:
// a reader whose work is no longer wanted lets go at once of the thread that waits for it.
// givenUp must outlive the connection's statements.
void waitForLocksOn(sqlite3* connection, const std::atomic<bool>* givenUp);

// While one of these lives on a thread, every statement run on that thread shares one
// wait: together they wait for locks no longer than one statement alone does. A step made
// of several statements (a switch of selection reads keys on two connections, then a row)
// is refused after the same busy timeout as a move, not after a multiple of it.
class SharedLockWait
{
public:
    SharedLockWait();
    ~SharedLockWait();
    SharedLockWait(const SharedLockWait&) = delete;
    SharedLockWait& operator=(const SharedLockWait&) = delete;
};

// While one of these lives, statements on the connection never wait for a lock: one that
// finds the file locked fails as busy at once. Reads that may simply be skipped (a picture
// made ahead of time) use it; afterwards the connection waits through waitForLocksOn again.
class NoLockWait
{
public:
    explicit NoLockWait(sqlite3* connection);
    ~NoLockWait();
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;

private:
    sqlite3* m_connection;
};

// How many waits for a lock have begun with the whole busy timeout before them, on any
// thread; for tests.
int lockWaitsBegun();

} // namespace catalogue
