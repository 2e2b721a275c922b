// SPDX-License-Identifier: MIT
// The program as a desktop installs it: the files cmake --install puts in place, the
// desktop entry and the AppStream metadata as their validators see them, the launcher
// that runs the program in the user's data folder, and the Debian package.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString appId = QStringLiteral("org.zelviro.ZelviroTCG");
const QString prefix = QStringLiteral("usr");

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {},
        const QString& folder = QString(), int timeoutMs = 240000)
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted()) {
        result.err = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not finish");
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString describe(const Run& result) { return result.out + result.err; }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Every file below root, as paths relative to it.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

// A desktop entry's groups and their keys, as the desktop reads them: "key=value" lines
// under "[group]" lines, "#" comments; a ";" is part of a value.
using DesktopEntry = QMap<QString, QMap<QString, QString>>;

DesktopEntry readDesktopEntry(const QByteArray& text)
{
    DesktopEntry entry;
    QString group;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

QStringList installedPrograms()
{
    QStringList programs = QStringLiteral(ZELVIRO_PROGRAMS).split(QLatin1Char(','));
    programs << QStringLiteral("zelviro-launcher");
    return programs;
}

// The files the install must put in place, relative to the prefix's parent.
QStringList expectedFiles()
{
    QStringList files;
    for (const QString& program : installedPrograms())
        files << prefix + QStringLiteral("/bin/") + program;
    files << prefix + QStringLiteral("/share/applications/") + appId + QStringLiteral(".desktop")
          << prefix + QStringLiteral("/share/metainfo/") + appId + QStringLiteral(".metainfo.xml")
          << prefix + QStringLiteral("/share/icons/hicolor/32x32/apps/") + appId + QStringLiteral(".png")
          << prefix + QStringLiteral("/share/icons/hicolor/256x256/apps/") + appId + QStringLiteral(".png")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/zelvirotcg.txt")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/sample-rows.md");
    return files;
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsTheFiles_data();
    void installsTheFiles();
    void installsNothingElse();
    void iconsAreTheirSize_data();
    void iconsAreTheirSize();
    void desktopEntryIsValid();
    void desktopEntryStartsTheLauncher();
    void metainfoIsValid();
    void metainfoNamesWhatIsInstalled();
    void launcher_data();
    void launcher();
    void debianPackage();

private:
    QString root() const { return m_scratch.filePath(QStringLiteral("root")); }
    QString installed(const QString& relative) const { return root() + QLatin1Char('/') + relative; }
    QString desktopFile() const
    {
        return installed(prefix + QStringLiteral("/share/applications/") + appId +
                         QStringLiteral(".desktop"));
    }
    QString metainfoFile() const
    {
        return installed(prefix + QStringLiteral("/share/metainfo/") + appId +
                         QStringLiteral(".metainfo.xml"));
    }

    QTemporaryDir m_scratch;
    QString m_installLog;
};

void InstallTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root());
    const Run install = run(QStringLiteral(ZELVIRO_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(ZELVIRO_BINARY_DIR),
                             QStringLiteral("--prefix"), QLatin1Char('/') + prefix},
                            environment);
    m_installLog = describe(install);
    QVERIFY2(install.status == 0, qPrintable(m_installLog));
}

void InstallTest::installsTheFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    for (const QString& path : expectedFiles())
        QTest::newRow(qPrintable(path)) << path << path.contains(QLatin1String("/bin/"));
}

void InstallTest::installsTheFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo info(installed(path));
    QVERIFY2(info.isFile(),
             qPrintable(path + QStringLiteral(" missing; installed: ") + filesBelow(root()).join(' ')));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), executable);
}

void InstallTest::installsNothingElse()
{
    // Programs and data only: no headers, static libraries or test programs.
    for (const QString& file : filesBelow(root())) {
        QVERIFY2(file.startsWith(prefix + QStringLiteral("/bin/zelviro")) ||
                     file.startsWith(prefix + QStringLiteral("/share/")),
                 qPrintable(file));
        QVERIFY2(!file.contains(QLatin1String("tst_")), qPrintable(file));
    }
}

void InstallTest::iconsAreTheirSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32") << 32;
    QTest::newRow("256") << 256;
}

void InstallTest::iconsAreTheirSize()
{
    QFETCH(int, size);
    QImageReader reader(installed(prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) +
                                  appId + QStringLiteral(".png")));
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(size, size));
}

