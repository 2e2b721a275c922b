// SPDX-License-Identifier: MIT
#include "browser/AccessibleNames.h"

#include "browser/CardAnnouncement.h"
#include "browser/CountBoxAccessible.h"
#include "browser/CardPictureArea.h"
#include "browser/CardFields.h"
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/ClosedChoiceSpeech.h"
#include "browser/NamePicker.h"
#include "browser/NavigationArrowAccessible.h"
#include "browser/WindowKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace browser {

namespace {

// The controls a screen reader meets beyond the card's fields, by object name. The fields
// are named by the table of CardFields.cpp, as the caption that stands above each on screen
// says and the caption itself, each caption its field's label; a value box reads as the
// value it shows (kept current on every move), and the count box is described by its tool
// tip.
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
    // Named by the card it shows, labelled by its caption, as a desktop combo box is.
    {"DBCombo1", nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "Jump to a card of the selection by its name")},
    {"CmdExit", QT_TRANSLATE_NOOP("AccessibleNames", "Exit"), nullptr},
};

const char* const navigationBars[] = {"datZelviro", "datCaught"};

bool isNavigationBar(const QObject* object) { return qobject_cast<const DataControl*>(object) != nullptr; }

// A button of the selection toolbar. The nine are one exclusive choice, so each reads as a
// radio button, checked when its selection is the one shown (a push button sounds the same
// pressed or not, and there is no toggle-button role to give), with Press doing exactly
// what a click does.
class ToggleButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToggleButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::RadioButton)
    {}

    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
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
        // The whole caption, even where the bar shows a shorter form of it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* bar = qobject_cast<const DataControl*>(widget()))
                return bar->caption();
        }
        return QAccessibleWidget::text(t);
    }
};

// The name picker, named by the card name it shows, which is also its value, and labelled by
// its caption through the caption's buddy, as a desktop combo box reads: a screen reader
// says the caption and the name ("Choose a Pokemon Alakazam combo box"). Otherwise it is
// what Qt makes of a combo box: its list as its one child, opened by Press or Show Menu.
// Its shown name is also its text, read only: a screen reader reads a closed combo box's
// value as its text when its list offers no selection to read.
class NamePickerAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NamePickerAccessible(QComboBox* picker) : QAccessibleWidget(picker, QAccessible::ComboBox) {}

    QComboBox* picker() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const
    {
        return picker()->currentIndex() >= 0 ? picker()->currentText() : picker()->placeholderText();
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && picker()->accessibleName().isEmpty()))
            return shown();
        return QAccessibleWidget::text(t);
    }

    // The text interface: the shown name, with nothing to select and no caret to move.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        // One run of the same look: a screen reader reads the text run by run.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // After the list, the choice last told of the closed picker (ClosedChoiceSpeech), if any.
    int childCount() const override { return toldChoiceItem(picker()) ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 1)
            return toldChoiceItem(picker());
        return index == 0 ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == toldChoiceItem(picker()))
            return 1;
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

// A value box: read as the value it shows, whole even where the box cuts it short, and
// labelled by the caption above it (the caption's buddy), as a label and its value on a
// desktop read: "Hit Points 80". Its tool tip, the same value, is not said again as its
// description.
class ValueBoxAccessible : public QAccessibleWidget
{
public:
    explicit ValueBoxAccessible(QLabel* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// The caught box: a check box named by its label alone, the caption "Caught it?" beside it.
// Qt would name it by that caption as well, and a screen reader that reads the window line
// by line would then say the caption twice.
class CaughtBoxAccessible : public QAccessibleWidget
{
public:
    explicit CaughtBoxAccessible(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->checkState() == Qt::Checked;
        s.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        s.pressed = box()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if ((action == toggleAction() || action == pressAction()) && box()->isEnabled())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// What a screen reader says without the focus moving.
class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

const QLatin1String pictureName("Image1");
// Set on a value box before its interface is asked for.
const char valueBoxProperty[] = "zelviroValueBox";
const char caughtBoxProperty[] = "zelviroCaughtBox";
const char countBoxProperty[] = "zelviroCountBox";
const char shownChoiceProperty[] = "zelviroShownChoice";

QAccessibleInterface* zelviroAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Only plain tool buttons: the toolbar's own extension button is a subclass of its own.
    if (className == QLatin1String("QToolButton") &&
        object->metaObject()->className() == QByteArrayView("QToolButton") &&
        qobject_cast<QToolBar*>(object->parent()))
        return new ToggleButtonAccessible(static_cast<QToolButton*>(object));
    // A navigation bar's arrows.
    if (className == QLatin1String("QToolButton") && isNavigationBar(object->parent()))
        return new NavigationArrowAccessible(static_cast<QToolButton*>(object));
    if (className == QLatin1String("QLabel") && object->objectName() == pictureName)
        return new PictureAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String(NamePicker::staticMetaObject.className()) ||
        (className == QLatin1String("QComboBox") && object->property(shownChoiceProperty).toBool())) {
        if (auto* picker = qobject_cast<QComboBox*>(object))
            return new NamePickerAccessible(picker);
    }
    if (isNavigationBar(object) && className == QLatin1String(object->metaObject()->className()))
        return new NavigationBarAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLineEdit") && object->property(countBoxProperty).toBool())
        return new CountBoxAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QCheckBox") && object->property(caughtBoxProperty).toBool())
        return new CaughtBoxAccessible(static_cast<QCheckBox*>(object));
    if (className == QLatin1String("QLabel") && object->property(valueBoxProperty).toBool())
        return new ValueBoxAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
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

// True when the box does not show its whole text: wrapped into its width, the text is
// taller than the box, or one word is wider than it.
bool isCutShort(const QLabel* box)
{
    const QString text = box->text();
    if (text.isEmpty())
        return false;
    const QRect room = box->contentsRect().marginsRemoved(
        QMargins(box->margin(), box->margin(), box->margin(), box->margin()));
    const QRect needed = box->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 1 << 20)),
                                                         int(box->alignment()) | Qt::TextWordWrap, text);
    return needed.height() > room.height() || needed.width() > room.width();
}

