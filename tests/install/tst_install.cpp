// SPDX-License-Identifier: MIT
// The program as a desktop installs it: the files cmake --install puts in place, the
// desktop entry and the AppStream metadata as their validators see them, the launcher
// that runs the program in the user's data folder, and the Debian package.
#include "InstalledTree.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>

namespace {

using installtest::describe;
using installtest::filesBelow;
using installtest::newsReleases;
using installtest::readFile;
using installtest::Release;
using installtest::run;
using installtest::Run;

const QString appId = QStringLiteral("org.zelviro.ZelviroTCG");
const QString prefix = QStringLiteral("usr");

bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
          << prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/") + appId + QStringLiteral(".svg")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/zelvirotcg.txt")
          << prefix + QStringLiteral("/libexec/zelviro-tcg/zelviro-launcher-text")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/sample-rows.md")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/copyright")
          << prefix + QStringLiteral("/share/doc/zelviro-tcg/changelog.gz");
    for (const QString& program : installedPrograms())
        files << prefix + QStringLiteral("/share/man/man1/") + program + QStringLiteral(".1.gz");
    // The translations, and the help text in each of their languages.
    for (const char* language : {"de", "fr", "es", "it"}) {
        files << prefix +
                QStringLiteral("/share/zelviro-tcg/translations/zelviro_%1.qm").arg(QLatin1String(language))
              << prefix +
                QStringLiteral("/share/doc/zelviro-tcg/zelvirotcg_%1.txt").arg(QLatin1String(language));
    }
    return files;
}

// Words alone, for comparing texts that are wrapped or marked up differently.
QString words(const QString& text)
{
    QString plain = text;
    plain.remove(
        QRegularExpression(QStringLiteral("^\\s*\\.\\s*$|^\\s*[*-] "), QRegularExpression::MultilineOption));
    return plain.simplified();
}

// A paragraph of a machine-readable copyright file: its fields, a value's further lines
// joined with newlines and their leading space dropped.
QMap<QString, QString> copyrightParagraph(const QString& paragraph)
{
    QMap<QString, QString> fields;
    QString field;
    for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char(' ')) && !field.isEmpty()) {
            fields[field] += QLatin1Char('\n') + line.mid(1);
        } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
            field = line.left(colon);
            fields[field] = line.mid(colon + 1).trimmed();
        }
    }
    return fields;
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
    void scalableIconIsTheSamePicture_data();
    void scalableIconIsTheSamePicture();
    void copyrightKeepsTheNotices();
    void changelogIsTheNews();
    void desktopEntryIsValid();
    void desktopEntryStartsTheLauncher();
    void metainfoIsValid();
    void metainfoNamesWhatIsInstalled();
    void launcher_data();
    void launcher();
    void debianPackage();
    void debianPackagePassesLintian();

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
    QString m_deb; // the package debianPackage made
};

void InstallTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_installLog = installtest::installInto(root());
    QVERIFY2(m_installLog.isEmpty(), qPrintable(m_installLog));
}

void InstallTest::installsTheFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    for (const QString& path : expectedFiles())
        QTest::newRow(qPrintable(path))
            << path << (path.contains(QLatin1String("/bin/")) || path.contains(QLatin1String("/libexec/")));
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
                     file.startsWith(prefix + QStringLiteral("/libexec/zelviro-tcg/")) ||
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

void InstallTest::scalableIconIsTheSamePicture_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32") << 32;
    QTest::newRow("256") << 256;
}

