// SPDX-License-Identifier: MIT
// The window-wide keys of the navigation bar: each does what its arrow button does, from
// whichever control has the focus, leaves the controls' own keys alone, and does nothing
// while a message box is up.
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/SelectionToolbar.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

QVariantMap card(const QString& name, int caught, const QVariant& count)
{
    QVariantMap row = CatalogueFixture::caughtCard(name, caught, count);
    // Long enough for the text areas to scroll and their cursor to travel.
    const QString text = QString("%1 line\n").arg(name).repeated(30);
    for (const QString& column :
         {catalogue::column::C_DESCRIPTION, catalogue::column::C_POWER, catalogue::column::C_ATTACK})
        row.insert(column, text);
    return row;
}

const QString notANumber = "Only Valid Numbers are allowed here!";

struct Key
{
    const char* name;
    Qt::Key key;
    const char* arrow;
    int position; // where the key leads from the third card
};

const Key keys[] = {
    {"Alt+Home", Qt::Key_Home, "moveFirst", 0},
    {"Alt+Left", Qt::Key_Left, "movePrevious", 1},
    {"Alt+Right", Qt::Key_Right, "moveNext", 3},
    {"Alt+End", Qt::Key_End, "moveLast", 4},
};

} // namespace

class tst_WindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysDoWhatTheArrowsDo_data();
    void keysDoWhatTheArrowsDo();
    void arrowsNameTheirKeys();
    void caughtBarStaysInoperable();
    void controlsKeepTheirOwnKeys_data();
    void controlsKeepTheirOwnKeys();
    void keysDoNothingWhileAMessageBoxIsUp();

private:
    std::unique_ptr<WindowFixture> m_f;
    void openFixture();
    browser::DataControl* bar() const { return m_f->child<browser::DataControl>("datZelviro"); }
    int position() const { return bar()->recordset()->position(); }
    QWidget* control(const QString& name) const
    {
        if (name == "Toolbar1")
            return m_f->child<browser::SelectionToolbar>("Toolbar1")->tabStop();
        return m_f->child<QWidget>(name);
    }
    // Everything a move can change: the card, the focus, the file and what was said.
    QStringList outcome() const;
    // On the third card, not caught: ticked and counted by the user, not yet written.
    void editTheThirdCard();
};

void tst_WindowKeys::init() { openFixture(); }

void tst_WindowKeys::cleanup() { m_f.reset(); }

void tst_WindowKeys::openFixture()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create({card("Abra", 0, QVariant()), card("Bulbasaur", 1, 2),
                           card("Charmander", 0, QVariant()), card("Ditto", 1, 1),
                           card("Eevee", 0, QVariant())});
    QVERIFY(m_f->open());
}

QStringList tst_WindowKeys::outcome() const
{
    QWidget* focused = QApplication::focusWidget();
    QStringList seen = {QString::number(position()), m_f->child<QLabel>("LblP_Name(0)")->text(),
                        focused ? focused->objectName() : QString(), m_f->boxes.messages.join('|')};
    for (int rowid = 1; rowid <= 5; ++rowid)
        seen << m_f->catalogue.value(rowid, "Caught").toString() + "/" +
                m_f->catalogue.value(rowid, "C_COUNT").toString();
    return seen;
}

void tst_WindowKeys::editTheThirdCard()
{
    bar()->setBookmark(bar()->recordset()->bookmarkAt(2));
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::keyClicks(m_f->child<QLineEdit>("txtCount"), "7");
    QVERIFY(bar()->hasPendingEdit());
    QCOMPARE(m_f->catalogue.value(3, "Caught").toInt(), 0);
}

void tst_WindowKeys::keysDoWhatTheArrowsDo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    for (const char* focus : {"Toolbar1", "DBCombo1", "txtDescription", "txtPower", "txtAttack", "CmdExit",
                              "Check1", "txtCount"}) {
        for (int k = 0; k < 4; ++k)
            QTest::addRow("%s from %s", keys[k].name, focus) << k << QString(focus);
    }
}

void tst_WindowKeys::keysDoWhatTheArrowsDo()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    const Key& entry = keys[key];

    editTheThirdCard();
    control(focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control(focus));
    QTest::keyClick(QApplication::focusWidget(), entry.key, Qt::AltModifier);
    QCOMPARE(position(), entry.position);
    // The edit of the card left is written, as every leave writes it.
    QCOMPARE(m_f->catalogue.value(3, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(3, "C_COUNT").toInt(), 7);
    QVERIFY(!bar()->hasPendingEdit());
    const QStringList byKey = outcome();

    // The same with the mouse on the arrow button, in a window opened afresh.
    m_f.reset();
    openFixture();
    editTheThirdCard();
    control(focus)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(bar()->findChild<QToolButton*>(entry.arrow), Qt::LeftButton);
    QCOMPARE(byKey, outcome());
}

