// SPDX-License-Identifier: MIT
// frmAbout::StartSysInfo over each registry situation, with a recording file test and a
// recording launcher: what was started, or the message; whether the second place was
// looked at; which file was tested. Then the System Info button itself, and one start of
// a real program on this system.
#include "about/frmAbout.h"

#include "platform/InMemoryRegistry.h"
#include "platform/MessageBoxes.h"
#include "about/SystemInfoLauncher.h"
#include "RegistryFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using about::frmAbout;

namespace reg = platform::reg;
using registryfixture::sz;

namespace {

const std::string pathKey = about::SystemInfoLauncher::pathKey;
const std::string folderKey = about::SystemInfoLauncher::folderKey;
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// How a place is set up: a value type, or one of these.
constexpr int keyMissing = -2;
constexpr int valueMissing = -1;
constexpr int string = int(reg::RegSz);
constexpr int expandable = int(reg::RegExpandSz);
constexpr int stringList = int(reg::RegMultiSz);
constexpr int binary = int(reg::RegBinary);
constexpr int number = int(reg::RegDword);

void setPlace(platform::InMemoryRegistry& registry, const std::string& key, const std::string& name, int type,
              const QByteArray& data, bool readOnly)
{
    if (type == keyMissing)
        return;
    if (readOnly)
        registry.setReadOnly(reg::HKeyLocalMachine, key);
    registry.addKey(reg::HKeyLocalMachine, key);
    if (type != valueMissing)
        registry.setValue(reg::HKeyLocalMachine, key, name, std::uint32_t(type),
                          registryfixture::bytesOf(data));
}

std::set<std::string> setOf(const QStringList& texts)
{
    std::set<std::string> set;
    for (const QString& text : texts)
        set.insert(text.toStdString());
    return set;
}

QStringList programsOf(const platform::RecordingProcessStarter& starter)
{
    QStringList programs;
    for (const auto& start : starter.starts)
        programs << QString::fromLocal8Bit(registryfixture::arrayOf(start.program));
    return programs;
}

} // namespace

class StartSysInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void edgeCases_data();
    void edgeCases();
    void systemInfoTwiceStartsTwice();
    void unavailableLeavesTheBoxOpen();
    void desktopProgramWhereTheRegistryNamesNone_data();
    void desktopProgramWhereTheRegistryNamesNone();
    void startsARealProgram();
};

