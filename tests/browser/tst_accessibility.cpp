// SPDX-License-Identifier: MIT
// The main window as assistive tools see it through QAccessible: every control's name,
// role, description, state and label from one table, no nameless control and no stray
// relation, and what a move, a selection and the toolbar's Press action change of them.
#include "catalogue/CardTable.h"
#include "browser/CardAnnouncement.h"
#include "browser/SelectionToolbar.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

namespace column = catalogue::column;

// A card whose every shown column holds "<column>-<name>", so each value box can be told
// from the others.
QVariantMap labelledCard(const QString& name, const QString& stage, int caught)
{
    QVariantMap row = CatalogueFixture::card(name, stage, QStringLiteral("JUNGLE"));
    for (const QString& c : catalogue::cardColumns) {
        if (!row.contains(c))
            row.insert(c, c + QLatin1Char('-') + name);
    }
    row[column::Caught] = caught;
    row[column::C_COUNT] = caught ? QVariant(2) : QVariant();
    row[column::Z_PICTURE] = QString();
    return row;
}

// "checkable !checked": the states a control must have, and with "!" those it must not.
void checkStates(const QAccessible::State& state, const QString& wanted)
{
    const QMap<QString, bool> actual = {
        {"checkable", bool(state.checkable)},   {"checked", bool(state.checked)},
        {"pressed", bool(state.pressed)},       {"disabled", bool(state.disabled)},
        {"readOnly", bool(state.readOnly)},     {"focusable", bool(state.focusable)},
        {"expandable", bool(state.expandable)}, {"collapsed", bool(state.collapsed)},
        {"editable", bool(state.editable)},
    };
    for (QString token : wanted.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool expected = !token.startsWith(QLatin1Char('!'));
        if (!expected)
            token.remove(0, 1);
        QVERIFY2(actual.contains(token), qPrintable(QStringLiteral("unknown state ") + token));
        QVERIFY2(
            actual.value(token) == expected,
            qPrintable(QStringLiteral("state %1 is %2").arg(token, actual.value(token) ? "set" : "not set")));
    }
}

} // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void noVisibleControlIsNameless();
    void pickerIsNamedByTheCardItShows();
    void cutShortValueIsReadWholeAndShownInAToolTip();
    void countBoxReadsItsLineAtEveryOffset();
    void countBoxIsReadOnceByItsCaption();
    void arrowsShowTheirNameAndWhetherTheyCanBeUsed();
    void everyMoveIsAnnounced();
    void moveDescribesThePicture();
    void selectionRenamesTheBar();
    void toolbarPressActionSelectsLikeAClick();

private:
    // A control by "parent/child" object names, from the window down.
    QWidget* control(const QString& path) const;

    std::unique_ptr<WindowFixture> m_f;
};

void tst_Accessibility::init()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create({labelledCard("Alakazam", "Stage 2", 0), labelledCard("Pikachu", "Basic", 1),
                           labelledCard("Zapdos", "Basic", 0)});
    QVERIFY(m_f->open());
}

void tst_Accessibility::cleanup() { m_f.reset(); }

QWidget* tst_Accessibility::control(const QString& path) const
{
    QWidget* widget = m_f->window.get();
    for (const QString& name : path.split(QLatin1Char('/'))) {
        widget = widget ? widget->findChild<QWidget*>(name) : nullptr;
    }
    return widget;
}

