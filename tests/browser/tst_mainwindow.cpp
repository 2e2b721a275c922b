// SPDX-License-Identifier: MIT
// The main window as it opens: every control's place, text and look, the focus order,
// the start state, bad catalogue files, and writing back on closing. controls_data() is
// the window's table of controls, written by hand: the statement of the window the code
// is held against (src/browser/CardFields.cpp makes the fields; it is never read here).
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/NamePicker.h"
#include "browser/SelectionToolbar.h"
#include "WindowFixture.h"
#include "WithoutCapabilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>

#include <sqlite3.h>

using browser::frmZelviro;
using browser::SelectionToolbar;

Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

QVariantMap fullCard(const QString& name, int caught, const QVariant& count)
{
    QVariantMap row = CatalogueFixture::card(name, "Stage 1", "JUNGLE");
    const QStringList columns = catalogue::cardColumns;
    for (const QString& column : columns) {
        if (!row.contains(column))
            row.insert(column, column + "-" + name);
    }
    row["Caught"] = caught;
    row["C_COUNT"] = count;
    row["Z_PICTURE"] = QString();
    return row;
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void colours_data();
    void colours();
    void menus();
    void focusOrder();
    void resizingMovesNothing();
    void textAreasAreLocked();
    void longValuesWrapAndAreCutBelow();
    void startState();
    void nameListHasEveryCardWithRepeats();
    void namePickerNeverWrites();
    void lettersTypedIntoThePickerSelectNames();
    void closeBoxWritesPendingEdit();
    void closingAsksWhenTheWriteFails();
    void badCatalogues_data();
    void badCatalogues();
    void readOnlyCatalogue();

private:
    std::unique_ptr<WindowFixture> m_f;
    // The tab index of every control of controls_data(), by name (-1 where it has none).
    QMap<QString, int> m_tabIndexes;
};

void tst_MainWindow::init()
{
    m_f = std::make_unique<WindowFixture>();
    if (QByteArray(QTest::currentTestFunction()) == "badCatalogues" ||
        QByteArray(QTest::currentTestFunction()).startsWith("readOnly"))
        return;
    m_f->catalogue.create({fullCard("Alakazam", 0, QVariant()), fullCard("Pikachu", 1, 3),
                           fullCard("Pikachu", 0, 2), fullCard("Zapdos", 1, QVariant())});
    QVERIFY(m_f->open());
}

void tst_MainWindow::cleanup() { m_f.reset(); }

