// SPDX-License-Identifier: MIT
// The navigation bar: moves, bound controls, and writing the user's edits back when it
// leaves a row, by every route, and never otherwise.
#include "catalogue/CardTable.h"
#include "CatalogueFixture.h"
#include "browser/DataControl.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <sqlite3.h>

using browser::DataControl;
using catalogue::Recordset;

class tst_DataControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRowBoundOnOpen();
    void browsingNeverWrites();
    void movesAtBothEndsDoNothing();
    void writeBackOnEveryLeave_data();
    void writeBackOnEveryLeave();
    void onlyChangedFieldsAreWritten();
    void programChangesWhileFillingAreNotEdits();
    void readOnlyControlNeverWrites();
    void emptyRecordsetShowsNothing();
    void failedWriteKeepsTheEditAndTheRow();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    DataControl* m_bar = nullptr;
    QCheckBox* m_caught = nullptr;
    QLineEdit* m_count = nullptr;
    QLabel* m_name = nullptr;
    void makeWindow(bool readOnly = false);
};

void tst_DataControl::init()
{
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create(CatalogueFixture::fourOwnedCards());
    m_fixture->enter();
    makeWindow();
}

void tst_DataControl::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

void tst_DataControl::makeWindow(bool readOnly)
{
    m_window = std::make_unique<QWidget>();
    m_bar = new DataControl(m_window.get());
    m_bar->setGeometry(0, 0, 193, 23);
    m_bar->setRecordSource(catalogue::cardTableName);
    m_bar->setReadOnly(readOnly);
    m_caught = new QCheckBox(m_window.get());
    m_caught->setGeometry(0, 30, 20, 20);
    m_count = new QLineEdit(m_window.get());
    m_count->setGeometry(0, 60, 80, 20);
    m_name = new QLabel(m_window.get());
    m_bar->bindLabel(m_name, "P_NAME");
    m_bar->bindLineEdit(m_count, "C_COUNT", [](const QString& text) {
        return text.isEmpty() ? QVariant() : QVariant(text.toLongLong());
    });
    m_bar->bindCheckBox(m_caught, "Caught");
    catalogue::OpenError error;
    auto connection = catalogue::CatalogueDatabase::open(m_fixture->cataloguePath(), &error);
    QVERIFY2(connection, qPrintable(error.detail));
    QVERIFY(m_bar->openSource(std::move(connection), &error));
    m_window->show();
}

void tst_DataControl::firstRowBoundOnOpen()
{
    QCOMPARE(m_name->text(), QStringLiteral("Alakazam"));
    QVERIFY(!m_caught->isChecked());
    QCOMPARE(m_count->text(), QString());
    QVERIFY(!m_bar->hasPendingEdit());
    m_bar->moveNext();
    QCOMPARE(m_name->text(), QStringLiteral("Blastoise"));
    QVERIFY(m_caught->isChecked());
    QCOMPARE(m_count->text(), QStringLiteral("4"));
}

void tst_DataControl::browsingNeverWrites()
{
    const auto before = m_fixture->snapshot();
    QSignalSpy repositions(m_bar, &DataControl::Reposition);
    for (const char* button : {"moveNext", "moveNext", "moveLast", "movePrevious", "moveFirst"})
        QTest::mouseClick(m_bar->findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(repositions.count(), 5);
    m_bar->setBookmark(m_bar->recordset()->bookmarkAt(2));
    m_bar->setBookmark(m_bar->recordset()->bookmarkAt(2));
    m_bar->setRecordset(Recordset::open(m_bar->database(), catalogue::CardQuery::wholeTable("t"),
                                        Recordset::Kind::Dynaset, nullptr));
    QVERIFY(m_bar->savePendingEdit());
    m_window.reset();
    QCOMPARE(m_fixture->snapshot(), before);
}

void tst_DataControl::movesAtBothEndsDoNothing()
{
    QSignalSpy repositions(m_bar, &DataControl::Reposition);
    m_bar->movePrevious();
    m_bar->moveFirst();
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(m_bar->recordset()->position(), 0);
    m_bar->moveLast();
    QCOMPARE(repositions.count(), 1);
    m_bar->moveNext();
    m_bar->moveLast();
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(m_bar->recordset()->position(), 3);
    QCOMPARE(m_name->text(), QStringLiteral("Dewgong"));
}

void tst_DataControl::writeBackOnEveryLeave_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("startAt");
    for (const char* route : {"next", "previous", "first", "last", "bookmark of the same row",
                              "bookmark of another row", "new recordset", "save on closing"})
        QTest::newRow(route) << QString::fromLatin1(route) << 2;
}

