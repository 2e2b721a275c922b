// SPDX-License-Identifier: MIT
// The copies of the card on screen, from the window: the dialog's round trip through the
// ledger, the first copy's question, bad input, a catalogue that cannot be written or whose
// copies are refused, the offer to set "How Many?" to the copies recorded (through the
// count box, as typing), and the dialog by keyboard and through QAccessible.
#include "WindowFixture.h"
#include "browser/ClosedChoiceSpeech.h"
#include "browser/DataControl.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/collection/CopiesDialog.h"
#include "browser/collection/CopiesTool.h"
#include "browser/collection/CopyEditor.h"
#include "catalogue/CardFinder.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyTable.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>

#include <sqlite3.h>

using browser::DataControl;
using browser::collection::CopiesDialog;
using browser::collection::CopiesTool;
using browser::collection::CopyEditor;
using platform::Answer;

namespace {

// The copies of a card as the file holds them, read without the program's code:
// "edition|condition|grader|grade|acquired|paid|note", in the order recorded.
QStringList storedCopies(const QString& path, qint64 card)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"<cannot open>"};
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT EDITION, CONDITION, GRADER, GRADE, ACQUIRED, PAID, NOTE FROM tblCopies "
                           "WHERE CARD_ROWID = ? ORDER BY COPY_ID",
                           -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {"<no ledger>"};
    }
    sqlite3_bind_int64(statement, 1, card);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList fields;
        for (int column = 0; column < 7; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            fields << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
        }
        rows << fields.join('|');
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Charizard (caught, 1 held), Pikachu (not caught), Zapdos (caught, 2 held) and a promo
// card of a set the program does not know.
QList<QVariantMap> fourCards()
{
    return {CatalogueFixture::cardInSet("BASE", "4/102", "Charizard", 1, 1),
            CatalogueFixture::cardInSet("JUNGLE", "60/64", "Pikachu", 0, QVariant()),
            CatalogueFixture::cardInSet("FOSSIL", "15/62", "Zapdos", 1, 2),
            CatalogueFixture::cardInSet("PROMO", "1", "Pikachu Promo", 0, QVariant())};
}

// The program's own ledger, with copies of card: "edition|condition" each.
void recordCopies(const CatalogueFixture& catalogue, qint64 card, const QStringList& copies)
{
    // One script, so one transaction on one connection.
    QStringList script{QStringLiteral("BEGIN")};
    script << catalogue::copyTableStatements();
    for (const QString& copy : copies) {
        const QStringList fields = copy.split('|');
        script << QStringLiteral(
                      "INSERT INTO tblCopies (CARD_ROWID, EDITION, CONDITION) VALUES (%1, '%2', '%3')")
                      .arg(card)
                      .arg(fields.value(0), fields.value(1));
    }
    script << QStringLiteral("COMMIT");
    catalogue.exec(script.join(QStringLiteral(";\n")));
}

QStringList columnTexts(const QTreeView* list, int row)
{
    QStringList texts;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        texts << list->model()->index(row, column).data().toString();
    return texts;
}

QStringList comboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The items a closed list box told assistive tools of as the user's new place in it, by
// name, each with the list it belongs to.
struct ToldItems
{
    QStringList names;
    QList<QObject*> lists;
};

} // namespace

class tst_CopiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemOpensTheDialogForTheCardOnScreen();
    void roundTripThroughTheDialog();
    void firstCopyAnsweredNoLeavesTheFileByteForByte();
    void firstCopysQuestionIsReadWhole();
    void badInputIsSaidAndNothingWritten_data();
    void badInputIsSaidAndNothingWritten();
    void editionsAndConditionsOffered_data();
    void editionsAndConditionsOffered();
    void noWritesOffered_data();
    void noWritesOffered();
    void failedWriteIsSaidAndTheCopyKept();
    void pendingEditOfTheCardStaysPending();
    void howManyOfferIsTypingIntoTheCountBox_data();
    void howManyOfferIsTypingIntoTheCountBox();
    void howManyOfferNeedsTheCaughtTick();
    void byKeyboardAndScreenReader();
    void closedListBoxSaysTheChoiceAKeyMakes_data();
    void closedListBoxSaysTheChoiceAKeyMakes();
    void closedListBoxSaysNothingElse();

private:
    std::unique_ptr<WindowFixture> m_f;
    DataControl* bar() const { return m_f->child<DataControl>("datZelviro"); }
    QLineEdit* countBox() const { return m_f->child<QLineEdit>("txtCount"); }
    CopiesTool* tool() const { return m_f->window->findChild<CopiesTool*>(); }
    bool goTo(qint64 rowid);
    CopiesDialog* openDialog();
    CopyEditor* pressAdd(CopiesDialog* dialog);
    static void fill(CopyEditor* editor, const QString& edition, const QString& condition,
                     const QString& grader, const QString& grade, const QString& acquired,
                     const QString& paid, const QString& note);
    static void pressOk(CopyEditor* editor);
};