void InstallTest::desktopEntryIsValid()
{
    const Run validate = run(QStringLiteral("desktop-file-validate"), {desktopFile()});
    QVERIFY2(validate.status == 0, qPrintable(describe(validate)));
    // desktop-file-validate exits 0 on warnings and hints too; there are none.
    QVERIFY2(validate.out.trimmed().isEmpty() && validate.err.trimmed().isEmpty(),
             qPrintable(describe(validate)));
}

void InstallTest::desktopEntryStartsTheLauncher()
{
    const DesktopEntry entry = readDesktopEntry(readFile(desktopFile()));
    const QMap<QString, QString> main = entry.value(QStringLiteral("Desktop Entry"));
    QCOMPARE(main.value("Type"), QStringLiteral("Application"));
    QCOMPARE(main.value("Name"), QStringLiteral("Zelviro TCG"));
    QCOMPARE(main.value("Exec"), QStringLiteral("zelviro-launcher"));
    QCOMPARE(main.value("TryExec"), QStringLiteral("zelviro-launcher"));
    QCOMPARE(main.value("Icon"), appId);
    QCOMPARE(main.value("Terminal"), QStringLiteral("false"));
    QCOMPARE(main.value("Actions"), QStringLiteral("report;"));
    const QMap<QString, QString> action = entry.value(QStringLiteral("Desktop Action report"));
    QCOMPARE(action.value("Name"), QStringLiteral("Collection report"));
    QCOMPARE(action.value("Exec"), QStringLiteral("zelviro-launcher --report"));
    QVERIFY(QFileInfo(installed(prefix + QStringLiteral("/bin/zelviro-launcher"))).isExecutable());
}

void InstallTest::metainfoIsValid()
{
    const Run validate = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()});
    QVERIFY2(validate.status == 0, qPrintable(describe(validate)));
    QVERIFY2(!validate.out.contains(QLatin1String("W: ")) && !validate.out.contains(QLatin1String("E: ")),
             qPrintable(describe(validate)));
}

void InstallTest::metainfoNamesWhatIsInstalled()
{
    QXmlStreamReader xml(readFile(metainfoFile()));
    QString id;
    QString launchable;
    QStringList binaries;
    QStringList releases;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QLatin1String("binary"))
            binaries << xml.readElementText();
        else if (xml.name() == QLatin1String("release"))
            releases << xml.attributes().value(QStringLiteral("version")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId);
    QCOMPARE(launchable, QFileInfo(desktopFile()).fileName());
    QVERIFY(!binaries.isEmpty());
    for (const QString& binary : binaries)
        QVERIFY2(QFileInfo(installed(prefix + QStringLiteral("/bin/") + binary)).isExecutable(),
                 qPrintable(binary));
    // The newest release is this version.
    QVERIFY(!releases.isEmpty());
    QCOMPARE(releases.front(), QStringLiteral(ZELVIRO_VERSION));
}

void InstallTest::launcher_data()
{
    QTest::addColumn<QString>("arguments"); // given to the launcher
    QTest::addColumn<bool>("catalogueThere"); // made before the launcher runs
    QTest::addColumn<QString>("answer"); // what the collector answers: "yes", "no", "" (never asked)
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME: "set", "unset" or "relative"
    QTest::addColumn<QString>("started"); // "program", "browser" or "" (nothing)

    QTest::newRow("catalogue there") << "" << true << ""
                                     << "set"
                                     << "program";
    QTest::newRow("none, told no") << "" << false << "no"
                                   << "set"
                                   << "";
    QTest::newRow("none, told yes") << "" << false << "yes"
                                    << "set"
                                    << "program";
    QTest::newRow("no XDG_DATA_HOME") << "" << true << ""
                                      << "unset"
                                      << "program";
    QTest::newRow("relative XDG_DATA_HOME") << "" << false << "yes"
                                            << "relative"
                                            << "program";
    QTest::newRow("report") << "--report" << true << ""
                            << "set"
                            << "browser";
    QTest::newRow("report, none, told yes") << "--report" << false << "yes"
                                            << "set"
                                            << "browser";
    QTest::newRow("report, none, told no") << "--report" << false << "no"
                                           << "set"
                                           << "";
}