void tst_DataControl::writeBackOnEveryLeave()
{
    QFETCH(QString, route);
    QFETCH(int, startAt);
    m_bar->setBookmark(m_bar->recordset()->bookmarkAt(startAt)); // Chansey: not caught, 7 copies
    QTest::mouseClick(m_caught, Qt::LeftButton);
    m_count->clear();
    QTest::keyClicks(m_count, "12");
    QVERIFY(m_bar->hasPendingEdit());
    QCOMPARE(m_fixture->value(3, "Caught").toInt(), 0);

    QSignalSpy repositions(m_bar, &DataControl::Reposition);
    auto rs = m_bar->recordset();
    if (route == "next")
        QVERIFY(m_bar->moveNext());
    else if (route == "previous")
        QVERIFY(m_bar->movePrevious());
    else if (route == "first")
        QVERIFY(m_bar->moveFirst());
    else if (route == "last")
        QVERIFY(m_bar->moveLast());
    else if (route == "bookmark of the same row")
        QVERIFY(m_bar->setBookmark(rs->bookmark()));
    else if (route == "bookmark of another row")
        QVERIFY(m_bar->setBookmark(rs->bookmarkAt(0)));
    else if (route == "new recordset")
        QVERIFY(m_bar->setRecordset(Recordset::open(m_bar->database(), catalogue::CardQuery::wholeTable("t"),
                                                    Recordset::Kind::Dynaset, nullptr)));
    else
        QVERIFY(m_bar->savePendingEdit());
    QVERIFY(!m_bar->hasPendingEdit());
    QCOMPARE(m_fixture->value(3, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(3, "C_COUNT").toInt(), 12);
    QCOMPARE(m_fixture->rowCount("Caught <> 0"), 3);
    if (route == "bookmark of the same row") {
        QCOMPARE(repositions.count(), 1);
        QCOMPARE(m_count->text(), QStringLiteral("12"));
    }
}

void tst_DataControl::onlyChangedFieldsAreWritten()
{
    m_bar->setBookmark(m_bar->recordset()->bookmarkAt(2)); // Chansey: 7 copies
    QTest::mouseClick(m_caught, Qt::LeftButton);
    m_bar->moveNext();
    QCOMPARE(m_fixture->value(3, "Caught").toInt(), 1);
    QCOMPARE(m_fixture->value(3, "C_COUNT").toInt(), 7);
}

void tst_DataControl::programChangesWhileFillingAreNotEdits()
{
    // A handler that empties the count of every card that is not caught, as the window's
    // caught box does: while a move fills the controls, that is not the user's edit...
    connect(m_caught, &QCheckBox::stateChanged, m_count, [this] {
        if (!m_caught->isChecked())
            m_count->clear();
    });
    m_bar->moveNext(); // Blastoise, caught
    m_bar->moveNext(); // Chansey, not caught: the handler runs while the bar fills
    QCOMPARE(m_count->text(), QStringLiteral("7"));
    QVERIFY(!m_bar->hasPendingEdit());
    m_bar->moveNext();
    QCOMPARE(m_fixture->value(3, "C_COUNT").toInt(), 7);

    // ...but when the user clears the tick, the count it empties is written too.
    QCOMPARE(m_name->text(), QStringLiteral("Dewgong"));
    m_bar->movePrevious();
    m_bar->movePrevious(); // Blastoise: caught, 4 copies
    QTest::mouseClick(m_caught, Qt::LeftButton);
    QVERIFY(m_bar->hasPendingEdit());
    m_bar->moveFirst();
    QCOMPARE(m_fixture->value(2, "Caught").toInt(), 0);
    QVERIFY(m_fixture->value(2, "C_COUNT").isNull());
}

void tst_DataControl::readOnlyControlNeverWrites()
{
    makeWindow(true);
    const auto before = m_fixture->snapshot();
    QTest::mouseClick(m_caught, Qt::LeftButton);
    QTest::keyClicks(m_count, "5");
    QVERIFY(!m_bar->hasPendingEdit());
    m_bar->moveNext();
    m_bar->moveFirst();
    m_window.reset();
    QCOMPARE(m_fixture->snapshot(), before);
}

void tst_DataControl::emptyRecordsetShowsNothing()
{
    QSignalSpy repositions(m_bar, &DataControl::Reposition);
    auto empty = Recordset::open(m_bar->database(), catalogue::CardQuery::matching("t", "C_SET", "NONE"),
                                 Recordset::Kind::Dynaset, nullptr);
    QVERIFY(empty && !empty->hasCurrent());
    QVERIFY(m_bar->setRecordset(empty));
    QCOMPARE(repositions.count(), 1);
    QCOMPARE(m_name->text(), QString());
    QCOMPARE(m_count->text(), QString());
    QVERIFY(!m_caught->isChecked());
    const auto before = m_fixture->snapshot();
    QTest::keyClicks(m_count, "3");
    QVERIFY(!m_bar->hasPendingEdit());
    for (auto move : {&DataControl::moveNext, &DataControl::movePrevious, &DataControl::moveFirst,
                      &DataControl::moveLast})
        QVERIFY((m_bar->*move)());
    QCOMPARE(repositions.count(), 1);
    QVERIFY(!m_bar->setBookmark(catalogue::Bookmark{}));
    m_window.reset();
    QCOMPARE(m_fixture->snapshot(), before);
}

void tst_DataControl::failedWriteKeepsTheEditAndTheRow()
{
    platform::RecordingMessageBoxes boxes;
    QTest::mouseClick(m_caught, Qt::LeftButton); // Alakazam
    // Another program holds the file locked past the busy timeout.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(m_fixture->cataloguePath()).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QSignalSpy repositions(m_bar, &DataControl::Reposition);
    QSignalSpy failures(m_bar, &DataControl::writeFailed);
    QVERIFY(!m_bar->moveNext());
    DataControl::WriteFailure failure;
    QVERIFY(!m_bar->savePendingEdit(&failure));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The failure is reported with the card and the reason; the data control shows nothing.
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures[0][0].toString(), QStringLiteral("Alakazam"));
    QVERIFY2(failures[0][1].toString().contains("locked"), qPrintable(failures[0][1].toString()));
    QCOMPARE(failure.card, QStringLiteral("Alakazam"));
    QVERIFY2(failure.reason.contains("locked"), qPrintable(failure.reason));
    QVERIFY(boxes.messages.isEmpty());
    QCOMPARE(repositions.count(), 0);
    QCOMPARE(m_name->text(), QStringLiteral("Alakazam"));
    QVERIFY(m_caught->isChecked());
    QVERIFY(m_bar->hasPendingEdit());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 0);

    // The next leave tries again.
    QVERIFY(m_bar->moveNext());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 1);
    QCOMPARE(failures.count(), 1);
}

QTEST_MAIN(tst_DataControl)
#include "tst_datacontrol.moc"
