// SPDX-License-Identifier: MIT
#include "browser/NamePicker.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>

namespace browser {

// Sees a release over the list after the list itself: it gets there only when the release
// chose no entry (the release of the click that opened the list, one beside the entries),
// and ends the release so a later choice by key is not taken for the mouse's.
class NamePicker::ReleaseEnd : public QObject
{
public:
    explicit ReleaseEnd(NamePicker* picker) : QObject(picker), m_picker(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_picker->m_releasingOverList = false;
        return QObject::eventFilter(watched, event);
    }

private:
    NamePicker* m_picker;
};

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent)
{
    // Sizing to the contents would read every name of a large catalogue.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    // Event filters run last installed first: this one after the list's own handling of a
    // release, which the picker takes over with setView, and the picker's filter before it.
    list->viewport()->installEventFilter(new ReleaseEnd(this));
    setView(list);
    view()->viewport()->installEventFilter(this);
    // The entry shown is the one selected in the list, open or not: a screen reader reads a
    // closed combo box's value from its list's selection.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        QItemSelectionModel* selection = view()->selectionModel();
        if (!selection)
            return;
        if (row < 0)
            selection->clearSelection();
        else
            selection->select(model()->index(row, modelColumn(), rootModelIndex()),
                              QItemSelectionModel::ClearAndSelect);
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (m_releasingOverList) {
            m_releasingOverList = false;
            emit mouseReleased();
        }
    });
}

void NamePicker::setBoundText(const QString& text) { setPlaceholderText(text); }

void NamePicker::showPopup()
{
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

void NamePicker::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}

bool NamePicker::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the list acts on the release and chooses the entry under it.
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_releasingOverList = true;
    return QComboBox::eventFilter(watched, event);
}

} // namespace browser
