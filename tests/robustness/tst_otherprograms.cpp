// SPDX-License-Identifier: MIT
// The window while other programs work on its catalogue.
//
// A card's edit pending in the window while another program (zelviro-report --import)
// stores other values for it: leaving the card writes nothing over them unasked. The user
// is asked, naming the card and both values; "save anyway" writes the edit, "keep what is
// stored" drops it, and either way the leave goes on. Without a second writer nothing is
// asked. And a catalogue replaced by another file while the window has it open: the save
// says so, and the edit stays pending. And a lock another program holds through a switch of
// selection: the switch waits for it once, as a move does, then says it cannot be made.
#include "WindowFixture.h"

#include "browser/DataControl.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/LockWait.h"
#include "catalogue/Recordset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Another program holding the catalogue's exclusive lock until released or gone.
class OtherProgramsLock
{
public:
    explicit OtherProgramsLock(const QString& path)
    {
        m_held = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_connection, SQLITE_OPEN_READWRITE,
                                 nullptr) == SQLITE_OK &&
            sqlite3_exec(m_connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProgramsLock() { sqlite3_close_v2(m_connection); }
    OtherProgramsLock(const OtherProgramsLock&) = delete;
    OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;

    bool held() const { return m_held; }
    bool release() { return sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* m_connection = nullptr;
    bool m_held = false;
};

} // namespace

class tst_OtherPrograms : public QObject
{
    Q_OBJECT

private slots:
    void otherProgramChangedTheCard_data();
    void otherProgramChangedTheCard();
    void catalogueReplacedWhileOpen();
    void switchUnderALockWaitsAsAMoveDoes();
    void movesKeepTheProgramsLockWait();
};

void tst_OtherPrograms::otherProgramChangedTheCard_data()
{
    QTest::addColumn<bool>("secondWriter");
    QTest::addColumn<int>("answer"); // platform::Answer given to the question
    QTest::addColumn<QVariant>("countAfter");
    QTest::newRow("save anyway") << true << int(platform::Answer::Yes) << QVariant(3);
    QTest::newRow("keep what is stored") << true << int(platform::Answer::No) << QVariant(7);
    QTest::newRow("no second writer") << false << int(platform::Answer::No) << QVariant(3);
}

void tst_OtherPrograms::otherProgramChangedTheCard()
{
    QFETCH(bool, secondWriter);
    QFETCH(int, answer);
    QFETCH(QVariant, countAfter);
    WindowFixture fixture;
    QVariantMap bulbasaur = CatalogueFixture::card(QStringLiteral("Bulbasaur"));
    bulbasaur.insert(QStringLiteral("C_CARD_INDEX"), QStringLiteral("1"));
    QVariantMap ivysaur = CatalogueFixture::card(QStringLiteral("Ivysaur"));
    ivysaur.insert(QStringLiteral("C_CARD_INDEX"), QStringLiteral("2"));
    fixture.catalogue.create({bulbasaur, ivysaur});
    QVERIFY(fixture.open());
    auto* bar = fixture.child<browser::DataControl>(QStringLiteral("datZelviro"));
    auto* caught = fixture.child<QCheckBox>(QStringLiteral("Check1"));
    auto* count = fixture.child<QLineEdit>(QStringLiteral("txtCount"));
    QVERIFY(bar && caught && count);

    // The tick and a count of 3, pending on the first card.
    QTest::mouseClick(caught, Qt::LeftButton);
    QVERIFY(caught->isChecked());
    count->setFocus();
    QTest::keyClicks(count, QStringLiteral("3"));
    QVERIFY(bar->hasPendingEdit());

    if (secondWriter) {
        // Meanwhile another program stores a count of 7 for that card.
        const QString csv = fixture.catalogue.path(QStringLiteral("rows.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("C_SET,C_CARD_INDEX,Caught,C_COUNT\nBASE,1,1,7\n");
        file.close();
        QProcess import;
        import.setProcessChannelMode(QProcess::MergedChannels);
        import.start(QStringLiteral(ZELVIRO_REPORT),
                     {QStringLiteral("--catalogue"), fixture.catalogue.cataloguePath(),
                      QStringLiteral("--import"), csv});
        QVERIFY(import.waitForFinished(30000));
        QVERIFY2(import.exitCode() == 0, import.readAll().constData());
        QCOMPARE(fixture.catalogue.value(1, QStringLiteral("C_COUNT")), QVariant(7));
    }

    fixture.boxes.answers = {platform::Answer(answer)};
    QVERIFY(bar->moveNext());
    QCOMPARE(bar->recordset()->position(), 1);
    QVERIFY(!bar->hasPendingEdit());
    QCOMPARE(fixture.catalogue.value(1, QStringLiteral("C_COUNT")).toInt(), countAfter.toInt());
    QCOMPARE(fixture.catalogue.value(1, QStringLiteral("Caught")).toInt(), 1);
    if (!secondWriter) {
        QCOMPARE(fixture.boxes.messages, QStringList());
        return;
    }
    // Asked once, naming the card, the field and both values.
    QCOMPARE(fixture.boxes.messages.size(), 1);
    const QString question = fixture.boxes.messages.first();
    QVERIFY2(question.contains(QLatin1String("\"Bulbasaur\"")), qPrintable(question));
    QVERIFY2(question.contains(QLatin1String("How Many? is now 7 in the catalogue; your change makes it 3")),
             qPrintable(question));
}

void tst_OtherPrograms::catalogueReplacedWhileOpen()
{
    WindowFixture fixture;
    fixture.catalogue.create({CatalogueFixture::card(QStringLiteral("Bulbasaur")),
                              CatalogueFixture::card(QStringLiteral("Ivysaur"))});
    QVERIFY(fixture.open());
    auto* bar = fixture.child<browser::DataControl>(QStringLiteral("datZelviro"));
    auto* caught = fixture.child<QCheckBox>(QStringLiteral("Check1"));
    QVERIFY(bar && caught);
    QTest::mouseClick(caught, Qt::LeftButton);
    QVERIFY(bar->hasPendingEdit());

    // Another program puts a copy in its place, as a sync tool or an unpacked zip does.
    const QString path = fixture.catalogue.cataloguePath();
    const QString copy = fixture.catalogue.path(QStringLiteral("copy.mdb"));
    QVERIFY(QFile::copy(path, copy));
    QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);

    QVERIFY(!bar->moveNext());
    QCOMPARE(bar->recordset()->position(), 0);
    QVERIFY(bar->hasPendingEdit());
    QCOMPARE(fixture.boxes.messages.size(), 1);
    QVERIFY2(fixture.boxes.messages.first().contains(QLatin1String("\"Bulbasaur\"")) &&
                 fixture.boxes.messages.first().contains(
                     QLatin1String("replaced or removed while the program had it open")),
             qPrintable(fixture.boxes.messages.first()));
    QCOMPARE(fixture.catalogue.value(1, QStringLiteral("Caught")).toInt(), 0);
}

void tst_OtherPrograms::switchUnderALockWaitsAsAMoveDoes()
{
    WindowFixture fixture;
    fixture.catalogue.create({CatalogueFixture::card(QStringLiteral("Bulbasaur")),
                              CatalogueFixture::card(QStringLiteral("Venusaur"), QStringLiteral("Stage 2"))});
    QVERIFY(fixture.open());
    const int timeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout = qScopeGuard([&] { catalogue::CatalogueDatabase::setBusyTimeout(timeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(200);

    OtherProgramsLock lock(fixture.catalogue.cataloguePath());
    QVERIFY2(lock.held(), "the other program could not lock the catalogue");

    // The switch reads on more than one connection and statement; each used to wait the
    // whole timeout again. Together they wait once.
    const int waitsBefore = catalogue::lockWaitsBegun();
    fixture.window->Toolbar1_ButtonClick(QStringLiteral("Stage2"));
    QCOMPARE(catalogue::lockWaitsBegun() - waitsBefore, 1);
    QCOMPARE(fixture.boxes.messages.size(), 1);
    QVERIFY2(fixture.boxes.messages.first().contains(QLatin1String("could not be made")) &&
                 fixture.boxes.messages.first().contains(QLatin1String("locked")),
             qPrintable(fixture.boxes.messages.first()));
    auto* bar = fixture.child<browser::DataControl>(QStringLiteral("datZelviro"));
    QCOMPARE(bar->recordset()->recordCount(), 2);

    // With the lock gone the same switch is made.
    QVERIFY(lock.release());
    fixture.window->Toolbar1_ButtonClick(QStringLiteral("Stage2"));
    QCOMPARE(fixture.boxes.messages.size(), 1);
    QCOMPARE(bar->recordset()->recordCount(), 1);
}

void tst_OtherPrograms::movesKeepTheProgramsLockWait()
{
    WindowFixture fixture;
    fixture.catalogue.create({CatalogueFixture::card(QStringLiteral("Bulbasaur")),
                              CatalogueFixture::card(QStringLiteral("Ivysaur")),
                              CatalogueFixture::card(QStringLiteral("Venusaur"), QStringLiteral("Stage 2"))});
    QVERIFY(fixture.open());
    auto* bar = fixture.child<browser::DataControl>(QStringLiteral("datZelviro"));
    QVERIFY(bar);
    // Each card shown reads its neighbours' and the selections' first pictures without
    // waiting for locks; afterwards the window's connection must wait as every connection
    // of the program does, not by SQLite's own timeout, which would not share its wait.
    QVERIFY(bar->moveNext());
    fixture.window->Toolbar1_ButtonClick(QStringLiteral("Stage2"));
    fixture.window->Toolbar1_ButtonClick(QStringLiteral("Full"));
    QCoreApplication::processEvents();

    const int timeout = catalogue::CatalogueDatabase::busyTimeout();
    const auto restoreTimeout = qScopeGuard([&] { catalogue::CatalogueDatabase::setBusyTimeout(timeout); });
    catalogue::CatalogueDatabase::setBusyTimeout(200);
    OtherProgramsLock lock(fixture.catalogue.cataloguePath());
    QVERIFY2(lock.held(), "the other program could not lock the catalogue");

    const int position = bar->recordset()->position();
    const int waitsBefore = catalogue::lockWaitsBegun();
    QVERIFY(!bar->moveNext());
    QCOMPARE(catalogue::lockWaitsBegun() - waitsBefore, 1);
    QCOMPARE(bar->recordset()->position(), position);

    QVERIFY(lock.release());
    QVERIFY(bar->moveNext());
}

QTEST_MAIN(tst_OtherPrograms)
#include "tst_otherprograms.moc"
