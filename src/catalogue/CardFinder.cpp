// SPDX-License-Identifier: MIT
#include "catalogue/CardFinder.h"

#include "catalogue/CardNameIndex.h"
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/Recordset.h"
#include "catalogue/SearchText.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>

namespace catalogue {

namespace {

// Names read in one read transaction: a few milliseconds at most, so a write-back of the
// window never waits long for this reader to let go of the file.
constexpr int namesPerRead = 4096;
// Cards looked at between two looks for a newer search: well under a millisecond.
constexpr qsizetype cardsPerStep = 1 << 16;
// Cards found are reported as soon as this many are: the first at once, and never so many
// at a time that reading what the box shows of them keeps a newer search waiting.
constexpr qsizetype firstReport = 50;
// A name is read cut to this many characters, as the name picker reads it.
constexpr int longestName = 1024;
static_assert(longestName * 4 <= CardNameIndex::longestName, "a name read is held whole");

struct Request
{
    quint64 number = 0;
    QByteArray key;
    std::optional<Keyset> within;
};

// One search over the index as far as it has been read.
struct Search
{
    Request request;
    qsizetype card = 0; // the next card of the index to look at
    qsizetype key = 0; // the next rowid of within
    qint64 matched = 0;
    qint64 listed = 0;
    std::vector<qint64> unreported;
    bool done = false;
    bool needsMoreNames = false;
    std::optional<CardNameIndex::Pattern> pattern;

    void take(Request next)
    {
        *this = Search{};
        request = std::move(next);
        done = request.key.isEmpty();
        if (!done)
            pattern.emplace(request.key);
    }

    void found(qint64 rowid)
    {
        ++matched;
        if (listed + qint64(unreported.size()) < CardFinder::mostListed)
            unreported.push_back(rowid);
    }

    // Whether within holds rowid, looking on from the last rowid found there: the cards come
    // in rowid order, so a small selection of a large catalogue is galloped through.
    bool inSelection(qint64 rowid)
    {
        const Keyset& keys = *request.within;
        const qsizetype at = keys.lowerBound(rowid, key);
        const bool there = at < keys.size() && keys.at(at) == rowid;
        key = at + (there ? 1 : 0);
        return there;
    }

    // Looks at the next cards; complete tells whether the index holds every card.
    void step(const CardNameIndex& index, bool complete)
    {
        if (request.key.isEmpty()) {
            done = true; // an empty text finds nothing
            return;
        }
        const Keyset* keys = request.within ? &*request.within : nullptr;
        if (keys && card == 0 && !keys->isEmpty())
            card = index.lowerBound(keys->first(), 0);
        // A step ends once it has found a report's worth, so those are read and shown at once.
        const qsizetype to = std::min(index.size(), card + cardsPerStep);
        while (card < to && qsizetype(unreported.size()) < firstReport) {
            if (keys && key >= keys->size()) {
                card = index.size();
                break;
            }
            const qsizetype match = index.nextMatch(card, to, *pattern);
            if (match == to) {
                card = to;
                break;
            }
            const qint64 rowid = index.rowid(match);
            if (!keys || inSelection(rowid))
                found(rowid);
            card = match + 1;
        }
        done = (keys && key >= keys->size()) || (complete && card == index.size());
        needsMoreNames = !done && card == index.size();
    }
};

// Reads every card's name into the index, a part at a time.
class NameReader
{
public:
    NameReader(sqlite3* db, CardNameIndex* index)
        : m_index(index),
          m_read(db,
                 QStringLiteral(
                     "SELECT rowid, substr(%1, 1, %2) FROM %3 WHERE rowid > ? ORDER BY rowid LIMIT %4")
                     .arg(quoteIdentifier(column::P_NAME))
                     .arg(longestName)
                     .arg(quoteIdentifier(cardTableName))
                     .arg(namesPerRead))
    {}

    bool isComplete() const { return m_complete; }

    // Reads the next part; false with error when it could not be read.
    bool readMore(QString* error)
    {
        m_read.reset();
        m_read.bind(1, QVariant(qlonglong(m_last)));
        int rows = 0;
        while (m_read.step()) {
            m_last = m_read.int64(0);
            m_index->add(m_last, m_read.text(1));
            ++rows;
        }
        const bool ok = !m_read.failed() && m_read.isValid();
        if (!ok)
            *error = m_read.error();
        m_read.reset(); // ends the read transaction
        if (ok && rows < namesPerRead)
            m_complete = true;
        return ok;
    }

private:
    CardNameIndex* m_index;
    SqliteStatement m_read;
    qint64 m_last = std::numeric_limits<qint64>::min();
    bool m_complete = false;
};

// Reads what the find box shows of the cards found.
class FoundCardReader
{
public:
    explicit FoundCardReader(sqlite3* db)
        : m_read(db,
                 QStringLiteral("SELECT substr(%1, 1, %5), substr(%2, 1, %5), substr(%3, 1, %5), %4 "
                                "FROM %6 WHERE rowid = ?")
                     .arg(quoteIdentifier(column::P_NAME), quoteIdentifier(column::C_SET),
                          quoteIdentifier(column::C_CARD_INDEX), quoteIdentifier(column::Caught))
                     .arg(longestName)
                     .arg(quoteIdentifier(cardTableName)))
    {}

