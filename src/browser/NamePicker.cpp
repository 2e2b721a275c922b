// SPDX-License-Identifier: MIT
#include "NamePicker.h"

#include <QAbstractItemView>
#include <QListView>
#include <QMouseEvent>

namespace browser {

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent)
{
    // Sizing to the contents would read every name of a large catalogue.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    setView(list);
    view()->viewport()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_choosingWithMouse) {
            m_choosingWithMouse = false;
            emit mouseReleased();
        }
    });
}

void NamePicker::setBoundText(const QString& text) { setPlaceholderText(text); }

void NamePicker::showPopup()
{
    m_choosingWithMouse = false;
    // The open list shows the whole selection, its end included, even while its keys are
    // still arriving.
    if (model()->canFetchMore(rootModelIndex()))
        model()->fetchMore(rootModelIndex());
    QComboBox::showPopup();
}

void NamePicker::mouseReleaseEvent(QMouseEvent* event)
{
    QComboBox::mouseReleaseEvent(event);
    emit mouseReleased();
}

bool NamePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport()) {
        // Seen before the list acts on the release and chooses the entry under it.
        if (event->type() == QEvent::MouseButtonRelease)
            m_choosingWithMouse = true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace browser
