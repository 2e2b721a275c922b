// SPDX-License-Identifier: MIT
// The command line every Qt tool shares, run as programs in an empty folder: --help
// prints the usage on stdout, --version "<command> <version>", both with status 0 and
// without doing any of the tool's work; a wrong argument says so in one line on stderr,
// pointing to --help, with status 2.
#include "Version.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Expect { Help, Version, UsageError };

struct Run
{
    int status = -1; // -1 also when the tool crashed or hung
    QByteArray out;
    QByteArrayList errLines;
};

Run runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    // What the Qt platform says about the environment is not the tool's.
    for (const QByteArray& line : process.readAllStandardError().split('\n')) {
        if (!line.isEmpty() && !line.startsWith("QStandardPaths:"))
            run.errLines << line;
    }
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Expect)

class ToolCommandLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void ToolCommandLinesTest::answers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Expect>("expect");

    const struct
    {
        const char* command;
        QString program;
        QList<QPair<QStringList, Expect>> cases;
    } tools[] = {
        {"zelviro-report",
         QStringLiteral(ZELVIRO_REPORT),
         {{{"--help"}, Expect::Help},
          {{"-h"}, Expect::Help},
          {{"--version"}, Expect::Version},
          {{"--help", "--dry-run"}, Expect::Help}, // help even beside a wrong combination
          {{"--colour"}, Expect::UsageError},
          {{"--version", "--colour"}, Expect::UsageError},
          {{"--export"}, Expect::UsageError}, // an option without its value
          {{"--set"}, Expect::UsageError},
          {{"a.html", "b.html"}, Expect::UsageError},
          {{"--dry-run"}, Expect::UsageError}}},
        {"zelviro-make-catalogue",
         QStringLiteral(ZELVIRO_MAKE_CATALOGUE),
         {{{"--help"}, Expect::Help},
          {{"-h", "catalogue"}, Expect::Help}, // makes no folder
          {{"--version"}, Expect::Version},
          {{"--large", "--version"}, Expect::Version},
          {{"--big", "catalogue"}, Expect::UsageError},
          {{"catalogue", "--rows"}, Expect::UsageError},
          {{}, Expect::UsageError}}},
        {"zelviro-draw-artwork",
         QStringLiteral(ZELVIRO_DRAW_ARTWORK),
         {{{"--help"}, Expect::Help},
          {{"-h", "resources"}, Expect::Help}, // draws nothing
          {{"--version"}, Expect::Version},
          {{"--colour", "resources"}, Expect::UsageError},
          {{}, Expect::UsageError},
          {{"resources", "more"}, Expect::UsageError}}},
    };
    for (const auto& tool : tools) {
        for (const auto& [arguments, expect] : tool.cases) {
            const QString tag = QStringLiteral("%1 %2").arg(QLatin1String(tool.command), arguments.join(' '));
            QTest::newRow(qPrintable(tag)) << tool.program << arguments << expect;
        }
    }
}

void ToolCommandLinesTest::answers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(Expect, expect);
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    const QByteArray command = QFileInfo(program).fileName().toUtf8();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const Run run = runTool(program, arguments, folder.path());
    switch (expect) {
    case Expect::Help:
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.toLower().startsWith("usage: " + command + ' '), run.out.constData());
        QVERIFY2(run.out.contains("--help") && run.out.contains("--version"), run.out.constData());
        QVERIFY2(run.out.contains("Exit status: 0 "), run.out.constData());
        QVERIFY2(run.errLines.isEmpty(), run.errLines.join('\n').constData());
        break;
    case Expect::Version:
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, command + ' ' + ZELVIRO_VERSION + '\n');
        QVERIFY2(run.errLines.isEmpty(), run.errLines.join('\n').constData());
        break;
    case Expect::UsageError:
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        // What is wrong, then the hint to --help, as in every tool.
        QCOMPARE(run.errLines.size(), 2);
        QVERIFY2(run.errLines.front().startsWith(command + ": "), run.errLines.front().constData());
        QCOMPARE(run.errLines.back(), "Try '" + command + " --help' for more information.");
        break;
    }
    // Neither an answer nor a refusal does any of the tool's work.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(ToolCommandLinesTest)
#include "tst_toolcommandlines.moc"