void tst_CopiesDialog::init()
{
    // Dates and amounts in the locale's form: a German one, where they differ from C's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_f = std::make_unique<WindowFixture>();
    m_f->catalogue.create(fourCards());
}

void tst_CopiesDialog::cleanup()
{
    m_f.reset();
    QLocale::setDefault(QLocale::c());
}

bool tst_CopiesDialog::goTo(qint64 rowid)
{
    const auto& recordset = bar()->recordset();
    const int position = recordset ? catalogue::positionOfKey(*recordset, rowid) : -1;
    return position >= 0 && m_f->window->jumpToCard(position, QString());
}

CopiesDialog* tst_CopiesDialog::openDialog()
{
    if (!tool())
        return nullptr;
    tool()->action()->trigger();
    CopiesDialog* dialog = tool()->dialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

CopyEditor* tst_CopiesDialog::pressAdd(CopiesDialog* dialog)
{
    if (!dialog->addButton()->isEnabled())
        return nullptr;
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    CopyEditor* editor = dialog->editor();
    return editor && editor->isVisible() ? editor : nullptr;
}

void tst_CopiesDialog::fill(CopyEditor* editor, const QString& edition, const QString& condition,
                            const QString& grader, const QString& grade, const QString& acquired,
                            const QString& paid, const QString& note)
{
    QComboBox* editions = editor->editionBox();
    const int item = editions->findText(edition);
    if (item >= 0)
        editions->setCurrentIndex(item);
    else
        editions->setEditText(edition);
    editor->conditionBox()->setCurrentIndex(editor->conditionBox()->findText(condition));
    editor->graderBox()->setText(grader);
    editor->gradeBox()->setText(grade);
    editor->acquiredBox()->setText(acquired);
    editor->paidBox()->setText(paid);
    editor->noteBox()->setText(note);
}

void tst_CopiesDialog::pressOk(CopyEditor* editor)
{
    QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void tst_CopiesDialog::menuItemOpensTheDialogForTheCardOnScreen()
{
    QVERIFY(m_f->open());
    QVERIFY(tool());
    QAction* action = tool()->action();
    QCOMPARE(action->text(), QStringLiteral("C&opies of This Card…"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    // In the Collection menu, in the group of the card's tools before the collection's.
    const auto actions = m_f->window->collectionMenu()->menu()->actions();
    const qsizetype at = actions.indexOf(action);
    QVERIFY(at > 0);
    QVERIFY(actions[at - 1]->isSeparator() && actions[at + 1]->isSeparator());
    QCOMPARE(actions[at + 2], m_f->window->collectionMenu()->reportAction());

    QVERIFY(goTo(3));
    // Ctrl+K from the window: the dialog of the card on screen.
    QTest::keyClick(m_f->window.get(), Qt::Key_K, Qt::ControlModifier);
    CopiesDialog* dialog = tool()->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copies of Zapdos — Fossil 15/62"));
    QCOMPARE(dialog->card().rowid, qint64(3));
    QCOMPARE(dialog->statusLine()->text(), QStringLiteral("No copy of this card is recorded."));
    QVERIFY(dialog->list()->model()->rowCount() == 0);
    // Opening the dialog, with a catalogue that has no copies, writes nothing.
    const auto before = m_f->catalogue.snapshot();
    dialog->reject();
    QCOMPARE(m_f->catalogue.snapshot(), before);
    QVERIFY(!bar()->hasPendingEdit());
    // Opened again on another card, by Ctrl+K in its count box (which keeps its text): that
    // card's copies, read anew.
    recordCopies(m_f->catalogue, 1, {"Shadowless|Mint"});
    QVERIFY(goTo(1));
    countBox()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), countBox());
    countBox()->setCursorPosition(0);
    QTest::keyClick(countBox(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(tool()->dialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(countBox()->text(), QStringLiteral("1"));
    QVERIFY(!bar()->hasPendingEdit());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copies of Charizard — Base Set 4/102"));
    QCOMPARE(dialog->card().rowid, qint64(1));
    QCOMPARE(columnTexts(dialog->list(), 0), QStringList({"Shadowless", "Mint", "", "", "", ""}));
}

void tst_CopiesDialog::roundTripThroughTheDialog()
{
    QVERIFY(m_f->open());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->card().rowid, qint64(1));

    // The first copy asks before the catalogue gains its table of copies.
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, "1st Edition", "Near Mint", "PSA", "9", "24.12.2000", "12,50", "from the fair");
    m_f->boxes.answers = {Answer::Yes};
    pressOk(editor);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains("gains a table of copies"), qPrintable(m_f->boxes.messages[0]));
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList{"1st Edition|Near Mint|PSA|9|2000-12-24|12.50|from the fair"});
    QCOMPARE(columnTexts(dialog->list(), 0),
             QStringList({"1st Edition", "Near Mint", "PSA 9", "24.12.2000", "12,50", "from the fair"}));

    // A second copy: no question now.
    editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, "Shadowless", "Damaged", "", "", "", "", "");
    pressOk(editor);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(dialog->statusLine()->text(), QStringLiteral("2 copies of this card are recorded."));

    // Changed: the first copy's condition and amount.
    dialog->list()->setCurrentIndex(dialog->list()->model()->index(0, 0));
    QTest::mouseClick(dialog->changeButton(), Qt::LeftButton);
    editor = dialog->editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->paidBox()->text(), QStringLiteral("12,50"));
    QCOMPARE(editor->acquiredBox()->text(), QStringLiteral("24.12.2000"));
    QCOMPARE(editor->editionBox()->currentText(), QStringLiteral("1st Edition"));
    editor->conditionBox()->setCurrentIndex(editor->conditionBox()->findText("Lightly Played"));
    editor->paidBox()->setText("1.200,5");
    pressOk(editor);
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList({"1st Edition|Lightly Played|PSA|9|2000-12-24|1200.5|from the fair",
                          "Shadowless|Damaged|NULL|NULL|NULL|NULL|NULL"}));

    // Removed, after a question: the first.
    m_f->boxes.answers = {Answer::Yes};
    dialog->list()->setCurrentIndex(dialog->list()->model()->index(0, 0));
    QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
    QCOMPARE(m_f->boxes.messages.size(), 2);
    QVERIFY2(m_f->boxes.messages[1].contains("1st Edition, Lightly Played, PSA 9"),
             qPrintable(m_f->boxes.messages[1]));
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList{"Shadowless|Damaged|NULL|NULL|NULL|NULL|NULL"});
    // Answered No: nothing removed.
    m_f->boxes.answers = {Answer::No};
    QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList{"Shadowless|Damaged|NULL|NULL|NULL|NULL|NULL"});

    // Opened again, after the window was closed and opened again: what was left.
    dialog->reject();
    QTRY_VERIFY(!dialog->isVisible());
    m_f->window.reset();
    QVERIFY(m_f->open());
    dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->list()->model()->rowCount(), 1);
    QCOMPARE(columnTexts(dialog->list(), 0), QStringList({"Shadowless", "Damaged", "", "", "", ""}));
    // The card's own fields were never touched.
    QCOMPARE(m_f->catalogue.value(1, "Caught").toInt(), 1);
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 1);
}