void StartSysInfoTest::cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void StartSysInfoTest::edgeCases_data()
{
    QTest::addColumn<int>("pathType");
    QTest::addColumn<QByteArray>("pathData");
    QTest::addColumn<int>("folderType");
    QTest::addColumn<QByteArray>("folderData");
    QTest::addColumn<bool>("readOnlyKeys");
    QTest::addColumn<QStringList>("normalFiles");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("started"); // every start asked for
    QTest::addColumn<bool>("told"); // the message shown
    QTest::addColumn<bool>("folderTried"); // the second place looked at
    QTest::addColumn<QStringList>("tested"); // the file tests made

    const QString tool = QStringLiteral("C:\\Tools\\msinfo32.exe");
    const QString inFolder = QStringLiteral("C:\\Info\\MSINFO32.EXE");
    const QByteArray folder = sz("C:\\Info");
    const QByteArray chars1025(1024, 'x');
    const QStringList none;

    QTest::newRow("PATH names a program")
        << string << sz("C:\\Tools\\msinfo32.exe") << string << folder << false << QStringList{inFolder}
        << QStringList{tool, inFolder} << QStringList{tool} << false << false << none;
    QTest::newRow("PATH with spaces starts that one program")
        << string << sz("C:\\Program Files\\Info\\msinfo32.exe") << keyMissing << QByteArray() << false
        << none << QStringList{"C:\\Program Files\\Info\\msinfo32.exe"}
        << QStringList{"C:\\Program Files\\Info\\msinfo32.exe"} << false << false << none;
    QTest::newRow("PATH names no program: message, folder not tried")
        << string << sz("C:\\nothing.exe") << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << QStringList{"C:\\nothing.exe"} << true << false << none;
    QTest::newRow("PATH missing, the folder holds MSINFO32.EXE")
        << valueMissing << QByteArray() << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << QStringList{inFolder} << false << true << QStringList{inFolder};
    QTest::newRow("PATH's key missing, the folder holds MSINFO32.EXE")
        << keyMissing << QByteArray() << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << QStringList{inFolder} << false << true << QStringList{inFolder};
    QTest::newRow("the folder has no normal MSINFO32.EXE")
        << valueMissing << QByteArray() << string << folder << false << none << QStringList{inFolder} << none
        << true << true << QStringList{inFolder};
    QTest::newRow("a folder that ends in a backslash")
        << valueMissing << QByteArray() << string << sz("C:\\Info\\") << false
        << QStringList{"C:\\Info\\\\MSINFO32.EXE"} << QStringList{"C:\\Info\\\\MSINFO32.EXE"}
        << QStringList{"C:\\Info\\\\MSINFO32.EXE"} << false << true
        << QStringList{"C:\\Info\\\\MSINFO32.EXE"};
    QTest::newRow("MSINFO32.EXE found but it does not start")
        << valueMissing << QByteArray() << string << folder << false << QStringList{inFolder} << none
        << QStringList{inFolder} << true << true << QStringList{inFolder};
    QTest::newRow("both values missing") << valueMissing << QByteArray() << valueMissing << QByteArray()
                                         << false << none << none << none << true << true << none;
    QTest::newRow("both keys missing") << keyMissing << QByteArray() << keyMissing << QByteArray() << false
                                       << none << none << none << true << true << none;
    QTest::newRow("PATH longer than 1024 bytes: the folder next")
        << string << sz(chars1025.constData()) << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << QStringList{inFolder} << false << true << QStringList{inFolder};
    QTest::newRow("PATH of data size 0: message at once")
        << string << QByteArray() << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << none << true << false << none;
    QTest::newRow("MSINFO of data size 0")
        << valueMissing << QByteArray() << string << QByteArray() << false << QStringList{inFolder}
        << QStringList{inFolder} << none << true << true << none;
    QTest::newRow("PATH an expandable string")
        << expandable << sz("%SystemRoot%\\System32\\msinfo32.exe") << string << folder << false << none
        << QStringList{"C:\\WINDOWS\\System32\\msinfo32.exe"}
        << QStringList{"C:\\WINDOWS\\System32\\msinfo32.exe"} << false << false << none;
    QTest::newRow("MSINFO an expandable string")
        << valueMissing << QByteArray() << expandable << sz("%ProgramFiles%\\Common Files\\MSInfo") << false
        << QStringList{"C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"}
        << QStringList{"C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"}
        << QStringList{"C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"} << false << true
        << QStringList{"C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"};
    QTest::newRow("PATH a string list is not read: the folder next")
        << stringList << QByteArray("C:\\Tools\\msinfo32.exe\0\0", 23) << string << folder << false
        << QStringList{inFolder} << QStringList{tool, inFolder} << QStringList{inFolder} << false << true
        << QStringList{inFolder};
    QTest::newRow("PATH binary is not read: the folder next")
        << binary << QByteArray("\x01\x02", 2) << valueMissing << QByteArray() << false << none << none
        << none << true << true << none;
    QTest::newRow("PATH empty text: nothing to start")
        << string << sz("") << string << folder << false << QStringList{inFolder} << QStringList{inFolder}
        << QStringList{QString()} << true << false << none;
    QTest::newRow("PATH a number: no such program")
        << number << QByteArray("\x00\x04\x00\x00", 4) << string << folder << false << QStringList{inFolder}
        << QStringList{inFolder} << QStringList{"1024"} << true << false << none;
    QTest::newRow("keys that may be read but not changed")
        << string << sz("C:\\Tools\\msinfo32.exe") << string << folder << true << none << QStringList{tool}
        << QStringList{tool} << false << false << none;
    QTest::newRow("PATH without a final NUL keeps its last byte")
        << string << QByteArray("C:\\Tools\\msinfo32.exe") << keyMissing << QByteArray() << false << none
        << QStringList{tool} << QStringList{tool} << false << false << none;
}

void StartSysInfoTest::edgeCases()
{
    QFETCH(int, pathType);
    QFETCH(QByteArray, pathData);
    QFETCH(int, folderType);
    QFETCH(QByteArray, folderData);
    QFETCH(bool, readOnlyKeys);
    QFETCH(QStringList, normalFiles);
    QFETCH(QStringList, startable);
    QFETCH(QStringList, started);
    QFETCH(bool, told);
    QFETCH(bool, folderTried);
    QFETCH(QStringList, tested);

    platform::InMemoryRegistry registry;
    setPlace(registry, pathKey, "PATH", pathType, pathData, readOnlyKeys);
    setPlace(registry, folderKey, "MSINFO", folderType, folderData, readOnlyKeys);
    registry.setEnvironment("SystemRoot", "C:\\WINDOWS");
    registry.setEnvironment("ProgramFiles", "C:\\Program Files");
    platform::RecordingNormalFileCheck files;
    files.normalFiles = setOf(normalFiles);
    platform::RecordingProcessStarter starter;
    starter.startable = setOf(startable);
    platform::RecordingMessageBoxes boxes;

    std::unique_ptr<frmAbout> box(new frmAbout(registry, files, starter));
    box->StartSysInfo();

    QCOMPARE(programsOf(starter), started);
    for (const auto& start : starter.starts)
        QVERIFY(start.arguments.empty());
    QCOMPARE(boxes.messages, told ? QStringList{unavailable} : QStringList{});
    QCOMPARE(registry.wasOpened(folderKey), folderTried);
    QVERIFY(registry.wasOpened(pathKey));
    QCOMPARE(registryfixture::textsOf(files.asked), tested);
    QCOMPARE(registry.openHandles(), std::size_t(0));
    for (const auto& open : registry.opens()) {
        QCOMPARE(open.root, reg::HKeyLocalMachine);
        QCOMPARE(open.access, reg::KeyRead);
    }
}

