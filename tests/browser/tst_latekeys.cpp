// SPDX-License-Identifier: MIT
// The main window over a selection whose keys arrive late: the first card shows at once,
// and every move, the name picker, bookmarks and the write-back on leaving a card behave
// as they do once all keys are in, each waiting only when it needs keys not yet there.
#include "catalogue/CardNameModel.h"
#include "CatalogueFixture.h"
#include "browser/DataControl.h"
#include "catalogue/KeysetLoader.h"
#include "platform/MessageBoxes.h"
#include "browser/frmZelviro.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

using browser::DataControl;
using catalogue::KeysetLoader;
using catalogue::Recordset;

using browser::frmZelviro;

namespace {

// More cards than a recordset reads before its first row shows, in two stages and two sets.
constexpr int cards = 2500;
// A card among the first keys read, far from their end: listed without waiting.
constexpr int listedAtOnce = Recordset::firstKeys * 3 / 4;
static_assert(listedAtOnce > 1 && 2000 > Recordset::firstKeys, "card 2000 comes with the rest of the keys");

QString cardName(int row) { return QStringLiteral("Card %1").arg(row); }

// Lets the held keys go from another thread a little later, while this one waits for them.
class ReleaseSoon
{
public:
    ReleaseSoon()
        : m_thread([] {
              std::this_thread::sleep_for(std::chrono::milliseconds(30));
              KeysetLoader::holdForTesting(false);
          })
    {}
    ~ReleaseSoon() { m_thread.join(); }

private:
    std::thread m_thread;
};

} // namespace

class tst_LateKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstCardShowsBeforeTheKeys();
    void movesWhileKeysArrive_data();
    void movesWhileKeysArrive();
    void pickerEndWhileKeysArrive();
    void bookmarkJumpsWhileKeysArrive();
    void writeBackWhileKeysArrive_data();
    void writeBackWhileKeysArrive();
    void newSelectionBeforeTheOldKeysAreIn();
    void cardsDeletedAndAddedMeanwhile();
    void recordsetDroppedWhileItsKeysAreHeld();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    platform::RecordingMessageBoxes m_boxes;
    std::unique_ptr<frmZelviro> m_window;

    DataControl* bar() const { return m_window->findChild<DataControl*>("datZelviro"); }
    QComboBox* picker() const { return m_window->findChild<QComboBox*>("DBCombo1"); }
    QString shownName() const { return m_window->findChild<QLabel*>("LblP_Name(0)")->text(); }
    const std::shared_ptr<Recordset>& rows() const { return bar()->recordset(); }
};

void tst_LateKeys::initTestCase()
{
    QList<QVariantMap> rows;
    for (int i = 0; i < cards; ++i)
        rows << CatalogueFixture::card(cardName(i), i % 2 ? "Stage 1" : "Basic", i % 2 ? "JUNGLE" : "BASE");
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create(rows);
}

void tst_LateKeys::init()
{
    // Each case starts from the same cards, none of them caught.
    m_fixture->exec(QStringLiteral("UPDATE tblPokemon_Info SET Caught = 0, C_COUNT = NULL"));
    m_fixture->enter();
    KeysetLoader::holdForTesting(true);
    m_window = std::make_unique<frmZelviro>();
    QVERIFY(m_window->load());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(!rows()->hasAllKeys());
}

void tst_LateKeys::cleanup()
{
    KeysetLoader::holdForTesting(false);
    m_window.reset();
    QVERIFY2(m_boxes.messages.isEmpty(), qPrintable(m_boxes.messages.join("; ")));
}

void tst_LateKeys::firstCardShowsBeforeTheKeys()
{
    QCOMPARE(rows()->keysSoFar().size(), Recordset::firstKeys);
    QCOMPARE(rows()->position(), 0);
    QCOMPARE(shownName(), cardName(0));
    QCOMPARE(picker()->currentIndex(), 0);
    QCOMPARE(picker()->count(), Recordset::firstKeys);
    // Nothing waits for them, and they come on their own.
    QSignalSpy added(picker()->model(), &QAbstractItemModel::rowsInserted);
    KeysetLoader::holdForTesting(false);
    QTRY_VERIFY(rows()->hasAllKeys());
    QCOMPARE(added.count(), 1);
    QCOMPARE(picker()->count(), cards);
    QCOMPARE(picker()->itemText(cards - 1), cardName(cards - 1));
    QCOMPARE(picker()->currentIndex(), 0);
}