void InstallTest::launcher()
{
    QFETCH(QString, arguments);
    QFETCH(bool, catalogueThere);
    QFETCH(QString, answer);
    QFETCH(QString, dataHome);
    QFETCH(QString, started);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir base(scratch.path());
    QVERIFY(base.mkpath(QStringLiteral("bin")) && base.mkpath(QStringLiteral("desktop")) &&
            base.mkpath(QStringLiteral("home")));
    const QString log = base.filePath(QStringLiteral("log"));
    const QString bin = base.filePath(QStringLiteral("bin"));

    // The launcher starts the programs installed beside it. The window is a stand-in that
    // notes where and how it was started; the builder and the report are the installed ones.
    QVERIFY(QFile::copy(installed(prefix + QStringLiteral("/bin/zelviro-launcher")),
                        bin + QStringLiteral("/zelviro-launcher")));
    QVERIFY(writeScript(bin + QStringLiteral("/zelviro"),
                        "#!/bin/sh\necho \"program in $PWD args $*\" >> \"$ZELVIRO_TEST_LOG\"\n"));
    for (const QString& program :
         {QStringLiteral("zelviro-make-catalogue"), QStringLiteral("zelviro-report")})
        QVERIFY(QFile::link(installed(prefix + QStringLiteral("/bin/") + program),
                            bin + QLatin1Char('/') + program));
    // The desktop's question box and browser.
    QVERIFY(writeScript(
        base.filePath(QStringLiteral("desktop/zenity")),
        "#!/bin/sh\nprintf 'asked %s\\n' \"$(echo \"$*\" | tr '\\n' ' ')\" >> \"$ZELVIRO_TEST_LOG\"\n"
        "[ \"$ZELVIRO_TEST_ANSWER\" = yes ]\n"));
    QVERIFY(writeScript(base.filePath(QStringLiteral("desktop/xdg-open")),
                        "#!/bin/sh\necho \"browser $*\" >> \"$ZELVIRO_TEST_LOG\"\n"));

    // The test's own environment (the sanitizers' options among it), with the desktop's
    // programs first on the PATH and a home and data folder of the case's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("PATH"),
                       base.filePath(QStringLiteral("desktop")) + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), base.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("ZELVIRO_TEST_LOG"), log);
    environment.insert(QStringLiteral("ZELVIRO_TEST_ANSWER"), answer);
    QString folder = base.filePath(QStringLiteral("home/.local/share/zelviro"));
    if (dataHome == QLatin1String("set")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), base.filePath(QStringLiteral("data")));
        folder = base.filePath(QStringLiteral("data/zelviro"));
    } else if (dataHome == QLatin1String("relative")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    }

    if (catalogueThere) {
        const Run make =
            run(installed(prefix + QStringLiteral("/bin/zelviro-make-catalogue")), {folder}, environment);
        QVERIFY2(make.status == 0, qPrintable(describe(make)));
    }
    const QMap<QString, QByteArray> before = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& file : filesBelow(folder))
            files.insert(file, readFile(folder + QLatin1Char('/') + file));
        return files;
    }();

    const Run launched =
        run(bin + QStringLiteral("/zelviro-launcher"),
            arguments.isEmpty() ? QStringList() : QStringList{arguments}, environment, base.path());
    QVERIFY2(launched.status == 0, qPrintable(describe(launched)));
    const QStringList lines = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QStringList expected;
    if (!answer.isEmpty())
        expected << QStringLiteral(
                        "asked --question --no-markup --title=Zelviro TCG --text=There is no Zelviro TCG "
                        "catalogue in %1 yet.")
                        .arg(folder);
    if (started == QLatin1String("program"))
        expected << QStringLiteral("program in %1 args ").arg(folder);
    if (started == QLatin1String("browser"))
        expected << QStringLiteral("browser %1/report.html").arg(folder);
    QCOMPARE(lines.size(), expected.size());
    for (int line = 0; line < expected.size(); ++line)
        QVERIFY2(lines[line].startsWith(expected[line].trimmed()), qPrintable(lines.join('\n')));

    const bool made = answer == QLatin1String("yes");
    if (answer == QLatin1String("no")) {
        // Told no: nothing made, not even the folder.
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(filesBelow(base.path()).join(' ')));
        return;
    }
    QVERIFY(QFileInfo(folder + QStringLiteral("/Zelviro2.mdb")).isFile());
    QVERIFY(QFileInfo(folder + QStringLiteral("/zelvirotcg.txt")).isFile());
    QVERIFY(QFileInfo(folder + QStringLiteral("/pictures/base1-1.png")).isFile());
    if (!made) {
        // The catalogue that was there is left as it was.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(readFile(folder + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }
    if (started == QLatin1String("browser")) {
        const QByteArray page = readFile(folder + QStringLiteral("/report.html"));
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.contains("0 of 228 cards caught"));
    } else {
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/report.html")));
    }
}