void tst_Accessibility::controls_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("label");

    using R = QAccessible::Role;
    struct Row
    {
        const char* path;
        R role;
        const char* name;
        const char* description;
        const char* states;
        // The name of the control that labels it, "" for none.
        const char* label = "";
    };
    // The first card, Alakazam, is not caught: the count box is disabled.
    const Row rows[] = {
        {"Toolbar1", R::ToolBar, "Selections", "Choose which cards to show", ""},
        {"Toolbar1/Toolbar1.Buttons(1)", R::RadioButton, "Basic", "Show Only Basic Pokemon",
         "checkable !checked !pressed"},
        {"Toolbar1/Toolbar1.Buttons(2)", R::RadioButton, "Stage 1", "Show Only Stage 1 Pokemon",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(3)", R::RadioButton, "Stage 2", "Show Only Stage 2 Pokemon",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(4)", R::RadioButton, "Base Set", "Base Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(5)", R::RadioButton, "Jungle Set", "Jungle Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(6)", R::RadioButton, "Fossil Set", "Fossil Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(7)", R::RadioButton, "Trainer", "Trainer Cards", "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(8)", R::RadioButton, "Other Cards", "Assorted (Energy, Japanese, etc)",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(9)", R::RadioButton, "Full Zelviro", "Show All Pokemon Cards",
         "checkable checked !pressed !disabled"},
        {"Frame1", R::Grouping, "Pokemon Info", "", ""},
        {"Frame2", R::Grouping, "TCG Card Info", "", ""},
        {"LblP_Name(0)", R::StaticText, "Alakazam", "", "", "Name"},
        {"lblC_EVOLVES_FROM(1)", R::StaticText, "C_EVOLVES_FROM-Alakazam", "", "", "Evolves From"},
        {"lblP_Element", R::StaticText, "P_ELEMENT-Alakazam", "", "", "Element"},
        {"lblP_Type", R::StaticText, "P_TYPE-Alakazam", "", "", "Type"},
        {"lblP_Number", R::StaticText, "P_NUMBER-Alakazam", "", "", "Zelviro #"},
        {"lblP_Technique", R::StaticText, "P_TECHNIQUE-Alakazam", "", "", "Techniques"},
        {"lblP_Other", R::StaticText, "P_OTHER_TECHNIQUE-Alakazam", "", "", "Other Techniques"},
        {"lblP_EvMode", R::StaticText, "P_EVOLUTION-Alakazam", "", "", "Evolution"},
        {"Label2", R::StaticText, "Stage 2", "", "", "Stage"},
        {"lblP_EvLevel", R::StaticText, "P_EVOLVES_AT-Alakazam", "", "", "Evolves at"},
        {"lblC_Rare_Symbol", R::StaticText, "C_RARE_SYMBOL-Alakazam", "", "", "Rarity"},
        {"lblC_Set", R::StaticText, "JUNGLE", "", "", "Card Set"},
        {"lblC_HITPOINTS", R::StaticText, "C_HITPOINTS-Alakazam", "", "", "Hit Points"},
        {"lblC_Height", R::StaticText, "C_HEIGHT-Alakazam", "", "", "Height"},
        {"lblC_Weight", R::StaticText, "C_WEIGHT-Alakazam", "", "", "Weight"},
        {"lblC_Card_Index", R::StaticText, "C_CARD_INDEX-Alakazam", "", "", "Card Index"},
        {"txtDescription", R::EditableText, "Poke - Facts", "", "readOnly focusable", "Poke - Facts"},
        {"txtPower", R::EditableText, "PokeMon Power or Attack", "", "readOnly focusable",
         "PokeMon Power or Attack"},
        {"txtAttack", R::EditableText, "Additional Attack", "", "readOnly focusable", "Additional Attack"},
        // Empty and greyed: named by its caption alone and described as unavailable.
        {"txtCount", R::EditableText, "", "unavailable", "!readOnly disabled", "How Many?"},
        {"Image1", R::Graphic, "Card picture", "Alakazam", ""},
        {"datZelviro", R::ToolBar, "Full Zelviro", "", "!disabled"},
        // The window's bar tells its keys by its arrows' tool tips.
        {"datZelviro/moveFirst", R::Button, "First card", "Alt+Home", "!disabled !focusable"},
        {"datZelviro/movePrevious", R::Button, "Previous card", "Alt+Left", "!disabled"},
        {"datZelviro/moveNext", R::Button, "Next card", "Alt+Right", "!disabled"},
        {"datZelviro/moveLast", R::Button, "Last card", "Alt+End", "!disabled"},
        {"datCaught", R::ToolBar, "Caught Recordset", "", "disabled"},
        // The caught bar's arrows are its own, and cannot be used.
        {"datCaught/moveFirst", R::Button, "First card of Caught Recordset", "", "disabled"},
        {"datCaught/movePrevious", R::Button, "Previous card of Caught Recordset", "", "disabled"},
        {"datCaught/moveNext", R::Button, "Next card of Caught Recordset", "", "disabled"},
        {"datCaught/moveLast", R::Button, "Last card of Caught Recordset", "", "disabled"},
        // Named by the card it shows, labelled by its caption, as a desktop combo box.
        {"DBCombo1", R::ComboBox, "Alakazam", "Jump to a card of the selection by its name",
         "focusable expandable collapsed", "Choose a Pokemon"},
        // Named by its caption alone, which stands beside it.
        {"Check1", R::CheckBox, "", "", "checkable !checked focusable", "Caught it?"},
        {"CmdExit", R::Button, "Exit", "", "focusable"},
        {"lblDBC", R::StaticText, "Choose a Pokemon", "", ""},
        {"lblDatZelviro", R::StaticText, "Scroll through Selected Zelviro", "", ""},
        {"Label4", R::StaticText, "How Many?", "", ""},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << row.role << QString::fromUtf8(row.name)
                                << QString::fromUtf8(row.description) << QString::fromLatin1(row.states)
                                << QString::fromUtf8(row.label);
    }
}

