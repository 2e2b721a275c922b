// SPDX-License-Identifier: MIT
#include "picture/PictureLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QTimerEvent>

#include <condition_variable>
#include <mutex>

namespace picture {

// One decode, shared by the thread that makes it and the loader that waits for it.
struct PictureLoader::Job
{
    PictureRequest request;
    bool prefetch = false;
    QElapsedTimer started;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false; // under mutex
    CardPicture result; // under mutex, once finished
};

// The way back from a decode's thread to the loader, which may be gone by then.
struct PictureLoader::Channel
{
    std::mutex mutex;
    PictureLoader* loader = nullptr; // under mutex
};

namespace {

CardPicture decodeFromFile(const PictureRequest& request)
{
    return readCardPicture(request.stored, QDir(request.folder), request.areaSize);
}

} // namespace

PictureLoader::PictureLoader(QObject* parent)
    : QObject(parent), m_decoder(decodeFromFile), m_pool(new QThreadPool),
      m_channel(std::make_shared<Channel>())
{
    m_channel->loader = this;
    m_pool->setMaxThreadCount(2);
}

PictureLoader::~PictureLoader()
{
    {
        std::lock_guard<std::mutex> lock(m_channel->mutex);
        m_channel->loader = nullptr;
    }
    // A prefetch ends in milliseconds; a decode that runs longer than the window would wait
    // for it is left its pool, so that closing never waits for it either.
    if (m_pool->waitForDone(int(m_wait.count())))
        delete m_pool;
}

void PictureLoader::setDecoder(Decoder decoder) { m_decoder = std::move(decoder); }

void PictureLoader::setLimits(std::chrono::milliseconds wait, std::chrono::milliseconds timeLimit)
{
    m_wait = wait;
    m_timeLimit = timeLimit;
}

int PictureLoader::runningDecodes() const { return int(m_running.size()); }

std::shared_ptr<PictureLoader::Job> PictureLoader::start(const PictureRequest& request, bool prefetch)
{
    auto job = std::make_shared<Job>();
    job->request = request;
    job->prefetch = prefetch;
    job->started.start();
    m_running.append(job);
    // A thread for every decode: one that runs long holds its own thread, never the next.
    if (m_pool->activeThreadCount() >= m_pool->maxThreadCount())
        m_pool->setMaxThreadCount(m_pool->activeThreadCount() + 1);
    m_pool->start(QRunnable::create([job, decoder = m_decoder, channel = m_channel] {
        CardPicture result = decoder(job->request);
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->result = std::move(result);
            job->finished = true;
        }
        job->done.notify_all();
        std::lock_guard<std::mutex> lock(channel->mutex);
        if (channel->loader)
            QMetaObject::invokeMethod(
                channel->loader,
                [job, channel] {
                    // Delivered on the loader's thread, so the loader is there if the channel says so.
                    if (channel->loader)
                        channel->loader->finished(job);
                },
                Qt::QueuedConnection);
    }));
    return job;
}

PictureLoader::Answer PictureLoader::load(const PictureRequest& request)
{
    const Answer begun = begin(request);
    return begun.pending ? waitForPending() : begun;
}

PictureLoader::Answer PictureLoader::begin(const PictureRequest& request)
{
    Answer answer;
    answer.ticket = ++m_lastTicket;
    // The load before is let go of: its end is no longer told.
    m_pendingTicket = 0;
    m_pendingJob.reset();
    m_timeLimitTimer.stop();

    if (const CardPicture* kept = keptFor(request)) {
        answer.picture = *kept;
        return answer;
    }
    // Being made already (a neighbour's prefetch): waited for as a decode of its own.
    std::shared_ptr<Job> job;
    for (const auto& running : std::as_const(m_running)) {
        if (running->request == request)
            job = running;
    }
    if (!job) {
        if (m_running.size() >= kMaxRunningDecodes) {
            answer.picture.problem = PictureProblem::TookTooLong;
            return answer;
        }
        job = start(request, false);
    }
    answer.pending = true;
    m_pendingTicket = answer.ticket;
    m_pendingJob = job;
    m_pendingWaitEnds = std::chrono::steady_clock::now() + m_wait;
    const qint64 left = std::max<qint64>(0, m_timeLimit.count() - job->started.elapsed());
    m_timeLimitTimer.start(int(left), this);
    return answer;
}

