// SPDX-License-Identifier: MIT
#include "browser/CardAnnouncement.h"

#include "browser/DataControl.h"
#include "browser/SelectionToolbar.h"

#include <QAccessible>
#include <QEvent>

namespace browser {

namespace {
bool heardWithoutListener = false;
}

void CardAnnouncer::setHeardWithoutListener(bool heard) { heardWithoutListener = heard; }

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::say(const QString& text)
{
    // Hidden first, so the showing is new even when the text is the same as before.
    hide();
    setAccessibleName(text);
    show();
}

CardAnnouncer::CardAnnouncer(QWidget* window, DataControl* bar, SelectionToolbar* toolbar)
    : QObject(window), m_window(window), m_bar(bar), m_announcement(new Announcement(window))
{
    // Said once the event that moved the card is done: a selection sets the bar's caption
    // after its first card is shown, and the focus a move gives the count box is taken by
    // then.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CardAnnouncer::announce);
    connect(bar, &DataControl::Reposition, this, &CardAnnouncer::repositioned);
    // Connected after the window's own handler: the selection is made when this runs.
    connect(toolbar, &SelectionToolbar::buttonClicked, this, &CardAnnouncer::selectionClicked);
    window->installEventFilter(this);
}

QString CardAnnouncer::cardText(bool withCaption) const
{
    const auto& recordset = m_bar->recordset();
    QString card;
    if (!recordset || !recordset->hasCurrent())
        card = tr("No cards");
    else
        card = tr("%1, %2 of %3")
                   .arg(m_bar->shownCard())
                   .arg(recordset->position() + 1)
                   .arg(recordset->recordCount());
    return withCaption ? tr("%1. %2").arg(m_bar->caption(), card) : card;
}

bool CardAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // The window's opening: its first card, said after the screen reader has said the
    // window and its focus.
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        if (!m_opened) {
            m_opened = true;
            m_pending = true;
        }
        // A move made from another window of the program (the find box goes to a card and
        // closes) is said once the window is active again: a screen reader stops speech
        // when a window becomes active, and would cut the card off.
        if (m_pending)
            m_timer.start();
    }
    return QObject::eventFilter(watched, event);
}

void CardAnnouncer::repositioned()
{
    m_pending = true;
    m_timer.start();
}

void CardAnnouncer::selectionClicked()
{
    // A selection that was made has shown its first card; one that failed has not.
    if (m_pending)
        m_withCaption = true;
}

void CardAnnouncer::announce()
{
    // Nothing is said to nobody, and nothing before the window is there to be read.
    if (!(QAccessible::isActive() || heardWithoutListener) || !m_opened) {
        m_pending = false;
        m_withCaption = false;
        return;
    }
    if (!m_window->isActiveWindow())
        return; // said when it is active again
    const bool withCaption = m_withCaption;
    m_pending = false;
    m_withCaption = false;
    m_announcement->say(cardText(withCaption));
}

} // namespace browser