void tst_CopiesDialog::firstCopyAnsweredNoLeavesTheFileByteForByte()
{
    QVERIFY(m_f->open());
    const auto before = m_f->catalogue.snapshot();
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, "Unlimited", "Mint", "", "", "", "3", "");
    m_f->boxes.answers = {Answer::No};
    pressOk(editor);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(m_f->catalogue.snapshot(), before);
    // The copy typed is kept in its box, to be saved after all or cancelled.
    QVERIFY(dialog->editor() && dialog->editor()->isVisible());
    QCOMPARE(editor->paidBox()->text(), QStringLiteral("3"));
    editor->reject();
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(dialog->list()->model()->rowCount(), 0);
    dialog->reject();
    m_f->window.reset();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

// The question in a real message box: a screen reader reads an alert's label by its
// accessible name, and orca reads none that holds an empty line.
void tst_CopiesDialog::firstCopysQuestionIsReadWhole()
{
    QVERIFY(m_f->open());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    QString named;
    platform::Answer answer = Answer::Yes;
    m_f->boxes.onMessage = [&](const QString& text) {
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor(
                    [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }))
                return;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                named = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            box->button(QMessageBox::No)->click();
        });
        answer = platform::WidgetMessageBoxes().ask(editor, text, {Answer::Yes, Answer::No});
    };
    const auto before = m_f->catalogue.snapshot();
    pressOk(editor);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QCOMPARE(answer, Answer::No);
    QVERIFY2(m_f->boxes.messages[0].contains("\n\n"), qPrintable(m_f->boxes.messages[0]));
    QCOMPARE(named, m_f->boxes.messages[0].simplified());
    QVERIFY(named.contains("gains a table of copies") &&
            named.endsWith("Add the table of copies to the catalogue?"));
    m_f->boxes.onMessage = {};
    editor->reject();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

