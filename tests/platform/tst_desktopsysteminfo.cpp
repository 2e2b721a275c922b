// SPDX-License-Identifier: MIT
// The desktop's own system-information program, found through desktop entries written into
// folders of the test's own (XDG_DATA_HOME and XDG_DATA_DIRS pointed at them), with a
// stand-in search path and a recording process start.
#include "platform/DesktopEntries.h"
#include "platform/DesktopSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Entries as "folder|id|contents": folder "home" is XDG_DATA_HOME, "system" the one folder
// of XDG_DATA_DIRS.
using Entries = QStringList;

const char* const kinfocenter = "[Desktop Entry]\nType=Application\nName=Info Center\nExec=kinfocenter\n"
                                "Categories=Qt;KDE;System;\n";
const char* const gnomeAbout =
    "[Desktop Entry]\nType=Application\nName=About\nExec=gnome-control-center about\n"
    "NoDisplay=true\nOnlyShowIn=GNOME;Unity;\nCategories=GTK;GNOME;Settings;\n";
const char* const hardinfo = "[Desktop Entry]\nType=Application\nName=System Profiler\nExec=hardinfo\n"
                             "Categories=GTK;System;Monitor;\n";

} // namespace

class DesktopSystemInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void choosesTheProgram_data();
    void choosesTheProgram();
    void startsItWithoutAShell();
    void execLines_data();
    void execLines();
};

void DesktopSystemInfoTest::choosesTheProgram_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("programs"); // what the search path holds
    QTest::addColumn<QString>("expected"); // the command found, words joined by " "; "" none

    const QStringList all{QStringLiteral("kinfocenter"), QStringLiteral("gnome-control-center"),
                          QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"),
                          QStringLiteral("xterm")};
    const QString kde = QStringLiteral("system|org.kde.kinfocenter.desktop|") + kinfocenter;
    const QString gnome = QStringLiteral("system|gnome-about-panel.desktop|") + gnomeAbout;
    const QString hard = QStringLiteral("system|hardinfo.desktop|") + hardinfo;
    const QString monitor =
        QStringLiteral("system|org.gnome.SystemMonitor.desktop|[Desktop Entry]\nType=Application\n"
                       "Exec=gnome-system-monitor\nCategories=GNOME;GTK;System;Monitor;\n");
    const QString terminal = QStringLiteral("system|xterm.desktop|[Desktop Entry]\nType=Application\n"
                                            "Exec=xterm\nCategories=System;TerminalEmulator;\n");

    QTest::newRow("nothing installed") << Entries{} << "GNOME" << all << "";
    QTest::newRow("only a terminal in System") << Entries{terminal} << "GNOME" << all << "";
    QTest::newRow("KDE's on KDE") << Entries{kde, gnome, hard} << "KDE" << all << "/usr/bin/kinfocenter";
    QTest::newRow("GNOME's on GNOME, though KDE's comes first")
        << Entries{kde, gnome, hard} << "ubuntu:GNOME" << all << "/usr/bin/gnome-control-center about";
    QTest::newRow("GNOME's panel is not shown in XFCE")
        << Entries{gnome, hard} << "XFCE" << all << "/usr/bin/hardinfo";
    QTest::newRow("a desktop without its own")
        << Entries{gnome, kde} << "XFCE" << all << "/usr/bin/kinfocenter";
    QTest::newRow("HardInfo alone") << Entries{hard} << "" << all << "/usr/bin/hardinfo";
    QTest::newRow("entry whose program is gone")
        << Entries{kde, hard} << "KDE" << QStringList{QStringLiteral("hardinfo")} << "/usr/bin/hardinfo";
    QTest::newRow("TryExec not there")
        << Entries{QStringLiteral("system|hardinfo.desktop|[Desktop Entry]\nType=Application\nExec=hardinfo\n"
                                  "TryExec=hardinfo-helper\n"),
                   monitor}
        << "" << all << "/usr/bin/gnome-system-monitor";
    QTest::newRow("a terminal program is passed by")
        << Entries{QStringLiteral("system|hardinfo.desktop|[Desktop Entry]\nType=Application\nExec=hardinfo\n"
                                  "Terminal=true\n")}
        << "" << all << "";
    QTest::newRow("hidden in the home folder hides the system's")
        << Entries{QStringLiteral("home|hardinfo.desktop|[Desktop Entry]\nType=Application\nExec=hardinfo\n"
                                  "Hidden=true\n"),
                   hard}
        << "" << all << "";
    QTest::newRow("the home folder's own comes first")
        << Entries{QStringLiteral("home|hardinfo.desktop|[Desktop Entry]\nType=Application\n"
                                  "Exec=hardinfo --report\n"),
                   hard}
        << "" << all << "/usr/bin/hardinfo --report";
    QTest::newRow("any other System Monitor")
        << Entries{monitor} << "KDE" << all << "/usr/bin/gnome-system-monitor";
    QTest::newRow("another one kept out of the menus")
        << Entries{QStringLiteral("system|x.desktop|[Desktop Entry]\nType=Application\nExec=hardinfo\n"
                                  "NoDisplay=true\nCategories=System;Monitor;\n")}
        << "" << all << "";
    QTest::newRow("not an application")
        << Entries{QStringLiteral("system|hardinfo.desktop|[Desktop Entry]\nType=Link\nExec=hardinfo\n")}
        << "" << all << "";
    QTest::newRow("another group's Exec is not the entry's")
        << Entries{QStringLiteral("system|hardinfo.desktop|[Desktop Action x]\nExec=hardinfo\n"
                                  "[Desktop Entry]\nType=Application\n")}
        << "" << all << "";
}

