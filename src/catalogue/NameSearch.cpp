// SPDX-License-Identifier: MIT
#include "catalogue/NameSearch.h"

#include "catalogue/CardNameModel.h"
#include "catalogue/CatalogueDatabase.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace catalogue {

namespace {

// Names read at a time: one range scan each, and the point at which a search that is no
// longer wanted stops.
constexpr int namesAtATime = 2048;

} // namespace

NameSearch::NameSearch(QString column, QObject* parent) : QObject(parent), m_column(std::move(column)) {}

NameSearch::~NameSearch()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_pending.reset();
    }
    m_latest = 0;
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

quint64 NameSearch::start(const QString& path, const Keyset& keys, int rows, int from, const QString& text)
{
    const quint64 id = ++m_latest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = Request{id, path, keys, std::min<int>(rows, int(keys.size())), from, text};
    }
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    return id;
}

void NameSearch::cancel() { ++m_latest; }

void NameSearch::run()
{
    // A search must not take the processor from the window, as a keyset loader must not.
    constexpr int backgroundNice = 10;
    setpriority(PRIO_PROCESS, id_t(gettid()), backgroundNice);
    while (true) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || m_pending.has_value(); });
            if (m_stopping)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
        }
        const int row = search(request);
        if (m_latest != request.id)
            continue;
        // Raised on the thread that asked; a search asked for meanwhile makes it stale.
        QMetaObject::invokeMethod(
            this,
            [this, id = request.id, row] {
                if (m_latest == id)
                    emit found(id, row);
            },
            Qt::QueuedConnection);
    }
}

int NameSearch::search(const Request& request)
{
    if (request.rows <= 0 || request.text.isEmpty())
        return -1;
    QString error;
    sqlite3* reader = CatalogueDatabase::openReader(request.path, &error);
    if (!reader)
        return -1;
    // The rows from the start to the end, then from the first row up to the start.
    const int from = std::clamp(request.from, 0, request.rows - 1);
    const std::pair<int, int> spans[] = {{from, request.rows}, {0, from}};
    int found = -1;
    QVector<QVariant> names;
    for (const auto& [begin, end] : spans) {
        for (int first = begin; first < end && found < 0; first += namesAtATime) {
            if (m_latest != request.id)
                break;
            const int last = std::min(end, first + namesAtATime);
            // One transaction a chunk: no read lock is held between them, so a write of
            // the window never waits for a search.
            if (!CatalogueDatabase::readColumn(reader, m_column, request.keys, first, last,
                                               CardNameModel::maxNameLength, &names, &error))
                break;
            for (int i = 0; i < names.size(); ++i) {
                if (matches(names[i].toString(), request.text)) {
                    found = first + i;
                    break;
                }
            }
        }
        if (found >= 0)
            break;
    }
    sqlite3_close_v2(reader);
    return found;
}

} // namespace catalogue