void tst_CopiesDialog::badInputIsSaidAndNothingWritten_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("grader");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("acquired");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("focus");

    QTest::newRow("no date") << "Unlimited"
                             << ""
                             << ""
                             << "31.02.2001"
                             << ""
                             << "\"31.02.2001\" is not a date. Write it as 24.12.2000."
                             << "copyAcquired";
    QTest::newRow("a date in C's form") << "Unlimited"
                                        << ""
                                        << ""
                                        << "12/24/2000"
                                        << ""
                                        << "\"12/24/2000\" is not a date."
                                        << "copyAcquired";
    QTest::newRow("amount below zero") << "Unlimited"
                                       << ""
                                       << ""
                                       << ""
                                       << "-3"
                                       << "\"-3\" is not an amount of zero or more. Write it as 12,50"
                                       << "copyPaid";
    QTest::newRow("amount not a number") << "Unlimited"
                                         << ""
                                         << ""
                                         << ""
                                         << "zwölf"
                                         << "\"zwölf\" is not an amount"
                                         << "copyPaid";
    QTest::newRow("five decimals") << "Unlimited"
                                   << ""
                                   << ""
                                   << ""
                                   << "1,00001"
                                   << "at most four decimals"
                                   << "copyPaid";
    QTest::newRow("company without grade") << "Unlimited"
                                           << "PSA"
                                           << ""
                                           << ""
                                           << ""
                                           << "A grade needs both the grading company and the grade."
                                           << "copyGrade";
    QTest::newRow("grade without company") << "Unlimited"
                                           << ""
                                           << "9"
                                           << ""
                                           << ""
                                           << "A grade needs both the grading company and the grade."
                                           << "copyGrader";
    QTest::newRow("edition left empty") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "The edition of the copy is missing."
                                        << "copyEdition";
}

void tst_CopiesDialog::badInputIsSaidAndNothingWritten()
{
    QFETCH(QString, edition);
    QFETCH(QString, grader);
    QFETCH(QString, grade);
    QFETCH(QString, acquired);
    QFETCH(QString, paid);
    QFETCH(QString, said);
    QFETCH(QString, focus);
    // The promo card, whose set takes an edition of the user's own: so it can be left empty.
    recordCopies(m_f->catalogue, 4, {"Unlimited|Mint"});
    QVERIFY(m_f->open());
    QVERIFY(goTo(4));
    const auto before = m_f->catalogue.snapshot();
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, edition, "Mint", grader, grade, acquired, paid, "");
    pressOk(editor);
    QCOMPARE(m_f->boxes.messages.size(), 1);
    QVERIFY2(m_f->boxes.messages[0].contains(said), qPrintable(m_f->boxes.messages[0]));
    QCOMPARE(m_f->catalogue.snapshot(), before);
    QVERIFY(dialog->editor() && dialog->editor()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QCOMPARE(dialog->list()->model()->rowCount(), 1);
}

void tst_CopiesDialog::editionsAndConditionsOffered_data()
{
    QTest::addColumn<qint64>("card");
    QTest::addColumn<QStringList>("editions");
    QTest::addColumn<bool>("freeText");

    QTest::newRow("Base Set") << qint64(1)
                              << QStringList{"1st Edition", "Shadowless", "Unlimited", "4th Print (UK 2000)"}
                              << false;
    QTest::newRow("Jungle") << qint64(2) << QStringList{"1st Edition", "Unlimited"} << false;
    QTest::newRow("Fossil") << qint64(3) << QStringList{"1st Edition", "Unlimited"} << false;
    QTest::newRow("a set of its own") << qint64(4) << QStringList{"Unlimited"} << true;
}

void tst_CopiesDialog::editionsAndConditionsOffered()
{
    QFETCH(qint64, card);
    QFETCH(QStringList, editions);
    QFETCH(bool, freeText);
    recordCopies(m_f->catalogue, card, {});
    QVERIFY(m_f->open());
    QVERIFY(goTo(card));
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    QCOMPARE(comboItems(editor->editionBox()), editions);
    QCOMPARE(editor->editionBox()->isEditable(), freeText);
    QCOMPARE(comboItems(editor->conditionBox()),
             QStringList(
                 {"Mint", "Near Mint", "Lightly Played", "Moderately Played", "Heavily Played", "Damaged"}));
    // The last edition offered, or a text of the user's own where the set takes one.
    const QString chosen = freeText ? QStringLiteral("Black Star Promo") : editions.last();
    fill(editor, chosen, "Heavily Played", "", "", "", "", "");
    pressOk(editor);
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), card),
             QStringList{chosen + "|Heavily Played|NULL|NULL|NULL|NULL|NULL"});
    QVERIFY(m_f->boxes.messages.isEmpty());
}

void tst_CopiesDialog::noWritesOffered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("listed");

    QTest::newRow("read-only catalogue") << "read-only"
                                         << "The catalogue cannot be written" << 1;
    QTest::newRow("a trigger on the copies") << "trigger"
                                             << "The copies in this catalogue cannot be used" << 0;
    QTest::newRow("a table of copies not the program's")
        << "conflict clause"
        << "The copies in this catalogue cannot be used" << 0;
}

