// SPDX-License-Identifier: MIT
#include "catalogue/LockWait.h"

#include "catalogue/CatalogueDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace catalogue {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> waitsBegun{0};

struct ThreadWait
{
    int shared = 0; // SharedLockWait scopes alive on this thread
    bool sharedStarted = false;
    Clock::time_point sharedDeadline;
    Clock::time_point statementDeadline;
};

thread_local ThreadWait threadWait;

// SQLite's busy handler: count is how often it was called for this lock already; givenUp,
// when given, ends the wait once it holds true.
int waitForLock(void* givenUp, int count)
{
    if (givenUp && static_cast<const std::atomic<bool>*>(givenUp)->load())
        return 0;
    const auto now = Clock::now();
    const auto timeout = std::chrono::milliseconds(CatalogueDatabase::busyTimeout());
    Clock::time_point deadline;
    if (threadWait.shared > 0) {
        if (!threadWait.sharedStarted) {
            threadWait.sharedStarted = true;
            threadWait.sharedDeadline = now + timeout;
            ++waitsBegun;
        }
        deadline = threadWait.sharedDeadline;
    } else {
        if (count == 0) {
            threadWait.statementDeadline = now + timeout;
            ++waitsBegun;
        }
        deadline = threadWait.statementDeadline;
    }
    if (now >= deadline)
        return 0;
    // Short sleeps first, as SQLite's own timeout takes them: a lock held for a moment
    // costs a moment.
    constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const auto step = std::chrono::milliseconds(steps[std::min<int>(count, std::size(steps) - 1)]);
    std::this_thread::sleep_for(std::min<Clock::duration>(step, deadline - now));
    return 1;
}

} // namespace

void waitForLocksOn(sqlite3* connection) { sqlite3_busy_handler(connection, waitForLock, nullptr); }

void waitForLocksOn(sqlite3* connection, const std::atomic<bool>* givenUp)
{
    sqlite3_busy_handler(connection, waitForLock, const_cast<std::atomic<bool>*>(givenUp));
}

NoLockWait::NoLockWait(sqlite3* connection) : m_connection(connection)
{
    sqlite3_busy_handler(m_connection, nullptr, nullptr);
}

NoLockWait::~NoLockWait() { waitForLocksOn(m_connection); }

SharedLockWait::SharedLockWait()
{
    if (threadWait.shared++ == 0)
        threadWait.sharedStarted = false;
}

SharedLockWait::~SharedLockWait() { --threadWait.shared; }

int lockWaitsBegun() { return waitsBegun; }

} // namespace catalogue
