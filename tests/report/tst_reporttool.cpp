// SPDX-License-Identifier: MIT
// zelviro-report run as a program in a catalogue folder: the files it writes, the files
// it must not write, and its exit statuses.
#include "catalogue/CardTable.h"
#include "CatalogueFixture.h"
#include "ReportPage.h"
#include "ZelviroResources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace catalogue;

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run runTool(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ZELVIRO_REPORT), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList sectionNames(const QByteArray& page)
{
    PageElement root;
    QString error;
    if (!parsePage(page, &root, &error))
        return {QStringLiteral("unreadable: ") + error};
    QStringList names;
    for (const PageElement* section : root.all(QStringLiteral("section")))
        names << section->first(QStringLiteral("h2"))->text;
    return names;
}

const QByteArray shortHeader = "C_SET,C_CARD_INDEX,Caught,C_COUNT\n";

} // namespace

class ReportToolTest : public QObject
{
    Q_OBJECT

private slots:
    void reportInTheWorkingDirectory();
    void reportUnderAGivenName();
    void reportOfOneSet_data();
    void reportOfOneSet();
    void unknownSetWritesNothing();
    void neverWritesOverTheCatalogue_data();
    void neverWritesOverTheCatalogue();
    void exportWritesTheSampleRows();
    void dryRunWritesNothing();
    void importAppliesAndTellsLeftOutRows();
    void importOfABadFileWritesNothing();
    void copiesExchange();
    void noCatalogueCreatesNothing();
    void wrongArguments_data();
    void wrongArguments();
    void helpTextExplainsTheTools_data();
    void helpTextExplainsTheTools();
};

void ReportToolTest::reportInTheWorkingDirectory()
{
    CatalogueFixture fixture;
    fixture.createSample();
    const Run run = runTool(fixture.folder(), {});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("report.html: 0 of 228 cards caught in 3 sets\n"));
    QCOMPARE(sectionNames(readFile(fixture.path("report.html"))), (QStringList{"BASE", "JUNGLE", "FOSSIL"}));
}

void ReportToolTest::reportUnderAGivenName()
{
    CatalogueFixture fixture;
    fixture.createSample();
    fixture.exec(QStringLiteral("UPDATE tblPokemon_Info SET Caught = 1, C_COUNT = 2 WHERE C_SET = 'JUNGLE'"));
    QVERIFY(QDir(fixture.folder()).mkdir(QStringLiteral("out")));
    // An older report of that name is replaced whole.
    writeFile(fixture.path("out/my report.html"), "old");
    const Run run = runTool(fixture.folder(), {QStringLiteral("out/my report.html")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("out/my report.html: 64 of 228 cards caught in 3 sets\n"));
    const QByteArray page = readFile(fixture.path("out/my report.html"));
    QCOMPARE(sectionNames(page), (QStringList{"BASE", "JUNGLE", "FOSSIL"}));
    QVERIFY(page.contains("Copies held: 128"));
    QVERIFY(!QFile::exists(fixture.path("report.html")));
}

void ReportToolTest::reportOfOneSet_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("as stored") << QStringLiteral("JUNGLE");
    QTest::newRow("lower case") << QStringLiteral("jungle");
}

void ReportToolTest::reportOfOneSet()
{
    QFETCH(QString, set);
    CatalogueFixture fixture;
    fixture.createSample();
    const Run run = runTool(fixture.folder(), {QStringLiteral("--set"), set});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("report.html: 0 of 64 cards caught in 1 set\n"));
    const QByteArray page = readFile(fixture.path("report.html"));
    QCOMPARE(sectionNames(page), QStringList{"JUNGLE"});
    QVERIFY(page.contains("Still missing: 64"));
}

void ReportToolTest::unknownSetWritesNothing()
{
    CatalogueFixture fixture;
    fixture.createSample();
    const auto before = fixture.snapshot();
    const Run run = runTool(fixture.folder(), {QStringLiteral("--set"), QStringLiteral("TEAM ROCKET")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("no card of set \"TEAM ROCKET\"")), qPrintable(run.err));
    QCOMPARE(fixture.snapshot(), before);
}

void ReportToolTest::neverWritesOverTheCatalogue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("report") << QStringList{catalogueFileName};
    QTest::newRow("report by another path") << QStringList{QStringLiteral("./sub/../") + catalogueFileName};
    QTest::newRow("export") << QStringList{QStringLiteral("--export"), catalogueFileName};
}