void tst_MainWindow::window()
{
    frmZelviro* w = m_f->window.get();
    QCOMPARE(w->objectName(), QStringLiteral("frmZelviro"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zelviro TCG"));
    QCOMPARE(w->centralWidget()->size(), QSize(638, 514));
    QCOMPARE(w->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(179, 55));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->windowIcon().availableSizes().value(0), QSize(32, 32));
}

void tst_MainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font"); // family/pixels/bold
    QTest::addColumn<int>("tabIndex");
    const QString tahoma = "Tahoma/11/0", comic = "Comic Sans MS/11/0", title = "Tahoma/15/1",
                  frame = "MS Sans Serif/11/0";
    auto row = [&](const char* name, const char* parent, int l, int t, int w, int h, const QString& text,
                   const QString& font, int tab) {
        QTest::newRow(name) << QString(name) << QString(parent) << QRect(l, t, w, h) << text << font << tab;
        m_tabIndexes.insert(QString(name), tab);
    };
    row("Toolbar1", "clientArea", 0, 0, 9570, 870, "", "", 0);
    row("Frame1", "clientArea", 240, 960, 2415, 6135, "", frame, 1);
    row("Image1", "clientArea", 3060, 1080, 3465, 4575, "", "", -1);
    row("Frame2", "clientArea", 6960, 960, 2355, 6135, "", frame, 16);
    row("lblDatZelviro", "clientArea", 3540, 5790, 2535, 255, "Scroll through Selected Zelviro", tahoma, 38);
    row("datZelviro", "clientArea", 3360, 6030, 2895, 345, "Full Zelviro", comic, -1);
    row("lblDBC", "clientArea", 3480, 6570, 1935, 255, "Choose a Pokemon", tahoma, 37);
    row("DBCombo1", "clientArea", 3360, 6780, 1995, 345, "Alakazam", comic, 31);
    row("Label3", "clientArea", 5580, 6840, 735, 195, "Caught it?", tahoma, 47);
    row("Check1", "clientArea", 6420, 6840, 195, 195, "", "", 46);
    row("CmdExit", "clientArea", 7740, 7200, 855, 375, "Exit", tahoma, 39);
    row("datCaught", "clientArea", 3360, 7260, 2895, 345, "Caught Recordset", comic, -1);
    row("lbl_Copyright", "clientArea", 60, 7440, 2955, 195, "*", tahoma, 45);

    row("lblLabel1(0)", "Frame1", 180, 180, 1875, 375, "Pokemon Info", title, 2);
    row("lblName(0)", "Frame1", 120, 600, 555, 255, "Name", tahoma, 3);
    row("LblP_Name(0)", "Frame1", 120, 780, 1515, 315, "Alakazam", comic, 10);
    row("lblEV_FROM", "Frame1", 120, 1140, 1335, 195, "Evolves From", tahoma, 36);
    row("lblC_EVOLVES_FROM(1)", "Frame1", 120, 1320, 1515, 315, "C_EVOLVES_FROM-Alakazam", comic, 35);
    row("lblElement", "Frame1", 120, 1680, 675, 255, "Element", tahoma, 5);
    row("lblP_Element", "Frame1", 120, 1860, 1515, 315, "P_ELEMENT-Alakazam", comic, 12);
    row("lblType", "Frame1", 120, 2220, 555, 255, "Type", tahoma, 6);
    row("lblP_Type", "Frame1", 120, 2400, 1155, 315, "P_TYPE-Alakazam", comic, 13);
    row("lblNumber", "Frame1", 1440, 2220, 855, 195, "Zelviro #", tahoma, 4);
    row("lblP_Number", "Frame1", 1440, 2400, 735, 315, "P_NUMBER-Alakazam", comic, 11);
    row("lblTech", "Frame1", 120, 2760, 855, 255, "Techniques", tahoma, 7);
    row("lblP_Technique", "Frame1", 120, 2940, 2055, 735, "P_TECHNIQUE-Alakazam", comic, 14);
    row("lblOther_Tech", "Frame1", 120, 3720, 1335, 255, "Other Techniques", tahoma, 8);
    row("lblP_Other", "Frame1", 120, 3900, 2055, 975, "P_OTHER_TECHNIQUE-Alakazam", comic, 15);
    row("lblEv_mode", "Frame1", 120, 4980, 675, 195, "Evolution", tahoma, 42);
    row("lblP_EvMode", "Frame1", 120, 5160, 975, 315, "P_EVOLUTION-Alakazam", comic, 41);
    row("Label1", "Frame1", 1200, 4980, 615, 195, "Stage", tahoma, 43);
    row("Label2", "Frame1", 1200, 5160, 1155, 315, "Stage 1", comic, 44);
    row("lblEvolves_at", "Frame1", 120, 5580, 795, 195, "Evolves at", tahoma, 9);
    row("lblP_EvLevel", "Frame1", 120, 5760, 975, 315, "P_EVOLVES_AT-Alakazam", comic, 40);
    row("lblRarity", "Frame1", 1200, 5580, 495, 195, "Rarity", tahoma, 48);
    row("lblC_Rare_Symbol", "Frame1", 1200, 5760, 1155, 315, "C_RARE_SYMBOL-Alakazam", comic, 49);

    row("lblLabel1(1)", "Frame2", 240, 180, 1875, 375, "TCG Card Info", title, 25);
    row("lblStage", "Frame2", 120, 600, 855, 195, "Card Set", tahoma, 24);
    row("lblC_Set", "Frame2", 120, 780, 915, 315, "JUNGLE", comic, 26);
    row("lblHitPoints(2)", "Frame2", 1440, 600, 735, 195, "Hit Points", tahoma, 29);
    row("lblC_HITPOINTS", "Frame2", 1440, 780, 735, 315, "C_HITPOINTS-Alakazam", comic, 30);
    row("lblHeight", "Frame2", 120, 1200, 675, 195, "Height", tahoma, 23);
    row("lblC_Height", "Frame2", 120, 1380, 915, 315, "C_HEIGHT-Alakazam", comic, 18);
    row("lblWeight", "Frame2", 1440, 1200, 555, 195, "Weight", tahoma, 22);
    row("lblC_Weight", "Frame2", 1440, 1380, 735, 315, "C_WEIGHT-Alakazam", comic, 17);
    row("lblDesc", "Frame2", 120, 1800, 1095, 195, "Poke - Facts", tahoma, 21);
    row("txtDescription", "Frame2", 120, 1980, 2115, 1035, "C_DESCRIPTION-Alakazam", comic, 32);
    row("lblPower", "Frame2", 120, 3120, 2055, 195, "PokeMon Power or Attack", tahoma, 20);
    row("txtPower", "Frame2", 120, 3300, 2115, 1035, "C_POWER-Alakazam", comic, 33);
    row("lblAttack", "Frame2", 120, 4440, 1335, 195, "Additional Attack", tahoma, 28);
    row("txtAttack", "Frame2", 120, 4620, 2115, 795, "C_ATTACK-Alakazam", comic, 34);
    row("Label4", "Frame2", 120, 5580, 915, 195, "How Many?", tahoma, 50);
    row("txtCount", "Frame2", 120, 5760, 855, 285, "", tahoma, 51);
    row("lblCardIndex", "Frame2", 1440, 5580, 855, 195, "Card Index", tahoma, 19);
    row("lblC_Card_Index", "Frame2", 1440, 5760, 855, 315, "C_CARD_INDEX-Alakazam", comic, 27);
}

