// SPDX-License-Identifier: MIT
#include "browser/CardPictureArea.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/LockWait.h"
#include "catalogue/Recordset.h"
#include "catalogue/StoredValue.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QEvent>
#include <QTimerEvent>

#include <sqlite3.h>

#include <utility>

namespace browser {

CardPictureArea::CardPictureArea(QLabel* area, QObject* parent)
    : QObject(parent), m_area(area), m_loader(new picture::PictureLoader(this))
{
    connect(m_loader, &picture::PictureLoader::settled, this, &CardPictureArea::settle);
}

void CardPictureArea::show(const std::shared_ptr<catalogue::Recordset>& recordset, const QString& stored)
{
    if (!m_area)
        return;
    const picture::PictureRequest request{stored, QDir::currentPath(), m_area->contentsRect().size()};
    // Not drawn yet (the window's first card): the picture decodes while the window makes
    // itself ready, and is waited for when the area is shown, before it is first drawn.
    const bool drawnLater = !m_area->isVisible();
    const picture::PictureLoader::Answer answer =
        drawnLater ? m_loader->begin(request) : m_loader->load(request);
    m_ticket = answer.ticket;
    m_waitWhenShown = drawnLater && answer.pending;
    // A picture still being made shows when it is done; until then the area is empty.
    showPicture(answer.picture);
    m_neighbours = neighbourRequests(recordset);
    // The selections' first cards change only with what is selected and how it is viewed,
    // so they are read again only when another recordset is shown; not while the window
    // gets ready to be drawn, whose start they would hold up: from the first switch on.
    if (!drawnLater && recordset && recordset->database() && m_firstCardsFor.lock() != recordset) {
        m_firstCards = firstCardRequests(recordset->database());
        m_firstCardsFor = recordset;
    }
    // Made once the window has drawn this card and has nothing left to do; a window not yet
    // drawn has its first paint to do first.
    m_idleAfterPaint = drawnLater;
    if (drawnLater) {
        m_idle.stop();
        m_area->installEventFilter(this);
    } else {
        m_idle.start(0, this);
    }
}

bool CardPictureArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_area)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show && m_waitWhenShown) {
        m_waitWhenShown = false;
        const picture::PictureLoader::Answer answer = m_loader->waitForPending();
        // Still not made: settled() shows it, as after any wait.
        if (!answer.pending && answer.ticket == m_ticket)
            showPicture(answer.picture);
    } else if (event->type() == QEvent::Paint && m_idleAfterPaint) {
        m_idleAfterPaint = false;
        m_idle.start(0, this);
    }
    if (!m_waitWhenShown && !m_idleAfterPaint)
        m_area->removeEventFilter(this);
    return QObject::eventFilter(watched, event);
}

void CardPictureArea::clear()
{
    m_waitWhenShown = false;
    m_idleAfterPaint = false;
    m_ticket = 0;
    m_idle.stop();
    m_neighbours.clear();
    m_firstCards.clear();
    m_firstCardsFor.reset();
    m_firstCardsSource = {};
    m_firstCardPictures.clear();
    showPicture({});
}

void CardPictureArea::showPicture(const picture::CardPicture& shown)
{
    if (shown.image.isNull())
        m_area->clear();
    else
        m_area->setPixmap(QPixmap::fromImage(shown.image));
    m_area->setProperty(problemProperty, picture::describeProblem(shown.problem));
}

void CardPictureArea::settle(quint64 ticket, const picture::CardPicture& shown)
{
    if (ticket != m_ticket || !m_area)
        return;
    const QVariant before = m_area->property(problemProperty);
    showPicture(shown);
    if (m_area->property(problemProperty) != before)
        emit problemChanged();
}

void CardPictureArea::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_idle.timerId())
        return QObject::timerEvent(event);
    m_idle.stop();
    // The neighbours first: a move is the likelier next step.
    m_loader->prefetch(std::exchange(m_neighbours, {}) + m_firstCards);
}

namespace {

// Virtual machine steps between two calls of the budget's handler, and the calls allowed.
constexpr int stepsPerCall = 100;
constexpr int callsAllowed = 20;

int overBudget(void* calls) { return ++*static_cast<int*>(calls) > callsAllowed ? 1 : 0; }

} // namespace