void tst_LateKeys::movesWhileKeysArrive_data()
{
    QTest::addColumn<int>("from"); // where the bar stands before, within the first keys
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("to");
    QTest::newRow("last") << 0 << "moveLast" << cards - 1;
    QTest::newRow("next past the first keys")
        << Recordset::firstKeys - 1 << "moveNext" << Recordset::firstKeys;
    QTest::newRow("next within the first keys") << 10 << "moveNext" << 11;
    QTest::newRow("previous") << 10 << "movePrevious" << 9;
    QTest::newRow("first") << 10 << "moveFirst" << 0;
}

void tst_LateKeys::movesWhileKeysArrive()
{
    QFETCH(int, from);
    QFETCH(QString, move);
    QFETCH(int, to);
    if (from != 0)
        QVERIFY(bar()->setBookmark(rows()->bookmarkAt(from)));
    QVERIFY(!rows()->hasAllKeys());
    QSignalSpy repositions(bar(), &DataControl::Reposition);
    const QMap<QString, bool (DataControl::*)()> moves{{"moveFirst", &DataControl::moveFirst},
                                                       {"movePrevious", &DataControl::movePrevious},
                                                       {"moveNext", &DataControl::moveNext},
                                                       {"moveLast", &DataControl::moveLast}};
    {
        ReleaseSoon release;
        QVERIFY((bar()->*moves.value(move))());
    }
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(rows()->position(), to);
    QCOMPARE(shownName(), cardName(to));
    QCOMPARE(picker()->currentIndex(), to);
    QCOMPARE(picker()->currentText(), cardName(to));
    // At the end, next goes nowhere.
    bar()->moveLast();
    repositions.clear();
    bar()->moveNext();
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(rows()->position(), cards - 1);
}

void tst_LateKeys::pickerEndWhileKeysArrive()
{
    // The open list waits for the rest of the names, so its end is the selection's end.
    // A window just shown has zero-delay work of its own pending; a user's click finds it
    // done, and the list sizes itself only then.
    QTest::qWait(100);
    {
        ReleaseSoon release;
        picker()->showPopup();
    }
    auto* list = picker()->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), cards);
    const QModelIndex last = list->model()->index(cards - 1, 0);
    QCOMPARE(last.data().toString(), cardName(cards - 1));
    // The list lays its rows out in batches; scrolled to its end, the last name shows.
    QTRY_VERIFY((list->scrollToBottom(), list->viewport()->rect().contains(list->visualRect(last).center())));
    const QRect item = list->visualRect(last);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_COMPARE(rows()->position(), cards - 1);
    QCOMPARE(shownName(), cardName(cards - 1));
    QCOMPARE(picker()->currentText(), cardName(cards - 1));
}

void tst_LateKeys::bookmarkJumpsWhileKeysArrive()
{
    // A card listed already is jumped to without waiting for the others.
    picker()->setCurrentIndex(listedAtOnce);
    m_window->DBCombo1_MouseUp();
    QCOMPARE(rows()->position(), listedAtOnce);
    QCOMPARE(shownName(), cardName(listedAtOnce));
    QVERIFY(!rows()->hasAllKeys());
    // A bookmark beyond them waits for its key.
    catalogue::Bookmark far;
    {
        ReleaseSoon release;
        far = rows()->bookmarkAt(2000);
    }
    QVERIFY(far.isValid());
    QVERIFY(bar()->setBookmark(far));
    QCOMPARE(shownName(), cardName(2000));
    QCOMPARE(picker()->currentIndex(), 2000);
    // Beyond the last row there is none, and a bookmark of another selection is refused.
    QVERIFY(!rows()->bookmarkAt(cards).isValid());
    auto other = Recordset::open(bar()->database(), catalogue::CardQuery::wholeTable("t"),
                                 Recordset::Kind::Dynaset, nullptr);
    QVERIFY(other);
    QCOMPARE(rows()->positionOf(other->bookmarkAt(5)), -1);
}

void tst_LateKeys::writeBackWhileKeysArrive_data()
{
    QTest::addColumn<QString>("route");
    for (const char* route : {"next", "last", "jump", "new selection", "closing"})
        QTest::newRow(route) << QString::fromLatin1(route);
}

void tst_LateKeys::writeBackWhileKeysArrive()
{
    QFETCH(QString, route);
    auto* caught = m_window->findChild<QCheckBox*>("Check1");
    auto* count = m_window->findChild<QLineEdit*>("txtCount");
    QTest::mouseClick(caught, Qt::LeftButton);
    QTest::keyClicks(count, "5");
    QVERIFY(bar()->hasPendingEdit());
    QVERIFY(!rows()->hasAllKeys());
    {
        ReleaseSoon release;
        if (route == "next")
            QVERIFY(bar()->moveNext());
        else if (route == "last")
            QVERIFY(bar()->moveLast());
        else if (route == "jump")
            QVERIFY(bar()->setBookmark(rows()->bookmarkAt(1500)));
        else if (route == "new selection")
            m_window->Toolbar1_ButtonClick("Stage1");
        else
            QVERIFY(m_window->close());
    }
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(1, "C_COUNT").toInt(), 5);
    QCOMPARE(m_fixture->rowCount("Caught <> 0"), 1);
    if (route != "closing")
        QVERIFY(!bar()->hasPendingEdit());
}

