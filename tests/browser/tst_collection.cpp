// SPDX-License-Identifier: MIT
// The Collection menu: the find box, the caught and missing views, and the report, export
// and import from the window, with stand-in browser, file dialogs and message boxes.
#include "WindowFixture.h"
#include "browser/DataControl.h"
#include "browser/SelectionToolbar.h"
#include "browser/collection/BackgroundWork.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/collection/CollectionTools.h"
#include "browser/collection/FindCardBox.h"
#include "browser/collection/ReportWindow.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/KeysetLoader.h"
#include "platform/FileDialogs.h"
#include "platform/PageOpener.h"
#include "report/CollectionFigures.h"
#include "report/CsvExport.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QToolButton>

#include <sqlite3.h>

using browser::DataControl;
using browser::SelectionToolbar;
using browser::collection::CollectionMenu;
using browser::collection::FindCardBox;
using catalogue::CaughtView;

namespace {

QString labelText(const WindowFixture& f, const char* name) { return f.child<QLabel>(name)->text(); }

// The card on screen, as "Pikachu JUNGLE 60/64".
QString shownCard(const WindowFixture& f)
{
    return labelText(f, "LblP_Name(0)") + " " + labelText(f, "lblC_Set") + " " +
        labelText(f, "lblC_Card_Index");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

catalogue::CardCopy copyOf(qint64 card, const QString& edition, const QString& condition)
{
    catalogue::CardCopy copy;
    copy.card = card;
    copy.edition = edition;
    copy.condition = condition;
    return copy;
}

// The copies recorded of a card, without the ledger's own keys.
QList<catalogue::CardCopy> copiesOf(const QString& cataloguePath, qint64 card)
{
    auto db = catalogue::CatalogueDatabase::open(cataloguePath, nullptr);
    QList<catalogue::CardCopy> copies;
    QString error;
    if (!db || !catalogue::CopyLedger(*db).copiesOf(card, &copies, &error))
        qWarning("copies of card %lld unreadable: %s", card, qPrintable(error));
    for (catalogue::CardCopy& copy : copies)
        copy.id = 0;
    return copies;
}

// "BASE,58/102": the key of a card in the copies' file.
QByteArray cardKey(const CatalogueFixture& catalogue, qint64 rowid)
{
    return catalogue.value(rowid, "C_SET").toByteArray() + "," +
        catalogue.value(rowid, "C_CARD_INDEX").toByteArray();
}

} // namespace

class tst_Collection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuStandsBetweenFileAndHelp();
    void findBox_data();
    void findBox();
    void findBoxByKeyboardAndScreenReader();
    void findBoxJumpWritesThePendingEditFirst();
    void findBoxFailedWriteStopsTheJump();
    void viewsCountByTheReportsRule_data();
    void viewsCountByTheReportsRule();
    void viewKeepsTheToolbarSelection();
    void viewChosenWhileItsCardsAreRead();
    void anotherChoiceWhileAViewIsReadWins();
    void viewThatCannotBeReadKeepsTheCardsBefore();
    void reportOpensInTheBrowser();
    void reportShownByTheProgramWhereNoBrowserAnswers();
    void exportWritesTheExportsFile();
    void importFromSpreadsheetFiles_data();
    void importFromSpreadsheetFiles();
    void importAnsweredNoChangesNothing();
    void cancelledImportLeavesTheFileAsItWas();
    void exportCopiesWritesTheCommandLinesFile();
    void importCopiesRoundTrip();
    void refusedCopiesFileChangesNothing();
    void importCopiesAnsweredNoChangesNothing();

private:
    std::unique_ptr<WindowFixture> m_f;
    DataControl* bar() const { return m_f->child<DataControl>("datZelviro"); }
    SelectionToolbar* toolbar() const { return m_f->child<SelectionToolbar>("Toolbar1"); }
    CollectionMenu* menu() const { return m_f->window->collectionMenu(); }
    FindCardBox* openFindBox();
    void waitForSearch(FindCardBox* box);
    QStringList listed(FindCardBox* box) const;
};

void tst_Collection::initTestCase()
{
    // The report is written into the cache folder: the test's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Collection::init()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.createSample();
}

void tst_Collection::cleanup()
{
    browser::collection::setProgressObserverForTesting(nullptr);
    m_f.reset();
}

FindCardBox* tst_Collection::openFindBox()
{
    menu()->findCardAction()->trigger();
    FindCardBox* box = menu()->findBox();
    return box && box->isVisible() ? box : nullptr;
}