void InstallTest::scalableIconIsTheSamePicture()
{
    // Drawn at a PNG's size, the SVG icon is that PNG but for the edges' antialiasing
    // (and the palette the 32-pixel PNG is reduced to).
    QFETCH(int, size);
    QImageReader svg(installed(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/") + appId +
                               QStringLiteral(".svg")));
    QCOMPARE(svg.format(), QByteArray("svg"));
    svg.setScaledSize(QSize(size, size));
    const QImage drawn = svg.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!drawn.isNull(), qPrintable(svg.errorString()));
    const QImage png =
        QImage(installed(prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/").arg(size) + appId +
                         QStringLiteral(".png")))
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), drawn.size());
    qint64 total = 0;
    qint64 far = 0; // pixels off by more than a tenth in some channel
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = png.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            total += difference;
            far += difference > 25 ? 1 : 0;
        }
    }
    const qint64 pixels = qint64(size) * size;
    QVERIFY2(total <= 4 * pixels,
             qPrintable(QStringLiteral("mean difference %1").arg(double(total) / pixels)));
    QVERIFY2(far * 100 <= 3 * pixels,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(far).arg(pixels)));
}

void InstallTest::copyrightKeepsTheNotices()
{
    const QString text =
        QString::fromUtf8(readFile(installed(prefix + QStringLiteral("/share/doc/zelviro-tcg/copyright"))));
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QVERIFY(paragraphs.size() >= 4);
    QCOMPARE(copyrightParagraph(paragraphs.front()).value("Format"),
             QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));

    // Every file is under the licence of the tree, the sample rows under the one of their
    // source as well; every licence named has its text.
    QMap<QString, QString> licenceOf; // Files -> License
    QMap<QString, QString> licenceText; // short name -> text
    for (const QString& paragraph : paragraphs.mid(1)) {
        const QMap<QString, QString> fields = copyrightParagraph(paragraph);
        if (fields.contains(QStringLiteral("Files"))) {
            QVERIFY2(!fields.value("Copyright").isEmpty(), qPrintable(paragraph));
            licenceOf.insert(fields.value("Files"), fields.value("License"));
        } else if (fields.contains(QStringLiteral("License"))) {
            const QString license = fields.value("License");
            licenceText.insert(license.section(QLatin1Char('\n'), 0, 0),
                               license.section(QLatin1Char('\n'), 1));
        }
    }
    QCOMPARE(licenceOf.value("*"), QStringLiteral("Expat"));
    QCOMPARE(licenceOf.value("data/tblPokemon_Info.csv"), QStringLiteral("BSD-3-clause"));
    for (const QString& licence : licenceOf)
        QVERIFY2(licenceText.contains(licence), qPrintable(licence));

    // The texts are the tree's LICENSE and the data source's notice, word for word.
    const QString mit = QString::fromUtf8(readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/LICENSE")));
    QVERIFY(mit.startsWith(QLatin1String("MIT License")));
    QVERIFY2(words(licenceText.value("Expat")) == words(mit.section(QLatin1Char('\n'), 3)),
             qPrintable(licenceText.value("Expat")));
    const QString notice =
        QString::fromUtf8(readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/data/LICENSE-PokeAPI.md")));
    QVERIFY(notice.contains(QLatin1String("Paul Hallett")));
    QVERIFY2(words(licenceText.value("BSD-3-clause")) == words(notice),
             qPrintable(licenceText.value("BSD-3-clause")));
}

void InstallTest::changelogIsTheNews()
{
    // gzip -9n: no file name and no time in the header, so a rebuild gives the same bytes.
    const QString file = installed(prefix + QStringLiteral("/share/doc/zelviro-tcg/changelog.gz"));
    const QByteArray gz = readFile(file);
    QVERIFY(gz.size() > 10);
    QVERIFY(gz.startsWith("\x1f\x8b\x08"));
    QCOMPARE(int(gz[3]) & 0x08, 0); // FNAME
    QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0')); // MTIME
    QCOMPARE(int(gz[8]), 2); // XFL: best compression

    // Debian's own reader takes it, and its newest entry is this version.
    const Run text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), file});
    QVERIFY2(text.status == 0, qPrintable(describe(text)));
    const QString plain = m_scratch.filePath(QStringLiteral("changelog"));
    {
        QFile out(plain);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.out.toUtf8());
    }
    const Run parsed = run(QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-l"), plain});
    QVERIFY2(parsed.status == 0 && parsed.err.isEmpty(), qPrintable(describe(parsed)));
    QVERIFY2(parsed.out.contains(QLatin1String("\nVersion: " ZELVIRO_VERSION "\n")), qPrintable(parsed.out));
    QVERIFY2(parsed.out.startsWith(QLatin1String("Source: zelviro-tcg\n")), qPrintable(parsed.out));
    const QString news = QString::fromUtf8(readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/NEWS.md")));
    const QRegularExpressionMatch newest =
        QRegularExpression(QStringLiteral("^## (\\S+) \\((\\d{4}-\\d\\d-\\d\\d)\\)$"),
                           QRegularExpression::MultilineOption)
            .match(news);
    QVERIFY2(newest.hasMatch(), qPrintable(news));
    QCOMPARE(newest.captured(1), QStringLiteral(ZELVIRO_VERSION));
    // Every item of the news is in it, and no line of the changes is longer than Debian
    // allows (the trailer with the maintainer and the date is exempt).
    const QString items = news.mid(newest.capturedEnd());
    QVERIFY(!items.trimmed().isEmpty());
    QCOMPARE(words(text.out.section(QStringLiteral("\n\n"), 1, 1)),
             words(items.section(QStringLiteral("\n## "), 0, 0)));
    for (const QString& line : text.out.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QLatin1String("  ")) || line.size() <= 80, qPrintable(line));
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
    QList<Release> releases;
    QString projectLicense;
    QString metadataLicense;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QLatin1String("binary"))
            binaries << xml.readElementText();
        else if (xml.name() == QLatin1String("project_license"))
            projectLicense = xml.readElementText();
        else if (xml.name() == QLatin1String("metadata_license"))
            metadataLicense = xml.readElementText();
        else if (xml.name() == QLatin1String("release"))
            releases.append({xml.attributes().value(QStringLiteral("version")).toString(),
                             xml.attributes().value(QStringLiteral("date")).toString()});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId);
    QCOMPARE(launchable, QFileInfo(desktopFile()).fileName());
    QCOMPARE(projectLicense, QStringLiteral("MIT"));
    QCOMPARE(metadataLicense, QStringLiteral("CC0-1.0"));
    // Every installed command is named, and nothing that is not installed.
    QStringList programs = installedPrograms();
    programs.sort();
    binaries.sort();
    QCOMPARE(binaries, programs);
    for (const QString& binary : binaries)
        QVERIFY2(QFileInfo(installed(prefix + QStringLiteral("/bin/") + binary)).isExecutable(),
                 qPrintable(binary));
    // The releases are NEWS.md's, with their days, and the newest is this version.
    QVERIFY(!releases.isEmpty());
    QCOMPARE(releases.front().version, QStringLiteral(ZELVIRO_VERSION));
    QCOMPARE(releases, newsReleases());
}