void tst_MainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(int, tabIndex);

    auto* widget = m_f->child<QWidget>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    const QRect expected(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(widget->geometry(), expected);

    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        shown = area->toPlainText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        shown = combo->currentText();
    else if (auto* bar = qobject_cast<browser::DataControl*>(widget))
        shown = bar->caption();
    if (text == "*")
        QVERIFY(!shown.isEmpty());
    else
        QCOMPARE(shown, text);

    if (!font.isEmpty()) {
        const QStringList parts = font.split('/');
        QCOMPARE(widget->font().family(), parts[0]);
        QCOMPARE(widget->font().pixelSize(), parts[1].toInt());
        QCOMPARE(widget->font().bold(), parts[2] == "1");
    }
    // The table's tab indexes order the window's tab stops: from this control, Tab visits
    // the stops in rising tab index, round to the lowest. A control that takes no focus is
    // in no order, whatever its index.
    if (!(widget->focusPolicy() & Qt::TabFocus))
        return;
    QVERIFY2(tabIndex >= 0, qPrintable(name));
    QList<std::pair<int, QString>> stops;
    for (auto it = m_tabIndexes.cbegin(); it != m_tabIndexes.cend(); ++it) {
        auto* stop = m_f->child<QWidget>(it.key());
        if (stop && (stop->focusPolicy() & Qt::TabFocus))
            stops.append({it.value(), it.key()});
    }
    std::sort(stops.begin(), stops.end());
    QStringList tabStops;
    for (const auto& stop : stops)
        tabStops << stop.second;
    std::rotate(tabStops.begin(), tabStops.begin() + tabStops.indexOf(name), tabStops.end());
    QStringList chain;
    QWidget* at = widget;
    for (qsizetype i = 0; i < tabStops.size(); ++i) {
        chain << at->objectName();
        do
            at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || !m_tabIndexes.contains(at->objectName()));
    }
    QCOMPARE(chain, tabStops);
}

