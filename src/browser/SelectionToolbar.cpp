// SPDX-License-Identifier: MIT
#include "browser/SelectionToolbar.h"

#include "browser/Selections.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QToolButton>

namespace browser {

ImageList::ImageList(QObject* parent) : QObject(parent)
{
    for (int n = 1; n <= 9; ++n)
        m_images << QPixmap(QStringLiteral(":/zelviro/toolbar/%1.png").arg(n));
}

QPixmap ImageList::image(int index) const
{
    if (index < 1 || index > m_images.size())
        return {};
    return m_images[index - 1];
}

SelectionToolbar::SelectionToolbar(const ImageList* images, QWidget* parent)
    : QToolBar(parent), m_group(new QButtonGroup(this))
{
    // A plain child of the window's client area: nothing can move, float or hide it.
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_group->setExclusive(true);
    const QSize buttonSize = platform::twipsSize(1020, 780);
    int index = 1;
    for (const Selection& entry : selections()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Toolbar1.Buttons(%1)").arg(index));
        button->setProperty("key", entry.key);
        button->setText(entry.shownCaption());
        button->setToolTip(entry.shownToolTip());
        button->setIcon(QIcon(images->image(index)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setFixedSize(buttonSize);
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        m_group->addButton(button, index);
        addWidget(button);
        m_buttons << button;
        connect(button, &QToolButton::clicked, this, [this, key = entry.key] { emit buttonClicked(key); });
        ++index;
    }
    m_buttons.last()->setChecked(true);
    m_tabStop = int(m_buttons.size()) - 1;
    m_buttons[m_tabStop]->setFocusPolicy(Qt::TabFocus);
}

QToolButton* SelectionToolbar::button(int index) const
{
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

QToolButton* SelectionToolbar::buttonWithKey(const QString& key) const
{
    for (QToolButton* b : m_buttons) {
        if (b->property("key").toString() == key)
            return b;
    }
    return nullptr;
}

void SelectionToolbar::setPressedKey(const QString& key)
{
    if (QToolButton* b = buttonWithKey(key))
        b->setChecked(true);
}

QString SelectionToolbar::pressedKey() const
{
    auto* checked = m_group->checkedButton();
    return checked ? checked->property("key").toString() : QString();
}

QToolButton* SelectionToolbar::tabStop() const { return m_buttons[m_tabStop]; }

int SelectionToolbar::shownButton(int from, int step, int otherwise) const
{
    // A window too narrow for all nine hides the last ones; the keys pass them over.
    for (int index = from; index >= 0 && index < m_buttons.size(); index += step) {
        if (m_buttons[index]->isVisible())
            return index;
    }
    return otherwise;
}

void SelectionToolbar::moveTabStop(int index)
{
    m_buttons[index]->setFocusPolicy(Qt::TabFocus);
    if (index != m_tabStop)
        m_buttons[m_tabStop]->setFocusPolicy(Qt::NoFocus);
    m_tabStop = index;
}

void SelectionToolbar::focusButton(int index)
{
    moveTabStop(index);
    // A move by the arrow keys is a keyboard move of the focus: the style shows its frame
    // as it does after Tab.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    m_buttons[index]->setFocus(Qt::TabFocusReason);
}

bool SelectionToolbar::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !m_buttons.contains(button))
        return QToolBar::eventFilter(watched, event);
    // The toolbar stays reachable by Tab when the stop goes with the window's width.
    if (event->type() == QEvent::Hide && button == tabStop() && isVisible())
        moveTabStop(shownButton(m_tabStop, -1, m_tabStop));
    if (event->type() != QEvent::KeyPress)
        return QToolBar::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int at = int(m_buttons.indexOf(button));
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int last = int(m_buttons.size()) - 1;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (plain) {
            const int step = (key->key() == Qt::Key_Right) != mirrored ? 1 : -1;
            focusButton(shownButton(at + step, step, at));
        }
        return true;
    case Qt::Key_Home:
        if (!plain)
            break;
        focusButton(shownButton(0, 1, at));
        return true;
    case Qt::Key_End:
        if (!plain)
            break;
        focusButton(shownButton(last, -1, at));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            break;
        // Space is the button's own; Enter presses it as well, with the click's effect.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace browser