void InstallTest::launcher_data()
{
    QTest::addColumn<QString>("arguments"); // given to the launcher
    QTest::addColumn<bool>("catalogueThere"); // made before the launcher runs
    // What the collector answers: "yes", "no", "" (never asked); "fail": the box cannot show;
    // "terminal yes": the box cannot show, and the collector says yes on the terminal.
    QTest::addColumn<QString>("answer");
    // XDG_DATA_HOME: "set", "unset" or "relative"; "dash home": unset, and HOME is "-home"
    QTest::addColumn<QString>("dataHome");
    // "program"; "shown" (the program is asked to show the report: in the browser, or in
    // its own window where none answers); "browser" (asked by the launcher itself, without a
    // display); "no browser" (the browser is asked and answers 3, as xdg-open does when
    // none is set); "window fails" (the program cannot show its window, then no browser
    // answers); "unreadable" (the program could show the report neither way); "" (nothing)
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("display"); // DISPLAY set, as on a desktop
    QTest::addColumn<int>("status"); // the launcher's exit status

    QTest::newRow("catalogue there") << "" << true << ""
                                     << "set"
                                     << "program" << true << 0;
    QTest::newRow("none, told no") << "" << false << "no"
                                   << "set"
                                   << "" << true << 0;
    QTest::newRow("none, told yes") << "" << false << "yes"
                                    << "set"
                                    << "program" << true << 0;
    QTest::newRow("no XDG_DATA_HOME") << "" << true << ""
                                      << "unset"
                                      << "program" << true << 0;
    QTest::newRow("relative XDG_DATA_HOME") << "" << false << "yes"
                                            << "relative"
                                            << "program" << true << 0;
    QTest::newRow("report") << "--report" << true << ""
                            << "set"
                            << "shown" << true << 0;
    QTest::newRow("report, none, told yes") << "--report" << false << "yes"
                                            << "set"
                                            << "shown" << true << 0;
    // Without a display no window can show: the launcher asks the browser itself.
    QTest::newRow("report, no display") << "--report" << true << ""
                                        << "set"
                                        << "browser" << false << 0;
    QTest::newRow("report, none, told no") << "--report" << false << "no"
                                           << "set"
                                           << "" << true << 0;
    // xdg-open's status is not the launcher's: exit 1, and the collector is told where the
    // report is and why it is not shown.
    QTest::newRow("report, no display, no browser answers") << "--report" << true << ""
                                                            << "set"
                                                            << "no browser" << false << 1;
    QTest::newRow("report, the program's window fails") << "--report" << true << ""
                                                        << "set"
                                                        << "window fails" << true << 1;
    QTest::newRow("report, shown neither way") << "--report" << true << ""
                                               << "set"
                                               << "unreadable" << true << 1;
    // No display and no terminal: no box is tried, nothing is made, and it says why.
    QTest::newRow("none, no display, no terminal") << "" << false << ""
                                                   << "set"
                                                   << "" << false << 1;
    // The box cannot show, and there is no terminal to ask on instead.
    QTest::newRow("none, the box fails, no terminal") << "" << false << "fail"
                                                      << "set"
                                                      << "" << true << 1;
    QTest::newRow("none, the box fails, asked on the terminal") << "" << false << "terminal yes"
                                                                << "set"
                                                                << "program" << true << 0;
    // HOME "-home" (relative): its folder reaches the builder after "--", not as an option.
    QTest::newRow("HOME beginning with -") << "" << false << "yes"
                                           << "dash home"
                                           << "program" << true << 0;
}

