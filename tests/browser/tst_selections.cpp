// SPDX-License-Identifier: MIT
// The selection toolbar and Module1: each button's rows, caption and shared state, and
// what happens when a selection cannot be made.
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/SelectionToolbar.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <sqlite3.h>

using browser::ImageList;
using browser::SelectionToolbar;

namespace {

QStringList namesOf(const std::shared_ptr<catalogue::Recordset>& rs)
{
    QStringList names;
    const int keep = rs->position();
    for (int i = 0; i < rs->recordCount(); ++i) {
        rs->setPosition(i);
        names << rs->field("P_NAME").toString();
    }
    if (keep >= 0)
        rs->setPosition(keep);
    return names;
}

} // namespace

class tst_Selections : public QObject
{
    Q_OBJECT

private slots:
    void queryTexts();
    void secondSelectionReplacesTheFirst();
    void unmatchedValueIsAnEmptyRecordset();

    void buttons();
    void everyButtonOnTheSample_data();
    void everyButtonOnTheSample();
    void everyButtonOnAFixture_data();
    void everyButtonOnAFixture();
    void clickingThePressedButtonRunsItAgain();
    void keysPressWhatAClickPresses_data();
    void keysPressWhatAClickPresses();
    void arrowKeysMoveTheFocusOnly();
    void keyboardFocusIsShown();
    void narrowWindowKeepsTheToolbarReachable();
    void mouseLeavesTheFocusWhereItWas();
    void fullAfterFossilLeavesModule1();
    void keysCompareExactly_data();
    void keysCompareExactly();
    void emptySetIsHandedOver();
    void failingQueryKeepsThePreviousSelection();
    void pendingEditIsWrittenBeforeTheSwitch();
    void failedWriteCancelsTheSwitch();

private:
    std::unique_ptr<WindowFixture> m_f;
    void openFixture();
    browser::DataControl* bar() const { return m_f->child<browser::DataControl>("datZelviro"); }
    SelectionToolbar* toolbar() const { return m_f->child<SelectionToolbar>("Toolbar1"); }
    // The window's open catalogue and the selection made over it.
    catalogue::Module1& module1() const { return m_f->window->module1(); }
    // What a selection left on screen and in Module1.
    QStringList selectionState() const
    {
        return QStringList{toolbar()->pressedKey(), bar()->caption(), module1().SelectedStage,
                           module1().SelectedSet, module1().SelectionCaption}
        << namesOf(bar()->recordset()) << pickerNames();
    }
    QStringList pickerNames() const
    {
        auto* picker = m_f->child<QComboBox>("DBCombo1");
        QStringList names;
        for (int i = 0; i < picker->count(); ++i)
            names << picker->itemText(i);
        return names;
    }
};

void tst_Selections::openFixture()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create({
        CatalogueFixture::card("Alakazam", "Stage 2", "BASE"),
        CatalogueFixture::card("Pikachu", "basic", "base"), // stored in other letter cases
        CatalogueFixture::card("Bill", "Trainer", "BASE"),
        CatalogueFixture::card("Pikachu", "Basic", "JUNGLE"),
        CatalogueFixture::card("Kabuto", "STAGE 1", "Fossil"),
        CatalogueFixture::card("Mysterious Fossil", "Trainer", "FOSSIL"),
        CatalogueFixture::card("Water Energy", "Other", "BASE"),
        CatalogueFixture::card("Promo card", "Promo", "PROMO"), // in no selection
    });
    QVERIFY(m_f->open());
}

void tst_Selections::queryTexts()
{
    catalogue::Module1 module;
    module.SelectedStage = "Stage 1";
    QCOMPARE(module.StageSelectionQuery().text,
             QStringLiteral("SELECT * FROM tblPokemon_Info WHERE [C_Stage] = 'Stage 1'"));
    module.SelectedSet = "JUNGLE";
    QCOMPARE(module.SetSelectionQuery().text,
             QStringLiteral("SELECT * FROM tblPokemon_Info WHERE [C_SET] = 'JUNGLE'"));
    QCOMPARE(module.FullCatalogueQuery().text, QStringLiteral("SELECT * FROM tblPokemon_Info"));
}