void tst_MainWindow::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("sunken");
    const QPalette system = QApplication::palette();
    const QColor face = system.color(QPalette::Button), faceText = system.color(QPalette::ButtonText),
                 window = system.color(QPalette::Base);
    QTest::newRow("caption label") << "lblName(0)" << face << faceText << int(Qt::AlignLeft) << false;
    QTest::newRow("centred caption") << "lblDBC" << face << faceText << int(Qt::AlignHCenter) << false;
    QTest::newRow("title label") << "lblLabel1(0)" << face << QColor(0, 0, 128) << int(Qt::AlignHCenter)
                                 << true;
    QTest::newRow("value box") << "lblP_Element" << window << faceText << int(Qt::AlignHCenter) << true;
    QTest::newRow("name box") << "LblP_Name(0)" << QColor(Qt::white) << QColor(0, 0, 255)
                              << int(Qt::AlignHCenter) << true;
    QTest::newRow("set box") << "lblC_Set" << window << QColor(0, 128, 0) << int(Qt::AlignHCenter) << true;
    QTest::newRow("hit points box") << "lblC_HITPOINTS" << window << QColor(255, 0, 0)
                                    << int(Qt::AlignHCenter) << true;
    QTest::newRow("text block") << "lblP_Technique" << window << faceText << int(Qt::AlignLeft) << true;
}

void tst_MainWindow::colours()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(int, alignment);
    QFETCH(bool, sunken);
    auto* label = m_f->child<QLabel>(name);
    QVERIFY(label);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(label->backgroundRole()), background);
    QCOMPARE(label->palette().color(label->foregroundRole()), text);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    // Text stands at the top, so a long value is cut off at the lower edge only.
    QVERIFY(label->alignment() & Qt::AlignTop);
    if (sunken)
        QVERIFY(label->wordWrap());
    QCOMPARE(label->frameShadow() == QFrame::Sunken && label->frameShape() != QFrame::NoFrame, sunken);

    auto* count = m_f->child<QLineEdit>("txtCount");
    QCOMPARE(count->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(count->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(count->toolTip(), QStringLiteral("Enter Number of Cards you have"));
    QCOMPARE(m_f->child<QCheckBox>("Check1")->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!m_f->child<QPushButton>("CmdExit")->isDefault());
    QVERIFY(!m_f->child<QPushButton>("CmdExit")->autoDefault());
}

void tst_MainWindow::menus()
{
    QMenuBar* bar = m_f->window->menuBar();
    QStringList tree;
    QStringList topLevel;
    for (QAction* top : bar->actions()) {
        topLevel << top->menu()->objectName();
        // The collector's own menu stands beside the described ones (tst_collection).
        if (top->menu()->objectName() == "mnuCollection")
            continue;
        tree << top->menu()->objectName() + "=" + top->text();
        for (QAction* item : top->menu()->actions()) {
            tree << "  " + item->objectName() + "=" + item->text();
            // Only Help Contents shows a key: F1, which opens it from anywhere in the window.
            QCOMPARE(item->shortcut(),
                     item->objectName() == QLatin1String("mnuHContents")
                         ? QKeySequence(QKeySequence::HelpContents)
                         : QKeySequence());
            QVERIFY(!item->isCheckable());
            QVERIFY(item->isEnabled() && item->isVisible());
        }
    }
    QCOMPARE(tree,
             QStringList({"mnuFile=&File", "  mnuFExit=E&xit", "mnuHelp=&Help",
                          "  mnuHContents=&Help Contents", "  mnuHAbout=&About"}));
    QCOMPARE(topLevel, QStringList({"mnuFile", "mnuCollection", "mnuHelp"}));
}

void tst_MainWindow::focusOrder()
{
    // The toolbar holds the opening focus, by its pressed button.
    auto* toolbar = m_f->child<SelectionToolbar>("Toolbar1");
    QCOMPARE(QApplication::focusWidget(), toolbar->button(9));
    // A toolbar button has the focus for the toolbar.
    auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return QString();
        if (focused->parentWidget() && focused->parentWidget()->objectName() == "Toolbar1")
            return QStringLiteral("Toolbar1");
        return focused->objectName();
    };
    auto walk = [&](Qt::KeyboardModifiers modifiers, int steps) {
        QStringList seen;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen << focusedName();
        }
        return seen;
    };
    // The first card is not caught: the count box is disabled and passed over.
    QVERIFY(!m_f->child<QWidget>("txtCount")->isEnabled());
    QCOMPARE(walk(Qt::NoModifier, 8),
             QStringList({"DBCombo1", "txtDescription", "txtPower", "txtAttack", "CmdExit", "Check1",
                          "Toolbar1", "DBCombo1"}));
    QCOMPARE(walk(Qt::ShiftModifier, 3), QStringList({"Toolbar1", "Check1", "CmdExit"}));
    m_f->child<browser::DataControl>("datZelviro")->moveNext(); // caught: the box is enabled
    toolbar->tabStop()->setFocus();
    QCOMPARE(walk(Qt::NoModifier, 8),
             QStringList({"DBCombo1", "txtDescription", "txtPower", "txtAttack", "CmdExit", "Check1",
                          "txtCount", "Toolbar1"}));
    QCOMPARE(walk(Qt::ShiftModifier, 4), QStringList({"txtCount", "Check1", "CmdExit", "txtAttack"}));
    // The toolbar is one stop however many buttons it has: Tab leaves it from the button the
    // arrow keys moved to, and Shift+Tab comes back to that button.
    toolbar->tabStop()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), toolbar->button(7));
    QCOMPARE(walk(Qt::NoModifier, 1), QStringList({"DBCombo1"}));
    QCOMPARE(walk(Qt::ShiftModifier, 1), QStringList({"Toolbar1"}));
    QCOMPARE(QApplication::focusWidget(), toolbar->button(7));
    QCOMPARE(walk(Qt::ShiftModifier, 1), QStringList({"txtCount"}));
}

