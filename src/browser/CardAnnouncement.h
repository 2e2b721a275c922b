// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace browser {

class DataControl;
class SelectionToolbar;

// What a screen reader says without the focus moving: a notification that is shown for each
// thing to say. Screen readers speak a notification when it appears, wherever the focus
// is, and drop changes of objects that do not hold the focus. It takes no room and no
// focus, so nothing of it is seen.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    // Says text: the notification, named by it, is shown afresh.
    void say(const QString& text);
    // What was said last.
    QString said() const { return accessibleName(); }
};

// Tells a screen-reader user of every change of the current card, which otherwise happens
// away from the focus (the arrows take none, the window keys move no focus): the card's
// name and its place in the selection ("Pikachu, 60 of 64"), after a selection with the
// selection's caption first, and the first card when the window first becomes active.
// Says nothing while no assistive tool listens, so the selection's keys are never counted
// for nobody.
class CardAnnouncer : public QObject
{
    Q_OBJECT

public:
    CardAnnouncer(QWidget* window, DataControl* bar, SelectionToolbar* toolbar);

    // What is said of the current card, with the selection's caption first when asked.
    QString cardText(bool withCaption) const;
    // Tests hear without an assistive tool on the bus.
    static void setHeardWithoutListener(bool heard);
    const Announcement* announcement() const { return m_announcement; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repositioned();
    void selectionClicked();
    void announce();

    QWidget* m_window;
    DataControl* m_bar;
    Announcement* m_announcement;
    QTimer m_timer;
    bool m_pending = false;
    bool m_withCaption = false;
    bool m_opened = false;
};

} // namespace browser