void tst_Collection::waitForSearch(FindCardBox* box)
{
    QTRY_VERIFY_WITH_TIMEOUT(box->isSearchFinished(), 10000);
}

QStringList tst_Collection::listed(FindCardBox* box) const
{
    QStringList rows;
    for (int r = 0; r < box->list()->model()->rowCount(); ++r)
        rows << box->list()->model()->index(r, 0).data().toString();
    return rows;
}

void tst_Collection::menuStandsBetweenFileAndHelp()
{
    QVERIFY(m_f->open());
    QStringList top;
    for (QAction* action : m_f->window->menuBar()->actions())
        top << action->text();
    QCOMPARE(top, QStringList({"&File", "&Collection", "&Help"}));
    QStringList items;
    for (QAction* action : menu()->menu()->actions()) {
        if (action->isSeparator())
            items << "-";
        else
            items << action->text() +
                    (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString()) +
                    (action->isCheckable() ? (action->isChecked() ? " [x]" : " [ ]") : "");
    }
    QCOMPARE(items,
             QStringList({"&Find Card… Ctrl+F", "-", "Show &All Cards [x]", "Show &Caught Cards [ ]",
                          "Show &Missing Cards [ ]", "-", "C&opies of This Card… Ctrl+K", "-",
                          "Collection &Report…", "&Export to CSV…", "&Import from CSV…",
                          "Export Co&pies to CSV…", "Import Copie&s from CSV…"}));
    // A further tool for the card on screen goes in the same group, before the collection's.
    auto* another = new QAction("Another Card Tool…", menu());
    menu()->addCardTool(another);
    const auto actions = menu()->menu()->actions();
    const qsizetype at = actions.indexOf(another);
    QCOMPARE(actions[at - 1]->text(), QStringLiteral("C&opies of This Card…"));
    QVERIFY(actions[at - 2]->isSeparator() && actions[at + 1]->isSeparator());
    QCOMPARE(actions[at + 2], menu()->reportAction());
}

void tst_Collection::findBox_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("goneTo");
    QTest::addColumn<QString>("pressed");

    const QStringList pikachus{"Pikachu — Base Set 58/102", "Pikachu — Jungle 60/64"};
    QTest::newRow("any part, any case") << "Full"
                                        << "KACH" << false << pikachus << 1 << "Pikachu JUNGLE 60/64"
                                        << "Full";
    QTest::newRow("accents ignored") << "Base"
                                     << "pokemon" << false
                                     << QStringList{"Pokémon Breeder — Base Set 76/102",
                                                    "Pokémon Trader — Base Set 77/102",
                                                    "Pokémon Center — Base Set 85/102",
                                                    "Pokémon Flute — Base Set 86/102"}
                                     << 2 << "Pokémon Center BASE 85/102"
                                     << "Base";
    QTest::newRow("accent typed") << "Jungle"
                                  << "poké" << false << QStringList{"Poké Ball — Jungle 64/64"} << 0
                                  << "Poké Ball JUNGLE 64/64"
                                  << "Jungle";
    QTest::newRow("the selection only")
        << "Jungle"
        << "pikachu" << false << QStringList{"Pikachu — Jungle 60/64"} << 0 << "Pikachu JUNGLE 60/64"
        << "Jungle";
    QTest::newRow("whole catalogue switches to Full")
        << "Fossil"
        << "bulba" << true << QStringList{"Bulbasaur — Base Set 44/102"} << 0 << "Bulbasaur BASE 44/102"
        << "Full";
    QTest::newRow("nothing found") << "Full"
                                   << "zzz" << false << QStringList{} << -1 << ""
                                   << "Full";
    QTest::newRow("blanks around") << "Fossil"
                                   << "  kabutops  " << false
                                   << QStringList{"Kabutops — Fossil 9/62", "Kabutops — Fossil 24/62"} << 1
                                   << "Kabutops FOSSIL 24/62"
                                   << "Fossil";
}