// Keeps what a move changes current: the card picture's description, and the value boxes'
// tool tips and the news that their values (their names) changed. The controls are found
// once, not on every move.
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
            if (!box)
                continue;
            // The whole value for the mouse where the box cuts it short.
            box->setToolTip(isCutShort(box) ? box->text() : QString());
            tellChanged(box, QAccessible::NameChanged);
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

// The picture and the value boxes are told apart by their names or a property, which they
// get only after they are made: an interface Qt made before that is dropped, so the next
// one asked for is made by the factory above.
void reclaimInterface(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<PictureAccessible*>(iface) && !dynamic_cast<ValueBoxAccessible*>(iface) &&
        !dynamic_cast<CaughtBoxAccessible*>(iface) && !dynamic_cast<CountBoxAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void name(QWidget* widget, const Entry& entry)
{
    if (!widget)
        return;
    if (entry.name)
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
    if (auto* picture = window->findChild<QLabel*>(pictureName))
        reclaimInterface(picture);
    for (const Entry& entry : fixedNames)
        name(window->findChild<QWidget*>(QLatin1String(entry.objectName)), entry);
    for (const FieldControl& shown : fields) {
        // The caption above a field is its label: read once, as the field's label.
        auto* caption = shown.control->parentWidget()->findChild<QLabel*>(
            QLatin1String(shown.field->captionName), Qt::FindDirectChildrenOnly);
        if (caption) {
            caption->setBuddy(shown.control);
            caption->setAccessibleName(shown.field->accessibleName());
        }
        if (shown.field->kind == CardField::Kind::ValueBox) {
            // Read by its value, labelled by its caption.
            shown.control->setProperty(valueBoxProperty, true);
            reclaimInterface(shown.control);
        } else if (shown.field->kind == CardField::Kind::CaughtBox) {
            // Named by its label alone: the box and its caption stand side by side, and a
            // name of its own would be read beside the caption a second time.
            shown.control->setAccessibleName(QString());
            shown.control->setProperty(caughtBoxProperty, true);
            reclaimInterface(shown.control);
        } else {
            shown.control->setAccessibleName(shown.field->accessibleName());
            if (shown.field->kind == CardField::Kind::CountBox) {
                shown.control->setProperty(countBoxProperty, true);
                reclaimInterface(shown.control);
                CountBoxAccessible::followAvailability(static_cast<QLineEdit*>(shown.control));
            }
        }
    }
    // The picker's caption is its label, its name the card it shows.
    if (auto* caption = window->findChild<QLabel*>(QStringLiteral("lblDBC")))
        caption->setBuddy(window->findChild<QWidget*>(QStringLiteral("DBCombo1")));
    for (const char* barName : navigationBars) {
        QWidget* bar = window->findChild<QWidget*>(QLatin1String(barName));
        if (!bar)
            continue;
        // The caught bar's arrows are named as its own, not as the navigation bar's.
        const bool caughtBar = QLatin1String(barName) == QLatin1String("datCaught");
        for (const NavigationKey& key : navigationKeys()) {
            if (auto* arrow = bar->findChild<QWidget*>(key.arrow))
                arrow->setAccessibleName(
                    caughtBar ? QCoreApplication::translate("AccessibleNames", "%1 of Caught Recordset")
                                    .arg(key.action)
                              : key.action);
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

void readAsShownChoice(QComboBox* box) { box->setProperty(shownChoiceProperty, true); }

} // namespace browser