void ReportToolTest::neverWritesOverTheCatalogue()
{
    QFETCH(QStringList, arguments);
    CatalogueFixture fixture;
    fixture.createSample();
    QVERIFY(QDir(fixture.folder()).mkdir(QStringLiteral("sub")));
    const auto before = fixture.snapshot();
    const Run run = runTool(fixture.folder(), arguments);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("is the catalogue itself")), qPrintable(run.err));
    QCOMPARE(fixture.snapshot(), before);
}

void ReportToolTest::exportWritesTheSampleRows()
{
    CatalogueFixture fixture;
    fixture.createSample();
    const Run run = runTool(fixture.folder(), {QStringLiteral("--export"), QStringLiteral("collection.csv")});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("collection.csv: 228 cards\n"));
    QCOMPARE(readFile(fixture.path("collection.csv")),
             readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/data/tblPokemon_Info.csv")));
}

void ReportToolTest::dryRunWritesNothing()
{
    CatalogueFixture fixture;
    fixture.createSample();
    writeFile(fixture.path("ticks.csv"), shortHeader + "BASE,1/102,1,2\nJUNGLE,64/64,1,\nBASE,1/102x,1,1\n");
    const auto before = fixture.snapshot();
    const Run run =
        runTool(fixture.folder(),
                {QStringLiteral("--import"), QStringLiteral("ticks.csv"), QStringLiteral("--dry-run")});
    // It wrote nothing, so it is done even with a row it would leave out.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QLatin1String("Would change:\n  line 2: BASE 1/102 Alakazam: caught no -> yes, "
                                            "count (none) -> 2\n  line 3: JUNGLE 64/64 ")),
             qPrintable(run.out));
    QVERIFY2(
        run.out.contains(QLatin1String("Would leave out:\n  line 4: no card of set \"BASE\" has card index "
                                       "\"1/102x\"")),
        qPrintable(run.out));
    QVERIFY(run.out.endsWith(
        QLatin1String("3 rows: 2 to change, 0 unchanged, 1 to leave out (dry run: nothing was written)\n")));
    QCOMPARE(fixture.snapshot(), before);
}