void tst_MainWindow::resizingMovesNothing()
{
    QMap<QString, QRect> before;
    // Every control of the window: the children of the client area and of the two frames.
    for (QWidget* w : m_f->window->findChildren<QWidget*>()) {
        const QString parent = w->parentWidget() ? w->parentWidget()->objectName() : QString();
        if ((parent == "clientArea" || parent == "Frame1" || parent == "Frame2") &&
            w->objectName() != "Toolbar1")
            before.insert(w->objectName(), w->geometry());
    }
    QCOMPARE(before.size(), 12 + 23 + 19);
    for (const QSize size : {QSize(900, 700), QSize(300, 200)}) {
        m_f->window->resize(size);
        QTest::qWait(20);
        for (auto it = before.begin(); it != before.end(); ++it)
            QCOMPARE(m_f->child<QWidget>(it.key())->geometry(), it.value());
        // The toolbar stays docked across the client width.
        QCOMPARE(m_f->child<QWidget>("Toolbar1")->width(), m_f->window->centralWidget()->width());
        QCOMPARE(m_f->child<QWidget>("Toolbar1")->height(), 58);
    }
}

void tst_MainWindow::textAreasAreLocked()
{
    const QString before = m_f->child<QPlainTextEdit>("txtPower")->toPlainText();
    for (const char* name : {"txtDescription", "txtPower", "txtAttack"}) {
        auto* area = m_f->child<QPlainTextEdit>(name);
        area->setFocus();
        const QString text = area->toPlainText();
        QTest::keyClicks(area, "typed");
        QTest::keyClick(area, Qt::Key_Backspace);
        QTest::keyClick(area, Qt::Key_Delete);
        QCOMPARE(area->toPlainText(), text);
        area->selectAll();
        QCOMPARE(area->textCursor().selectedText(), text);
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(area->verticalScrollBar()->isVisible());
    }
    QCOMPARE(m_f->child<QPlainTextEdit>("txtPower")->toPlainText(), before);
    // Scrolling a long text works.
    auto* area = m_f->child<QPlainTextEdit>("txtAttack");
    area->setPlainText(QString("line\n").repeated(60));
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(area->verticalScrollBar()->value() > 0);
}

