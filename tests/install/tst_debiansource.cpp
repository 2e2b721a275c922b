// SPDX-License-Identifier: MIT
// The Debian source package in debian/, read as Debian's tools read it: the changelog's
// newest entry is this version with a Debian revision, the control file builds with dh 13
// and without root, the copyright file's every pattern names files of the tree and the
// files that are not the project's own have a stanza of their own with a licence text,
// and every autopkgtest named is there to run. (Building it needs the network and root:
// scripts/debian-build.sh does that in a clean Debian 12.)
#include "InstalledTree.h"
#include "Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using installtest::describe;
using installtest::readFile;
using installtest::run;
using installtest::Run;

namespace {

const QString debian = QStringLiteral(ZELVIRO_SOURCE_DIR "/debian/");

// The paragraphs of a deb822 file, each its fields; a field's further lines joined with
// newlines and their leading space dropped.
QList<QMap<QString, QString>> paragraphs(const QString& path)
{
    QList<QMap<QString, QString>> result;
    for (const QString& paragraph :
         QString::fromUtf8(readFile(path))
             .split(QRegularExpression(QStringLiteral("\n\\s*\n")), Qt::SkipEmptyParts)) {
        QMap<QString, QString> fields;
        QString field;
        for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) &&
                !field.isEmpty()) {
                fields[field] += QLatin1Char('\n') + line.mid(1);
            } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
                field = line.left(colon);
                fields[field] = line.mid(colon + 1).trimmed();
            }
        }
        if (!fields.isEmpty())
            result << fields;
    }
    return result;
}

// The tree's files, relative to its top; build folders and Git's own left out.
QStringList treeFiles()
{
    const QDir top(QStringLiteral(ZELVIRO_SOURCE_DIR));
    QStringList files;
    QDirIterator it(top.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = top.relativeFilePath(it.next());
        if (file.startsWith(QLatin1String(".git")) || file.startsWith(QLatin1String("build")) ||
            file.startsWith(QLatin1String("obj-")) || file.startsWith(QLatin1String("debian/.debhelper")) ||
            file.startsWith(QLatin1String("debian/zelviro-tcg/")))
            continue;
        files << file;
    }
    return files;
}

// A Files pattern of the copyright format: * and ? match any characters, "/" included.
QRegularExpression filesPattern(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

} // namespace

class DebianSourceTest : public QObject
{
    Q_OBJECT
private slots:
    void changelogIsThisVersion();
    void controlBuildsWithDhWithoutRoot();
    void copyrightCoversTheTree();
    void autopkgtestsAreThere();
};

