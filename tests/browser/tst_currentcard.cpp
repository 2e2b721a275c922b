// SPDX-License-Identifier: MIT
// Around the current card: the picture, the name picker's jump, the caught box and the
// count box with its check, in the real window.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "browser/ClosedChoiceSpeech.h"
#include "browser/DataControl.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>

#include <sqlite3.h>

namespace {

QVariantMap card(const QString& name, int caught, const QVariant& count, const QString& picture = {})
{
    QVariantMap row = CatalogueFixture::card(name);
    row["Caught"] = caught;
    row["C_COUNT"] = count;
    row["Z_PICTURE"] = picture;
    return row;
}

const QString notANumber = "Only Valid Numbers are allowed here!";
const QString tooMany = "You don't REALLY have that many! - Try a number between 0 and 999";

} // namespace

class tst_CurrentCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureFollowsTheCard();
    void badPicturesLeaveTheAreaEmpty();
    void uncaughtToUncaughtShowsCountDisabled();
    void tickingEnablesAndFocusesTheCount();
    void tickingWhenEnabledChangesNothingElse();
    void moveOntoCaughtCardFocusesTheCount();
    void countEnteredWhole_data();
    void countEnteredWhole();
    void countTypedByCharacter_data();
    void countTypedByCharacter();
    void storedBadCountIsClearedOnScreenOnly_data();
    void storedBadCountIsClearedOnScreenOnly();
    void typedCountIsStoredAsItsNumber();
    void storedCountComesBackInTheLocalesForm();
    void clearingTheTickStoresTheEmptyCount();
    void pickerJumps_data();
    void pickerJumps();
    void pickerJumpTellsCardsOfOneNameApart();
    void pickerWithoutSelectionDoesNotJump();
    void closedPickerSaysTheNameAKeyChooses();
    void jumpToTheCurrentCardWritesItsEdit();
    void pickerJumpToACardThatCannotBeRead();
    void emptySelectionShowsNothing();

private:
    std::unique_ptr<WindowFixture> m_f;
    browser::DataControl* bar() const { return m_f->child<browser::DataControl>("datZelviro"); }
    QCheckBox* check() const { return m_f->child<QCheckBox>("Check1"); }
    QLineEdit* count() const { return m_f->child<QLineEdit>("txtCount"); }
    QComboBox* picker() const { return m_f->child<QComboBox>("DBCombo1"); }
    QLabel* picture() const { return m_f->child<QLabel>("Image1"); }
    QString name() const { return m_f->child<QLabel>("LblP_Name(0)")->text(); }
};

