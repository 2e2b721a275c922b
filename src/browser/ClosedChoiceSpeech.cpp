// SPDX-License-Identifier: MIT
#include "browser/ClosedChoiceSpeech.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace browser {

namespace {

std::function<void(QAccessibleInterface*)>& teller()
{
    static std::function<void(QAccessibleInterface*)> told;
    return told;
}

// The items told as boxes' own, by box: the last one is the box's child.
QHash<const QComboBox*, QAccessible::Id>& ownItems()
{
    static QHash<const QComboBox*, QAccessible::Id> items;
    return items;
}

// One choice of a closed box, as an item of the box itself: its name is read once, when it
// is made, and nothing of the box's list is touched.
class ChoiceItem : public QAccessibleInterface
{
public:
    ChoiceItem(QComboBox* box, const QString& name) : m_box(box), m_name(name) {}

    bool isValid() const override { return m_box; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_box ? m_box->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_box ? QAccessible::queryAccessibleInterface(m_box.data()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_name : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return m_box ? QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        // As the chosen item of the closed list reads: chosen, and not shown on its own.
        QAccessible::State s;
        s.selectable = true;
        s.selected = true;
        s.invisible = true;
        return s;
    }

private:
    QPointer<QComboBox> m_box;
    QString m_name;
};

class ClosedChoiceFollower : public QObject
{
public:
    ClosedChoiceFollower(QComboBox* box, bool asOwnItem) : QObject(box), m_box(box), m_asOwnItem(asOwnItem)
    {
        box->installEventFilter(this);
    }

    ~ClosedChoiceFollower() override
    {
        ownItems().remove(m_box);
        for (QAccessible::Id id : std::as_const(m_kept))
            QAccessible::deleteAccessibleInterface(id);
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
        QAccessibleInterface* item = m_asOwnItem ? ownItem(row) : listItem(row);
        if (!item)
            return;
        if (teller()) {
            teller()(item);
            return;
        }
        QAccessibleEvent current(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&current);
    }

    QAccessibleInterface* listItem(int row) const
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box->view());
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        return table ? table->cellAt(row, m_box->modelColumn()) : nullptr;
    }

    // A new item for each choice: a screen reader says nothing when the item the user is on
    // is the same object as before. The one before stays a while, as a screen reader may
    // still be reading it when the next key comes.
    QAccessibleInterface* ownItem(int row)
    {
        auto* item = new ChoiceItem(m_box, m_box->itemText(row));
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(item);
        ownItems().insert(m_box, id);
        m_kept.append(id);
        if (m_kept.size() > 2)
            QAccessible::deleteAccessibleInterface(m_kept.takeFirst());
        return item;
    }

    QComboBox* m_box;
    bool m_asOwnItem;
    QList<QAccessible::Id> m_kept;
};

} // namespace

void speakClosedChoices(QComboBox* box, bool asOwnItem) { new ClosedChoiceFollower(box, asOwnItem); }

QAccessibleInterface* toldChoiceItem(const QComboBox* box)
{
    const auto found = ownItems().constFind(box);
    return found == ownItems().constEnd() ? nullptr : QAccessible::accessibleInterface(*found);
}

void tellClosedChoicesTo(std::function<void(QAccessibleInterface* item)> told) { teller() = std::move(told); }

} // namespace browser