void tst_LateKeys::newSelectionBeforeTheOldKeysAreIn()
{
    const auto whole = rows();
    m_window->Toolbar1_ButtonClick("Stage1");
    const auto stage1 = rows();
    QVERIFY(stage1 != whole);
    QCOMPARE(shownName(), cardName(1));
    QCOMPARE(picker()->count(), Recordset::firstKeys);
    QCOMPARE(picker()->itemText(Recordset::firstKeys - 1), cardName(2 * Recordset::firstKeys - 1));

    // Both loaders hand over now; the list and the bar take only the new selection's.
    KeysetLoader::holdForTesting(false);
    QTRY_VERIFY(stage1->hasAllKeys());
    QTRY_VERIFY(whole->hasAllKeys());
    QCoreApplication::processEvents();
    QCOMPARE(whole->recordCount(), cards);
    QCOMPARE(stage1->recordCount(), cards / 2);
    QCOMPARE(picker()->count(), cards / 2);
    for (int row : {0, Recordset::firstKeys, cards / 2 - 1})
        QCOMPARE(picker()->itemText(row), cardName(2 * row + 1));
    bar()->moveLast();
    QCOMPARE(shownName(), cardName(cards - 1));
    QCOMPARE(picker()->currentIndex(), cards / 2 - 1);

    // And back, with the keys held again: the Basic cards only.
    KeysetLoader::holdForTesting(true);
    m_window->Toolbar1_ButtonClick("Basic");
    QVERIFY(!rows()->hasAllKeys());
    {
        ReleaseSoon release;
        QVERIFY(bar()->moveLast());
    }
    QCOMPARE(shownName(), cardName(cards - 2));
    QCOMPARE(picker()->count(), cards / 2);
    QCOMPARE(picker()->itemText(cards / 2 - 1), cardName(cards - 2));
}

void tst_LateKeys::cardsDeletedAndAddedMeanwhile()
{
    // Another program changes the table after the selection opened: its keys are those of
    // the moment it opened, a deleted card shows empty, an added one is not in it.
    m_fixture->exec(QStringLiteral("DELETE FROM tblPokemon_Info WHERE rowid = 2000"));
    m_fixture->exec(QStringLiteral("INSERT INTO tblPokemon_Info (P_NAME) VALUES ('Newcomer')"));
    QVERIFY(bar()->setBookmark(rows()->bookmarkAt(listedAtOnce)));
    QCOMPARE(shownName(), cardName(listedAtOnce));
    {
        ReleaseSoon release;
        QVERIFY(bar()->moveLast());
    }
    QCOMPARE(rows()->recordCount(), cards);
    QCOMPARE(shownName(), cardName(cards - 1));
    QVERIFY(bar()->setBookmark(rows()->bookmarkAt(1999))); // rowid 2000
    QCOMPARE(shownName(), QString());
    QVERIFY(bar()->moveNext());
    QCOMPARE(shownName(), cardName(2000));
    // The next selection has them as they are now.
    m_window->Toolbar1_ButtonClick("Full");
    QCOMPARE(rows()->recordCount(), cards);
    QVERIFY(bar()->moveLast());
    QCOMPARE(shownName(), QStringLiteral("Newcomer"));
}

void tst_LateKeys::recordsetDroppedWhileItsKeysAreHeld()
{
    // Leaving a selection whose keys are still held neither waits for them nor loses the
    // list of the next one.
    for (const char* key : {"Basic", "Stage1", "Full", "Basic"})
        m_window->Toolbar1_ButtonClick(QString::fromLatin1(key));
    auto dropped = Recordset::open(bar()->database(), catalogue::CardQuery::wholeTable("t"),
                                   Recordset::Kind::Dynaset, nullptr);
    QVERIFY(dropped && !dropped->hasAllKeys());
    dropped.reset();
    QCOMPARE(shownName(), cardName(0));
    KeysetLoader::holdForTesting(false);
    QTRY_COMPARE(picker()->count(), cards / 2);
    QCOMPARE(picker()->itemText(cards / 2 - 1), cardName(cards - 2));
}

QTEST_MAIN(tst_LateKeys)
#include "tst_latekeys.moc"