void tst_Selections::secondSelectionReplacesTheFirst()
{
    openFixture();
    module1().SelectedSet = "BASE";
    QVERIFY(module1().OpenSetSelection());
    auto first = module1().SelectionRecordset;
    QCOMPARE(first->recordCount(), 4);
    module1().SelectedSet = "FOSSIL";
    QVERIFY(module1().OpenSetSelection());
    QVERIFY(module1().SelectionRecordset != first);
    QCOMPARE(namesOf(module1().SelectionRecordset), QStringList({"Kabuto", "Mysterious Fossil"}));
}

void tst_Selections::unmatchedValueIsAnEmptyRecordset()
{
    openFixture();
    module1().SelectedSet = "ROCKET";
    QVERIFY(module1().OpenSetSelection());
    QVERIFY(module1().SelectionRecordset);
    QCOMPARE(module1().SelectionRecordset->recordCount(), 0);
    QVERIFY(module1().SelectionError.isEmpty());
}

void tst_Selections::buttons()
{
    openFixture();
    const QStringList captions = {"Basic ",     "Stage 1 ", "Stage 2 ",    "Base Set",    "Jungle Set",
                                  "Fossil Set", "Trainer",  "Other Cards", "Full Zelviro"};
    const QStringList keys = {"Basic",  "Stage1",  "Stage2", "Base", "Jungle",
                              "Fossil", "Trainer", "Other",  "Full"};
    const QStringList tips = {
        "Show Only Basic Pokemon", "Show Only Stage 1 Pokemon",        "Show Only Stage 2 Pokemon",
        "Base Set Pokemon Cards",  "Jungle Set Pokemon Cards",         "Fossil Set Pokemon Cards",
        "Trainer Cards",           "Assorted (Energy, Japanese, etc)", "Show All Pokemon Cards"};
    QCOMPARE(toolbar()->geometry(), QRect(0, 0, 638, 58));
    int left = -1;
    for (int n = 1; n <= 9; ++n) {
        QToolButton* b = toolbar()->button(n);
        QVERIFY(b);
        QCOMPARE(b->text(), captions[n - 1]);
        QCOMPARE(b->property("key").toString(), keys[n - 1]);
        QCOMPARE(b->toolTip(), tips[n - 1]);
        QCOMPARE(b->size(), QSize(68, 52));
        QCOMPARE(b->iconSize(), QSize(32, 32));
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!b->icon().isNull());
        QVERIFY(b->isEnabled() && b->isVisible());
        QCOMPARE(b->isChecked(), n == 9);
        QCOMPARE(b->y(), toolbar()->button(1)->y());
        QVERIFY(b->x() > left);
        left = b->x();
    }
    auto* images = m_f->window->findChild<ImageList*>("ImageList1");
    QVERIFY(images);
    QCOMPARE(images->count(), 9);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(images->image(n).size(), QSize(32, 32));
    QVERIFY(images->image(1).hasAlphaChannel());
    QVERIFY(images->image(9).hasAlphaChannel());
}

void tst_Selections::everyButtonOnTheSample_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("cards");
    QTest::newRow("Basic") << 1 << "Basic Pokemon"
                           << "C_STAGE"
                           << "Basic" << 90;
    QTest::newRow("Stage 1") << 2 << "Stage 1 Pokemon"
                             << "C_STAGE"
                             << "Stage 1" << 74;
    QTest::newRow("Stage 2") << 3 << "Stage 2 Pokemon"
                             << "C_STAGE"
                             << "Stage 2" << 25;
    QTest::newRow("Base Set") << 4 << "Base Card Set (102)"
                              << "C_SET"
                              << "BASE" << 102;
    QTest::newRow("Jungle Set") << 5 << "Jungle Card Set (64)"
                                << "C_SET"
                                << "JUNGLE" << 64;
    QTest::newRow("Fossil Set") << 6 << "Fossil Card Set (62)"
                                << "C_SET"
                                << "FOSSIL" << 62;
    QTest::newRow("Trainer") << 7 << "Trainer Cards"
                             << "C_STAGE"
                             << "Trainer" << 32;
    QTest::newRow("Other Cards") << 8 << "Other Cards"
                                 << "C_STAGE"
                                 << "Other" << 7;
    QTest::newRow("Full Zelviro") << 9 << "Full Zelviro"
                                  << ""
                                  << "" << 228;
}

