// SPDX-License-Identifier: MIT
// The installed commands as a terminal user meets them: --help, --version and a wrong
// argument of each, its manual page as man shows it, and what the program and the report
// say when their folder holds no catalogue.
#include "catalogue/CatalogueError.h"
#include "InstalledTree.h"
#include "Version.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

using installtest::describe;
using installtest::newsReleases;
using installtest::Release;
using installtest::run;
using installtest::Run;

// Every command the package installs; each has its manual page.
const QStringList commands = {QStringLiteral("zelviro"), QStringLiteral("zelviro-launcher"),
                              QStringLiteral("zelviro-report"), QStringLiteral("zelviro-make-catalogue"),
                              QStringLiteral("zelviro-import")};

// A terminal without a desktop: no display, no Qt platform chosen, so a command that
// opened a window for --help or --version would fail instead.
QProcessEnvironment terminal(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The options a text names: --word and --word-word.
QSet<QString> optionsIn(const QString& text)
{
    QSet<QString> options;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*[a-z]")).globalMatch(text);
    while (it.hasNext())
        options.insert(it.next().captured(0));
    return options;
}

// The body of one section of a page as man prints it: the lines after its heading, up
// to the next heading (a line that starts in the first column).
QString section(const QString& page, const QString& heading)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return {};
    QStringList body;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty() && !lines[i].front().isSpace())
            break;
        body << lines[i];
    }
    return body.join(QLatin1Char('\n')).trimmed();
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contract_data();
    void contract();
    void everyCommandHasAPage();
    void manualPage_data();
    void manualPage();
    void missingCatalogueNamesTheCollectorsFolder_data();
    void missingCatalogueNamesTheCollectorsFolder();

private:
    QString bin(const QString& command) const
    {
        return m_scratch.filePath(QStringLiteral("root/usr/bin/")) + command;
    }
    QString page(const QString& command) const
    {
        return m_scratch.filePath(QStringLiteral("root/usr/share/man/man1/")) + command +
            QStringLiteral(".1.gz");
    }
    QString home() const { return m_scratch.filePath(QStringLiteral("home")); }

    QTemporaryDir m_scratch;
};

void CommandsTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    const QString log = installtest::installInto(m_scratch.filePath(QStringLiteral("root")));
    QVERIFY2(log.isEmpty(), qPrintable(log));
    QVERIFY(QDir().mkpath(home()));
}

void CommandsTest::contract_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern standard output must match in full
    QTest::addColumn<bool>("errorSaid"); // something on standard error (else nothing)

    const QString usage = QStringLiteral("(?si)usage: %1\\b.*");
    for (const QString& command : commands) {
        const QByteArray name = command.toUtf8();
        QTest::newRow(name + " --help") << command << QStringList{QStringLiteral("--help")} << 0
                                        << usage.arg(QRegularExpression::escape(command)) << false;
        QTest::newRow(name + " --version")
            << command << QStringList{QStringLiteral("--version")} << 0
            << QStringLiteral("%1 %2\n").arg(QRegularExpression::escape(command),
                                             QRegularExpression::escape(QStringLiteral(ZELVIRO_VERSION)))
            << false;
        QTest::newRow(name + " unknown option")
            << command << QStringList{QStringLiteral("--no-such-option")} << 2 << QString() << true;
    }
    // Usage errors particular to a command.
    QTest::newRow("zelviro file name")
        << QStringLiteral("zelviro") << QStringList{QStringLiteral("cards.mdb")} << 2 << QString() << true;
    QTest::newRow("zelviro -session without its value")
        << QStringLiteral("zelviro") << QStringList{QStringLiteral("-session")} << 2 << QString() << true;
    QTest::newRow("zelviro-launcher two options")
        << QStringLiteral("zelviro-launcher")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--report")} << 2 << QString() << true;
    QTest::newRow("zelviro-launcher -h")
        << QStringLiteral("zelviro-launcher") << QStringList{QStringLiteral("-h")} << 0
        << usage.arg(QStringLiteral("zelviro-launcher")) << false;
    QTest::newRow("zelviro-report two report files")
        << QStringLiteral("zelviro-report") << QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}
        << 2 << QString() << true;
    QTest::newRow("zelviro-make-catalogue no folder")
        << QStringLiteral("zelviro-make-catalogue") << QStringList() << 2 << QString() << true;
    QTest::newRow("zelviro-import one file")
        << QStringLiteral("zelviro-import") << QStringList{QStringLiteral("old.mdb")} << 2 << QString()
        << true;
}

void CommandsTest::contract()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(bool, errorSaid);

    // Run in an empty folder, so nothing a command might make could hide among files.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run result = run(bin(command), arguments, terminal(home()), folder.path(), 60000);
    const QString what = command + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
        QStringLiteral(": ") + QString::number(result.status) + QStringLiteral("\n") + describe(result);
    QVERIFY2(result.status == status, qPrintable(what));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(result.out).hasMatch(),
             qPrintable(what));
    if (errorSaid) {
        // Every command says a usage error alike: one line that names the command and what
        // is wrong (an unknown option as written), and one line that points to --help.
        const QStringList lines = result.err.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() == 3 && lines.back().isEmpty(), qPrintable(what));
        QVERIFY2(lines[0].startsWith(command + QStringLiteral(": ")), qPrintable(what));
        if (arguments == QStringList{QStringLiteral("--no-such-option")})
            QCOMPARE(lines[0], command + QStringLiteral(": unknown option '--no-such-option'"));
        QCOMPARE(lines[1], QStringLiteral("Try '%1 --help' for more information.").arg(command));
    } else {
        QVERIFY2(result.err.isEmpty(), qPrintable(what));
    }
    QVERIFY2(QDir(folder.path()).isEmpty(), qPrintable(what));
}