PictureLoader::Answer PictureLoader::waitForPending()
{
    Answer answer;
    const std::shared_ptr<Job> job = m_pendingJob;
    if (!job)
        return answer; // told by settled() already, or let go of
    answer.ticket = m_pendingTicket;
    std::unique_lock<std::mutex> lock(job->mutex);
    if (!job->done.wait_until(lock, m_pendingWaitEnds, [&job] { return job->finished; })) {
        answer.pending = true;
        return answer;
    }
    answer.picture = job->result;
    lock.unlock();
    m_pendingJob.reset();
    m_pendingTicket = 0;
    m_timeLimitTimer.stop();
    if (job != m_prefetching)
        m_running.removeOne(job);
    keep(job->request, answer.picture);
    return answer;
}

void PictureLoader::finished(const std::shared_ptr<Job>& job)
{
    m_running.removeOne(job);
    CardPicture result;
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        result = job->result;
    }
    keep(job->request, result);
    if (job == m_pendingJob) {
        const quint64 ticket = m_pendingTicket;
        m_pendingJob.reset();
        m_pendingTicket = 0;
        m_timeLimitTimer.stop();
        emit settled(ticket, result);
    }
    if (job == m_prefetching) {
        m_prefetching.reset();
        startNextPrefetch();
    }
}

void PictureLoader::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timeLimitTimer.timerId())
        return QObject::timerEvent(event);
    m_timeLimitTimer.stop();
    if (!m_pendingJob)
        return;
    const quint64 ticket = m_pendingTicket;
    m_pendingJob.reset();
    m_pendingTicket = 0;
    CardPicture tooLong;
    tooLong.problem = PictureProblem::TookTooLong;
    emit settled(ticket, tooLong);
}

void PictureLoader::keep(const PictureRequest& request, const CardPicture& picture)
{
    // Only a picture read from a file can be told to be still that file's.
    if (!picture.file.isValid())
        return;
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].request == request) {
            m_kept.removeAt(i);
            break;
        }
    }
    m_kept.append({request, picture});
    while (m_kept.size() > kKeptPictures)
        m_kept.removeFirst();
}

const CardPicture* PictureLoader::keptFor(const PictureRequest& request)
{
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (!(m_kept[i].request == request))
            continue;
        // The file the path names now must be the file read then, as it was.
        const QString path = resolvePicturePath(request.stored, QDir(request.folder));
        if (identityOf(path) != m_kept[i].picture.file) {
            m_kept.removeAt(i);
            return nullptr;
        }
        m_kept.move(i, m_kept.size() - 1);
        return &m_kept.last().picture;
    }
    return nullptr;
}

void PictureLoader::prefetch(const QList<PictureRequest>& requests)
{
    // In reverse, so the first asked for ends as the most recently used.
    for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
        for (qsizetype i = 0; i < m_kept.size(); ++i) {
            if (m_kept[i].request == *request) {
                m_kept.move(i, m_kept.size() - 1);
                break;
            }
        }
    }
    m_toPrefetch = requests;
    if (!m_prefetching)
        startNextPrefetch();
}

void PictureLoader::startNextPrefetch()
{
    while (!m_toPrefetch.isEmpty()) {
        const PictureRequest request = m_toPrefetch.takeFirst();
        bool known = false;
        for (const Kept& kept : std::as_const(m_kept))
            known = known || kept.request == request;
        for (const auto& running : std::as_const(m_running))
            known = known || running->request == request;
        if (known)
            continue;
        // A prefetch never takes the place of a decode the window may wait for.
        if (m_running.size() + 1 >= kMaxRunningDecodes)
            return;
        m_prefetching = start(request, true);
        return;
    }
}

} // namespace picture