void ReportToolTest::importAppliesAndTellsLeftOutRows()
{
    CatalogueFixture fixture;
    fixture.createSample();
    writeFile(fixture.path("ticks.csv"), shortHeader + "BASE,1/102,1,2\nBASE,2/102,1,1000\n");
    Run run = runTool(fixture.folder(), {QStringLiteral("--import"), QStringLiteral("ticks.csv")});
    QCOMPARE(run.status, 3);
    QVERIFY2(run.out.contains(QLatin1String("Changed:\n  line 2: BASE 1/102 Alakazam")), qPrintable(run.out));
    QVERIFY(run.out.contains(QLatin1String("line 3: count \"1000\" is not between 0 and 999")));
    QCOMPARE(fixture.value(1, column::Caught), QVariant(qlonglong(1)));
    QCOMPARE(fixture.value(1, column::C_COUNT), QVariant(qlonglong(2)));
    QCOMPARE(fixture.value(2, column::Caught), QVariant(qlonglong(0)));
    QVERIFY(!fixture.value(2, column::C_COUNT).isValid());

    // The same file again: nothing more to change; a clean file ends with status 0.
    writeFile(fixture.path("ticks.csv"), shortHeader + "BASE,1/102,1,2\n");
    run = runTool(fixture.folder(), {QStringLiteral("--import"), QStringLiteral("ticks.csv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("1 rows: 0 changed, 1 unchanged, 0 left out\n"));
}

void ReportToolTest::importOfABadFileWritesNothing()
{
    CatalogueFixture fixture;
    fixture.createSample();
    writeFile(fixture.path("ticks.csv"), "C_SET,C_CARD_INDEX,Caught\nBASE,1/102,1\n");
    const auto before = fixture.snapshot();
    Run run = runTool(fixture.folder(), {QStringLiteral("--import"), QStringLiteral("ticks.csv")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("lacks column C_COUNT (nothing was changed)")),
             qPrintable(run.err));
    // A dry run of a file it cannot import fails as the import does.
    run = runTool(fixture.folder(),
                  {QStringLiteral("--import"), QStringLiteral("ticks.csv"), QStringLiteral("--dry-run")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QLatin1String("lacks column C_COUNT")), qPrintable(run.err));
    run = runTool(fixture.folder(), {QStringLiteral("--import"), QStringLiteral("no such file.csv")});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.contains(QLatin1String("cannot read no such file.csv")));
    QCOMPARE(fixture.snapshot(), before);

    // Good rows first, changes and rows left out among them, then a stray quote: the rows
    // already read were written in the transaction, and are undone with it; nothing of
    // them is listed, only why the file was refused.
    writeFile(fixture.path("ticks.csv"),
              shortHeader + "BASE,1/102,1,2\nBASE,9/9,1,1\nBASE,2/102,1,3\nBASE,3/102,1,4\"x\n");
    const auto withFile = fixture.snapshot();
    for (const bool dryRun : {false, true}) {
        QStringList arguments{QStringLiteral("--import"), QStringLiteral("ticks.csv")};
        if (dryRun)
            arguments << QStringLiteral("--dry-run");
        run = runTool(fixture.folder(), arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QVERIFY2(run.err.contains(QLatin1String("in the record that starts on line 5 (nothing was changed)")),
                 qPrintable(run.err));
        QCOMPARE(fixture.snapshot(), withFile);
    }
}

void ReportToolTest::copiesExchange()
{
    CatalogueFixture fixture;
    fixture.createSample();
    const QByteArray copies = "C_SET,C_CARD_INDEX,EDITION,CONDITION,GRADER,GRADE,PAID\n"
                              "BASE,1/102,1st Edition,Near Mint,PSA,9,120.50\n"
                              "BASE,1/102,Unlimited,Damaged,,,\n";
    writeFile(fixture.path("copies.csv"), copies);
    writeFile(fixture.path("refused.csv"),
              QByteArray(copies).append("BASE,1/102x,Unlimited,Mint,,,\n"
                                        "BASE,2/102,Unlimited,Like New,,,\n"));
    const auto before = fixture.snapshot();

    // A dry run and a refused file write nothing: no ledger, no journal, not a byte.
    Run run = runTool(fixture.folder(), {"--import-copies", "copies.csv", "--dry-run"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
             QStringLiteral("copies.csv: 2 copies of 1 card would be recorded (dry run: nothing was "
                            "written)\nThe catalogue would gain a table of copies.\n"));
    QCOMPARE(fixture.snapshot(), before);
    // One copy, and one refused row, are said in the singular.
    writeFile(fixture.path("one.csv"), "C_SET,C_CARD_INDEX,EDITION,CONDITION\nBASE,2/102,Unlimited,Mint\n");
    writeFile(fixture.path("one-refused.csv"),
              "C_SET,C_CARD_INDEX,EDITION,CONDITION\nBASE,2/102,Unlimited,Fine\n");
    const auto withOne = fixture.snapshot();
    run = runTool(fixture.folder(), {"--import-copies", "one.csv", "--dry-run"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
             QStringLiteral("one.csv: 1 copy would be recorded (dry run: nothing was written)\n"
                            "The catalogue would gain a table of copies.\n"));
    run = runTool(fixture.folder(), {"--import-copies", "one-refused.csv"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QLatin1String("zelviro-report: one-refused.csv: 1 row refused:\n  line 2: ")),
             qPrintable(run.err));
    QCOMPARE(fixture.snapshot(), withOne);
    QFile::remove(fixture.path("one.csv"));
    QFile::remove(fixture.path("one-refused.csv"));
    QCOMPARE(fixture.snapshot(), before);
    for (const bool dryRun : {true, false}) {
        QStringList arguments{"--import-copies", "refused.csv"};
        if (dryRun)
            arguments << "--dry-run";
        run = runTool(fixture.folder(), arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QVERIFY2(run.err.startsWith(
                     QLatin1String("zelviro-report: refused.csv: 2 rows refused:\n  line 4: no card of "
                                   "set \"BASE\" has card index \"1/102x\"\n  line 5: ")),
                 qPrintable(run.err));
        QVERIFY2(run.err.endsWith(QLatin1String(" (nothing was changed)\n")), qPrintable(run.err));
        QCOMPARE(fixture.snapshot(), before);
    }
    run = runTool(fixture.folder(), {"--export-copies", "none.csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("none.csv: 0 copies\n"));
    QCOMPARE(readFile(fixture.path("none.csv")),
             QByteArray("C_SET,C_CARD_INDEX,P_NAME,EDITION,CONDITION,GRADER,GRADE,ACQUIRED,PAID,NOTE\n"));
    QFile::remove(fixture.path("none.csv"));
    QCOMPARE(fixture.snapshot(), before);

    // Applied: the catalogue gains its ledger; out again, the copies as they went in.
    run = runTool(fixture.folder(), {"--import-copies", "copies.csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(
        run.out,
        QStringLiteral("copies.csv: 2 copies of 1 card recorded\nThe catalogue gained a table of copies.\n"));
    QVERIFY(fixture.snapshot().value(catalogueFileName) != before.value(catalogueFileName));
    const auto withCopies = fixture.snapshot();
    run = runTool(fixture.folder(), {"--export-copies", "out.csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("out.csv: 2 copies\n"));
    QCOMPARE(readFile(fixture.path("out.csv")),
             QByteArray("C_SET,C_CARD_INDEX,P_NAME,EDITION,CONDITION,GRADER,GRADE,ACQUIRED,PAID,NOTE\n"
                        "BASE,1/102,Alakazam,1st Edition,Near Mint,PSA,9,,120.50,\n"
                        "BASE,1/102,Alakazam,Unlimited,Damaged,,,,,\n"));
    QFile::remove(fixture.path("out.csv"));
    QCOMPARE(fixture.snapshot(), withCopies);
    // Imported again, the card holds the file's copies, not twice as many.
    run = runTool(fixture.folder(), {"--import-copies", "copies.csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("copies.csv: 2 copies of 1 card recorded\n"));
    run = runTool(fixture.folder(), {"--export-copies", "again.csv"});
    QCOMPARE(run.out, QStringLiteral("again.csv: 2 copies\n"));
}

void ReportToolTest::noCatalogueCreatesNothing()
{
    CatalogueFixture fixture; // an empty folder
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("--export"), QStringLiteral("c.csv")}}) {
        const Run run = runTool(fixture.folder(), arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(catalogueFileName), qPrintable(run.err));
        QVERIFY(fixture.snapshot().isEmpty());
    }
}

void ReportToolTest::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--colour"};
    QTest::newRow("two names") << QStringList{"a.html", "b.html"};
    QTest::newRow("export without file") << QStringList{"--export"};
    QTest::newRow("export and import") << QStringList{"--export", "a.csv", "--import", "b.csv"};
    QTest::newRow("dry run without import") << QStringList{"--dry-run"};
    QTest::newRow("set with export") << QStringList{"--set", "BASE", "--export", "a.csv"};
    QTest::newRow("name with import") << QStringList{"--import", "a.csv", "r.html"};
    QTest::newRow("empty set") << QStringList{"--set", ""};
    QTest::newRow("dry run with copies' export") << QStringList{"--export-copies", "a.csv", "--dry-run"};
    QTest::newRow("set with copies' import") << QStringList{"--set", "BASE", "--import-copies", "a.csv"};
    QTest::newRow("copies' import without file") << QStringList{"--import-copies"};
    QTest::newRow("copies' export and import")
        << QStringList{"--export-copies", "a.csv", "--import-copies", "b.csv"};
}

void ReportToolTest::wrongArguments()
{
    QFETCH(QStringList, arguments);
    CatalogueFixture fixture;
    fixture.createSample();
    const auto before = fixture.snapshot();
    const Run run = runTool(fixture.folder(), arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.endsWith(QLatin1String("\nTry 'zelviro-report --help' for more information.\n")),
             qPrintable(run.err));
    QCOMPARE(fixture.snapshot(), before);
}

void ReportToolTest::helpTextExplainsTheTools_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::newRow("report") << QStringLiteral("zelviro-report [FILE.html]");
    QTest::newRow("one set") << QStringLiteral("--set JUNGLE");
    QTest::newRow("export") << QStringLiteral("zelviro-report --export collection.csv");
    QTest::newRow("import") << QStringLiteral("zelviro-report --import collection.csv [--dry-run]");
    QTest::newRow("matching") << QStringLiteral("C_SET and C_CARD_INDEX");
    QTest::newRow("data folder") << QStringLiteral("~/.local/share/zelviro");
    QTest::newRow("menu action") << QStringLiteral("\"Collection report\"");
}

void ReportToolTest::helpTextExplainsTheTools()
{
    QFETCH(QString, phrase);
    QFile file(resources::helpTextPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

QTEST_GUILESS_MAIN(ReportToolTest)
#include "tst_reporttool.moc"