void CommandsTest::everyCommandHasAPage()
{
    const QStringList installed =
        QDir(m_scratch.filePath(QStringLiteral("root/usr/bin"))).entryList(QDir::Files);
    QVERIFY(!installed.isEmpty());
    for (const QString& command : installed) {
        QVERIFY2(commands.contains(command),
                 qPrintable(command + QStringLiteral(" is not in this test's table")));
        QVERIFY2(QFileInfo(page(command)).isFile(), qPrintable(command));
    }
}

void CommandsTest::manualPage_data()
{
    QTest::addColumn<QString>("command");
    for (const QString& command : commands)
        QTest::newRow(qPrintable(command)) << command;
}

void CommandsTest::manualPage()
{
    QFETCH(QString, command);
    QProcessEnvironment environment = terminal(home());
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    // --warnings: groff's own complaints about the page go to standard error.
    const Run man =
        run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page(command)},
            environment, QString(), 60000);
    QVERIFY2(man.status == 0, qPrintable(describe(man)));
    QVERIFY2(man.err.isEmpty(), qPrintable(man.err));
    const QString text = man.out;

    QVERIFY2(section(text, QStringLiteral("NAME")).startsWith(command + QStringLiteral(" - ")),
             qPrintable(text));
    QVERIFY2(section(text, QStringLiteral("SYNOPSIS")).contains(command), qPrintable(text));
    // The footer: this version and the release's day from NEWS.md, not the day of the build.
    const QList<Release> releases = newsReleases();
    QVERIFY(!releases.isEmpty());
    const QString footer = text.trimmed().section(QLatin1Char('\n'), -1);
    QVERIFY2(footer.contains(QStringLiteral("Zelviro TCG " ZELVIRO_VERSION)), qPrintable(footer));
    QVERIFY2(footer.contains(releases.front().date), qPrintable(footer));
    for (const char* heading : {"DESCRIPTION", "OPTIONS", "FILES", "EXAMPLES"})
        QVERIFY2(!section(text, QLatin1String(heading)).isEmpty(), qPrintable(QLatin1String(heading) + text));
    QVERIFY2(section(text, QStringLiteral("EXAMPLES")).contains(command), qPrintable(text));
    // The statuses of the contract: 0 done, 2 wrong arguments.
    const QString statuses = section(text, QStringLiteral("EXIT STATUS"));
    for (const QString& status : {QStringLiteral("0"), QStringLiteral("2")})
        QVERIFY2(statuses.contains(QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(status),
                                                      QRegularExpression::MultilineOption)),
                 qPrintable(statuses));

    // The page describes every option the command's own --help names.
    const Run help = run(bin(command), {QStringLiteral("--help")}, terminal(home()), QString(), 60000);
    QVERIFY2(help.status == 0, qPrintable(describe(help)));
    const QSet<QString> documented = optionsIn(section(text, QStringLiteral("OPTIONS")));
    for (const QString& option : optionsIn(help.out))
        QVERIFY2(documented.contains(option), qPrintable(option + QStringLiteral(" is not in the page")));
    QVERIFY(documented.contains(QStringLiteral("--version")));
}

void CommandsTest::missingCatalogueNamesTheCollectorsFolder_data()
{
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME: "set", "unset" or "relative"
    QTest::newRow("XDG_DATA_HOME set") << "set";
    QTest::newRow("XDG_DATA_HOME unset") << "unset";
    QTest::newRow("XDG_DATA_HOME relative") << "relative";
}

void CommandsTest::missingCatalogueNamesTheCollectorsFolder()
{
    QFETCH(QString, dataHome);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment environment = terminal(home());
    // The launcher's folder, by its own rule: a relative XDG_DATA_HOME is ignored.
    QString folder = home() + QStringLiteral("/.local/share/zelviro");
    if (dataHome == QLatin1String("set")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch.filePath(QStringLiteral("data")));
        folder = m_scratch.filePath(QStringLiteral("data/zelviro"));
    } else if (dataHome == QLatin1String("relative")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    }

    // The report tool, started in a folder without a catalogue.
    const Run report = run(bin(QStringLiteral("zelviro-report")), {}, environment, empty.path(), 60000);
    QVERIFY2(report.status != 0, qPrintable(describe(report)));
    QVERIFY2(report.err.contains(QStringLiteral("\"%1\"").arg(folder)), qPrintable(report.err));
    QVERIFY2(report.err.contains(QLatin1String("run zelviro-launcher")), qPrintable(report.err));
    QVERIFY2(report.err.contains(QStringLiteral("\"%1\"").arg(empty.path())), qPrintable(report.err));
    QVERIFY2(QDir(empty.path()).isEmpty(), qPrintable(describe(report)));

    // The window shows the same message in its box: the one the catalogue layer makes.
    const QByteArray saved[] = {qgetenv("XDG_DATA_HOME"), qgetenv("HOME")};
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    if (environment.contains(QStringLiteral("XDG_DATA_HOME")))
        qputenv("XDG_DATA_HOME", environment.value(QStringLiteral("XDG_DATA_HOME")).toUtf8());
    qputenv("HOME", home().toUtf8());
    catalogue::OpenError missing;
    missing.kind = catalogue::OpenError::Missing;
    const QString message =
        catalogue::openErrorMessage(empty.path() + QStringLiteral("/Zelviro2.mdb"), missing);
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", saved[0]);
    else
        qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", saved[1]);
    QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(folder)), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("run zelviro-launcher")), qPrintable(message));
    QVERIFY2(report.err.contains(message), qPrintable(report.err + QStringLiteral("\n---\n") + message));
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_commands.moc"
