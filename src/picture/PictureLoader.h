// SPDX-License-Identifier: MIT
#pragma once

#include "picture/CardPicture.h"

#include <QBasicTimer>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QThreadPool;

// Card pictures decoded off the window's thread. No picture can hold the window: a decode
// runs on a thread of its own, the window waits for it a short while at most, and a later
// card never waits for an earlier card's decode. The pictures of the cards beside the
// current one are decoded while the window is idle, so a move onto one of them finds its
// picture made; a picture made earlier is used only while its file is the same file,
// unchanged, so what shows is what the file holds.
namespace picture {

// One card's picture as the picture area asks for it.
struct PictureRequest
{
    QString stored; // Z_PICTURE as stored
    QString folder; // the folder a relative path is read from, absolute
    QSize areaSize;

    friend bool operator==(const PictureRequest&, const PictureRequest&) = default;
};

// How long the window waits for a picture before it shows the card without it, and how
// long a decode may take before the card stays without it. A card scan decodes in a few
// milliseconds; the largest picture the caps let through in about a second.
inline constexpr std::chrono::milliseconds kPictureWait{400};
inline constexpr std::chrono::milliseconds kPictureTimeLimit{5000};
// Decodes that may run at once: beyond, a card is shown without its picture at once.
inline constexpr int kMaxRunningDecodes = 4;
// Pictures kept made: the current card's, its two neighbours', the first card of each of
// the nine selections, one more. Each is the picture area's size, about 280 KB.
inline constexpr int kKeptPictures = 13;

class PictureLoader : public QObject
{
    Q_OBJECT

public:
    using Decoder = std::function<CardPicture(const PictureRequest&)>;

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    // The decode itself (readCardPicture unless a test says otherwise), and the two limits.
    void setDecoder(Decoder decoder);
    void setLimits(std::chrono::milliseconds wait, std::chrono::milliseconds timeLimit);

    struct Answer
    {
        quint64 ticket = 0; // names this load in settled()
        CardPicture picture;
        bool pending = false; // still being decoded: settled() tells how it ended
    };

    // The picture of request: a picture already made for it whose file is unchanged at
    // once, otherwise decoded on a thread of its own within the wait. A load let go of by
    // the next one is forgotten.
    Answer load(const PictureRequest& request);

    // The same load in two halves, so the window can do other work while it decodes:
    // begin() never waits (a picture not made yet is pending), and waitForPending() then
    // waits for the pending load within what is left of the same wait. Once it is made,
    // settled() does not tell it again; a pending load not waited for is told by settled()
    // as any other.
    Answer begin(const PictureRequest& request);
    Answer waitForPending();

    // Decodes these, one after another, in the background, keeping what they make for
    // load(); what an earlier call asked for and has not begun is dropped. Those kept
    // already count as used now, so pictures asked for again and again stay kept.
    void prefetch(const QList<PictureRequest>& requests);

    // Decodes running now, prefetches included.
    int runningDecodes() const;

signals:
    // The end of the pending load ticket: its picture, or the problem TookTooLong.
    void settled(quint64 ticket, const picture::CardPicture& picture);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Job;
    struct Channel;
    struct Kept
    {
        PictureRequest request;
        CardPicture picture;
    };

    std::shared_ptr<Job> start(const PictureRequest& request, bool prefetch);
    void finished(const std::shared_ptr<Job>& job);
    void keep(const PictureRequest& request, const CardPicture& picture);
    const CardPicture* keptFor(const PictureRequest& request);
    void startNextPrefetch();

    Decoder m_decoder;
    std::chrono::milliseconds m_wait = kPictureWait;
    std::chrono::milliseconds m_timeLimit = kPictureTimeLimit;
    QThreadPool* m_pool = nullptr;
    std::shared_ptr<Channel> m_channel;
    QList<std::shared_ptr<Job>> m_running;
    QList<Kept> m_kept; // the most recently used last
    QList<PictureRequest> m_toPrefetch;
    std::shared_ptr<Job> m_prefetching;
    quint64 m_lastTicket = 0;
    quint64 m_pendingTicket = 0;
    std::shared_ptr<Job> m_pendingJob;
    std::chrono::steady_clock::time_point m_pendingWaitEnds; // the end of its wait
    QBasicTimer m_timeLimitTimer;
};

} // namespace picture
