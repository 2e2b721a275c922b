// SPDX-License-Identifier: MIT
#include "SelectionToolbar.h"

#include "Selections.h"
#include "Twips.h"

#include <QButtonGroup>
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
        button->setText(entry.caption);
        button->setToolTip(entry.toolTip);
        button->setIcon(QIcon(images->image(index)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setFixedSize(buttonSize);
        button->setFocusPolicy(Qt::NoFocus);
        m_group->addButton(button, index);
        addWidget(button);
        m_buttons << button;
        connect(button, &QToolButton::clicked, this, [this, key = entry.key] { emit buttonClicked(key); });
        ++index;
    }
    m_buttons.last()->setChecked(true);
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

} // namespace browser