void tst_Accessibility::controls()
{
    QFETCH(QString, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, states);
    QFETCH(QString, label);

    QWidget* widget = control(path);
    QVERIFY2(widget, qPrintable(path));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    checkStates(iface->state(), states);
    // Its label, read once as its label; no other relation (a control is no "controller
    // for" the handlers its signals reach).
    QStringList labels;
    QStringList stray;
    for (const auto& [other, relation] : iface->relations()) {
        if (relation == QAccessible::Label)
            labels << other->text(QAccessible::Name);
        else if (relation != QAccessible::Labelled)
            stray << QStringLiteral("%1 %2").arg(int(relation)).arg(other->text(QAccessible::Name));
    }
    QCOMPARE(labels.join(QLatin1Char('|')), label);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(", "))));
}

void tst_Accessibility::noVisibleControlIsNameless()
{
    // Every control a user can operate or read, found from the window down as an assistive
    // tool walks the tree.
    const QSet<QAccessible::Role> controlRoles = {
        QAccessible::Button,       QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::Graphic,  QAccessible::ToolBar};
    QList<QAccessibleInterface*> queue = {QAccessible::queryAccessibleInterface(m_f->window.get())};
    int seen = 0;
    while (!queue.isEmpty()) {
        QAccessibleInterface* iface = queue.takeFirst();
        if (!iface || iface->state().invisible)
            continue;
        if (controlRoles.contains(iface->role())) {
            ++seen;
            // A name of its own, or a label that names it.
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty() ||
                         !iface->relations(QAccessible::Label).isEmpty(),
                     qPrintable(QStringLiteral("a nameless %1: %2")
                                    .arg(int(iface->role()))
                                    .arg(iface->object() ? iface->object()->objectName() : QString())));
        }
        if (iface->role() == QAccessible::ComboBox)
            continue; // its list holds card names, not controls
        for (int i = 0; i < iface->childCount(); ++i)
            queue.append(iface->child(i));
    }
    // Nine selection buttons, two bars of four arrows, three text areas, the count box, the
    // picture, the picker, the caught box and Exit, the toolbar and the two bars.
    QCOMPARE(seen, 9 + 8 + 3 + 1 + 1 + 1 + 1 + 1 + 3);
}

void tst_Accessibility::pickerIsNamedByTheCardItShows()
{
    auto* picker = m_f->child<QComboBox>(QStringLiteral("DBCombo1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picker);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Alakazam"));
    // Its text is the name, as a screen reader reads a closed combo box's value.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Alakazam"));
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), picker->view());
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    m_f->child<QToolButton>(QStringLiteral("moveNext"))->click();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Pikachu"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Pikachu"));
    QCOMPARE(text->text(0, -1), QStringLiteral("Pikachu"));
    QCOMPARE(picker->view()->selectionModel()->selectedRows().value(0).row(), 1);
}

// That assistive tools are told of these changes is heard over the real accessibility bus
// (a11y_bus_check.py): without a platform bridge, Qt passes no event on.
void tst_Accessibility::moveDescribesThePicture()
{
    QWidget* picture = control(QStringLiteral("Image1"));
    QWidget* name = control(QStringLiteral("LblP_Name(0)"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);

    struct Move
    {
        const char* arrow;
        const char* card;
    };
    const Move moves[] = {{"moveNext", "Pikachu"},
                          {"moveLast", "Zapdos"},
                          {"movePrevious", "Pikachu"},
                          {"moveFirst", "Alakazam"}};
    for (const Move& move : moves) {
        qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/") + QLatin1String(move.arrow)))
            ->click();
        QCOMPARE(iface->text(QAccessible::Description), QLatin1String(move.card));
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name),
                 QLatin1String(move.card));
    }
    // A move that goes nowhere changes nothing.
    qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/movePrevious")))->click();
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Alakazam"));
}

