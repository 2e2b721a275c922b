// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "picture/PictureLoader.h"

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLabel;

namespace catalogue {
class CatalogueDatabase;
class Recordset;
} // namespace catalogue

// The picture area (Image1) and what goes on behind it: each card's picture decoded off
// the window's thread, and, once the window is idle, the pictures of the cards before and
// after the current one, so that a move onto either finds its picture made, and those of
// the first card of each selection the window can switch to, so that a switch finds its
// first card's picture made too.
namespace browser {

class CardPictureArea : public QObject
{
    Q_OBJECT

public:
    // The area's problem property: why the current card shows no picture, for a screen
    // reader (empty when there is nothing to tell).
    static constexpr const char* problemProperty = "zelviroPictureProblem";

    explicit CardPictureArea(QLabel* area, QObject* parent = nullptr);

    // Shows the picture that stored names, read from the working folder, for the current
    // card of recordset, and then, when the window is idle, makes its neighbours' pictures.
    void show(const std::shared_ptr<catalogue::Recordset>& recordset, const QString& stored);
    // No card: the area is empty.
    void clear();

    picture::PictureLoader* loader() const { return m_loader; }

    // The queries of the selections the window can switch to, as they would be opened now.
    using SelectionQueries = std::function<QList<catalogue::CardQuery>()>;
    void setSelectionQueries(SelectionQueries queries) { m_selectionQueries = std::move(queries); }

signals:
    // The reason told of the current card's missing picture changed after it was shown.
    void problemChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(const picture::CardPicture& shown);
    void settle(quint64 ticket, const picture::CardPicture& shown);
    // The pictures of the cards before and after the current one of recordset.
    QList<picture::PictureRequest>
    neighbourRequests(const std::shared_ptr<catalogue::Recordset>& recordset) const;
    // The pictures of the selections' first cards, each found within a small budget, or
    // known from the last time when neither the file nor the selections changed since.
    QList<picture::PictureRequest> firstCardRequests(const std::shared_ptr<catalogue::CatalogueDatabase>& db);
    // The stored picture names of the first cards of queries, read on db.
    QStringList readFirstCardPictures(catalogue::CatalogueDatabase& db,
                                      const QList<catalogue::CardQuery>& queries, bool* complete) const;

    QPointer<QLabel> m_area;
    picture::PictureLoader* m_loader = nullptr;
    quint64 m_ticket = 0; // the current card's load
    // The first card's picture, asked for before the window is shown, is waited for when
    // the area is shown: it is decoded while the window makes itself ready to be drawn.
    bool m_waitWhenShown = false;
    // The neighbours of a card shown before the window was drawn wait for its first paint.
    bool m_idleAfterPaint = false;
    QList<picture::PictureRequest> m_neighbours; // made when the window is idle
    SelectionQueries m_selectionQueries;
    // The selections' first cards, read when the recordset shown was another.
    QList<picture::PictureRequest> m_firstCards;
    std::weak_ptr<catalogue::Recordset> m_firstCardsFor;
    // What the first cards' picture names were read from: the file in one state (its data
    // version and this connection's changes) and the selections' queries.
    struct FirstCardsSource
    {
        std::weak_ptr<catalogue::CatalogueDatabase> db;
        unsigned int dataVersion = 0;
        qint64 changes = 0;
        QList<catalogue::CardQuery> queries;
    };
    FirstCardsSource m_firstCardsSource;
    QStringList m_firstCardPictures; // as read from m_firstCardsSource
    QBasicTimer m_idle;
};

} // namespace browser