QList<picture::PictureRequest>
CardPictureArea::firstCardRequests(const std::shared_ptr<catalogue::CatalogueDatabase>& db)
{
    QList<picture::PictureRequest> firsts;
    if (!m_selectionQueries || !m_area)
        return firsts;
    // The current card was just read in a read of its own, at whose start the connection
    // learned of any change another program made to the file since: with no change there,
    // none of this connection's own and the same selections, the first cards are the same.
    FirstCardsSource source{db, 0, sqlite3_total_changes64(db->handle()), m_selectionQueries()};
    const bool versioned = sqlite3_file_control(db->handle(), "main", SQLITE_FCNTL_DATA_VERSION,
                                                &source.dataVersion) == SQLITE_OK;
    const bool same = versioned && m_firstCardsSource.db.lock() == db &&
        m_firstCardsSource.dataVersion == source.dataVersion &&
        m_firstCardsSource.changes == source.changes && m_firstCardsSource.queries == source.queries;
    if (!same) {
        bool complete = false;
        m_firstCardPictures = readFirstCardPictures(*db, source.queries, &complete);
        // Kept only when no read was turned away by another program's lock.
        m_firstCardsSource = versioned && complete ? std::move(source) : FirstCardsSource{};
    }
    for (const QString& stored : std::as_const(m_firstCardPictures))
        firsts.append({stored, QDir::currentPath(), m_area->contentsRect().size()});
    return firsts;
}

QStringList CardPictureArea::readFirstCardPictures(catalogue::CatalogueDatabase& db,
                                                   const QList<catalogue::CardQuery>& queries,
                                                   bool* complete) const
{
    QStringList pictures;
    *complete = true;
    // Read with the card on the window's thread, so each must cost next to nothing: a
    // selection's first card is one look into the index of the column it filters on, and
    // one whose query would scan (a catalogue without that index, a view of the caught
    // cards where few are caught) is given up within a few thousand steps. Never waiting
    // for another program's lock either: such a card's picture is simply not made.
    const catalogue::NoLockWait noWait(db.handle());
    for (const catalogue::CardQuery& query : queries) {
        int calls = 0;
        sqlite3_progress_handler(db.handle(), stepsPerCall, overBudget, &calls);
        qint64 first = 0;
        bool found = false;
        QVector<QVariant> values;
        const bool read = db.selectFirstKey(query, &first, &found, nullptr) &&
            (!found ||
             db.readColumn(catalogue::column::Z_PICTURE, catalogue::Keyset{first}, 0, 1,
                           int(picture::kMaxPicturePathLength) + 1, &values, nullptr));
        if (!read) {
            const int code = sqlite3_errcode(db.handle());
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                *complete = false;
        }
        if (read && !values.isEmpty()) {
            const QString stored = catalogue::displayText(values.first());
            if (!stored.isEmpty() && !pictures.contains(stored))
                pictures.append(stored);
        }
    }
    sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
    return pictures;
}

QList<picture::PictureRequest>
CardPictureArea::neighbourRequests(const std::shared_ptr<catalogue::Recordset>& recordset) const
{
    QList<picture::PictureRequest> neighbours;
    if (!recordset || !recordset->hasCurrent() || !recordset->database())
        return neighbours;
    catalogue::CatalogueDatabase& db = *recordset->database();
    // Read with the current card's row, while the file is open to this reading anyway, and
    // never waiting for another program's lock: without it, a neighbour is not made.
    const catalogue::NoLockWait noWait(db.handle());
    // The keys read so far only: a neighbour's picture never waits for the rest of them.
    const catalogue::Keyset& keys = recordset->keysSoFar();
    const int position = recordset->position();
    for (const int neighbour : {position + 1, position - 1}) {
        if (neighbour < 0 || neighbour >= keys.size())
            continue;
        QVector<QVariant> values;
        // One row each: a range over both could span most of a sparse selection.
        if (db.readColumn(catalogue::column::Z_PICTURE, keys, neighbour, neighbour + 1,
                          int(picture::kMaxPicturePathLength) + 1, &values, nullptr) &&
            !values.isEmpty())
            neighbours.append(
                {catalogue::displayText(values.first()), QDir::currentPath(), m_area->contentsRect().size()});
    }
    return neighbours;
}

} // namespace browser