void tst_Accessibility::cutShortValueIsReadWholeAndShownInAToolTip()
{
    struct Case
    {
        const char* box;
        const char* value;
        bool cutShort;
    };
    // The evolution box is 65 pixels wide; "JUNGLE" and "Stage 2" fit theirs.
    const Case cases[] = {
        {"lblP_EvMode", "P_EVOLUTION-Alakazam", true},
        {"lblP_Other", "P_OTHER_TECHNIQUE-Alakazam", false},
        {"lblC_Set", "JUNGLE", false},
        {"Label2", "Stage 2", false},
    };
    for (const Case& c : cases) {
        QWidget* box = control(QLatin1String(c.box));
        QVERIFY2(box, c.box);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QLatin1String(c.value));
        QCOMPARE(box->toolTip(), c.cutShort ? QLatin1String(c.value) : QString());
    }
    // The tool tip follows the card.
    qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/moveNext")))->click();
    QCOMPARE(control(QStringLiteral("lblP_EvMode"))->toolTip(), QStringLiteral("P_EVOLUTION-Pikachu"));
}

void tst_Accessibility::countBoxReadsItsLineAtEveryOffset()
{
    // Pikachu is caught with two copies.
    qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/moveNext")))->click();
    auto* count = m_f->child<QLineEdit>(QStringLiteral("txtCount"));
    QCOMPARE(count->text(), QStringLiteral("2"));
    count->setText(QStringLiteral("12"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(count)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 2);
    for (int offset = 0; offset <= 2; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), QStringLiteral("12"));
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
    }
    QCOMPARE(text->cursorPosition(), 2);
    // Typed through the interface, the count check sees it as typed.
    QAccessible::queryAccessibleInterface(count)->editableTextInterface()->insertText(2, QStringLiteral("a"));
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(count->text(), QString());
}

void tst_Accessibility::countBoxIsReadOnceByItsCaption()
{
    // Alakazam, Pikachu (caught, two copies), Zapdos: the box is empty and greyed, usable
    // with its count, and empty again.
    auto* count = m_f->child<QLineEdit>(QStringLiteral("txtCount"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(count);
    struct Step
    {
        const char* arrow;
        const char* value;
        const char* name;
        const char* description;
    };
    const Step steps[] = {
        {nullptr, "", "", "unavailable"},
        {"moveNext", "2", "How Many?", "Enter Number of Cards you have"},
        {"moveNext", "", "", "unavailable"},
        {"movePrevious", "2", "How Many?", "Enter Number of Cards you have"},
    };
    for (const Step& step : steps) {
        if (step.arrow)
            qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/") + QLatin1String(step.arrow)))
                ->click();
        QCOMPARE(count->text(), QLatin1String(step.value));
        QCOMPARE(iface->text(QAccessible::Name), QLatin1String(step.name));
        QCOMPARE(iface->text(QAccessible::Description), QLatin1String(step.description));
        QCOMPARE(iface->relations(QAccessible::Label).size(), 1);
    }
    // Usable but emptied by hand, it keeps its name: nothing says it cannot be used.
    count->setText(QString());
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("How Many?"));
    // The tool tip a mouse user sees is the same throughout.
    QCOMPARE(count->toolTip(), QStringLiteral("Enter Number of Cards you have"));
}

void tst_Accessibility::arrowsShowTheirNameAndWhetherTheyCanBeUsed()
{
    struct Arrow
    {
        const char* path;
        const char* shown;
    };
    const Arrow arrows[] = {
        {"datZelviro/moveFirst", "First card"},
        {"datZelviro/moveLast", "Last card"},
        {"datCaught/moveFirst", "First card of Caught Recordset, unavailable"},
        {"datCaught/movePrevious", "Previous card of Caught Recordset, unavailable"},
        {"datCaught/moveNext", "Next card of Caught Recordset, unavailable"},
        {"datCaught/moveLast", "Last card of Caught Recordset, unavailable"},
    };
    for (const Arrow& arrow : arrows) {
        QWidget* button = control(QLatin1String(arrow.path));
        QVERIFY2(button, arrow.path);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY2(text, arrow.path);
        const QString shown = QString::fromUtf8(arrow.shown);
        QCOMPARE(text->text(0, text->characterCount()), shown);
        int start = -1;
        int end = -1;
        for (int offset : {0, int(shown.size()) / 2, int(shown.size())}) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), shown);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(shown.size()));
        }
        // The words stand over the arrow, first to last from its left to its right edge: a
        // screen reader drops text it finds nowhere on screen.
        const QRect on(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect first = text->characterRect(0);
        const QRect last = text->characterRect(int(shown.size()) - 1);
        QVERIFY2(on.contains(first) && on.contains(last), arrow.path);
        QCOMPARE(first.left(), on.left());
        QCOMPARE(last.right(), on.right());
        QVERIFY(text->characterRect(int(shown.size())).isEmpty());
        QCOMPARE(text->offsetAtPoint(last.center()), int(shown.size()) - 1);
    }
    // The caught bar's arrows cannot be pressed; the window bar's are pressed as clicked.
    QAccessibleInterface* caughtNext =
        QAccessible::queryAccessibleInterface(control(QStringLiteral("datCaught/moveNext")));
    QVERIFY(
        !caughtNext->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QAccessibleInterface* next =
        QAccessible::queryAccessibleInterface(control(QStringLiteral("datZelviro/moveNext")));
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(qobject_cast<QLabel*>(control(QStringLiteral("LblP_Name(0)")))->text(),
             QStringLiteral("Pikachu"));
}