void InstallTest::launcher()
{
    QFETCH(QString, arguments);
    QFETCH(bool, catalogueThere);
    QFETCH(QString, answer);
    QFETCH(QString, dataHome);
    QFETCH(QString, started);
    QFETCH(bool, display);
    QFETCH(int, status);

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
    // It also asks and tells for the launcher, in boxes of the program's own.
    QVERIFY(writeScript(
        bin + QStringLiteral("/zelviro"),
        "#!/bin/sh\n"
        "case \"$1\" in\n"
        "--ask-make-catalogue)\n"
        "  echo \"asked to make a catalogue in $2\" >> \"$ZELVIRO_TEST_LOG\"\n"
        "  case \"$ZELVIRO_TEST_ANSWER\" in yes) exit 0 ;; fail) exit 134 ;; *) exit 1 ;; esac ;;\n"
        "--launcher-message)\n"
        "  printf 'told %s\\n' \"$(echo \"$2\" | tr '\\n' ' ')\" >> \"$ZELVIRO_TEST_LOG\"\n"
        "  exit 0 ;;\n"
        "--launcher-report)\n"
        "  echo \"report shown $2\" >> \"$ZELVIRO_TEST_LOG\"\n"
        "  exit \"${ZELVIRO_TEST_REPORT_STATUS:-0}\" ;;\n"
        "esac\n"
        "echo \"program in $PWD args $*\" >> \"$ZELVIRO_TEST_LOG\"\n"));
    for (const QString& program :
         {QStringLiteral("zelviro-make-catalogue"), QStringLiteral("zelviro-report")})
        QVERIFY(QFile::link(installed(prefix + QStringLiteral("/bin/") + program),
                            bin + QLatin1Char('/') + program));
    // The desktop's browser; no dialog program is there, and none is needed.
    QVERIFY(writeScript(base.filePath(QStringLiteral("desktop/xdg-open")),
                        "#!/bin/sh\necho \"browser $*\" >> \"$ZELVIRO_TEST_LOG\"\n"
                        "exit \"${ZELVIRO_TEST_BROWSER_STATUS:-0}\"\n"));

    // The test's own environment (the sanitizers' options among it), with the desktop's
    // programs first on the PATH and a home and data folder of the case's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A display the stand-in boxes never open: the launcher only sees that there is one.
    if (display)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    environment.insert(QStringLiteral("PATH"),
                       base.filePath(QStringLiteral("desktop")) + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), base.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("ZELVIRO_TEST_LOG"), log);
    if (started == QLatin1String("no browser") || started == QLatin1String("window fails"))
        environment.insert(QStringLiteral("ZELVIRO_TEST_BROWSER_STATUS"), QStringLiteral("3"));
    // The program's exit statuses: 1 shown neither way (and said), 134 its window crashed.
    if (started == QLatin1String("window fails"))
        environment.insert(QStringLiteral("ZELVIRO_TEST_REPORT_STATUS"), QStringLiteral("134"));
    if (started == QLatin1String("unreadable"))
        environment.insert(QStringLiteral("ZELVIRO_TEST_REPORT_STATUS"), QStringLiteral("1"));
    const bool onTerminal = answer == QLatin1String("terminal yes");
    environment.insert(QStringLiteral("ZELVIRO_TEST_ANSWER"), onTerminal ? QStringLiteral("fail") : answer);
    QString folder = base.filePath(QStringLiteral("home/.local/share/zelviro"));
    if (dataHome == QLatin1String("set")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), base.filePath(QStringLiteral("data")));
        folder = base.filePath(QStringLiteral("data/zelviro"));
    } else if (dataHome == QLatin1String("relative")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    } else if (dataHome == QLatin1String("dash home")) {
        QVERIFY(base.mkpath(QStringLiteral("-home")));
        environment.insert(QStringLiteral("HOME"), QStringLiteral("-home")); // the launcher runs in base
        folder = base.filePath(QStringLiteral("-home/.local/share/zelviro"));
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

    // A terminal is script(1)'s pseudo-terminal, with "y" typed into it.
    const Run launched = onTerminal
        ? run(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"), QStringLiteral("printf 'y\\n' | script -qec \"$0\" /dev/null"),
               bin + QStringLiteral("/zelviro-launcher")},
              environment, base.path())
        : run(bin + QStringLiteral("/zelviro-launcher"),
              arguments.isEmpty() ? QStringList() : QStringList{arguments}, environment, base.path());
    QVERIFY2(launched.status == status, qPrintable(describe(launched)));
    const QStringList lines = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (started == QLatin1String("no browser") || started == QLatin1String("window fails")) {
        // The report is written, the browser asked, and the collector told: on standard
        // error, and in a box where there is a display (after the program's window failed).
        QVERIFY(QFileInfo(folder + QStringLiteral("/report.html")).isFile());
        const QString told =
            QStringLiteral("The collection report is in %1/report.html, but no browser showed it")
                .arg(folder);
        QStringList asked{QStringLiteral("browser %1/report.html").arg(folder)};
        if (display)
            asked.prepend(QStringLiteral("report shown %1/report.html").arg(folder));
        QCOMPARE(lines.mid(0, asked.size()), asked);
        QCOMPARE(lines.size(), asked.size() + (display ? 1 : 0));
        if (display)
            QVERIFY2(lines.back().startsWith(QStringLiteral("told ") + told), qPrintable(lines.join('\n')));
        QVERIFY2(launched.err.contains(told), qPrintable(describe(launched)));
        return;
    }
    if (started == QLatin1String("unreadable")) {
        // The program said so in its box; the launcher says it on standard error too, and
        // asks no browser again.
        QCOMPARE(lines, QStringList{QStringLiteral("report shown %1/report.html").arg(folder)});
        QVERIFY2(launched.err.contains(
                     QStringLiteral(
                         "The collection report %1/report.html cannot be read, and no browser showed it.")
                         .arg(folder)),
                 qPrintable(describe(launched)));
        return;
    }
    if (status != 0) {
        // Nothing made, nothing started, and the terminal is told why.
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(filesBelow(base.path()).join(' ')));
        // Asked in a box only where one can show (it may then try to show the message too).
        QCOMPARE(lines.isEmpty(), answer.isEmpty());
        if (!answer.isEmpty())
            QVERIFY2(lines.front().startsWith(QLatin1String("asked to make a catalogue in ")),
                     qPrintable(lines.join('\n')));
        QVERIFY2(launched.err.contains(QLatin1String("no way to ask")) &&
                     launched.err.contains(QLatin1String("nothing was made")),
                 qPrintable(describe(launched)));
        return;
    }

    QStringList expected;
    if (!answer.isEmpty())
        expected << QStringLiteral("asked to make a catalogue in %1")
                        .arg(dataHome == QLatin1String("dash home")
                                 ? QStringLiteral("./-home/.local/share/zelviro")
                                 : folder);
    if (started == QLatin1String("program"))
        expected << QStringLiteral("program in %1 args ").arg(folder);
    if (started == QLatin1String("browser"))
        expected << QStringLiteral("browser %1/report.html").arg(folder);
    if (started == QLatin1String("shown"))
        expected << QStringLiteral("report shown %1/report.html").arg(folder);
    QCOMPARE(lines.size(), expected.size());
    for (int line = 0; line < expected.size(); ++line)
        QVERIFY2(lines[line].startsWith(expected[line].trimmed()), qPrintable(lines.join('\n')));

    const bool made = answer == QLatin1String("yes") || onTerminal;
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
    if (started == QLatin1String("browser") || started == QLatin1String("shown")) {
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
    m_deb = deb;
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
    // The description: a summary and an extended text of several lines, none of them
    // wider than a terminal.
    const Run description =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Description")});
    const QStringList descriptionLines = description.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(descriptionLines.size() >= 4, qPrintable(description.out));
    for (const QString& line : descriptionLines)
        QVERIFY2(line.size() <= 80, qPrintable(line));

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

void InstallTest::debianPackagePassesLintian()
{
    // Debian's own checks, all of them, pedantic and experimental ones too: no error and
    // no warning. A tag overridden in the package names its reason.
    QVERIFY2(!m_deb.isEmpty(), "no package was made");
    const Run lintian =
        run(QStringLiteral("lintian"),
            {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), QStringLiteral("--pedantic"),
             QStringLiteral("--display-info"), QStringLiteral("--display-experimental"),
             QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_deb});
    QVERIFY2(lintian.status == 0, qPrintable(describe(lintian)));
    const QStringList lines = lintian.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QVERIFY2(!line.startsWith(QLatin1String("E: ")) && !line.startsWith(QLatin1String("W: ")),
                 qPrintable(line));
    // lintian reports on what it read: a package it could not open gives no tags but an error.
    QVERIFY2(!lintian.err.contains(QLatin1String("error"), Qt::CaseInsensitive), qPrintable(lintian.err));

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
    if (contents.out.contains(QLatin1String("/usr/share/lintian/overrides/"))) {
        const Run overrides = run(QStringLiteral("sh"),
                                  {QStringLiteral("-c"),
                                   QStringLiteral("dpkg-deb --fsys-tarfile \"$1\" | tar -xOf - "
                                                  "./usr/share/lintian/overrides/zelviro-tcg"),
                                   QStringLiteral("sh"), m_deb});
        QVERIFY2(overrides.status == 0, qPrintable(describe(overrides)));
        QString reason;
        for (const QString& line : overrides.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1Char('#'))) {
                reason = line;
                continue;
            }
            QVERIFY2(!reason.isEmpty(), qPrintable(line + QStringLiteral(": an override without a reason")));
            QVERIFY2(!line.contains(QLatin1Char('*')),
                     qPrintable(line + QStringLiteral(": overrides too much")));
            reason.clear();
        }
    }
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