void StartSysInfoTest::systemInfoTwiceStartsTwice()
{
    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, pathKey, "PATH", "C:\\Tools\\msinfo32.exe");
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    starter.startable = {"C:\\Tools\\msinfo32.exe"};
    platform::RecordingMessageBoxes boxes;
    QPointer<frmAbout> box = new frmAbout(registry, files, starter);
    box->show();
    auto* sysInfo = box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QVERIFY(sysInfo);
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    QCOMPARE(programsOf(starter), QStringList({"C:\\Tools\\msinfo32.exe", "C:\\Tools\\msinfo32.exe"}));
    QVERIFY(boxes.messages.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box && box->isVisible());
    delete box;
}

void StartSysInfoTest::unavailableLeavesTheBoxOpen()
{
    platform::InMemoryRegistry registry; // nothing in it, as on a system without a registry
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    platform::RecordingMessageBoxes boxes;
    QPointer<frmAbout> box = new frmAbout(registry, files, starter);
    box->show();
    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
    QCOMPARE(boxes.messages, QStringList{unavailable});
    QVERIFY(starter.starts.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box && box->isVisible());
    delete box;
}

// Where the registry names no tool (Linux has none), the desktop's own program is started
// instead of the message; the message stays where the desktop has none, or where it
// cannot be started. A tool the registry names comes first.
void StartSysInfoTest::desktopProgramWhereTheRegistryNamesNone_data()
{
    QTest::addColumn<bool>("registryTool"); // PATH names C:\tool.exe, which starts
    QTest::addColumn<bool>("desktopProgram"); // the desktop has HardInfo
    QTest::addColumn<bool>("desktopStarts"); // and it can be started
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the desktop's program")
        << false << true << true << QStringList{"/usr/bin/hardinfo"} << QStringList{};
    QTest::newRow("none on the desktop")
        << false << false << true << QStringList{} << QStringList{unavailable};
    QTest::newRow("it cannot be started")
        << false << true << false << QStringList{"/usr/bin/hardinfo"} << QStringList{unavailable};
    QTest::newRow("the registry's tool first")
        << true << true << true << QStringList{"C:\\tool.exe"} << QStringList{};
}

void StartSysInfoTest::desktopProgramWhereTheRegistryNamesNone()
{
    QFETCH(bool, registryTool);
    QFETCH(bool, desktopProgram);
    QFETCH(bool, desktopStarts);
    QFETCH(QStringList, started);
    QFETCH(QStringList, messages);

    platform::InMemoryRegistry registry;
    if (registryTool)
        setPlace(registry, pathKey, "PATH", string, sz("C:\\tool.exe"), false);
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("share/applications"))));
    if (desktopProgram) {
        QFile entry(scratch.filePath(QStringLiteral("share/applications/hardinfo.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=System Profiler\nExec=hardinfo\n");
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), scratch.filePath(QStringLiteral("share")));
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    starter.startable.insert("C:\\tool.exe");
    if (desktopStarts)
        starter.startable.insert("/usr/bin/hardinfo");
    platform::DesktopSystemInfo desktop(
        environment, starter, [](const QString& name) { return QStringLiteral("/usr/bin/") + name; });
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<frmAbout> box(new frmAbout(registry, files, starter, &desktop));
    box->StartSysInfo();
    QCOMPARE(programsOf(starter), started);
    QCOMPARE(boxes.messages, messages);
}

// The look-up with this system's own file test and starter: a PATH that names a program
// starts it.
void StartSysInfoTest::startsARealProgram()
{
#ifdef _WIN32
    QSKIP("the Windows side runs in the Wine test");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tool = dir.filePath(QStringLiteral("system info"));
    const QString marker = dir.filePath(QStringLiteral("ran"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$#\" > '%1'\n").arg(marker).toLocal8Bit());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, pathKey, "PATH", tool.toLocal8Bit().toStdString());
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<frmAbout> box(
        new frmAbout(registry, platform::systemNormalFileCheck(), platform::systemProcessStarter()));
    box->StartSysInfo();
    QVERIFY(boxes.messages.isEmpty());
    // The program tells how many arguments it got: none, its path was not split.
    const auto told = [&marker] {
        QFile ran(marker);
        return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(told(), QByteArray("0"), 20000);
#endif
}

QTEST_MAIN(StartSysInfoTest)
#include "tst_startsysinfo.moc"