void tst_Selections::everyButtonOnTheSample()
{
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(int, cards);
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.createSample();
    QVERIFY(m_f->open());
    if (button == 9)
        QTest::mouseClick(toolbar()->button(3), Qt::LeftButton);
    QTest::mouseClick(toolbar()->button(button), Qt::LeftButton);
    QVERIFY(toolbar()->button(button)->isChecked());
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(toolbar()->button(n)->isChecked(), n == button);
    QCOMPARE(bar()->caption(), caption);
    auto rs = bar()->recordset();
    QCOMPARE(rs->recordCount(), cards);
    QCOMPARE(rs->position(), 0);
    QCOMPARE(pickerNames().size(), cards);
    if (!column.isEmpty()) {
        for (int i = 0; i < rs->recordCount(); i += 7) {
            rs->setPosition(i);
            QCOMPARE(rs->field(column).toString(), value);
        }
        rs->setPosition(0);
        QCOMPARE(module1().SelectionCaption, caption);
        QCOMPARE(module1().SelectionRecordset, rs);
        QCOMPARE(column == "C_STAGE" ? module1().SelectedStage : module1().SelectedSet, value);
    }
    QCOMPARE(m_f->child<QLabel>("LblP_Name(0)")->text(), rs->field("P_NAME").toString());
    QCOMPARE(pickerNames().value(0), rs->field("P_NAME").toString());
}

void tst_Selections::everyButtonOnAFixture_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Basic") << "Basic" << QStringList{"Pikachu", "Pikachu"};
    QTest::newRow("Stage1") << "Stage1" << QStringList{"Kabuto"};
    QTest::newRow("Stage2") << "Stage2" << QStringList{"Alakazam"};
    QTest::newRow("Base") << "Base" << QStringList{"Alakazam", "Pikachu", "Bill", "Water Energy"};
    QTest::newRow("Jungle") << "Jungle" << QStringList{"Pikachu"};
    QTest::newRow("Fossil") << "Fossil" << QStringList{"Kabuto", "Mysterious Fossil"};
    QTest::newRow("Trainer") << "Trainer" << QStringList{"Bill", "Mysterious Fossil"};
    QTest::newRow("Other") << "Other" << QStringList{"Water Energy"};
    QTest::newRow("Full") << "Full"
                          << QStringList{"Alakazam", "Pikachu",           "Bill",         "Pikachu",
                                         "Kabuto",   "Mysterious Fossil", "Water Energy", "Promo card"};
}

void tst_Selections::everyButtonOnAFixture()
{
    QFETCH(QString, key);
    QFETCH(QStringList, names);
    openFixture();
    toolbar()->buttonWithKey(key)->click();
    QCOMPARE(namesOf(bar()->recordset()), names);
    QCOMPARE(pickerNames(), names);
    QCOMPARE(toolbar()->pressedKey(), key);
}

void tst_Selections::clickingThePressedButtonRunsItAgain()
{
    openFixture();
    QToolButton* base = toolbar()->buttonWithKey("Base");
    base->click();
    auto first = bar()->recordset();
    bar()->moveLast();
    bar()->setCaption("something else");
    base->click();
    QVERIFY(base->isChecked());
    QVERIFY(bar()->recordset() != first);
    QCOMPARE(bar()->recordset()->position(), 0);
    QCOMPARE(bar()->caption(), QStringLiteral("Base Card Set (102)"));
}

void tst_Selections::keysPressWhatAClickPresses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("press");
    // Reached from the opening focus (the pressed ninth button) by Home and Right, by End
    // and Left, or where it already is.
    const int space = Qt::Key_Space, enter = Qt::Key_Return;
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("button %d, Space", n) << n << space;
    QTest::newRow("button 4, Enter") << 4 << enter;
    QTest::newRow("button 9, Enter") << 9 << enter;
    QTest::newRow("button 1, keypad Enter") << 1 << int(Qt::Key_Enter);
}

