// SPDX-License-Identifier: MIT
#pragma once

struct sqlite3;

namespace catalogue {

// How long a statement waits for a lock another program holds: the busy timeout
// (CatalogueDatabase::busyTimeout()), counted from the moment it first finds the file
// locked. Every connection of the program waits through this.
void waitForLocksOn(sqlite3* connection);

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

// How many waits for a lock have begun with the whole busy timeout before them, on any
// thread; for tests.
int lockWaitsBegun();

} // namespace catalogue
