// SPDX-License-Identifier: MIT
#include "browser/ClosedChoiceSpeech.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>

namespace browser {

namespace {

std::function<void(QAccessibleInterface*)>& teller()
{
    static std::function<void(QAccessibleInterface*)> told;
    return told;
}

class ClosedChoiceFollower : public QObject
{
public:
    explicit ClosedChoiceFollower(QComboBox* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key is looked at once the box has handled it: only then is the new choice
        // made, and only then is it known whether the key opened the list instead.
        if (watched == m_box && event->type() == QEvent::KeyPress && !m_box->view()->isVisible()) {
            const int before = m_box->currentIndex();
            QMetaObject::invokeMethod(
                this, [this, before] { keyHandled(before); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keyHandled(int before)
    {
        const int row = m_box->currentIndex();
        if (row == before || row < 0 || m_box->view()->isVisible() || !m_box->hasFocus() ||
            !(QAccessible::isActive() || teller()))
            return;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box->view());
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        QAccessibleInterface* item = table ? table->cellAt(row, m_box->modelColumn()) : nullptr;
        if (!item)
            return;
        if (teller()) {
            teller()(item);
            return;
        }
        QAccessibleEvent current(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&current);
    }

    QComboBox* m_box;
};

} // namespace

void speakClosedChoices(QComboBox* box) { new ClosedChoiceFollower(box); }

void tellClosedChoicesTo(std::function<void(QAccessibleInterface* item)> told) { teller() = std::move(told); }

} // namespace browser
