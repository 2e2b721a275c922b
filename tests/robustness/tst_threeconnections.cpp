// SPDX-License-Identifier: MIT
// Three connections to one file, as two windows of the program and a reader beside them
// have them: a Module1's CatalogDB (on which the selections run) and two data controls'
// own. A write through any of them is seen by the next read of the others, and two of them
// writing in turn never wait on each other.
#include "catalogue/CardTable.h"
#include "CatalogueFixture.h"
#include "platform/MessageBoxes.h"
#include "catalogue/Module1.h"
#include "faultvfs_testwindow.h"

#include <QTest>

#include <random>

using browser::DataControl;
using catalogue::Recordset;

class tst_ThreeConnections : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeIsSeenByTheOthersNextRead_data();
    void writeIsSeenByTheOthersNextRead();
    void alternatingWritersNeverWaitOnEachOther();
    void newSelectionShowsTheCardJustWritten_data();
    void newSelectionShowsTheCardJustWritten();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
    std::unique_ptr<platform::RecordingMessageBoxes> m_boxes;
    std::unique_ptr<catalogue::Module1> m_module1;
    std::unique_ptr<TestWindow> m_main; // datZelviro
    std::unique_ptr<TestWindow> m_picker; // datCaught: a snapshot that never writes
};

void tst_ThreeConnections::init()
{
    m_boxes = std::make_unique<platform::RecordingMessageBoxes>();
    m_fixture = std::make_unique<CatalogueFixture>();
    m_fixture->create(CatalogueFixture::fourOwnedCards());
    m_fixture->enter();
    catalogue::OpenError error;
    m_module1 = std::make_unique<catalogue::Module1>();
    QVERIFY(m_module1->OpenCatalogDB(&error));
    m_main = std::make_unique<TestWindow>();
    QVERIFY(m_main->open(&error));
    m_picker = std::make_unique<TestWindow>(Recordset::Kind::Snapshot);
    m_picker->bar->setReadOnly(true);
    QVERIFY(m_picker->open(&error));
}

void tst_ThreeConnections::cleanup()
{
    m_main.reset();
    m_picker.reset();
    m_module1.reset();
    m_fixture.reset();
    m_boxes.reset();
}

void tst_ThreeConnections::writeIsSeenByTheOthersNextRead_data()
{
    QTest::addColumn<bool>("throughCatalogDB");
    QTest::newRow("bar on its own connection") << false;
    QTest::newRow("bar on a selection of CatalogDB") << true;
}

void tst_ThreeConnections::writeIsSeenByTheOthersNextRead()
{
    QFETCH(bool, throughCatalogDB);
    if (throughCatalogDB) {
        m_module1->SelectedStage = QStringLiteral("Basic");
        QVERIFY(m_module1->OpenStageSelection());
        QVERIFY(m_main->bar->setRecordset(m_module1->SelectionRecordset));
        QCOMPARE(m_main->bar->recordset()->database(), m_module1->CatalogDB());
    }
    QCOMPARE(m_main->name->text(), QStringLiteral("Alakazam"));
    QTest::mouseClick(m_main->caught, Qt::LeftButton);
    QTest::keyClicks(m_main->count, QStringLiteral("12"));
    m_main->click("moveNext");
    QVERIFY(m_boxes->messages.isEmpty());

    // The other connections' next reads: the snapshot's row, a selection on CatalogDB, a
    // recordset on the bar's own connection.
    QVERIFY(m_picker->bar->recordset()->refresh());
    QCOMPARE(m_picker->bar->recordset()->field("Caught").toInt(), 1);
    QCOMPARE(m_picker->bar->recordset()->field("C_COUNT"), QVariant(12));
    for (const auto& db : {m_module1->CatalogDB(), m_main->bar->database(), m_picker->bar->database()}) {
        QString error;
        auto rows = Recordset::open(db, m_module1->FullCatalogueQuery(), Recordset::Kind::Dynaset, &error);
        QVERIFY2(rows, qPrintable(error));
        QCOMPARE(rows->field("Caught").toInt(), 1);
        QCOMPARE(rows->field("C_COUNT"), QVariant(12));
    }
    // Back on the card, the bar itself shows what it wrote.
    m_main->click("movePrevious");
    QVERIFY(m_main->caught->isChecked());
    QCOMPARE(m_main->count->text(), QStringLiteral("12"));
}