void tst_Selections::keysPressWhatAClickPresses()
{
    QFETCH(int, button);
    QFETCH(int, press);
    // Another selection first, so that each button shows a change.
    const QString first = button == 6 ? "Trainer" : "Fossil";
    openFixture();
    QCOMPARE(QApplication::focusWidget(), toolbar()->button(9));
    toolbar()->buttonWithKey(first)->click();
    const QStringList before = selectionState();
    auto keyTo = [&](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
    if (button <= 5) {
        keyTo(Qt::Key_Home);
        for (int n = 1; n < button; ++n)
            keyTo(Qt::Key_Right);
    } else if (button < 9) {
        keyTo(Qt::Key_End);
        for (int n = 9; n > button; --n)
            keyTo(Qt::Key_Left);
    }
    QCOMPARE(QApplication::focusWidget(), toolbar()->button(button));
    QCOMPARE(selectionState(), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(press),
                    press == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    const QStringList pressed = selectionState();
    QVERIFY(pressed != before);
    QCOMPARE(toolbar()->pressedKey(), toolbar()->button(button)->property("key").toString());
    QCOMPARE(m_f->boxes.messages, QStringList());

    // The same by the mouse, in a window opened afresh.
    m_f.reset();
    openFixture();
    toolbar()->buttonWithKey(first)->click();
    QCOMPARE(selectionState(), before);
    QTest::mouseClick(toolbar()->button(button), Qt::LeftButton);
    QCOMPARE(pressed, selectionState());
}

void tst_Selections::arrowKeysMoveTheFocusOnly()
{
    openFixture();
    auto focusedButton = [&] {
        for (int n = 1; n <= 9; ++n)
            if (QApplication::focusWidget() == toolbar()->button(n))
                return n;
        return 0;
    };
    const QStringList before = selectionState();
    // Stopping at either end, as the desktop's toolbars do.
    const struct
    {
        Qt::Key key;
        int focused;
    } steps[] = {{Qt::Key_Right, 9}, {Qt::Key_Left, 8},  {Qt::Key_Left, 7}, {Qt::Key_Home, 1},
                 {Qt::Key_Left, 1},  {Qt::Key_Right, 2}, {Qt::Key_Up, 2},   {Qt::Key_Down, 2},
                 {Qt::Key_End, 9},   {Qt::Key_Right, 9}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(focusedButton(), step.focused);
        // Only the focused button is a tab stop.
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(bool(toolbar()->button(n)->focusPolicy() & Qt::TabFocus), n == step.focused);
    }
    QCOMPARE(selectionState(), before);
    QCOMPARE(toolbar()->tabStop(), toolbar()->button(9));
}

void tst_Selections::keyboardFocusIsShown()
{
    openFixture();
    QToolButton* seventh = toolbar()->button(7);
    const QImage unfocused = seventh->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), seventh);
    QVERIFY(seventh->grab().toImage() != unfocused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(seventh->grab().toImage(), unfocused);
}

void tst_Selections::narrowWindowKeepsTheToolbarReachable()
{
    openFixture();
    m_f->window->resize(300, 400);
    QTRY_VERIFY(!toolbar()->button(9)->isVisible());
    int lastShown = 0;
    while (toolbar()->button(lastShown + 1)->isVisible())
        ++lastShown;
    QVERIFY(lastShown >= 2);
    QCOMPARE(toolbar()->tabStop(), toolbar()->button(lastShown));
    auto* picker = m_f->child<QWidget>("DBCombo1");
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), toolbar()->button(lastShown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), toolbar()->button(lastShown));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), toolbar()->button(lastShown));
}

void tst_Selections::mouseLeavesTheFocusWhereItWas()
{
    openFixture();
    auto* area = m_f->child<QWidget>("txtPower");
    area->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(toolbar()->buttonWithKey("Jungle"), Qt::LeftButton);
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Jungle"));
    QCOMPARE(QApplication::focusWidget(), area);
}

void tst_Selections::fullAfterFossilLeavesModule1()
{
    openFixture();
    toolbar()->buttonWithKey("Fossil")->click();
    auto fossil = module1().SelectionRecordset;
    toolbar()->buttonWithKey("Full")->click();
    QCOMPARE(bar()->caption(), QStringLiteral("Full Zelviro"));
    QCOMPARE(bar()->recordset()->recordCount(), 8);
    QVERIFY(bar()->recordset() != fossil);
    QCOMPARE(module1().SelectedSet, QStringLiteral("FOSSIL"));
    QCOMPARE(module1().SelectionCaption, QStringLiteral("Fossil Card Set (62)"));
    QCOMPARE(module1().SelectionRecordset, fossil);
}

void tst_Selections::keysCompareExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("lower case") << "base";
    QTest::newRow("upper case") << "FULL";
    QTest::newRow("trailing blank") << "Stage1 ";
    QTest::newRow("the caption, not the key") << "Stage 1 ";
    QTest::newRow("empty") << "";
}

