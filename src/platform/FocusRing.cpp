// SPDX-License-Identifier: MIT
#include "platform/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

namespace platform {

namespace {

// Menus show their own highlight, and a ring around a menu bar would cover the window.
bool takesRing(const QWidget* widget)
{
    return widget && !qobject_cast<const QMenu*>(widget) && !qobject_cast<const QMenuBar*>(widget) &&
        !widget->isWindow();
}

// Follows the focus for the application's life. The ring itself lives in the focused
// control's parent, and is made afresh for each control, so a window that goes takes
// only its own ring with it.
class FocusWatcher : public QObject
{
public:
    explicit FocusWatcher(QApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

    QPointer<FocusRing> ring;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !m_keyboardUsed && watched->isWidgetType()) {
            m_keyboardUsed = true;
            follow(QApplication::focusWidget());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QWidget* focused)
    {
        if (ring && ring->widget() == focused && focused)
            return;
        delete ring;
        if (!m_keyboardUsed || !takesRing(focused))
            return;
        ring = new FocusRing(focused);
    }

    bool m_keyboardUsed = false;
};

QPointer<FocusWatcher> watcher;

} // namespace

void FocusRing::install()
{
    if (!watcher && qApp)
        watcher = new FocusWatcher(qApp);
}

FocusRing* FocusRing::shown() { return watcher ? watcher->ring.data() : nullptr; }

QColor FocusRing::colourFor(const QWidget* control)
{
    const QWidget* window = control ? control->window() : nullptr;
    return window ? window->palette().color(QPalette::WindowText) : QColor(Qt::black);
}

FocusRing::FocusRing(QWidget* control) : QFocusFrame(control->parentWidget())
{
    setObjectName(QStringLiteral("focusRing"));
    setFocusPolicy(Qt::NoFocus);
    setWidget(control);
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    // The frame stands a style's focus margin outside the control on every side; the ring
    // is the outer two pixels of it, drawn over the control's neighbours, never over the
    // control.
    if (!widget())
        return;
    QPainter painter(this);
    const QColor colour = colourFor(widget());
    const QRect outer = rect();
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace platform