    // The cards of rowids still there; false with error when they could not be read.
    bool read(const std::vector<qint64>& rowids, QList<FoundCard>* cards, QString* error)
    {
        for (const qint64 rowid : rowids) {
            m_read.reset();
            m_read.bind(1, QVariant(qlonglong(rowid)));
            if (m_read.step()) {
                cards->append(FoundCard{rowid, QString::fromUtf8(m_read.text(0)),
                                        QString::fromUtf8(m_read.text(1)), QString::fromUtf8(m_read.text(2)),
                                        isCaughtColumn(m_read.handle(), 3)});
            } else if (m_read.failed() || !m_read.isValid()) {
                *error = m_read.error();
                m_read.reset();
                return false;
            }
        }
        m_read.reset();
        return true;
    }

private:
    SqliteStatement m_read;
};

} // namespace

struct CardFinder::Shared
{
    QString path;
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by mutex.
    bool stop = false;
    std::optional<Request> next;
    quint64 lastNumber = 0;

    std::atomic<bool> allNamesRead{false};
    std::thread thread;

    bool newerSearch()
    {
        std::lock_guard lock(mutex);
        return stop || next.has_value();
    }
};

namespace {

void runFinder(CardFinder* finder, CardFinder::Shared* shared);

} // namespace

CardFinder::CardFinder(QString cataloguePath, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->path = std::move(cataloguePath);
    Shared* shared = m_shared.get();
    m_shared->thread = std::thread([this, shared] { runFinder(this, shared); });
}

CardFinder::~CardFinder()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
    }
    m_shared->wake.notify_all();
    m_shared->thread.join();
}

quint64 CardFinder::find(const QString& text, std::optional<Keyset> within)
{
    quint64 number = 0;
    {
        std::lock_guard lock(m_shared->mutex);
        number = ++m_shared->lastNumber;
        m_shared->next = Request{number, searchKey(QStringView(text).trimmed()), std::move(within)};
    }
    m_shared->wake.notify_all();
    return number;
}

bool CardFinder::hasReadAllNames() const { return m_shared->allNamesRead; }

namespace {

void runFinder(CardFinder* finder, CardFinder::Shared* shared)
{
    // The signals are raised on the finder's own thread; what is queued for it goes with it.
    auto report = [finder](quint64 number, QList<FoundCard> cards, qint64 matched, bool finished) {
        QMetaObject::invokeMethod(
            finder,
            [finder, number, cards = std::move(cards), matched, finished] {
                emit finder->found(number, cards, matched, finished);
            },
            Qt::QueuedConnection);
    };
    auto fail = [finder](quint64 number, const QString& error) {
        QMetaObject::invokeMethod(
            finder, [finder, number, error] { emit finder->failed(number, error); }, Qt::QueuedConnection);
    };

    QString openError;
    sqlite3* db = CatalogueDatabase::openReader(shared->path, &openError);
    CardNameIndex index;
    std::unique_ptr<NameReader> names;
    std::unique_ptr<FoundCardReader> shown;
    if (db) {
        names = std::make_unique<NameReader>(db, &index);
        shown = std::make_unique<FoundCardReader>(db);
    }
    Search search;
    bool searching = false;
    bool readingStalled = false; // a read failed: tried again for the next search
    while (true) {
        {
            std::unique_lock lock(shared->mutex);
            const bool idle = !searching && (!names || names->isComplete() || readingStalled);
            if (idle)
                shared->wake.wait(lock, [&] { return shared->stop || shared->next.has_value(); });
            if (shared->stop)
                break;
            if (shared->next) {
                search.take(std::move(*shared->next));
                shared->next.reset();
                searching = true;
                readingStalled = false;
            }
        }
        if (!names) {
            fail(search.request.number, openError);
            searching = false;
            continue;
        }
        if (searching) {
            search.step(index, names->isComplete());
            const bool reportNow = qsizetype(search.unreported.size()) >= firstReport || search.done ||
                (search.needsMoreNames && !search.unreported.empty());
            if (reportNow) {
                QList<FoundCard> cards;
                QString error;
                if (!shown->read(search.unreported, &cards, &error)) {
                    fail(search.request.number, error);
                    searching = false;
                    continue;
                }
                search.listed += qint64(search.unreported.size());
                search.unreported.clear();
                report(search.request.number, std::move(cards), search.matched, search.done);
            }
            if (search.done)
                searching = false;
            if (!search.needsMoreNames)
                continue;
        }
        if (!names->isComplete() && !shared->newerSearch()) {
            QString error;
            if (!names->readMore(&error)) {
                readingStalled = true;
                if (searching)
                    fail(search.request.number, error);
                searching = false;
            }
            if (names->isComplete()) {
                shared->allNamesRead = true;
                // The pages the names were read from are read no more; a search reads a
                // few rows by rowid.
                sqlite3_db_release_memory(db);
            }
        }
    }
    shown.reset();
    names.reset();
    if (db)
        sqlite3_close_v2(db);
}

} // namespace

int positionOfKey(const Recordset& recordset, qint64 rowid)
{
    const int soFar = int(recordset.keysSoFar().indexOf(rowid));
    if (soFar >= 0 || recordset.hasAllKeys())
        return soFar;
    return int(recordset.keys().indexOf(rowid));
}

} // namespace catalogue