void tst_WindowKeys::arrowsNameTheirKeys()
{
    for (const Key& entry : keys) {
        auto* arrow = bar()->findChild<QToolButton*>(entry.arrow);
        QVERIFY(arrow);
        QVERIFY2(arrow->toolTip().endsWith(QString(" (%1)").arg(entry.name)), qPrintable(arrow->toolTip()));
        QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(bar()->findChild<QToolButton*>("moveFirst")->toolTip(), QStringLiteral("First card (Alt+Home)"));
    QCOMPARE(bar()->findChild<QToolButton*>("movePrevious")->toolTip(),
             QStringLiteral("Previous card (Alt+Left)"));
    QCOMPARE(bar()->findChild<QToolButton*>("moveNext")->toolTip(), QStringLiteral("Next card (Alt+Right)"));
    QCOMPARE(bar()->findChild<QToolButton*>("moveLast")->toolTip(), QStringLiteral("Last card (Alt+End)"));
    // The caught bar's arrows take no keys and no focus.
    for (auto* arrow : m_f->child<browser::DataControl>("datCaught")->findChildren<QToolButton*>()) {
        QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
        QVERIFY(arrow->toolTip().isEmpty());
    }
    // The help text tells the keys.
    QFile help(":/zelviro/zelvirotcg.txt");
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    for (const Key& entry : keys)
        QVERIFY2(text.contains(entry.name), entry.name);
}

void tst_WindowKeys::caughtBarStaysInoperable()
{
    auto* caught = m_f->child<browser::DataControl>("datCaught");
    QVERIFY(!caught->isEnabled());
    QVERIFY(!caught->recordset()); // it holds no rows it could move through
    control("txtDescription")->setFocus(Qt::TabFocusReason);
    for (const Key& entry : keys)
        QTest::keyClick(QApplication::focusWidget(), entry.key, Qt::AltModifier);
    QCOMPARE(position(), 4); // the keys moved the window's own bar, last Alt+End
    QTest::mouseClick(caught->findChild<QToolButton*>("moveNext"), Qt::LeftButton);
    QCOMPARE(position(), 4); // and its arrows move nothing
    QVERIFY(!caught->recordset());
}

void tst_WindowKeys::controlsKeepTheirOwnKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    for (const char* area : {"txtDescription", "txtPower", "txtAttack"}) {
        QTest::addRow("%s: Ctrl+End", area) << area << int(Qt::Key_End) << ctrl;
        QTest::addRow("%s: Down", area) << area << int(Qt::Key_Down) << none;
        QTest::addRow("%s: PgDown", area) << area << int(Qt::Key_PageDown) << none;
        QTest::addRow("%s: Shift+End", area) << area << int(Qt::Key_End) << shift;
        QTest::addRow("%s: Right", area) << area << int(Qt::Key_Right) << none;
    }
    QTest::newRow("picker: End") << "DBCombo1" << int(Qt::Key_End) << none;
    QTest::newRow("picker: Down") << "DBCombo1" << int(Qt::Key_Down) << none;
    QTest::newRow("picker: PgDown") << "DBCombo1" << int(Qt::Key_PageDown) << none;
    QTest::newRow("toolbar: Left") << "Toolbar1" << int(Qt::Key_Left) << none;
    QTest::newRow("toolbar: Home") << "Toolbar1" << int(Qt::Key_Home) << none;
    QTest::newRow("count: Home") << "txtCount" << int(Qt::Key_Home) << none;
    QTest::newRow("count: Left") << "txtCount" << int(Qt::Key_Left) << none;
    QTest::newRow("caught: Space") << "Check1" << int(Qt::Key_Space) << none;
}

void tst_WindowKeys::controlsKeepTheirOwnKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    bar()->setBookmark(bar()->recordset()->bookmarkAt(1)); // Bulbasaur: caught, 2
    auto* count = m_f->child<QLineEdit>("txtCount");
    count->setText("12");
    QWidget* widget = control(focus);
    widget->setFocus(Qt::TabFocusReason);
    auto state = [&] {
        if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
            return QString("%1 %2 %3")
                .arg(area->textCursor().position())
                .arg(area->textCursor().anchor())
                .arg(area->verticalScrollBar()->value());
        if (auto* picker = qobject_cast<QComboBox*>(widget))
            return QString::number(picker->currentIndex());
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            return QString::number(box->isChecked());
        if (widget == count)
            return QString::number(count->cursorPosition());
        return QApplication::focusWidget()->objectName();
    };
    const QString before = state();
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(state() != before, qPrintable(before));
    QCOMPARE(position(), 1);
}

void tst_WindowKeys::keysDoNothingWhileAMessageBoxIsUp()
{
    bar()->setBookmark(bar()->recordset()->bookmarkAt(1)); // Bulbasaur: caught, 2
    auto* area = m_f->child<QPlainTextEdit>("txtDescription");
    // A real box, modal as the program's are, in place of the recorded one; while it is up
    // every key is pressed, at the box and at the window behind it.
    bool wasUp = false;
    bool areaTookItsKey = false;
    QList<int> positions;
    m_f->boxes.onMessage = [&](const QString& text) {
        QTimer::singleShot(0, [&] {
            wasUp = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
            QWidget* box = QApplication::activeModalWidget();
            for (const Key& entry : keys) {
                for (QWidget* target : {QApplication::focusWidget(), static_cast<QWidget*>(area)}) {
                    if (target)
                        QTest::keyClick(target, entry.key, Qt::AltModifier);
                    positions << position();
                }
            }
            // The keys did reach the window: its text area took its own.
            const int cursor = area->textCursor().position();
            QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
            areaTookItsKey = area->textCursor().position() > cursor;
            if (box)
                box->close();
        });
        platform::WidgetMessageBoxes().inform(m_f->window.get(), text);
    };
    QTest::keyClicks(m_f->child<QLineEdit>("txtCount"), "x");
    QVERIFY(wasUp);
    QVERIFY(areaTookItsKey);
    QCOMPARE(m_f->boxes.messages, QStringList{notANumber});
    QCOMPARE(positions, QList<int>(8, 1));
    QCOMPARE(position(), 1);
    // With the box gone, and the window active again, the keys work again.
    m_f->boxes.onMessage = {};
    m_f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(position(), 2);
}

QTEST_MAIN(tst_WindowKeys)
#include "tst_windowkeys.moc"
