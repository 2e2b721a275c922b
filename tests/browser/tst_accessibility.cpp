// SPDX-License-Identifier: MIT
// The main window as assistive tools see it through QAccessible: every control's name,
// role, description and state from one table, no nameless control, and what a move, a
// selection and the toolbar's Press action change of them.
#include "catalogue/CardTable.h"
#include "browser/SelectionToolbar.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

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
    void pickerKeepsItsNameAndShowsTheCardAsValue();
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

    using R = QAccessible::Role;
    struct Row
    {
        const char* path;
        R role;
        const char* name;
        const char* description;
        const char* states;
    };
    // The first card, Alakazam, is not caught: the count box is disabled.
    const Row rows[] = {
        {"Toolbar1", R::ToolBar, "Selections", "Choose which cards to show", ""},
        {"Toolbar1/Toolbar1.Buttons(1)", R::Button, "Basic", "Show Only Basic Pokemon",
         "checkable !checked !pressed"},
        {"Toolbar1/Toolbar1.Buttons(2)", R::Button, "Stage 1", "Show Only Stage 1 Pokemon",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(3)", R::Button, "Stage 2", "Show Only Stage 2 Pokemon",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(4)", R::Button, "Base Set", "Base Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(5)", R::Button, "Jungle Set", "Jungle Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(6)", R::Button, "Fossil Set", "Fossil Set Pokemon Cards",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(7)", R::Button, "Trainer", "Trainer Cards", "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(8)", R::Button, "Other Cards", "Assorted (Energy, Japanese, etc)",
         "checkable !checked"},
        {"Toolbar1/Toolbar1.Buttons(9)", R::Button, "Full Zelviro", "Show All Pokemon Cards",
         "checkable checked pressed !disabled"},
        {"Frame1", R::Grouping, "Pokemon Info", "", ""},
        {"Frame2", R::Grouping, "TCG Card Info", "", ""},
        {"LblP_Name(0)", R::StaticText, "Name", "Alakazam", ""},
        {"lblC_EVOLVES_FROM(1)", R::StaticText, "Evolves From", "C_EVOLVES_FROM-Alakazam", ""},
        {"lblP_Element", R::StaticText, "Element", "P_ELEMENT-Alakazam", ""},
        {"lblP_Type", R::StaticText, "Type", "P_TYPE-Alakazam", ""},
        {"lblP_Number", R::StaticText, "Zelviro #", "P_NUMBER-Alakazam", ""},
        {"lblP_Technique", R::StaticText, "Techniques", "P_TECHNIQUE-Alakazam", ""},
        {"lblP_Other", R::StaticText, "Other Techniques", "P_OTHER_TECHNIQUE-Alakazam", ""},
        {"lblP_EvMode", R::StaticText, "Evolution", "P_EVOLUTION-Alakazam", ""},
        {"Label2", R::StaticText, "Stage", "Stage 2", ""},
        {"lblP_EvLevel", R::StaticText, "Evolves at", "P_EVOLVES_AT-Alakazam", ""},
        {"lblC_Rare_Symbol", R::StaticText, "Rarity", "C_RARE_SYMBOL-Alakazam", ""},
        {"lblC_Set", R::StaticText, "Card Set", "JUNGLE", ""},
        {"lblC_HITPOINTS", R::StaticText, "Hit Points", "C_HITPOINTS-Alakazam", ""},
        {"lblC_Height", R::StaticText, "Height", "C_HEIGHT-Alakazam", ""},
        {"lblC_Weight", R::StaticText, "Weight", "C_WEIGHT-Alakazam", ""},
        {"lblC_Card_Index", R::StaticText, "Card Index", "C_CARD_INDEX-Alakazam", ""},
        {"txtDescription", R::EditableText, "Poke - Facts", "", "readOnly focusable"},
        {"txtPower", R::EditableText, "PokeMon Power or Attack", "", "readOnly focusable"},
        {"txtAttack", R::EditableText, "Additional Attack", "", "readOnly focusable"},
        {"txtCount", R::EditableText, "How Many?", "Enter Number of Cards you have", "!readOnly disabled"},
        {"Image1", R::Graphic, "Card picture", "Alakazam", ""},
        {"datZelviro", R::ToolBar, "Full Zelviro", "", "!disabled"},
        // The window's bar tells its keys by its arrows' tool tips.
        {"datZelviro/moveFirst", R::Button, "First card", "Alt+Home", "!disabled !focusable"},
        {"datZelviro/movePrevious", R::Button, "Previous card", "Alt+Left", "!disabled"},
        {"datZelviro/moveNext", R::Button, "Next card", "Alt+Right", "!disabled"},
        {"datZelviro/moveLast", R::Button, "Last card", "Alt+End", "!disabled"},
        {"datCaught", R::ToolBar, "Caught Recordset", "", "disabled"},
        {"datCaught/moveFirst", R::Button, "First card", "", "disabled"},
        {"datCaught/movePrevious", R::Button, "Previous card", "", "disabled"},
        {"datCaught/moveNext", R::Button, "Next card", "", "disabled"},
        {"datCaught/moveLast", R::Button, "Last card", "", "disabled"},
        {"DBCombo1", R::ComboBox, "Choose a Pokemon", "Jump to a card of the selection by its name",
         "focusable expandable collapsed"},
        {"Check1", R::CheckBox, "Caught it?", "", "checkable !checked focusable"},
        {"CmdExit", R::Button, "Exit", "", "focusable"},
        {"lblDBC", R::StaticText, "Choose a Pokemon", "", ""},
        {"lblDatZelviro", R::StaticText, "Scroll through Selected Zelviro", "", ""},
        {"Label4", R::StaticText, "How Many?", "", ""},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << row.role << QString::fromUtf8(row.name)
                                << QString::fromUtf8(row.description) << QString::fromLatin1(row.states);
    }
}

void tst_Accessibility::controls()
{
    QFETCH(QString, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, states);

    QWidget* widget = control(path);
    QVERIFY2(widget, qPrintable(path));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    checkStates(iface->state(), states);
}

void tst_Accessibility::noVisibleControlIsNameless()
{
    // Every control a user can operate or read, found from the window down as an assistive
    // tool walks the tree.
    const QSet<QAccessible::Role> controlRoles = {QAccessible::Button,   QAccessible::CheckBox,
                                                  QAccessible::ComboBox, QAccessible::EditableText,
                                                  QAccessible::Graphic,  QAccessible::ToolBar};
    QList<QAccessibleInterface*> queue = {QAccessible::queryAccessibleInterface(m_f->window.get())};
    int seen = 0;
    while (!queue.isEmpty()) {
        QAccessibleInterface* iface = queue.takeFirst();
        if (!iface || iface->state().invisible)
            continue;
        if (controlRoles.contains(iface->role())) {
            ++seen;
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(),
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

void tst_Accessibility::pickerKeepsItsNameAndShowsTheCardAsValue()
{
    auto* picker = m_f->child<QComboBox>(QStringLiteral("DBCombo1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picker);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Alakazam"));
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), picker->view());
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    m_f->child<QToolButton>(QStringLiteral("moveNext"))->click();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Choose a Pokemon"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Pikachu"));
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
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description),
                 QLatin1String(move.card));
    }
    // A move that goes nowhere changes nothing.
    qobject_cast<QToolButton*>(control(QStringLiteral("datZelviro/movePrevious")))->click();
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Alakazam"));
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
    checkStates(iface->state(), QStringLiteral("checkable checked pressed"));
    checkStates(QAccessible::queryAccessibleInterface(full)->state(),
                QStringLiteral("checkable !checked !pressed"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