void tst_CurrentCard::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_CurrentCard::init()
{
    m_f = std::make_unique<WindowFixture>();
    CatalogueFixture& c = m_f->catalogue;
    QDir(c.folder()).mkdir("pictures");
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(c.path("pictures/red.png")));
    QImage blue(300, 500, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(c.path("pictures/blue.jpg")));
    QFile text(c.path("pictures/notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QDir(c.folder()).mkdir("pictures/folder.png");
    c.create({
        card("Abra", 0, QVariant(), "pictures/red.png"), // 1
        card("Beedrill", 0, 5, "pictures\\blue.jpg"), // 2: a Windows path
        card("Caterpie", 1, 2, c.path("pictures/red.png")), // 3: absolute
        card("Abra", 1, QVariant(), "pictures/missing.png"), // 4
        card("Ditto", 0, QVariant(), "pictures/notes.png"), // 5
        card("Eevee", 1, 1500, "pictures/folder.png"), // 6
        card("Flareon", 1, "abc", ""), // 7
    });
    QVERIFY(m_f->open());
}

void tst_CurrentCard::cleanup() { m_f.reset(); }

void tst_CurrentCard::pictureFollowsTheCard()
{
    // The picture is stretched over the whole area, whatever its proportions.
    const QSize area = picture()->contentsRect().size();
    QVERIFY(!picture()->pixmap().isNull());
    QCOMPARE(picture()->pixmap().size(), area);
    QCOMPARE(picture()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(picture()->pixmap().toImage().pixelColor(area.width() - 1, area.height() - 1), QColor(Qt::red));
    bar()->moveNext();
    QVERIFY(!picture()->pixmap().isNull());
    const QColor blue = picture()->pixmap().toImage().pixelColor(area.width() / 2, area.height() / 2);
    QVERIFY2(blue.blue() > 200 && blue.red() < 50, qPrintable(blue.name()));
    bar()->moveNext();
    QCOMPARE(picture()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(picker()->currentText(), QStringLiteral("Caterpie"));
}

void tst_CurrentCard::badPicturesLeaveTheAreaEmpty()
{
    // A missing file, a text file, a folder, an empty path: the area empties and the bar
    // keeps moving.
    for (int position : {3, 4, 5, 6}) {
        bar()->setBookmark(bar()->recordset()->bookmarkAt(0));
        QVERIFY(!picture()->pixmap().isNull());
        m_f->boxes.messages.clear();
        bar()->setBookmark(bar()->recordset()->bookmarkAt(position));
        QVERIFY2(picture()->pixmap().isNull(), qPrintable(QString::number(position)));
        QCOMPARE(bar()->recordset()->position(), position);
    }
}

void tst_CurrentCard::uncaughtToUncaughtShowsCountDisabled()
{
    QVERIFY(!count()->isEnabled());
    bar()->moveNext(); // Beedrill: not caught, 5 copies stored
    QVERIFY(!check()->isChecked());
    QVERIFY(!count()->isEnabled());
    QCOMPARE(count()->text(), QStringLiteral("5"));
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_CurrentCard::tickingEnablesAndFocusesTheCount()
{
    bar()->moveNext(); // Beedrill
    picker()->setFocus();
    QTest::mouseClick(check(), Qt::LeftButton);
    QVERIFY(count()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), count());
    QCOMPARE(count()->text(), QStringLiteral("5"));
    QTest::mouseClick(check(), Qt::LeftButton);
    QVERIFY(!count()->isEnabled());
    QCOMPARE(count()->text(), QString());
}

void tst_CurrentCard::tickingWhenEnabledChangesNothingElse()
{
    bar()->setBookmark(bar()->recordset()->bookmarkAt(2)); // Caterpie: caught, 2
    QTest::mouseClick(check(), Qt::LeftButton); // clear
    count()->setEnabled(true);
    count()->setText("4");
    picker()->setFocus();
    QTest::mouseClick(check(), Qt::LeftButton); // tick while the count box is enabled
    QVERIFY(count()->isEnabled());
    QCOMPARE(count()->text(), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), check());
}

void tst_CurrentCard::moveOntoCaughtCardFocusesTheCount()
{
    bar()->moveNext(); // Beedrill, not caught
    picker()->setFocus();
    bar()->moveNext(); // Caterpie, caught: the binding's change of the box runs its handler
    QVERIFY(check()->isChecked());
    QVERIFY(count()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), count());
    QCOMPARE(count()->text(), QStringLiteral("2"));
    bar()->moveFirst(); // back to a card that is not caught
    QVERIFY(!count()->isEnabled());
    QCOMPARE(count()->text(), QString());
    QVERIFY(!m_f->catalogue.value(3, "C_COUNT").isNull());
}

void tst_CurrentCard::countEnteredWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    for (const char* accepted : {"", " 12 ", "0", "999", "12.5", "$5"})
        QTest::newRow(accepted) << QString(accepted) << QString();
    QTest::newRow("12a") << "12a" << notANumber;
    for (const char* rejected : {"1000", "-1", "1,000", "1e3", "&H3E8"})
        QTest::newRow(rejected) << QString(rejected) << tooMany;
}

void tst_CurrentCard::countEnteredWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    bar()->setBookmark(bar()->recordset()->bookmarkAt(2)); // Caterpie: caught, 2
    QVERIFY(count()->isEnabled());
    count()->setText(text);
    if (message.isEmpty()) {
        QVERIFY(m_f->boxes.messages.isEmpty());
        QCOMPARE(count()->text(), text);
    } else {
        QCOMPARE(m_f->boxes.messages, QStringList{message});
        QCOMPARE(count()->text(), QString());
    }
}

