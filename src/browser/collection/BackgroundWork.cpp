// SPDX-License-Identifier: MIT
#include "browser/collection/BackgroundWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <thread>

namespace browser::collection {

namespace {
std::function<void(WorkProgress&)> observerForTesting;
}

void setProgressObserverForTesting(std::function<void(WorkProgress&)> observer)
{
    observerForTesting = std::move(observer);
}

void WorkProgress::advance(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    if (observerForTesting)
        observerForTesting(*this);
}

void runWithProgress(QWidget* parent, const QString& label, const std::function<void(WorkProgress&)>& work)
{
    WorkProgress progress;
    std::atomic<bool> finished{false};
    QEventLoop loop;
    QProgressDialog dialog(label, QCoreApplication::translate("Collection", "Cancel"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&progress] { progress.cancel(); });
    // Shown at once, so no key or click reaches the window while the work runs.
    dialog.show();

    std::thread worker([&] {
        work(progress);
        finished = true;
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        const qint64 total = progress.total();
        if (total > 0) {
            // Scaled to the dialog's int range.
            dialog.setMaximum(1000);
            dialog.setValue(int(qMin<qint64>(1000, progress.done() * 1000 / total)));
        }
    });
    poll.start(50);
    if (!finished)
        loop.exec();
    worker.join();
    poll.stop();
    dialog.hide();
}

} // namespace browser::collection
