// SPDX-License-Identifier: MIT
#include "browser/AccessibleNames.h"

#include "browser/CardPictureArea.h"

#include "browser/CardFields.h"
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/NamePicker.h"
#include "browser/WindowKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace browser {

namespace {

// The controls a screen reader meets beyond the card's fields, by object name. The fields
// are named by the table of CardFields.cpp, as the caption that stands above each on screen
// says; a value box is described by the value it shows (kept current on every move), since
// its name no longer says it, and the count box by its tool tip.
struct Entry
{
    const char* objectName;
    const char* name;
    const char* description;
};

constexpr Entry fixedNames[] = {
    {"Toolbar1", QT_TRANSLATE_NOOP("AccessibleNames", "Selections"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Choose which cards to show")},
    {"Frame1", QT_TRANSLATE_NOOP("AccessibleNames", "Pokemon Info"), nullptr},
    {"Frame2", QT_TRANSLATE_NOOP("AccessibleNames", "TCG Card Info"), nullptr},
    {"Image1", QT_TRANSLATE_NOOP("AccessibleNames", "Card picture"), nullptr},
    {"DBCombo1", QT_TRANSLATE_NOOP("AccessibleNames", "Choose a Pokemon"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Jump to a card of the selection by its name")},
    {"CmdExit", QT_TRANSLATE_NOOP("AccessibleNames", "Exit"), nullptr},
};

const char* const navigationBars[] = {"datZelviro", "datCaught"};

bool isNavigationBar(const QObject* object) { return qobject_cast<const DataControl*>(object) != nullptr; }

// A button of the selection toolbar. Qt reads a checkable tool button as a check box; these
// are buttons of one exclusive group, so they read as buttons that are pressed or not, as
// a toolbar's toggle buttons do, with Press doing exactly what a click does.
class ToggleButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToggleButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown() || button()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().trimmed();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A navigation bar: a bar of four arrow buttons named by the caption it shows now, which
// the selection toolbar changes.
class NavigationBarAccessible : public QAccessibleWidget
{
public:
    explicit NavigationBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* caption = widget()->findChild<QLabel*>(QStringLiteral("caption")))
                return caption->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// The name picker. On Linux Qt names a combo box by its current text and leaves its label to
// a relation; the picker is named by its caption instead, as every other control, and its
// current name is its value. Otherwise it is what Qt makes of a combo box: its list as its
// one child, opened by Press or Show Menu.
class NamePickerAccessible : public QAccessibleWidget
{
public:
    explicit NamePickerAccessible(QComboBox* picker) : QAccessibleWidget(picker, QAccessible::ComboBox) {}

    QComboBox* picker() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && picker()->accessibleName().isEmpty()))
            return picker()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == picker()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool open = picker()->view()->isVisible();
        s.expandable = true;
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (picker()->view()->isVisible())
                picker()->hidePopup();
            else
                picker()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// The card picture: a picture area, empty or not. Qt reads an empty label as text, so the
// area would change its role with every card that has no picture.
class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit PictureAccessible(QLabel* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return widget()->contentsRect().size(); }
    QPoint imagePosition() const override
    {
        return widget()->mapToGlobal(widget()->contentsRect().topLeft());
    }
};

const QLatin1String pictureName("Image1");

QAccessibleInterface* zelviroAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Only plain tool buttons: the toolbar's own extension button is a subclass of its own.
    if (className == QLatin1String("QToolButton") &&
        object->metaObject()->className() == QByteArrayView("QToolButton") &&
        qobject_cast<QToolBar*>(object->parent()))
        return new ToggleButtonAccessible(static_cast<QToolButton*>(object));
    if (className == QLatin1String("QLabel") && object->objectName() == pictureName)
        return new PictureAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String(NamePicker::staticMetaObject.className())) {
        if (auto* picker = qobject_cast<QComboBox*>(object))
            return new NamePickerAccessible(picker);
    }
    if (isNavigationBar(object) && className == QLatin1String(object->metaObject()->className()))
        return new NavigationBarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void tellChanged(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

// Sets the description, and tells assistive tools even when they have not asked yet: the
// card picture's description is how a screen reader hears that the card changed.
void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    tellChanged(widget, QAccessible::DescriptionChanged);
}

// Keeps what a move changes current: the card picture's description and the value boxes'
// descriptions. The controls are found once, not on every move.
class CardFollower : public QObject
{
public:
    CardFollower(QWidget* window, const QList<FieldControl>& fields)
        : QObject(window), m_picture(window->findChild<QWidget*>(pictureName))
    {
        for (const FieldControl& shown : fields) {
            if (shown.field->kind != CardField::Kind::ValueBox)
                continue;
            auto* box = static_cast<QLabel*>(shown.control);
            m_boxes << box;
            if (shown.field->column == catalogue::column::P_NAME)
                m_name = box;
        }
    }

    void follow()
    {
        for (QLabel* box : std::as_const(m_boxes)) {
            if (box)
                describe(box, box->text());
        }
        // The picture is described by the name the Name value box shows, and by why it is
        // not shown where there is a reason to tell.
        if (m_picture) {
            const QString card = m_name ? m_name->text() : QString();
            const QString problem = m_picture->property(CardPictureArea::problemProperty).toString();
            describe(m_picture,
                     problem.isEmpty() ? card
                         : card.isEmpty()
                         ? problem
                         : QCoreApplication::translate("AccessibleNames", "%1. %2").arg(card, problem));
        }
    }

private:
    QPointer<QWidget> m_picture;
    QPointer<QLabel> m_name;
    QList<QPointer<QLabel>> m_boxes;
};

void name(QWidget* widget, const Entry& entry)
{
    if (!widget)
        return;
    widget->setAccessibleName(QCoreApplication::translate("AccessibleNames", entry.name));
    if (entry.description)
        widget->setAccessibleDescription(QCoreApplication::translate("AccessibleNames", entry.description));
}

} // namespace

void installAccessibleFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(zelviroAccessibleFactory);
}