void tst_CopiesDialog::noWritesOffered()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(int, listed);
    if (kind == "read-only") {
        recordCopies(m_f->catalogue, 1, {"Unlimited|Mint"});
        // A journal that cannot be made: the file cannot be written, for root too.
        QVERIFY(
            QFile::link(m_f->catalogue.folder() + "/nowhere", m_f->catalogue.cataloguePath() + "-journal"));
    } else if (kind == "trigger") {
        recordCopies(m_f->catalogue, 1, {"Unlimited|Mint"});
        m_f->catalogue.exec("CREATE TRIGGER tblCopies_Added AFTER INSERT ON tblCopies BEGIN "
                            "UPDATE tblPokemon_Info SET C_COUNT = 99; END");
    } else {
        m_f->catalogue.exec("CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
                            "CARD_ROWID INTEGER NOT NULL, EDITION TEXT NOT NULL, CONDITION TEXT NOT NULL, "
                            "GRADER TEXT, GRADE TEXT, ACQUIRED TEXT, PAID TEXT, NOTE TEXT)");
        m_f->catalogue.exec("CREATE INDEX tblCopies_Card ON tblCopies (CARD_ROWID)");
        m_f->catalogue.exec(
            "INSERT INTO tblCopies (CARD_ROWID, EDITION, CONDITION) VALUES (1, 'Unlimited', 'Mint')");
    }
    const auto before = m_f->catalogue.snapshot();
    QVERIFY(m_f->open());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY2(dialog->noticeLine()->isVisibleTo(dialog) && dialog->noticeLine()->text().contains(said),
             qPrintable(dialog->noticeLine()->text()));
    QCOMPARE(dialog->list()->model()->rowCount(), listed);
    if (listed > 0)
        dialog->list()->setCurrentIndex(dialog->list()->model()->index(0, 0));
    for (QPushButton* write : {dialog->addButton(), dialog->changeButton(), dialog->removeButton()})
        QVERIFY2(!write->isEnabled(), qPrintable(write->text()));
    QVERIFY(!dialog->countButton()->isVisibleTo(dialog));
    // The keys of the list do nothing either.
    QTest::keyClick(dialog->list(), Qt::Key_Return);
    QTest::keyClick(dialog->list(), Qt::Key_Delete);
    QVERIFY(!dialog->editor());
    dialog->addCopy();
    dialog->removeCopy();
    QVERIFY(!dialog->editor());
    // The reason is what a screen reader hears with the list.
    QVERIFY(dialog->list()->accessibleDescription().contains(said));
    dialog->reject();
    m_f->window.reset();
    QCOMPARE(m_f->catalogue.snapshot(), before);
}

void tst_CopiesDialog::failedWriteIsSaidAndTheCopyKept()
{
    const int defaultTimeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout =
        qScopeGuard([=] { catalogue::CatalogueDatabase::setBusyTimeout(defaultTimeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(100);
    recordCopies(m_f->catalogue, 1, {"Unlimited|Mint"});
    QVERIFY(m_f->open());
    const auto before = m_f->catalogue.snapshot();
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, "Shadowless", "Mint", "", "", "", "7", "");
    // Another program holds the file while the copy is saved, and while one is removed.
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(m_f->catalogue.cataloguePath()).constData(), &other);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    pressOk(editor);
    m_f->boxes.answers = {Answer::Yes};
    dialog->list()->setCurrentIndex(dialog->list()->model()->index(0, 0));
    dialog->removeCopy();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QCOMPARE(m_f->boxes.messages.size(), 3);
    QVERIFY2(m_f->boxes.messages[0].startsWith("The copy could not be saved:"),
             qPrintable(m_f->boxes.messages[0]));
    QVERIFY2(m_f->boxes.messages[2].startsWith("The copy could not be removed:"),
             qPrintable(m_f->boxes.messages[2]));
    QCOMPARE(m_f->catalogue.snapshot(), before);
    QCOMPARE(dialog->list()->model()->rowCount(), 1);
    // The copy typed is still in its box: saved once the file is free.
    QVERIFY(dialog->editor() && dialog->editor()->isVisible());
    QCOMPARE(editor->paidBox()->text(), QStringLiteral("7"));
    pressOk(editor);
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(
        storedCopies(m_f->catalogue.cataloguePath(), 1),
        QStringList({"Unlimited|Mint|NULL|NULL|NULL|NULL|NULL", "Shadowless|Mint|NULL|NULL|NULL|7|NULL"}));
}

void tst_CopiesDialog::pendingEditOfTheCardStaysPending()
{
    QVERIFY(m_f->open());
    // Charizard's count typed, not written yet.
    countBox()->setText(QString());
    QTest::keyClicks(countBox(), "5");
    QVERIFY(bar()->hasPendingEdit());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    fill(editor, "Unlimited", "Mint", "", "", "", "", "");
    m_f->boxes.answers = {Answer::Yes};
    pressOk(editor);
    QTRY_VERIFY(!dialog->editor());
    // The count box is as typed: the copies (1) differ from it, and the dialog says so.
    QCOMPARE(dialog->countLine()->text(), QStringLiteral("Copies recorded: 1. \"How Many?\" says 5."));
    dialog->reject();
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(bar()->hasPendingEdit());
    QCOMPARE(countBox()->text(), QStringLiteral("5"));
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 1);
    QVERIFY(bar()->moveNext());
    QCOMPARE(m_f->catalogue.value(1, "C_COUNT").toInt(), 5);
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList{"Unlimited|Mint|NULL|NULL|NULL|NULL|NULL"});
}