void tst_ThreeConnections::alternatingWritersNeverWaitOnEachOther()
{
    // A second editable bar on a selection of CatalogDB beside the main bar on its own
    // connection; each edits a card and leaves it in turn, while the snapshot reads.
    TestWindow second;
    m_module1->SelectedSet = QStringLiteral("BASE");
    QVERIFY(m_module1->OpenSetSelection());
    QVERIFY(second.bar->setRecordset(m_module1->SelectionRecordset));
    std::mt19937 random(7);
    QMap<int, QPair<int, int>> expected; // rowid -> caught, count
    for (int round = 0; round < 200; ++round) {
        TestWindow& writer = round % 2 ? second : *m_main;
        const auto& rows = writer.bar->recordset();
        const int rowid = int(rows->keys()[rows->position()]);
        const int count = int(random() % 1000);
        // Each edits the card as the other left it: the two bars walk the same cards, and
        // an edit of a card read before the other's write would be a conflict to ask about.
        QVERIFY(rows->refresh());
        writer.caught->setChecked(true);
        writer.count->setText(QString::number(count));
        const bool left =
            rows->position() == rows->recordCount() - 1 ? writer.bar->moveFirst() : writer.bar->moveNext();
        QVERIFY2(left, qPrintable(m_boxes->messages.join("; ")));
        expected[rowid] = {1, count};
        QVERIFY(m_picker->bar->recordset()->refresh());
    }
    QVERIFY(m_boxes->messages.isEmpty());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(m_fixture->value(it.key(), "Caught").toInt(), it.value().first);
        QCOMPARE(m_fixture->value(it.key(), "C_COUNT").toInt(), it.value().second);
    }
}

void tst_ThreeConnections::newSelectionShowsTheCardJustWritten_data()
{
    QTest::addColumn<int>("selection");
    QTest::newRow("stage selection on CatalogDB") << 0;
    QTest::newRow("set selection on CatalogDB") << 1;
    QTest::newRow("whole table on the bar's own connection") << 2;
}

// Found by the kill test: a selection is opened (its first card read) before the bar
// leaves the edited card, so when that card is the selection's first the bar showed it
// as it was before the write; an edit to the value shown was then no edit and was lost.
void tst_ThreeConnections::newSelectionShowsTheCardJustWritten()
{
    QFETCH(int, selection);
    QCOMPARE(m_main->name->text(), QStringLiteral("Alakazam"));
    QTest::mouseClick(m_main->caught, Qt::LeftButton);
    QTest::keyClicks(m_main->count, QStringLiteral("5"));
    std::shared_ptr<Recordset> rows;
    if (selection == 0) {
        m_module1->SelectedStage = QStringLiteral("Basic");
        QVERIFY(m_module1->OpenStageSelection());
        rows = m_module1->SelectionRecordset;
    } else if (selection == 1) {
        m_module1->SelectedSet = QStringLiteral("BASE");
        QVERIFY(m_module1->OpenSetSelection());
        rows = m_module1->SelectionRecordset;
    } else {
        rows = Recordset::open(m_main->bar->database(), m_module1->FullCatalogueQuery(),
                               Recordset::Kind::Dynaset, nullptr);
    }
    QVERIFY(m_main->bar->setRecordset(rows));
    QCOMPARE(m_fixture->value(1, "C_COUNT"), QVariant(5));
    QCOMPARE(m_main->name->text(), QStringLiteral("Alakazam"));
    QVERIFY(m_main->caught->isChecked());
    QCOMPARE(m_main->count->text(), QStringLiteral("5"));

    // The user unticks the card and sets its count back to what it held at first: both
    // are edits of what is shown, and both are written.
    QTest::mouseClick(m_main->caught, Qt::LeftButton);
    m_main->count->clear();
    m_main->click("moveNext");
    QVERIFY(m_boxes->messages.isEmpty());
    QCOMPARE(m_fixture->value(1, "Caught").toInt(), 0);
    QCOMPARE(m_fixture->value(1, "C_COUNT"), QVariant());
}

QTEST_MAIN(tst_ThreeConnections)
#include "tst_threeconnections.moc"