void tst_CurrentCard::countTypedByCharacter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("left");
    QTest::newRow("12a") << "12a" << QStringList{notANumber} << "";
    QTest::newRow("1000") << "1000" << QStringList{tooMany} << "";
    QTest::newRow("-1 stops at the sign") << "-1" << QStringList{notANumber} << "1";
    QTest::newRow("999") << "999" << QStringList{} << "999";
}

void tst_CurrentCard::countTypedByCharacter()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, messages);
    QFETCH(QString, left);
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3)); // Abra, caught, no count
    QCOMPARE(count()->text(), QString());
    QTest::keyClicks(count(), keys);
    QCOMPARE(m_f->boxes.messages, messages);
    QCOMPARE(count()->text(), left);
}

void tst_CurrentCard::storedBadCountIsClearedOnScreenOnly_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    QTest::newRow("1500") << 5 << tooMany;
    QTest::newRow("abc") << 6 << notANumber;
}

void tst_CurrentCard::storedBadCountIsClearedOnScreenOnly()
{
    QFETCH(int, position);
    QFETCH(QString, message);
    const auto before = m_f->catalogue.snapshot();
    bar()->setBookmark(bar()->recordset()->bookmarkAt(position));
    QCOMPARE(m_f->boxes.messages, QStringList{message});
    QCOMPARE(count()->text(), QString());
    bar()->moveFirst();
    m_f->window->close();
    m_f->window.reset();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

void tst_CurrentCard::typedCountIsStoredAsItsNumber()
{
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3)); // Abra, caught
    QTest::keyClicks(count(), " 12 ");
    bar()->moveFirst();
    QCOMPARE(m_f->catalogue.value(4, "C_COUNT"), QVariant(qlonglong(12)));
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3));
    count()->setText("$7");
    bar()->moveFirst();
    QCOMPARE(m_f->catalogue.value(4, "C_COUNT"), QVariant(qlonglong(7)));
}

void tst_CurrentCard::storedCountComesBackInTheLocalesForm()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3)); // Abra, caught, no count
    QTest::keyClicks(count(), "12,5");
    QCOMPARE(count()->text(), QStringLiteral("12,5"));
    bar()->moveFirst();
    QCOMPARE(m_f->catalogue.value(4, "C_COUNT"), QVariant(12.5));
    // Back on the card: the count as it was typed, and no message about it.
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3));
    QCOMPARE(count()->text(), QStringLiteral("12,5"));
    QCOMPARE(m_f->boxes.messages, QStringList());
    QVERIFY(!bar()->hasPendingEdit());
    // Leaving once more writes nothing.
    const auto before = m_f->catalogue.snapshot();
    bar()->moveFirst();
    QCOMPARE(m_f->catalogue.snapshot(), before);
    // A count stored elsewhere as a whole number reads as one.
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_COUNT = 5.0 WHERE rowid = 4");
    bar()->setBookmark(bar()->recordset()->bookmarkAt(3));
    QCOMPARE(count()->text(), QStringLiteral("5"));
    QCOMPARE(m_f->boxes.messages, QStringList());
}

void tst_CurrentCard::clearingTheTickStoresTheEmptyCount()
{
    bar()->setBookmark(bar()->recordset()->bookmarkAt(2)); // Caterpie: caught, 2
    QTest::mouseClick(check(), Qt::LeftButton);
    bar()->moveNext();
    QCOMPARE(m_f->catalogue.value(3, "Caught").toInt(), 0);
    QVERIFY(m_f->catalogue.value(3, "C_COUNT").isNull());
}

void tst_CurrentCard::pickerJumps_data()
{
    // Steps: "open" clicks the picker so its list opens, "choose N" clicks entry N of the
    // open list, "focus" gives the picker the focus by Tab; any other step is a key, to the
    // open list if there is one.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("position"); // the card shown afterwards; 0 is no jump
    QTest::newRow("mouse choice") << QStringList{"open", "choose 2"} << 2;
    QTest::newRow("mouse opens, Esc, Down") << QStringList{"open", "Esc", "Down"} << 0;
    QTest::newRow("mouse opens, Down, Down, Enter") << QStringList{"open", "Down", "Down", "Enter"} << 0;
    QTest::newRow("Down") << QStringList{"focus", "Down"} << 0;
    QTest::newRow("End") << QStringList{"focus", "End"} << 0;
    QTest::newRow("keys open, Down, Enter") << QStringList{"focus", "Alt+Down", "Down", "Enter"} << 0;
    QTest::newRow("mouse opens, Esc, mouse choice") << QStringList{"open", "Esc", "open", "choose 3"} << 3;
    QTest::newRow("Down, then mouse choice") << QStringList{"focus", "Down", "open", "choose 4"} << 4;
    QTest::newRow("mouse choice, then Down") << QStringList{"open", "choose 2", "Down"} << 2;
}