void tst_Collection::findBox()
{
    QFETCH(QString, selection);
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    QFETCH(QStringList, rows);
    QFETCH(int, chosen);
    QFETCH(QString, goneTo);
    QFETCH(QString, pressed);

    QVERIFY(m_f->open());
    const auto before = m_f->catalogue.snapshot();
    QVERIFY(m_f->window->showSelection(selection));
    const QString shownBefore = shownCard(*m_f);
    FindCardBox* box = openFindBox();
    QVERIFY(box);
    box->wholeCatalogueBox()->setChecked(whole);
    box->textBox()->setText(typed);
    waitForSearch(box);
    QCOMPARE(listed(box), rows);
    if (chosen < 0) {
        QTest::keyClick(box->textBox(), Qt::Key_Return);
        QCOMPARE(shownCard(*m_f), shownBefore);
        QVERIFY(box->isVisible());
    } else {
        const QRect row = box->list()->visualRect(box->list()->model()->index(chosen, 0));
        QTest::mouseClick(box->list()->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(shownCard(*m_f), goneTo);
        QVERIFY(!box->isVisible());
        // The picker shows the card gone to, as after its own jump.
        QCOMPARE(m_f->child<QComboBox>("DBCombo1")->currentIndex(), bar()->recordset()->position());
    }
    QCOMPARE(toolbar()->pressedKey(), pressed);
    QVERIFY(m_f->boxes.messages.isEmpty());
    // Searching wrote nothing and left nothing beside the catalogue.
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

void tst_Collection::findBoxByKeyboardAndScreenReader()
{
    QVERIFY(m_f->open());
    QTest::keyClick(m_f->window.get(), Qt::Key_F, Qt::ControlModifier);
    FindCardBox* box = menu()->findBox();
    QVERIFY(box && box->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box->textBox());
    QTest::keyClicks(box->textBox(), "char");
    waitForSearch(box);
    QCOMPARE(listed(box),
             QStringList({"Charizard — Base Set 4/102", "Charmeleon — Base Set 24/102",
                          "Charmander — Base Set 46/102"}));
    // The rows are what a screen reader reads of the list.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box->list());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Cards found"));
    QStringList spoken;
    for (int i = 0; i < list->childCount(); ++i)
        spoken << list->child(i)->text(QAccessible::Name);
    QCOMPARE(spoken, listed(box));
    // Down twice, then Enter: the third card.
    QTest::keyClick(box->textBox(), Qt::Key_Down);
    QTest::keyClick(box->textBox(), Qt::Key_Down);
    QTest::keyClick(box->textBox(), Qt::Key_Return);
    QCOMPARE(shownCard(*m_f), QStringLiteral("Charmander BASE 46/102"));
    QVERIFY(!box->isVisible());
    // Escape closes the box without going anywhere.
    menu()->findCardAction()->trigger();
    QVERIFY(box->isVisible());
    QCOMPARE(box->textBox()->selectedText(), QStringLiteral("char"));
    QTest::keyClick(box->textBox(), Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QCOMPARE(shownCard(*m_f), QStringLiteral("Charmander BASE 46/102"));
    // A screen reader asks for a row while the next search has emptied the list (orca does
    // after every key typed): the list has no such row, and the program goes on. (Offscreen,
    // Qt tells no accessible interface of the model's changes, so only a row not asked for
    // before is asked here.)
    menu()->findCardAction()->trigger();
    QTest::keyClicks(box->textBox(), "charm");
    QCOMPARE(list->childCount(), 0);
    QAccessibleInterface* none = list->child(7);
    QVERIFY(!none || none->text(QAccessible::Name).isEmpty());
    waitForSearch(box);
    QCOMPARE(listed(box), QStringList({"Charmeleon — Base Set 24/102", "Charmander — Base Set 46/102"}));
}

void tst_Collection::findBoxJumpWritesThePendingEditFirst()
{
    QVERIFY(m_f->open());
    // Alakazam, the first card, ticked and counted but not left yet.
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    m_f->child<QLineEdit>("txtCount")->setText("3");
    QVERIFY(bar()->hasPendingEdit());
    FindCardBox* box = openFindBox();
    box->textBox()->setText("blastoise");
    waitForSearch(box);
    QTest::keyClick(box->textBox(), Qt::Key_Return);
    QCOMPARE(shownCard(*m_f), QStringLiteral("Blastoise BASE 2/102"));
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 3);
}

void tst_Collection::findBoxFailedWriteStopsTheJump()
{
    const int defaultTimeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout =
        qScopeGuard([=] { catalogue::CatalogueDatabase::setBusyTimeout(defaultTimeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(100);
    QVERIFY(m_f->open());
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    FindCardBox* box = openFindBox();
    box->wholeCatalogueBox()->setChecked(true);
    box->textBox()->setText("blastoise");
    waitForSearch(box);
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QTest::keyClick(box->textBox(), Qt::Key_Return);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Told once; the card and its edit stay, and so does the box.
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY(m_f->boxes.messages[0].contains("Alakazam"));
    QCOMPARE(shownCard(*m_f), QStringLiteral("Alakazam BASE 1/102"));
    QVERIFY(bar()->hasPendingEdit());
    QVERIFY(box->isVisible());
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 0);
}

void tst_Collection::viewsCountByTheReportsRule_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("set"); // the report's set, empty for all
    QTest::addColumn<QString>("caption");
    QTest::newRow("Jungle") << "Jungle"
                            << "JUNGLE"
                            << "Jungle Card Set";
    QTest::newRow("Base") << "Base"
                          << "BASE"
                          << "Base Card Set";
    QTest::newRow("Full") << "Full"
                          << ""
                          << "Full Zelviro";
}

void tst_Collection::viewsCountByTheReportsRule()
{
    QFETCH(QString, selection);
    QFETCH(QString, set);
    QFETCH(QString, caption);
    // Caught as files store it: numbers, texts, a blob, blanks (the sample keeps no NULL).
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET Caught = CASE rowid % 13 "
                        "WHEN 0 THEN 1 WHEN 1 THEN -1 WHEN 2 THEN 0.5 WHEN 3 THEN ' 1 ' WHEN 4 THEN 'TRUE' "
                        "WHEN 5 THEN 'yes' WHEN 6 THEN '0.0' WHEN 7 THEN X'31' WHEN 8 THEN 'false' "
                        "WHEN 9 THEN '' WHEN 10 THEN '1e3' WHEN 11 THEN 'true ' ELSE 0 END");
    QVERIFY(m_f->open());
    QVERIFY(m_f->window->showSelection(selection));

    auto db = catalogue::CatalogueDatabase::open(m_f->catalogue.cataloguePath(), nullptr);
    QList<report::SetFigures> sets;
    QString error;
    QVERIFY2(report::scanCollection(*db, set, &sets, {}, &error), qPrintable(error));
    qint64 cards = 0;
    qint64 caught = 0;
    for (const report::SetFigures& figures : sets) {
        cards += figures.cards;
        caught += figures.caught;
    }
    QVERIFY(caught > 0 && caught < cards);

    menu()->viewAction(CaughtView::Caught)->trigger();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("%1 — caught (%2)").arg(caption).arg(caught));
    QCOMPARE(bar()->recordset()->recordCount(), int(caught));
    menu()->viewAction(CaughtView::Missing)->trigger();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("%1 — missing (%2)").arg(caption).arg(cards - caught));
    QCOMPARE(bar()->recordset()->recordCount(), int(cards - caught));
    QVERIFY(menu()->viewAction(CaughtView::Missing)->isChecked());
    menu()->viewAction(CaughtView::All)->trigger();
    QCOMPARE(bar()->recordset()->recordCount(), int(cards));
    QVERIFY(!bar()->caption().contains("—"));
}