void DebianSourceTest::changelogIsThisVersion()
{
    const Run parsed =
        run(QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-l"), debian + "changelog"});
    QVERIFY2(parsed.status == 0 && parsed.err.isEmpty(), qPrintable(describe(parsed)));
    QVERIFY2(parsed.out.startsWith(QLatin1String("Source: zelviro-tcg\n")), qPrintable(parsed.out));
    // Debian's own version of this release: the project's version and a revision.
    const QRegularExpressionMatch version =
        QRegularExpression(QStringLiteral("^Version: (.+)-(\\d+)$"), QRegularExpression::MultilineOption)
            .match(parsed.out);
    QVERIFY2(version.hasMatch(), qPrintable(parsed.out));
    QCOMPARE(version.captured(1), QStringLiteral(ZELVIRO_VERSION));
}

void DebianSourceTest::controlBuildsWithDhWithoutRoot()
{
    const QList<QMap<QString, QString>> control = paragraphs(debian + "control");
    QVERIFY(control.size() >= 2);
    const QMap<QString, QString>& source = control.front();
    QCOMPARE(source.value("Source"), QStringLiteral("zelviro-tcg"));
    QCOMPARE(source.value("Rules-Requires-Root"), QStringLiteral("no"));
    QVERIFY2(source.value("Build-Depends").contains(QLatin1String("debhelper-compat (= 13)")),
             qPrintable(source.value("Build-Depends")));
    QVERIFY(!source.value("Standards-Version").isEmpty());
    QCOMPARE(control[1].value("Package"), QStringLiteral("zelviro-tcg"));
    const QString rules = QString::fromUtf8(readFile(debian + "rules"));
    QVERIFY2(rules.contains(QLatin1String("dh $@ --buildsystem=cmake")), qPrintable(rules));
    QVERIFY(QFileInfo(debian + "rules").isExecutable());
    QCOMPARE(QString::fromUtf8(readFile(debian + "source/format")).trimmed(), QStringLiteral("3.0 (quilt)"));
}

void DebianSourceTest::copyrightCoversTheTree()
{
    const QList<QMap<QString, QString>> copyright = paragraphs(debian + "copyright");
    QVERIFY(!copyright.isEmpty());
    QCOMPARE(copyright.front().value("Format"),
             QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    const QStringList files = treeFiles();
    QVERIFY(files.contains(QStringLiteral("data/tblPokemon_Info.csv")));

    QSet<QString> licensed; // licence names with their text
    QMap<QString, QString> licenceOf; // file -> the licence of the last stanza naming it
    for (const auto& paragraph : copyright) {
        if (!paragraph.contains("Files")) {
            if (paragraph.contains("License") && paragraph.value("License").contains(QLatin1Char('\n')))
                licensed << paragraph.value("License").section(QLatin1Char('\n'), 0, 0).trimmed();
            continue;
        }
        QVERIFY2(!paragraph.value("Copyright").isEmpty(), qPrintable(paragraph.value("Files")));
        const QString licence = paragraph.value("License").section(QLatin1Char('\n'), 0, 0).trimmed();
        QVERIFY2(!licence.isEmpty(), qPrintable(paragraph.value("Files")));
        for (const QString& pattern : paragraph.value("Files").simplified().split(QLatin1Char(' '))) {
            // Every pattern names files that are there.
            const QRegularExpression expression = filesPattern(pattern);
            const QStringList matched = files.filter(expression);
            QVERIFY2(!matched.isEmpty(), qPrintable(pattern + QStringLiteral(" matches no file")));
            for (const QString& file : matched)
                licenceOf[file] = licence;
        }
    }
    QCOMPARE(licenceOf.size(), files.size());
    // Every licence named has its text.
    for (const QString& licence : QSet<QString>(licenceOf.cbegin(), licenceOf.cend()))
        QVERIFY2(licensed.contains(licence), qPrintable(licence + QStringLiteral(" has no text")));
    // What is not the project's own has a stanza of its own.
    QCOMPARE(licenceOf.value("data/tblPokemon_Info.csv"), QStringLiteral("BSD-3-clause"));
    QCOMPARE(licenceOf.value("data/LICENSE-PokeAPI.md"), QStringLiteral("BSD-3-clause"));
    for (const QString& file : files) {
        if (file.startsWith(QLatin1String("tests/import/data/")) &&
            !file.endsWith(QLatin1String("README.md")))
            QVERIFY2(licenceOf.value(file) != QLatin1String("Expat"), qPrintable(file));
        if (file.startsWith(QLatin1String("tests/import/golden/")))
            QVERIFY2(licenceOf.value(file) != QLatin1String("Expat"), qPrintable(file));
    }
    // The sample rows' sources and their terms, as data/README.md states them.
    QString rows;
    for (const auto& paragraph : copyright) {
        if (paragraph.value("Files") == QLatin1String("data/tblPokemon_Info.csv"))
            rows = paragraph.value("Comment");
    }
    QVERIFY(rows.contains(QLatin1String("de0fa450f9ffc0558f78a25a3bd5c4128e2a77e8")));
    QVERIFY(rows.contains(QLatin1String("bbef3d99ddfa8277f726414c89b471267aef8a8e")));
}

void DebianSourceTest::autopkgtestsAreThere()
{
    const QList<QMap<QString, QString>> control = paragraphs(debian + "tests/control");
    QVERIFY(!control.isEmpty());
    for (const auto& test : control) {
        const QStringList names =
            test.value("Tests").simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QVERIFY2(QFileInfo(debian + "tests/" + name).isExecutable(), qPrintable(name));
        // The installed package, and what starts the program under Xvfb.
        QVERIFY2(test.value("Depends").contains(QLatin1Char('@')), qPrintable(test.value("Depends")));
        QVERIFY2(test.value("Depends").contains(QLatin1String("xvfb")), qPrintable(test.value("Depends")));
    }
}

QTEST_GUILESS_MAIN(DebianSourceTest)
#include "tst_debiansource.moc"