void tst_MainWindow::longValuesWrapAndAreCutBelow()
{
    auto* box = m_f->child<QLabel>("lblP_Type");
    const QRect fixed = box->geometry();
    box->setText(QString("a long word ").repeated(20));
    QTest::qWait(10);
    QCOMPARE(box->geometry(), fixed);
    QVERIFY(box->wordWrap());
    QVERIFY(box->heightForWidth(box->width()) > box->height());
}

void tst_MainWindow::startState()
{
    auto* bar = m_f->child<browser::DataControl>("datZelviro");
    QCOMPARE(bar->caption(), QStringLiteral("Full Zelviro"));
    QCOMPARE(bar->recordset()->recordCount(), 4);
    QCOMPARE(bar->recordset()->position(), 0);
    auto* toolbar = m_f->child<SelectionToolbar>("Toolbar1");
    QCOMPARE(toolbar->pressedKey(), QStringLiteral("Full"));
    QVERIFY(toolbar->button(9)->isChecked());
    auto* caught = m_f->child<browser::DataControl>("datCaught");
    QVERIFY(!caught->isEnabled());
    QVERIFY(caught->isVisible());
    QVERIFY(caught->isReadOnly());
    // It opens no recordset: nothing is bound to it and nothing reads it.
    QVERIFY(!caught->recordset());
    QCOMPARE(caught->caption(), QStringLiteral("Caught Recordset"));
    QVERIFY(m_f->boxes.messages.isEmpty());
    // Only the eight tab stops take the focus, the toolbar by one button at a time: the
    // pressed one at first.
    QStringList focusable;
    for (QWidget* w : m_f->window->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(m_f->window.get()) &&
            !w->objectName().isEmpty() && !qobject_cast<QMenuBar*>(w))
            focusable << w->objectName();
    focusable.sort();
    QCOMPARE(focusable,
             QStringList({"Check1", "CmdExit", "DBCombo1", "Toolbar1.Buttons(9)", "txtAttack", "txtCount",
                          "txtDescription", "txtPower"}));
}

void tst_MainWindow::nameListHasEveryCardWithRepeats()
{
    auto* picker = m_f->child<QComboBox>("DBCombo1");
    QStringList names;
    for (int i = 0; i < picker->count(); ++i)
        names << picker->itemText(i);
    QCOMPARE(names, QStringList({"Alakazam", "Pikachu", "Pikachu", "Zapdos"}));
}

void tst_MainWindow::namePickerNeverWrites()
{
    const auto before = m_f->catalogue.snapshot();
    auto* picker = m_f->child<QComboBox>("DBCombo1");
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClicks(picker, "Zap");
    picker->setCurrentIndex(2);
    m_f->window->DBCombo1_MouseUp();
    m_f->window->close();
    m_f->window.reset();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

// A letter typed into the picker selects the next name that begins with it, as a list's
// search by letters does, once the search made off the window's thread answers; it never
// jumps: the bar stays on its card. The open list searches the same way.
void tst_MainWindow::lettersTypedIntoThePickerSelectNames()
{
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0); // every letter a search of its own
    auto* picker = m_f->child<QComboBox>("DBCombo1");
    auto* bar = m_f->child<browser::DataControl>("datZelviro");
    picker->setFocus();
    const QList<QPair<char, int>> typed = {{'p', 1}, {'p', 2}, {'P', 1}, {'z', 3}, {'a', 0}, {'q', 0}};
    for (const auto& [letter, expected] : typed) {
        QTest::keyClick(picker, letter);
        QTRY_COMPARE(picker->currentIndex(), expected);
        QTest::qWait(2); // the next letter after the interval, however quick the answer
    }
    // 'q' begins no name: a later answer would have moved it by now.
    QTest::qWait(50);
    QCOMPARE(picker->currentIndex(), 0);
    QCOMPARE(bar->recordset()->position(), 0);

    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    QTest::keyClick(picker->view(), 'z');
    QTRY_COMPARE(picker->view()->currentIndex().row(), 3);
    picker->hidePopup();
    QCOMPARE(bar->recordset()->position(), 0);
    QApplication::setKeyboardInputInterval(interval);
}