void tst_Selections::keysCompareExactly()
{
    QFETCH(QString, key);
    openFixture();
    toolbar()->buttonWithKey("Jungle")->click();
    auto shown = bar()->recordset();
    m_f->window->Toolbar1_ButtonClick(key);
    QCOMPARE(bar()->recordset(), shown);
    QCOMPARE(bar()->caption(), QStringLiteral("Jungle Card Set (64)"));
    QCOMPARE(module1().SelectedSet, QStringLiteral("JUNGLE"));
    QCOMPARE(module1().SelectionCaption, QStringLiteral("Jungle Card Set (64)"));
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Selections::emptySetIsHandedOver()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create({CatalogueFixture::card("Alakazam", "Stage 2", "BASE")});
    QVERIFY(m_f->open());
    toolbar()->buttonWithKey("Jungle")->click();
    QCOMPARE(bar()->recordset()->recordCount(), 0);
    QCOMPARE(bar()->caption(), QStringLiteral("Jungle Card Set (64)"));
    QVERIFY(m_f->boxes.messages.isEmpty());
    QVERIFY(!m_f->child<QCheckBox>("Check1")->isEnabled());
    QCOMPARE(pickerNames(), QStringList{});
}

void tst_Selections::failingQueryKeepsThePreviousSelection()
{
    openFixture();
    toolbar()->buttonWithKey("Trainer")->click();
    auto shown = bar()->recordset();
    // Another program changes the file under the window: the stage column is gone.
    m_f->catalogue.exec("ALTER TABLE tblPokemon_Info RENAME COLUMN C_STAGE TO C_STAGE_OLD");
    QTest::mouseClick(toolbar()->buttonWithKey("Stage1"), Qt::LeftButton);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains("Stage 1 Pokemon"), qPrintable(m_f->boxes.messages[0]));
    QVERIFY2(m_f->boxes.messages[0].contains("C_Stage"), qPrintable(m_f->boxes.messages[0]));
    QCOMPARE(bar()->recordset(), shown);
    QCOMPARE(bar()->caption(), QStringLiteral("Trainer Cards"));
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Trainer"));
    QCOMPARE(module1().SelectedStage, QStringLiteral("Trainer"));
    QCOMPARE(module1().SelectionCaption, QStringLiteral("Trainer Cards"));
    QCOMPARE(module1().SelectionRecordset, shown);
    // A set selection's query still runs, but no card of it can be read without the
    // column: it is refused the same way rather than shown as empty cards.
    QTest::mouseClick(toolbar()->buttonWithKey("Base"), Qt::LeftButton);
    QCOMPARE(m_f->boxes.messages.size(), 2);
    QVERIFY2(m_f->boxes.messages[1].contains("Base Card Set"), qPrintable(m_f->boxes.messages[1]));
    QVERIFY2(m_f->boxes.messages[1].contains("C_STAGE"), qPrintable(m_f->boxes.messages[1]));
    QCOMPARE(bar()->recordset(), shown);
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Trainer"));
    // With the column back, the set selection works.
    m_f->catalogue.exec("ALTER TABLE tblPokemon_Info RENAME COLUMN C_STAGE_OLD TO C_STAGE");
    toolbar()->buttonWithKey("Base")->click();
    QCOMPARE(bar()->recordset()->recordCount(), 4);
    QCOMPARE(m_f->boxes.messages.size(), 2);
}

void tst_Selections::pendingEditIsWrittenBeforeTheSwitch()
{
    openFixture();
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton); // Alakazam
    toolbar()->buttonWithKey("Jungle")->click();
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
}

void tst_Selections::failedWriteCancelsTheSwitch()
{
    openFixture();
    toolbar()->buttonWithKey("Base")->click();
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto shown = bar()->recordset();
    toolbar()->buttonWithKey("Jungle")->click();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(bar()->recordset(), shown);
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Base"));
    QCOMPARE(bar()->caption(), QStringLiteral("Base Card Set (102)"));
    QCOMPARE(module1().SelectedSet, QStringLiteral("BASE"));
    QVERIFY(m_f->child<QCheckBox>("Check1")->isChecked());
    QVERIFY(bar()->hasPendingEdit());
}

QTEST_MAIN(tst_Selections)
#include "tst_selections.moc"