void DesktopSystemInfoTest::choosesTheProgram()
{
    QFETCH(Entries, entries);
    QFETCH(QString, desktop);
    QFETCH(QStringList, programs);
    QFETCH(QString, expected);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        const QString folder = scratch.filePath(parts[0] + QStringLiteral("/applications"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QLatin1Char('/') + parts[1]);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(parts[2].toUtf8());
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("nohome")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), scratch.filePath(QStringLiteral("system")));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    platform::RecordingProcessStarter starter;
    platform::DesktopSystemInfo info(environment, starter, [&](const QString& name) {
        return programs.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    });
    const std::optional<QStringList> command = info.command();
    QCOMPARE(command ? command->join(QLatin1Char(' ')) : QString(), expected);

    // start() starts that command, or nothing and says so.
    starter.startable.insert("/usr/bin/kinfocenter");
    starter.startable.insert("/usr/bin/gnome-control-center");
    starter.startable.insert("/usr/bin/hardinfo");
    starter.startable.insert("/usr/bin/gnome-system-monitor");
    QCOMPARE(info.start(), !expected.isEmpty());
    QCOMPARE(starter.starts.size(), expected.isEmpty() ? std::size_t(0) : std::size_t(1));
}

void DesktopSystemInfoTest::startsItWithoutAShell()
{
    // The program and its arguments go to the starter one by one, as the entry splits them;
    // a program that cannot be started is no success.
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("system/applications"))));
    QFile file(scratch.filePath(QStringLiteral("system/applications/hardinfo.desktop")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=hardinfo \"--title=$HOME; rm -rf ~\" %F\n");
    file.close();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), scratch.filePath(QStringLiteral("system")));
    platform::RecordingProcessStarter starter;
    platform::DesktopSystemInfo info(environment, starter,
                                     [](const QString& name) { return QStringLiteral("/opt/bin/") + name; });
    QVERIFY(!info.start());
    QCOMPARE(starter.starts.size(), std::size_t(1));
    QCOMPARE(starter.starts.front().program, std::string("/opt/bin/hardinfo"));
    QCOMPARE(starter.starts.front().arguments, std::vector<std::string>{"--title=$HOME; rm -rf ~"});
}

void DesktopSystemInfoTest::execLines_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command"); // empty: the line cannot be read
    QTest::newRow("plain") << "hardinfo" << QStringList{"hardinfo"};
    QTest::newRow("arguments") << "gnome-control-center  about"
                               << QStringList{"gnome-control-center", "about"};
    QTest::newRow("field codes go") << "kinfocenter %U --x %i" << QStringList{"kinfocenter", "--x"};
    QTest::newRow("percent sign") << "tool 100%%" << QStringList{"tool", "100%"};
    QTest::newRow("quoted with escapes")
        << "\"/opt/my tool\" \"a \\\"b\\\" \\\\ c\"" << QStringList{"/opt/my tool", "a \"b\" \\ c"};
    QTest::newRow("value escapes") << "tool\\sx" << QStringList{"tool", "x"};
    QTest::newRow("unterminated quote") << "tool \"a" << QStringList{};
    QTest::newRow("unknown field code") << "tool %z" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void DesktopSystemInfoTest::execLines()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("x.desktop")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nExec=" + exec.toUtf8() + "\n");
    file.close();
    const std::optional<platform::DesktopEntry> entry =
        platform::readDesktopEntry(file.fileName(), QStringLiteral("x.desktop"));
    QVERIFY(entry);
    QCOMPARE(entry->command(), command);
}

QTEST_GUILESS_MAIN(DesktopSystemInfoTest)
#include "tst_desktopsysteminfo.moc"