void tst_CopiesDialog::howManyOfferIsTypingIntoTheCountBox_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("stored");

    QTest::newRow("two copies") << 2 << "2";
    QTest::newRow("none left") << 0 << "0";
    // More than the count box takes: its check says so and empties it, as for a count typed.
    QTest::newRow("a thousand copies") << 1000 << "NULL";
}

void tst_CopiesDialog::howManyOfferIsTypingIntoTheCountBox()
{
    QFETCH(int, held);
    QFETCH(QString, stored);
    // Zapdos: caught, "How Many?" 2 in the file; the ledger holds another number.
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_COUNT = 7 WHERE rowid = 3");
    recordCopies(m_f->catalogue, 3, QStringList(held, QStringLiteral("Unlimited|Mint")));

    // By hand first: the count typed into the box and the bar moved on, to compare with.
    QStringList typedMessages;
    QString typedStored;
    {
        QVERIFY(m_f->open());
        QVERIFY(goTo(3));
        countBox()->selectAll();
        QTest::keyClicks(countBox(), QString::number(held));
        typedMessages = m_f->boxes.messages;
        QVERIFY(bar()->moveFirst());
        typedStored = m_f->catalogue.value(3, "C_COUNT").isNull()
            ? "NULL"
            : m_f->catalogue.value(3, "C_COUNT").toString();
        m_f->window.reset();
        m_f->boxes.messages.clear();
        m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_COUNT = 7 WHERE rowid = 3");
    }
    QCOMPARE(typedStored, stored);

    QVERIFY(m_f->open());
    QVERIFY(goTo(3));
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->countLine()->text(),
             QStringLiteral("Copies recorded: %1. \"How Many?\" says 7.").arg(QLocale().toString(held)));
    QVERIFY(dialog->countButton()->isVisibleTo(dialog));
    QCOMPARE(dialog->countButton()->text(), QStringLiteral("&Set \"How Many?\" to %1").arg(held));
    // Nothing changes until the user asks.
    QVERIFY(!bar()->hasPendingEdit());
    QTest::mouseClick(dialog->countButton(), Qt::LeftButton);
    QCOMPARE(m_f->boxes.messages, typedMessages);
    // Pending: in the box, not in the file, until the bar leaves the card.
    QCOMPARE(countBox()->text(), stored == "NULL" ? QString() : QString::number(held));
    QVERIFY(bar()->hasPendingEdit());
    QCOMPARE(m_f->catalogue.value(3, "C_COUNT").toInt(), 7);
    if (stored != "NULL") {
        QCOMPARE(dialog->countLine()->text(),
                 QStringLiteral("\"How Many?\" now says %1; it is saved when you leave the card.").arg(held));
        QVERIFY(!dialog->countButton()->isVisibleTo(dialog));
    } else {
        // Refused by the box: the difference is said again.
        QCOMPARE(dialog->countLine()->text(),
                 QStringLiteral("Copies recorded: 1.000. \"How Many?\" is empty."));
    }
    dialog->reject();
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(m_f->catalogue.value(3, "C_COUNT").toInt(), 7);
    QVERIFY(bar()->moveFirst());
    const QVariant written = m_f->catalogue.value(3, "C_COUNT");
    QCOMPARE(written.isNull() ? QStringLiteral("NULL") : written.toString(), typedStored);
}

void tst_CopiesDialog::howManyOfferNeedsTheCaughtTick()
{
    // Pikachu is not caught: its count box cannot be typed into, so nothing is offered.
    recordCopies(m_f->catalogue, 2, {"1st Edition|Mint"});
    QVERIFY(m_f->open());
    QVERIFY(goTo(2));
    QVERIFY(!countBox()->isEnabled());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->countLine()->text(),
             QStringLiteral("Copies recorded: 1. \"How Many?\" is empty. Tick "
                            "\"Caught it?\" in the window to set \"How Many?\"."));
    QVERIFY(!dialog->countButton()->isVisibleTo(dialog));
    dialog->setCountToCopies();
    QVERIFY(countBox()->text().isEmpty());
    QVERIFY(!bar()->hasPendingEdit());
}

