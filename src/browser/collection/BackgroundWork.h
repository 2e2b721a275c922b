// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace browser::collection {

// How far a piece of work on another thread has come, and whether the user cancelled it.
class WorkProgress
{
public:
    bool isCancelled() const { return m_cancelled; }
    void cancel() { m_cancelled = true; }
    // done of total (bytes, cards); a total of 0 shows the work busy without a measure.
    void advance(qint64 done, qint64 total);

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
};

// Runs work on a thread of its own while a window-modal progress dialog with a Cancel
// button stands over parent, so the window keeps painting and nothing else can be done in
// it meanwhile; returns once work has returned. Cancel only asks: work looks at
// isCancelled() and stops where nothing is left half done.
void runWithProgress(QWidget* parent, const QString& label, const std::function<void(WorkProgress&)>& work);

// Tests: called on the work's thread each time it reports how far it has come, as if the
// user did something then (cancel, say).
void setProgressObserverForTesting(std::function<void(WorkProgress&)> observer);

} // namespace browser::collection