void tst_Collection::viewKeepsTheToolbarSelection()
{
    QVERIFY(m_f->open());
    toolbar()->buttonWithKey("Jungle")->click();
    menu()->viewAction(CaughtView::Missing)->trigger();
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Jungle"));
    QVERIFY(toolbar()->buttonWithKey("Jungle")->isChecked());
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Jungle Card Set — missing (64)"));
    // Another button keeps the view.
    toolbar()->buttonWithKey("Fossil")->click();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Fossil Card Set — missing (62)"));
    // Ticking a card leaves it in the view until the view is shown again.
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton);
    menu()->viewAction(CaughtView::Caught)->trigger();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Fossil Card Set — caught (1)"));
    QCOMPARE(shownCard(*m_f), QStringLiteral("Aerodactyl FOSSIL 1/62"));
    // The sample's only caught card is not in Jungle: an empty view.
    toolbar()->buttonWithKey("Jungle")->click();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Jungle Card Set — caught (0)"));
    QVERIFY(!m_f->child<QCheckBox>("Check1")->isEnabled());
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Collection::viewChosenWhileItsCardsAreRead()
{
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET Caught = 1 WHERE rowid = 103"); // Clefable
    QVERIFY(m_f->open());
    toolbar()->buttonWithKey("Jungle")->click();
    QCOMPARE(shownCard(*m_f), QStringLiteral("Clefable JUNGLE 1/64"));
    const QString caption = bar()->caption();
    // The view's cards are held from being read, as on a slow disk.
    catalogue::KeysetLoader::holdForTesting(true);
    auto release = qScopeGuard([] { catalogue::KeysetLoader::holdForTesting(false); });
    menu()->viewAction(CaughtView::Caught)->trigger();
    menu()->viewAction(CaughtView::Missing)->trigger(); // the collector thinks again
    QVERIFY(menu()->isViewBeingRead());
    QVERIFY(menu()->viewAction(CaughtView::Missing)->isChecked());
    // The cards before stay, and the window moves through them meanwhile.
    QCOMPARE(bar()->caption(), caption);
    QVERIFY(bar()->moveNext());
    QVERIFY(bar()->moveNext());
    QCOMPARE(shownCard(*m_f), QStringLiteral("Flareon JUNGLE 3/64"));
    QTest::qWait(50);
    QVERIFY(menu()->isViewBeingRead());
    QCOMPARE(bar()->caption(), caption);
    catalogue::KeysetLoader::holdForTesting(false);
    // Then the missing cards, from their first, the toolbar's button still pressed.
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Jungle Card Set — missing (63)"));
    QVERIFY(!menu()->isViewBeingRead());
    QCOMPARE(shownCard(*m_f), QStringLiteral("Electrode JUNGLE 2/64"));
    QCOMPARE(bar()->recordset()->recordCount(), 63);
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Jungle"));
    QCOMPARE(menu()->view(), CaughtView::Missing);
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Collection::anotherChoiceWhileAViewIsReadWins()
{
    QVERIFY(m_f->open());
    toolbar()->buttonWithKey("Jungle")->click();
    catalogue::KeysetLoader::holdForTesting(true);
    auto release = qScopeGuard([] { catalogue::KeysetLoader::holdForTesting(false); });
    // A toolbar button: its selection is shown with the view chosen, at once.
    menu()->viewAction(CaughtView::Caught)->trigger();
    QVERIFY(menu()->isViewBeingRead());
    toolbar()->buttonWithKey("Fossil")->click();
    QVERIFY(!menu()->isViewBeingRead());
    QCOMPARE(bar()->caption(), QStringLiteral("Fossil Card Set — caught (0)"));
    // Every card: shown at once, as the toolbar shows them.
    menu()->viewAction(CaughtView::Missing)->trigger();
    QVERIFY(menu()->isViewBeingRead());
    menu()->viewAction(CaughtView::All)->trigger();
    QVERIFY(!menu()->isViewBeingRead());
    QCOMPARE(bar()->caption(), QStringLiteral("Fossil Card Set (62)"));
    catalogue::KeysetLoader::holdForTesting(false);
    // Nothing given up comes back.
    QTest::qWait(100);
    QCOMPARE(bar()->caption(), QStringLiteral("Fossil Card Set (62)"));
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Fossil"));
    QVERIFY(menu()->viewAction(CaughtView::All)->isChecked());
    QCOMPARE(shownCard(*m_f), QStringLiteral("Aerodactyl FOSSIL 1/62"));
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Collection::viewThatCannotBeReadKeepsTheCardsBefore()
{
    const int defaultTimeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout =
        qScopeGuard([=] { catalogue::CatalogueDatabase::setBusyTimeout(defaultTimeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(100);
    QVERIFY(m_f->open());
    toolbar()->buttonWithKey("Jungle")->click();
    const QString caption = bar()->caption();
    // Another program holds the file while the view's cards are read.
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other);
    const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    menu()->viewAction(CaughtView::Missing)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!menu()->isViewBeingRead(), 10000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // Told once why; the view before is back, and so are its cards.
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains("could not be made"), qPrintable(m_f->boxes.messages[0]));
    QVERIFY(menu()->viewAction(CaughtView::All)->isChecked());
    QCOMPARE(menu()->view(), CaughtView::All);
    QCOMPARE(bar()->caption(), caption);
    QCOMPARE(shownCard(*m_f), QStringLiteral("Clefable JUNGLE 1/64"));
    QCOMPARE(toolbar()->pressedKey(), QStringLiteral("Jungle"));
    // Once the file is free, the view is one choice away again.
    menu()->viewAction(CaughtView::Missing)->trigger();
    QTRY_COMPARE(bar()->caption(), QStringLiteral("Jungle Card Set — missing (64)"));
}

void tst_Collection::reportOpensInTheBrowser()
{
    QVERIFY(m_f->open());
    platform::RecordingPageOpener browser;
    menu()->reportAction()->trigger();
    QCOMPARE(browser.opened, QStringList{browser::collection::CollectionTools::reportPath()});
    const QByteArray page = readFile(browser.opened[0]);
    QVERIFY(page.contains("<html"));
    QVERIFY(page.contains("Alakazam"));
    QTest::qWait(20);
    QVERIFY(!menu()->tools()->reportWindow());
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Collection::reportShownByTheProgramWhereNoBrowserAnswers()
{
    QVERIFY(m_f->open());
    platform::RecordingPageOpener browser;
    browser.browserAnswers = false;
    menu()->reportAction()->trigger();
    QTRY_VERIFY(menu()->tools()->reportWindow() && menu()->tools()->reportWindow()->isVisible());
    const QString shown = menu()->tools()->reportWindow()->page()->toPlainText();
    QVERIFY(shown.contains("Alakazam"));
    QVERIFY(shown.contains("JUNGLE"));
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_Collection::exportWritesTheExportsFile()
{
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("export.csv");
    dialogs.answers << path;
    QTest::mouseClick(m_f->child<QCheckBox>("Check1"), Qt::LeftButton); // written first
    menu()->exportAction()->trigger();
    QCOMPARE(dialogs.asked, QStringList{"Export to CSV"});
    QCOMPARE(m_f->boxes.messages,
             QStringList{"228 cards written to " + QDir::toNativeSeparators(path) + "."});
    auto db = catalogue::CatalogueDatabase::open(m_f->catalogue.cataloguePath(), nullptr);
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    qint64 rows = 0;
    QString error;
    QVERIFY(report::exportCatalogue(*db, &expected, &rows, &error));
    QCOMPARE(readFile(path), expected.data());
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    // Cancelled in the dialog: nothing is written.
    menu()->exportAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 1);
}

void tst_Collection::importFromSpreadsheetFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("leftOutRow");
    // Row 3 follows a record whose note holds a line break.
    QTest::newRow("semicolons") << QByteArray("C_SET;C_CARD_INDEX;Caught;C_COUNT;Note\r\n"
                                              "BASE;58/102;1;2;\"first\r\nbinder\"\r\n"
                                              "JUNGLE;99/64;1;1;\r\n"
                                              "FOSSIL;1/62;1;;\r\n")
                                << "row 3 (line 4): no card of set \"JUNGLE\" has card index \"99/64\"";
    QTest::newRow("tabs") << QByteArray("C_SET\tC_CARD_INDEX\tCaught\tC_COUNT\tNote\n"
                                        "BASE\t58/102\t1\t2\t\"first\nbinder\"\n"
                                        "JUNGLE\t99/64\t1\t1\t\n"
                                        "FOSSIL\t1/62\t1\t\t\n")
                          << "row 3 (line 4): no card of set \"JUNGLE\" has card index \"99/64\"";
}

void tst_Collection::importFromSpreadsheetFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, leftOutRow);
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("binder.csv");
    QVERIFY(writeFile(path, file));
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::Yes;
    menu()->importAction()->trigger();
    QCOMPARE(dialogs.asked, QStringList{"Import from CSV"});
    QCOMPARE(m_f->boxes.messages.size(), 2);
    const QString question = m_f->boxes.messages[0];
    QVERIFY2(question.contains("It changes 2 cards."), qPrintable(question));
    QVERIFY2(question.contains("1 row is left out:\n  " + leftOutRow), qPrintable(question));
    QVERIFY(question.endsWith("Write these changes to the catalogue?"));
    QCOMPARE(m_f->boxes.messages[1], QStringLiteral("2 cards changed."));
    QCOMPARE(m_f->catalogue.rowCount("Caught = 1"), 2);
    QCOMPARE(m_f->catalogue.rowCount("C_SET = 'BASE' AND C_CARD_INDEX = '58/102' AND C_COUNT = 2"), 1);
    QCOMPARE(m_f->catalogue.rowCount("C_SET = 'FOSSIL' AND C_CARD_INDEX = '1/62' AND Caught = 1"), 1);
}

void tst_Collection::importAnsweredNoChangesNothing()
{
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("binder.csv");
    QVERIFY(writeFile(path, "C_SET,C_CARD_INDEX,Caught,C_COUNT\nBASE,58/102,1,2\n"));
    const auto before = m_f->catalogue.snapshot();
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::No;
    menu()->importAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

void tst_Collection::cancelledImportLeavesTheFileAsItWas()
{
    QVERIFY(m_f->open());
    // A file of more than one read: every card ticked, then the rows the first read holds
    // are written in the import's transaction before the cancel comes.
    QByteArray csv = "C_SET,C_CARD_INDEX,Caught,C_COUNT,Note\n";
    const QByteArray padding(1000, 'x');
    for (const QVariantMap& row : CatalogueFixture::sampleRows())
        csv +=
            row["C_SET"].toByteArray() + "," + row["C_CARD_INDEX"].toByteArray() + ",1,1," + padding + "\n";
    QVERIFY(csv.size() > 2 * 64 * 1024);
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("binder.csv");
    QVERIFY(writeFile(path, csv));
    const QByteArray catalogueBefore = readFile(m_f->catalogue.cataloguePath());
    const auto before = m_f->catalogue.snapshot();
    int reads = 0;
    bool applying = false;
    m_f->boxes.onMessage = [&](const QString&) { applying = true; }; // the question comes before the import
    browser::collection::setProgressObserverForTesting([&](browser::collection::WorkProgress& progress) {
        if (applying && ++reads == 2)
            progress.cancel();
    });
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::Yes;
    menu()->importAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 2);
    QVERIFY(m_f->boxes.messages[0].contains("It changes 228 cards."));
    QCOMPARE(m_f->boxes.messages[1], QStringLiteral("The import was cancelled: nothing was changed."));
    QVERIFY(reads >= 2);
    QCOMPARE(readFile(m_f->catalogue.cataloguePath()), catalogueBefore);
    QCOMPARE(m_f->catalogue.snapshot(), before);
    QCOMPARE(m_f->catalogue.rowCount("Caught = 1"), 0);
}

void tst_Collection::exportCopiesWritesTheCommandLinesFile()
{
    {
        auto db = catalogue::CatalogueDatabase::open(m_f->catalogue.cataloguePath(), nullptr);
        QList<catalogue::CardCopy> copies = {copyOf(1, "Unlimited", "Near Mint"),
                                             copyOf(1, "Unlimited", "Damaged"),
                                             copyOf(7, "Unlimited", "Mint")};
        copies[0].gradingCompany = "PSA";
        copies[0].grade = "9";
        copies[0].paid = "12.50";
        copies[1].note = "=SUM(A1:A9)\nsecond line, é";
        QString error;
        QCOMPARE(
            catalogue::CopyLedger(*db).addAll(&copies, catalogue::CopyLedger::Consent::UserAgreed, &error),
            catalogue::CopyLedger::Outcome::Written);
    }
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("copies.csv");
    dialogs.answers << path;
    menu()->exportCopiesAction()->trigger();
    QCOMPARE(dialogs.asked, QStringList{"Export Copies to CSV"});
    QCOMPARE(m_f->boxes.messages, QStringList{"3 copies written to " + QDir::toNativeSeparators(path) + "."});

    const QString byCommand = m_f->catalogue.path("by-command.csv");
    QProcess tool;
    tool.start(QStringLiteral(ZELVIRO_REPORT),
               {"--catalogue", m_f->catalogue.cataloguePath(), "--export-copies", byCommand});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray file = readFile(path);
    QCOMPARE(file, readFile(byCommand));
    QVERIFY2(file.contains("\"'=SUM(A1:A9)"), file.constData());
    QCOMPARE(file.count('\n'), 5); // the header, three copies and the note's own line

    // Cancelled in the dialog: nothing is written.
    menu()->exportCopiesAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 1);
}