void tst_CopiesDialog::byKeyboardAndScreenReader()
{
    recordCopies(m_f->catalogue, 1, {"Unlimited|Mint"});
    QVERIFY(m_f->open());
    QTest::keyClick(m_f->window.get(), Qt::Key_K, Qt::ControlModifier);
    CopiesDialog* dialog = tool()->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dialog->list());

    // Every control has a name a screen reader says; the list's rows are its cells.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->list());
    QVERIFY(list && list->tableInterface());
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Copies recorded"));
    QVERIFY(list->text(QAccessible::Description).contains("1 copy of this card is recorded."));
    QAccessibleTableInterface* table = list->tableInterface();
    QCOMPARE(table->rowCount(), 1);
    QStringList cells, headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->cellAt(0, column)->text(QAccessible::Name);
        headers << table->columnDescription(column);
    }
    QCOMPARE(cells, QStringList({"Unlimited", "Mint", "", "", "", ""}));
    QCOMPARE(headers, QStringList({"Edition", "Condition", "Grade", "Acquired", "Paid", "Note"}));
    const struct
    {
        QWidget* control;
        const char* name;
    } buttons[] = {{dialog->addButton(), "Add…"},
                   {dialog->changeButton(), "Change…"},
                   {dialog->removeButton(), "Remove…"},
                   {dialog->closeButton(), "Close"}};
    for (const auto& button : buttons)
        QCOMPARE(QAccessible::queryAccessibleInterface(button.control)->text(QAccessible::Name),
                 QString::fromUtf8(button.name));

    // Tab goes list, Add, Change, Remove, Close (the count's button is not shown: 1 and 1).
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"copiesList", "copiesAdd", "copiesChange", "copiesRemove", "copiesClose"}));
    QCOMPARE(QApplication::focusWidget(), dialog->list());

    // Alt+A adds: the editor opens on the edition, each field named by its label.
    QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
    // An access key clicks its button as the mouse would, drawn pressed for a moment.
    QTRY_VERIFY(dialog->editor() && dialog->editor()->isVisible());
    CopyEditor* editor = dialog->editor();
    QTRY_COMPARE(QApplication::focusWidget(), editor->editionBox());
    const struct
    {
        QWidget* field;
        const char* name;
    } fields[] = {{editor->editionBox(), "Edition"},
                  {editor->conditionBox(), "Condition"},
                  {editor->graderBox(), "Grading company"},
                  {editor->gradeBox(), "Grade"},
                  {editor->acquiredBox(), "Acquired on"},
                  {editor->paidBox(), "Paid"},
                  {editor->noteBox(), "Note"}};
    for (const auto& field : fields) {
        // Labelled by its label (a list box's name on Linux is the item it shows, its label
        // a relation); a text box is also named by it.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(field.field);
        const auto labels = control->relations(QAccessible::Label);
        QVERIFY2(!labels.isEmpty(), field.name);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromUtf8(field.name) + ":");
        // A text box is named by its label too; a list box by the item it shows, also its
        // value and its text, which a screen reader reads while the box is closed.
        if (auto* choice = qobject_cast<QComboBox*>(field.field)) {
            QCOMPARE(control->text(QAccessible::Name), choice->currentText());
            QCOMPARE(control->text(QAccessible::Value), choice->currentText());
            QVERIFY(control->textInterface());
            QCOMPARE(control->textInterface()->text(0, -1), choice->currentText());
        } else {
            QCOMPARE(control->text(QAccessible::Name), QString::fromUtf8(field.name));
        }
    }
    // By keys alone: 1st Edition (End of the list goes to the last one offered), Alt+O to
    // the condition, Alt+P to the amount, Enter saves.
    QTest::keyClick(editor->editionBox(), Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), editor->conditionBox());
    QTest::keyClick(editor->conditionBox(), Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), editor->paidBox());
    QTest::keyClicks(editor->paidBox(), "4,5");
    QTest::keyClick(editor->paidBox(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->editor());
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList({"Unlimited|Mint|NULL|NULL|NULL|NULL|NULL",
                          "4th Print (UK 2000)|Mint|NULL|NULL|NULL|4.5|NULL"}));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->list());
    // Two copies, "How Many?" 1: the offer is a named control in the focus order after
    // Remove, and said with the list.
    QVERIFY(dialog->countButton()->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog->countButton())->text(QAccessible::Name),
             QStringLiteral("Set \"How Many?\" to 2"));
    QVERIFY(list->text(QAccessible::Description).contains("Copies recorded: 2. \"How Many?\" says 1."));
    dialog->removeButton()->setFocus();
    QTest::keyClick(dialog->removeButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->countButton());
    QTest::keyClick(dialog->countButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->closeButton());

    // Enter on a row changes it; Escape in the editor changes nothing.
    dialog->list()->setFocus();
    QCOMPARE(dialog->list()->currentIndex().row(), 1);
    QTest::keyClick(dialog->list(), Qt::Key_Return);
    editor = dialog->editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->paidBox()->text(), QStringLiteral("4,5"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->editor());
    // Delete removes the row chosen, after Yes; the count agrees again and its offer goes.
    m_f->boxes.answers = {Answer::Yes};
    QTest::keyClick(dialog->list(), Qt::Key_Delete);
    QCOMPARE(storedCopies(m_f->catalogue.cataloguePath(), 1),
             QStringList{"Unlimited|Mint|NULL|NULL|NULL|NULL|NULL"});
    QVERIFY(!dialog->countButton()->isVisible());
    // Escape closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!bar()->hasPendingEdit());
}