void tst_Accessibility::everyMoveIsAnnounced()
{
    // Said only while an assistive tool listens, as if one did now.
    browser::CardAnnouncer::setHeardWithoutListener(true);
    auto* announcement = m_f->child<browser::Announcement>(QStringLiteral("announcement"));
    QVERIFY(announcement);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QVERIFY(announcement->size().isEmpty());
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);

    auto* toolbar = m_f->child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"));
    struct Step
    {
        std::function<void()> act;
        const char* said;
    };
    const auto arrow = [this](const char* name) {
        return [this, name] {
            qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/") + QLatin1String(name)))->click();
        };
    };
    const Step steps[] = {
        {arrow("moveNext"), "Pikachu, 2 of 3"},
        {arrow("moveLast"), "Zapdos, 3 of 3"},
        {[toolbar] { toolbar->buttonWithKey(QStringLiteral("Basic"))->click(); },
         "Basic Pokemon. Pikachu, 1 of 2"},
        {arrow("moveNext"), "Zapdos, 2 of 2"},
        // The same selection again says it again.
        {[toolbar] { toolbar->buttonWithKey(QStringLiteral("Basic"))->click(); },
         "Basic Pokemon. Pikachu, 1 of 2"},
    };
    for (const Step& step : steps) {
        announcement->setAccessibleName(QString());
        step.act();
        QTRY_COMPARE(announcement->said(), QLatin1String(step.said));
        QVERIFY(announcement->isVisible());
        QCOMPARE(iface->text(QAccessible::Name), QLatin1String(step.said));
    }
    // A move that goes nowhere (previous at the first card) says nothing.
    announcement->setAccessibleName(QString());
    arrow("movePrevious")();
    QTest::qWait(50);
    QCOMPARE(announcement->said(), QString());
    browser::CardAnnouncer::setHeardWithoutListener(false);
    // Nobody listening: nothing is said, and the selection's keys are not counted for it.
    arrow("moveLast")();
    QTest::qWait(50);
    QCOMPARE(announcement->said(), QString());
}

void tst_Accessibility::selectionRenamesTheBar()
{
    QWidget* bar = control(QStringLiteral("datZelviro"));
    auto* toolbar = m_f->child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"));
    toolbar->buttonWithKey(QStringLiteral("Basic"))->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
             QStringLiteral("Basic Pokemon"));
    // The first Basic card is now on show, and the picture says so.
    QCOMPARE(QAccessible::queryAccessibleInterface(control(QStringLiteral("Image1")))
                 ->text(QAccessible::Description),
             QStringLiteral("Pikachu"));
}

void tst_Accessibility::toolbarPressActionSelectsLikeAClick()
{
    auto* toolbar = m_f->child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"));
    QToolButton* basic = toolbar->buttonWithKey(QStringLiteral("Basic"));
    QToolButton* full = toolbar->buttonWithKey(QStringLiteral("Full"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(basic);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(toolbar->pressedKey(), QStringLiteral("Basic"));
    QCOMPARE(m_f->child<QWidget>(QStringLiteral("datZelviro"))
                 ->findChild<QLabel*>(QStringLiteral("caption"))
                 ->text(),
             QStringLiteral("Basic Pokemon"));
    checkStates(iface->state(), QStringLiteral("checkable checked !pressed"));
    checkStates(QAccessible::queryAccessibleInterface(full)->state(),
                QStringLiteral("checkable !checked !pressed"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