void tst_Collection::importCopiesRoundTrip()
{
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("copies.csv");
    // Columns in an order of their own, semicolons, a note over two lines.
    QVERIFY(writeFile(path,
                      "CONDITION;C_SET;C_CARD_INDEX;EDITION;NOTE\r\n"
                      "Mint;" +
                          cardKey(m_f->catalogue, 3).replace(',', ';') +
                          ";Unlimited;\"binder\r\npage 2\"\r\n"
                          "Damaged;" +
                          cardKey(m_f->catalogue, 3).replace(',', ';') +
                          ";Unlimited;\r\n"
                          "Near Mint;" +
                          cardKey(m_f->catalogue, 9).replace(',', ';') + ";Unlimited;\r\n"));
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::Yes;
    menu()->importCopiesAction()->trigger();
    QCOMPARE(dialogs.asked, QStringList{"Import Copies from CSV"});
    QCOMPARE(m_f->boxes.messages.size(), 2);
    const QString question = m_f->boxes.messages[0];
    QVERIFY2(question.startsWith("The file " + QDir::toNativeSeparators(path) +
                                 " holds 3 copies of 2 cards.\n"
                                 "The catalogue has no table of copies yet: it gains one"),
             qPrintable(question));
    QVERIFY(question.endsWith("Record these copies in the catalogue?"));
    QCOMPARE(m_f->boxes.messages[1], QStringLiteral("3 copies recorded."));
    QList<catalogue::CardCopy> three = {copyOf(3, "Unlimited", "Mint"), copyOf(3, "Unlimited", "Damaged")};
    three[0].note = "binder\r\npage 2"; // the line break as the file has it
    QCOMPARE(copiesOf(m_f->catalogue.cataloguePath(), 3), three);
    QCOMPARE(copiesOf(m_f->catalogue.cataloguePath(), 9), QList{copyOf(9, "Unlimited", "Near Mint")});

    // Out through the menu and back in: the same copies, none twice, and the same file again.
    const QString exported = m_f->catalogue.path("exported.csv");
    dialogs.answers << exported << exported;
    menu()->exportCopiesAction()->trigger();
    const QByteArray first = readFile(exported);
    QVERIFY(first.startsWith("C_SET,C_CARD_INDEX,P_NAME,EDITION,CONDITION"));
    m_f->boxes.messages.clear();
    m_f->boxes.answers << platform::Answer::Yes;
    menu()->importCopiesAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 2);
    QVERIFY2(
        m_f->boxes.messages[0].contains("The file's copies take the place of the 3 copies recorded of these "
                                        "cards now."),
        qPrintable(m_f->boxes.messages[0]));
    QCOMPARE(copiesOf(m_f->catalogue.cataloguePath(), 3), three);
    QCOMPARE(copiesOf(m_f->catalogue.cataloguePath(), 9), QList{copyOf(9, "Unlimited", "Near Mint")});
    dialogs.answers << exported;
    menu()->exportCopiesAction()->trigger();
    QCOMPARE(readFile(exported), first);
}