void applyAccessibleNames(QWidget* window, const QList<FieldControl>& fields)
{
    installAccessibleFactory();
    // The picture is told apart by its name, which it gets only after it is made: an
    // interface Qt made before that is dropped, so the next one asked for is the picture's.
    if (auto* picture = window->findChild<QLabel*>(pictureName)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
        if (iface && !dynamic_cast<PictureAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
    for (const Entry& entry : fixedNames)
        name(window->findChild<QWidget*>(QLatin1String(entry.objectName)), entry);
    for (const FieldControl& shown : fields)
        shown.control->setAccessibleName(shown.field->accessibleName());
    for (const char* barName : navigationBars) {
        QWidget* bar = window->findChild<QWidget*>(QLatin1String(barName));
        if (!bar)
            continue;
        for (const NavigationKey& key : navigationKeys()) {
            if (auto* arrow = bar->findChild<QWidget*>(key.arrow))
                arrow->setAccessibleName(key.action);
        }
    }
    // The selection buttons read their captions, without the blank some of them end in.
    if (auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))) {
        for (QToolButton* button : toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->metaObject()->className() == QByteArrayView("QToolButton"))
                button->setAccessibleName(button->text().trimmed());
        }
    }

    auto* follower = new CardFollower(window, fields);
    // Connected after the window's own handler, so the picture follows the refreshed window.
    if (auto* bar = window->findChild<DataControl*>(QStringLiteral("datZelviro"))) {
        QObject::connect(bar, &DataControl::Reposition, follower, &CardFollower::follow);
        // A new selection's caption is the bar's new name.
        QObject::connect(bar, &DataControl::captionChanged, follower,
                         [bar] { tellChanged(bar, QAccessible::NameChanged); });
    } else {
        qWarning("The card picture cannot follow the navigation bar's moves");
    }
    // A picture that could not be shown in time is told of when the wait for it ends.
    if (auto* pictureArea = window->findChild<CardPictureArea*>())
        QObject::connect(pictureArea, &CardPictureArea::problemChanged, follower, &CardFollower::follow);
    follower->follow();
}

} // namespace browser