void tst_CurrentCard::pickerJumps()
{
    QFETCH(QStringList, steps);
    QFETCH(int, position);
    // A pending edit on the first card: a jump writes it, anything else leaves it pending.
    QTest::mouseClick(check(), Qt::LeftButton);
    QVERIFY(bar()->hasPendingEdit());
    auto* list = picker()->view();
    for (const QString& step : steps) {
        if (step == "open") {
            // The list opens on the press, over the picker, and takes the release: the
            // pointer is then over the entry of the card shown.
            QTest::mousePress(picker(), Qt::LeftButton);
            QTRY_VERIFY(list->isVisible());
            const QRect current = list->visualRect(list->currentIndex());
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, current.center());
            QVERIFY(list->isVisible());
            // The list takes no click at once after opening: it would be the opening
            // click's own release, or a double click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        } else if (step.startsWith("choose ")) {
            const QRect item = list->visualRect(list->model()->index(step.mid(7).toInt(), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            QTRY_VERIFY(!list->isVisible());
        } else if (step == "focus") {
            picker()->setFocus(Qt::TabFocusReason);
        } else {
            const QKeySequence key(step);
            QWidget* target = list->isVisible() ? static_cast<QWidget*>(list) : picker();
            QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
        }
    }
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(bar()->recordset()->position(), position);
    // A jump writes the edit. Without one only a release over the picker itself may have
    // written it, as a jump to the card on screen: the keys never do.
    if (position != 0 || !steps.contains("open")) {
        QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), position == 0 ? 0 : 1);
        QCOMPARE(bar()->hasPendingEdit(), position == 0);
    }
    QCOMPARE(m_f->boxes.messages, QStringList());
    // Leaving the picker shows the card on screen in it again, whatever the keys chose.
    picker()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != picker());
    QCOMPARE(picker()->currentIndex(), position);
    QCOMPARE(picker()->currentText(), name());
    if (position == 2) {
        QCOMPARE(name(), QStringLiteral("Caterpie"));
        QCOMPARE(count()->text(), QStringLiteral("2"));
        QCOMPARE(picture()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    }
}

void tst_CurrentCard::pickerJumpTellsCardsOfOneNameApart()
{
    bar()->moveLast();
    picker()->setCurrentIndex(3); // the second "Abra"
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(bar()->recordset()->position(), 3);
    QVERIFY(check()->isChecked());
    picker()->setCurrentIndex(0); // the first
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(bar()->recordset()->position(), 0);
    QVERIFY(!check()->isChecked());
    // A release without a new choice stays on the current card.
    bar()->moveNext();
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(bar()->recordset()->position(), 1);
    QCOMPARE(picker()->currentIndex(), 1);
}

void tst_CurrentCard::pickerWithoutSelectionDoesNotJump()
{
    picker()->setCurrentIndex(-1);
    QSignalSpy repositions(bar(), &browser::DataControl::Reposition);
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(repositions.count(), 0);
}