void tst_Collection::refusedCopiesFileChangesNothing()
{
    {
        // A ledger that has a copy already, which the refused file must leave alone.
        auto db = catalogue::CatalogueDatabase::open(m_f->catalogue.cataloguePath(), nullptr);
        catalogue::CardCopy copy = copyOf(3, "Unlimited", "Mint");
        QString error;
        QCOMPARE(catalogue::CopyLedger(*db).add(&copy, catalogue::CopyLedger::Consent::UserAgreed, &error),
                 catalogue::CopyLedger::Outcome::Written);
    }
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("copies.csv");
    QVERIFY(writeFile(path,
                      "C_SET,C_CARD_INDEX,EDITION,CONDITION\n" + cardKey(m_f->catalogue, 3) +
                          ",Unlimited,Near Mint\n"
                          "JUNGLE,99/64,Unlimited,Mint\n" +
                          cardKey(m_f->catalogue, 9) + ",Unlimited,Like New\n"));
    const QByteArray catalogueBefore = readFile(m_f->catalogue.cataloguePath());
    const auto before = m_f->catalogue.snapshot();
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::Yes;
    menu()->importCopiesAction()->trigger();
    // Told, not asked: no row of a refused file is written.
    QCOMPARE(m_f->boxes.messages.size(), 1);
    const QString told = m_f->boxes.messages[0];
    QVERIFY2(
        told.startsWith("The file " + QDir::toNativeSeparators(path) +
                        " cannot be imported:\n2 rows are "
                        "refused:\n  line 3: no card of set \"JUNGLE\" has card index \"99/64\"\n  line 4: "),
        qPrintable(told));
    QVERIFY(told.endsWith("\n\nNothing was changed."));
    QCOMPARE(m_f->boxes.answers.size(), 1); // the question never came
    QCOMPARE(readFile(m_f->catalogue.cataloguePath()), catalogueBefore);
    QCOMPARE(m_f->catalogue.snapshot(), before);
    QCOMPARE(copiesOf(m_f->catalogue.cataloguePath(), 3), QList{copyOf(3, "Unlimited", "Mint")});
}

void tst_Collection::importCopiesAnsweredNoChangesNothing()
{
    QVERIFY(m_f->open());
    platform::RecordingFileDialogs dialogs;
    const QString path = m_f->catalogue.path("copies.csv");
    QVERIFY(writeFile(path,
                      "C_SET,C_CARD_INDEX,EDITION,CONDITION\n" + cardKey(m_f->catalogue, 3) +
                          ",Unlimited,Near Mint\n"));
    const QByteArray catalogueBefore = readFile(m_f->catalogue.cataloguePath());
    const auto before = m_f->catalogue.snapshot();
    dialogs.answers << path;
    m_f->boxes.answers << platform::Answer::No;
    menu()->importCopiesAction()->trigger();
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains("holds 1 copy.\nThe catalogue has no table of copies yet"),
             qPrintable(m_f->boxes.messages[0]));
    // No means no ledger: the catalogue is byte for byte what it was.
    QCOMPARE(readFile(m_f->catalogue.cataloguePath()), catalogueBefore);
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

QTEST_MAIN(tst_Collection)
#include "tst_collection.moc"