void tst_CopiesDialog::closedListBoxSaysTheChoiceAKeyMakes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("told");

    // A new copy of Charizard (Base Set) starts on 1st Edition and Near Mint.
    QTest::newRow("edition down") << "copyEdition" << int(Qt::Key_Down) << 0 << "Shadowless"
                                  << QStringList{"Shadowless"};
    QTest::newRow("edition end") << "copyEdition" << int(Qt::Key_End) << 0 << "4th Print (UK 2000)"
                                 << QStringList{"4th Print (UK 2000)"};
    QTest::newRow("edition up at the first")
        << "copyEdition" << int(Qt::Key_Up) << 0 << "1st Edition" << QStringList{};
    QTest::newRow("condition down") << "copyCondition" << int(Qt::Key_Down) << 0 << "Lightly Played"
                                    << QStringList{"Lightly Played"};
    QTest::newRow("condition up") << "copyCondition" << int(Qt::Key_Up) << 0 << "Mint" << QStringList{"Mint"};
    QTest::newRow("condition home") << "copyCondition" << int(Qt::Key_Home) << 0 << "Mint"
                                    << QStringList{"Mint"};
    QTest::newRow("condition by its first letter")
        << "copyCondition" << int(Qt::Key_H) << 0 << "Heavily Played" << QStringList{"Heavily Played"};
    // Alt+Down opens the list, which tells of its items itself; Tab leaves the box.
    QTest::newRow("condition opened")
        << "copyCondition" << int(Qt::Key_Down) << int(Qt::AltModifier) << "Near Mint" << QStringList{};
    QTest::newRow("condition left") << "copyCondition" << int(Qt::Key_Tab) << 0 << "Near Mint"
                                    << QStringList{};
}

void tst_CopiesDialog::closedListBoxSaysTheChoiceAKeyMakes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QStringList, told);
    QVERIFY(m_f->open());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    auto* choice = editor->findChild<QComboBox*>(box);
    QVERIFY(choice);
    choice->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), choice);

    // As if a screen reader listened.
    ToldItems toldItems;
    browser::tellClosedChoicesTo([&toldItems](QAccessibleInterface* item) {
        toldItems.names << item->text(QAccessible::Name);
        toldItems.lists << (item->parent() ? item->parent()->object() : nullptr);
    });
    const auto restore = qScopeGuard([] { browser::tellClosedChoicesTo({}); });
    QTest::keyClick(choice, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(20);
    QCOMPARE(choice->currentText(), shown);
    QCOMPARE(toldItems.names, told);
    // The item told is one of the box's own list.
    for (QObject* list : std::as_const(toldItems.lists))
        QCOMPARE(list, choice->view());
    if (choice->view()->isVisible())
        choice->hidePopup();
}

void tst_CopiesDialog::closedListBoxSaysNothingElse()
{
    QVERIFY(m_f->open());
    CopiesDialog* dialog = openDialog();
    QVERIFY(dialog);
    CopyEditor* editor = pressAdd(dialog);
    QVERIFY(editor);
    QComboBox* condition = editor->conditionBox();
    condition->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), condition);
    QStringList told;
    browser::tellClosedChoicesTo(
        [&told](QAccessibleInterface* item) { told << item->text(QAccessible::Name); });
    const auto restore = qScopeGuard([] { browser::tellClosedChoicesTo({}); });
    // A change the program makes is no place the user went to.
    condition->setCurrentIndex(condition->findText(QStringLiteral("Damaged")));
    QTest::qWait(20);
    QCOMPARE(told, QStringList());
    // Arrows in the open list move in the list, which tells of them itself; the choice
    // made there is the box's again, not told a second time.
    condition->showPopup();
    QTRY_VERIFY(condition->view()->isVisible());
    QTest::keyClick(condition->view(), Qt::Key_Up);
    QTest::keyClick(condition->view(), Qt::Key_Return);
    QTRY_VERIFY(!condition->view()->isVisible());
    QTest::qWait(20);
    QCOMPARE(condition->currentText(), QStringLiteral("Heavily Played"));
    QCOMPARE(told, QStringList());
    // Closed again, the arrows are told as before (the test's screen gives the editor's
    // window back to it only when asked).
    editor->activateWindow();
    condition->setFocus();
    QTRY_VERIFY(condition->hasFocus());
    QTest::keyClick(condition, Qt::Key_Up);
    QTest::qWait(20);
    QCOMPARE(condition->currentText(), QStringLiteral("Moderately Played"));
    QCOMPARE(told, QStringList{"Moderately Played"});
}

QTEST_MAIN(tst_CopiesDialog)
#include "tst_copiesdialog.moc"