void InstallTest::debianPackage()
{
    const QString output = m_scratch.filePath(QStringLiteral("package"));
    const Run pack =
        run(QStringLiteral(ZELVIRO_CPACK),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
             QStringLiteral(ZELVIRO_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), output},
            {}, QStringLiteral(ZELVIRO_BINARY_DIR));
    QVERIFY2(pack.status == 0, qPrintable(describe(pack)));
    const QStringList packages = QDir(output).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QString deb = output + QLatin1Char('/') + packages.front();
    QVERIFY2(packages.front().startsWith(QStringLiteral("zelviro-tcg_" ZELVIRO_VERSION)),
             qPrintable(packages.front()));

    // The control fields.
    const Run fields = run(QStringLiteral("dpkg-deb"),
                           {QStringLiteral("-f"), deb, QStringLiteral("Package"), QStringLiteral("Version"),
                            QStringLiteral("Depends")});
    QVERIFY2(fields.status == 0, qPrintable(describe(fields)));
    QVERIFY2(fields.out.contains(QLatin1String("Package: zelviro-tcg\n")), qPrintable(fields.out));
    QVERIFY2(fields.out.contains(QLatin1String("Version: " ZELVIRO_VERSION)), qPrintable(fields.out));
    for (const char* dependency : {"libqt6widgets6", "libsqlite3-0", "libcsv3", "xdg-utils"})
        QVERIFY2(fields.out.contains(QLatin1String(dependency)), qPrintable(fields.out));

    // The file list: everything the install puts in place, under /usr only.
    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    QVERIFY2(contents.status == 0, qPrintable(describe(contents)));
    QStringList listed;
    for (const QString& line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString path = line.section(QLatin1Char(' '), -1);
        if (!path.endsWith(QLatin1Char('/')))
            listed << path;
    }
    for (const QString& file : expectedFiles())
        QVERIFY2(listed.contains(QStringLiteral("./") + file),
                 qPrintable(file + QStringLiteral(" not in ") + listed.join(' ')));
    for (const QString& path : listed)
        QVERIFY2(path.startsWith(QStringLiteral("./usr/")), qPrintable(path));
    for (const QString& program : installedPrograms()) {
        const QString line =
            contents.out.split(QLatin1Char('\n')).filter(QStringLiteral("./usr/bin/") + program).value(0);
        QVERIFY2(line.startsWith(QLatin1String("-rwxr-xr-x root/root")), qPrintable(line));
    }

    // Installed into and removed from a dpkg database of its own: every file goes in
    // and comes out again, and nothing is left behind.
    const QString instdir = m_scratch.filePath(QStringLiteral("dpkg-root"));
    const QString admindir = m_scratch.filePath(QStringLiteral("dpkg-admin"));
    QVERIFY(QDir().mkpath(admindir + QStringLiteral("/info")) &&
            QDir().mkpath(admindir + QStringLiteral("/updates")) &&
            QDir().mkpath(admindir + QStringLiteral("/triggers")) && QDir().mkpath(instdir));
    for (const char* name : {"status", "available"}) {
        QFile file(admindir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList dpkg = {
        QStringLiteral("--admindir=") + admindir,    QStringLiteral("--instdir=") + instdir,
        QStringLiteral("--force-depends"),           QStringLiteral("--force-not-root"),
        QStringLiteral("--force-script-chrootless"), QStringLiteral("--log=/dev/null")};
    // dpkg looks for its helpers (ldconfig, start-stop-daemon) on the PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       environment.value(QStringLiteral("PATH")) + QStringLiteral(":/usr/sbin:/sbin"));
    const Run install =
        run(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("--install"), deb}, environment);
    QVERIFY2(install.status == 0, qPrintable(describe(install)));
    for (const QString& file : expectedFiles())
        QVERIFY2(QFileInfo(instdir + QLatin1Char('/') + file).isFile(), qPrintable(file));
    const Run status = run(QStringLiteral("dpkg-query"),
                           {QStringLiteral("--admindir=") + admindir, QStringLiteral("-W"),
                            QStringLiteral("-f=${Status}"), QStringLiteral("zelviro-tcg")});
    QCOMPARE(status.out, QStringLiteral("install ok installed"));
    const Run remove =
        run(QStringLiteral("dpkg"),
            dpkg + QStringList{QStringLiteral("--purge"), QStringLiteral("zelviro-tcg")}, environment);
    QVERIFY2(remove.status == 0, qPrintable(describe(remove)));
    QVERIFY2(filesBelow(instdir).isEmpty(), qPrintable(filesBelow(instdir).join(' ')));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