void tst_MainWindow::closeBoxWritesPendingEdit()
{
    auto* check = m_f->child<QCheckBox>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    auto* count = m_f->child<QLineEdit>("txtCount");
    QVERIFY(count->isEnabled());
    QTest::keyClicks(count, "5");
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 0);
    QVERIFY(m_f->window->close());
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 5);
}

void tst_MainWindow::closingAsksWhenTheWriteFails()
{
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    // The file is locked by another program until the user says Retry the second time.
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    m_f->boxes.answers = {platform::Answer::Cancel};
    QVERIFY(!m_f->window->close());
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY(m_f->boxes.messages[0].contains("Alakazam"));
    QVERIFY(m_f->child<QCheckBox>("Check1")->isChecked());

    m_f->boxes.answers = {platform::Answer::Retry};
    m_f->boxes.onMessage = [&](const QString&) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    QVERIFY(m_f->window->close());
    sqlite3_close(other);
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
}

void tst_MainWindow::badCatalogues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "missing"
                             << "There is no catalogue file";
    QTest::newRow("not a database") << "garbage"
                                    << "not a catalogue database";
    QTest::newRow("Access file") << "access"
                                 << "Microsoft Access";
    QTest::newRow("no card table") << "notable"
                                   << "no card table";
    QTest::newRow("a column missing") << "nocolumn"
                                      << "lacks the columns C_COUNT";
}

void tst_MainWindow::badCatalogues()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    CatalogueFixture& c = m_f->catalogue;
    if (kind == "garbage") {
        QFile f(c.cataloguePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (kind == "access") {
        // What the window goes by: the first page of a Jet 4 file.
        QByteArray page(4096, '\0');
        page.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
        page.replace(4, 15, "Standard Jet DB");
        page[20] = 1;
        QFile f(c.cataloguePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(page), qint64(page.size()));
    } else if (kind == "notable") {
        c.create({});
        c.exec("ALTER TABLE tblPokemon_Info RENAME TO cards");
    } else if (kind == "nocolumn") {
        c.create({CatalogueFixture::card("Alakazam")});
        c.exec("ALTER TABLE tblPokemon_Info DROP COLUMN C_COUNT");
    }
    const auto before = c.snapshot();
    QVERIFY(!m_f->open());
    QCOMPARE(m_f->boxes.messages.size(), 1);
    const QString message = m_f->boxes.messages[0];
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(message.contains("Zelviro2.mdb"), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(c.folder())), qPrintable(message));
    m_f->window.reset();
    QCOMPARE(c.snapshot(), before);
}

// Root writes any file unless it holds no capabilities: the case runs in a child without.
void tst_MainWindow::readOnlyCatalogue()
{
    ZELVIRO_WITHOUT_CAPABILITIES();
    CatalogueFixture& c = m_f->catalogue;
    c.create({fullCard("Alakazam", 1, 3), fullCard("Bill", 0, QVariant())});
    const QString folder = c.folder();
    const QString path = c.cataloguePath();
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                              QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The owner may give the rights back, so the temporary folder can be removed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });
    QByteArray before;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    {
        QVERIFY(m_f->open());
        frmZelviro& window = *m_f->window;
        const QStringList& messages = m_f->boxes.messages;
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("changes cannot be saved"), qPrintable(messages[0]));
        QVERIFY(messages[0].contains("Zelviro2.mdb"));
        QVERIFY(window.isCatalogueReadOnly());
        auto* check = window.findChild<QCheckBox*>("Check1");
        auto* count = window.findChild<QLineEdit*>("txtCount");
        QVERIFY(!check->isEnabled());
        QVERIFY(!count->isEnabled());
        QCOMPARE(count->text(), QStringLiteral("3"));
        auto* bar = window.findChild<browser::DataControl*>("datZelviro");
        bar->moveNext();
        QVERIFY(!check->isEnabled());
        QVERIFY(!count->isEnabled());
        bar->moveFirst();
        QVERIFY(!count->isEnabled());
        QVERIFY(window.close());
        m_f->window.reset();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Zelviro2.mdb"});
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