void tst_CurrentCard::closedPickerSaysTheNameAKeyChooses()
{
    QComboBox* box = picker();
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QStringList told;
    QList<QAccessible::Id> items;
    // As if a screen reader listened.
    browser::tellClosedChoicesTo([&](QAccessibleInterface* item) {
        told << item->text(QAccessible::Name);
        items << QAccessible::uniqueId(item);
        // The picker's own child, after its list, found where its parent says it is: no item
        // of the list, which a screen reader entering it would count one by one.
        QVERIFY(item->parent());
        QCOMPARE(item->parent()->object(), box);
        QCOMPARE(item->parent()->indexOfChild(item), 1);
        QCOMPARE(item->parent()->child(1), item);
        QCOMPARE(item->role(), QAccessible::ListItem);
    });
    const auto restore = qScopeGuard([] { browser::tellClosedChoicesTo({}); });
    QSignalSpy repositions(bar(), &browser::DataControl::Reposition);
    // Each key's choice is told once; a change the program makes is not.
    const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_Up};
    for (Qt::Key key : keys) {
        QTest::keyClick(box, key);
        QTest::qWait(20);
    }
    box->setCurrentIndex(4);
    QTest::qWait(20);
    QCOMPARE(told, (QStringList{"Beedrill", "Caterpie", "Beedrill", "Flareon", "Abra"}));
    // Each choice is a new object: a screen reader says nothing of the one it is on already.
    QCOMPARE(QSet<QAccessible::Id>(items.begin(), items.end()).size(), items.size());
    // The card stays, so the card's own announcement has nothing to say, and the closed list
    // is still laid out nowhere.
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(bar()->recordset()->position(), 0);
    QVERIFY(!box->view()->isVisible());
    QVERIFY(box->view()->visualRect(box->model()->index(1, 0)).isNull());
}

void tst_CurrentCard::jumpToTheCurrentCardWritesItsEdit()
{
    QTest::mouseClick(check(), Qt::LeftButton); // Abra ticked
    QTest::keyClicks(count(), "3");
    QSignalSpy repositions(bar(), &browser::DataControl::Reposition);
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 3);
}

// Another program holds the file locked past the bar's wait: the card chosen in the picker
// cannot be read. It is named, the card before stays, and the picker shows it again.
void tst_CurrentCard::pickerJumpToACardThatCannotBeRead()
{
    const int defaultTimeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout =
        qScopeGuard([=] { catalogue::CatalogueDatabase::setBusyTimeout(defaultTimeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(100);
    cleanup();
    init(); // opened again, waiting 100 ms for a lock
    QCOMPARE(picker()->itemText(2), QStringLiteral("Caterpie"));
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    QSignalSpy repositions(bar(), &browser::DataControl::Reposition);
    picker()->setCurrentIndex(2);
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(m_f->boxes.messages,
             QStringList{"The card \"Caterpie\" could not be read:\ndatabase is locked\n\n"
                         "The card \"Abra\" stays on screen. Try again in a moment."});
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(bar()->recordset()->position(), 0);
    QCOMPARE(name(), QStringLiteral("Abra"));
    QCOMPARE(picker()->currentIndex(), 0);
    QCOMPARE(picker()->currentText(), QStringLiteral("Abra"));

    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    picker()->setCurrentIndex(2);
    m_f->window->DBCombo1_MouseUp();
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(name(), QStringLiteral("Caterpie"));
    QCOMPARE(picker()->currentIndex(), 2);
}

void tst_CurrentCard::emptySelectionShowsNothing()
{
    auto empty =
        catalogue::Recordset::open(bar()->database(), catalogue::CardQuery::matching("t", "C_SET", "NONE"),
                                   catalogue::Recordset::Kind::Dynaset, nullptr);
    QVERIFY(bar()->setRecordset(empty));
    QVERIFY(picture()->pixmap().isNull());
    QCOMPARE(picker()->count(), 0);
    QCOMPARE(picker()->currentText(), QString());
    QVERIFY(!check()->isEnabled());
    QVERIFY(!count()->isEnabled());
    QCOMPARE(count()->text(), QString());
    QCOMPARE(name(), QString());
    m_f->window->DBCombo1_MouseUp();
    bar()->moveNext();
    // The next selection with cards enables them again, and that is no edit.
    const auto before = m_f->catalogue.snapshot();
    QVERIFY(bar()->setRecordset(catalogue::Recordset::open(bar()->database(),
                                                           catalogue::CardQuery::wholeTable("t"),
                                                           catalogue::Recordset::Kind::Dynaset, nullptr)));
    QVERIFY(check()->isEnabled());
    QCOMPARE(name(), QStringLiteral("Abra"));
    QVERIFY(!bar()->hasPendingEdit());
    m_f->window->close();
    m_f->window.reset();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

QTEST_MAIN(tst_CurrentCard)
#include "tst_currentcard.moc"
