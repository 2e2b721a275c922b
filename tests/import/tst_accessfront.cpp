// SPDX-License-Identifier: MIT
// The program's front for old Access catalogues: the question, Yes and No, the check of
// the converted file as a catalogue, the original kept aside, and a converter that fails,
// crashes or hangs ending in a message and an untouched folder.
#include "browser/AccessConversion.h"
#include "ImportTestSupport.h"
#include "WindowFixture.h"
#include "languages/Translators.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// A stand-in converter: a shell script in a folder of its own.
QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class AccessFrontTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noChangesNothing();
    void yesWithoutCardTable();
    void yesConverts_data();
    void yesConverts();
    void converterFails_data();
    void converterFails();
    void damagedFileIsSaidSo();
    void reasonInTheWindowLanguage_data();
    void reasonInTheWindowLanguage();
    void abandonedConversionGoes();
    void originalNames();

private:
    QTemporaryDir m_scripts;
};

void AccessFrontTest::init()
{
    browser::setAccessConverterProgram(QStringLiteral(ZELVIRO_IMPORT_TOOL));
    browser::setAccessConversionLimits(60000, 500);
}

void AccessFrontTest::cleanup()
{
    browser::setAccessConverterProgram(QString());
    languages::installTranslators(QLocale::c());
}

void AccessFrontTest::noChangesNothing()
{
    REQUIRE_ACCESS_DATA();
    WindowFixture f;
    QVERIFY(!importtest::copyAccessFile("nwind.mdb", f.catalogue.folder(), "Zelviro2.mdb").isEmpty());
    const auto before = f.catalogue.snapshot();
    f.boxes.answers = {platform::Answer::No};
    QVERIFY(!f.open());
    QCOMPARE(f.boxes.messages.size(), 1);
    const QString question = f.boxes.messages[0];
    QVERIFY2(question.contains("is a Microsoft Access database") && question.contains("Convert it") &&
                 question.contains("The original is kept beside it as \"Zelviro2 (Access).mdb\""),
             qPrintable(question));
    QCOMPARE(f.catalogue.snapshot(), before);
}

void AccessFrontTest::yesWithoutCardTable()
{
    REQUIRE_ACCESS_DATA();
    WindowFixture f;
    importtest::copyAccessFile("ASampleDatabase.accdb", f.catalogue.folder(), "Zelviro2.mdb");
    const auto before = f.catalogue.snapshot();
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(!f.open());
    QCOMPARE(f.boxes.messages.size(), 2);
    QVERIFY2(
        f.boxes.messages[1].contains("it is not a card catalogue: it has no card table (tblPokemon_Info).") &&
            f.boxes.messages[1].contains("The original is unchanged."),
        qPrintable(f.boxes.messages[1]));
    // The converted file is gone again, the original stays under its own name.
    QCOMPARE(f.catalogue.snapshot(), before);
    QCOMPARE(importtest::entries(f.catalogue.folder()), QStringList({"Zelviro2.mdb"}));
}

void AccessFrontTest::yesConverts_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("aside");
    QTest::newRow("first name free") << QStringList() << "Zelviro2 (Access).mdb";
    QTest::newRow("numbered when taken")
        << QStringList({"Zelviro2 (Access).mdb"}) << "Zelviro2 (Access 2).mdb";
    QTest::newRow("next number") << QStringList({"Zelviro2 (Access).mdb", "Zelviro2 (Access 2).mdb"})
                                 << "Zelviro2 (Access 3).mdb";
}

void AccessFrontTest::yesConverts()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QStringList, taken);
    QFETCH(QString, aside);
    // A converter that writes a catalogue whose first card was caught with Access's true
    // (-1) and a count of 3.
    CatalogueFixture converted;
    QVariantMap first = CatalogueFixture::card(QStringLiteral("Pikachu"));
    first.insert(QStringLiteral("Caught"), -1);
    first.insert(QStringLiteral("C_COUNT"), 3);
    converted.create({first, CatalogueFixture::card(QStringLiteral("Raichu"))});
    browser::setAccessConverterProgram(writeScript(
        m_scripts, "converts",
        "for last; do :; done\ncp '" + QFile::encodeName(converted.cataloguePath()) + "' \"$last\""));

    WindowFixture f;
    const QString original = importtest::copyAccessFile("nwind.mdb", f.catalogue.folder(), "Zelviro2.mdb");
    const QByteArray accessBytes = importtest::fileBytes(original);
    for (const QString& name : taken) {
        QFile file(f.catalogue.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(f.open());
    QCOMPARE(f.boxes.messages.size(), 1);
    QVERIFY(f.boxes.messages[0].contains(QStringLiteral("kept beside it as \"%1\"").arg(aside)));

    QStringList expected = taken;
    expected << aside << "Zelviro2.mdb";
    expected.sort();
    QCOMPARE(importtest::entries(f.catalogue.folder()), expected);
    QCOMPARE(importtest::fileBytes(f.catalogue.path(aside)), accessBytes);
    for (const QString& name : taken)
        QCOMPARE(importtest::fileBytes(f.catalogue.path(name)), name.toUtf8());
    QCOMPARE(importtest::fileBytes(f.catalogue.path("Zelviro2.mdb")),
             importtest::fileBytes(converted.cataloguePath()));
    QVERIFY(f.child<QCheckBox>("Check1")->isChecked());
    QCOMPARE(f.child<QLineEdit>("txtCount")->text(), QStringLiteral("3"));
}

void AccessFrontTest::converterFails_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("said");
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << "the Access reader stopped unexpectedly";
    QTest::newRow("hangs") << QByteArray("exec sleep 30")
                           << "the conversion took longer than 1 seconds and was stopped.";
    QTest::newRow("its own limit")
        << QByteArray("echo 'zelviro-import: the conversion ran past its time limit' >&2; exit 3")
        << "the conversion took longer than 1 seconds";
    QTest::newRow("says why")
        << QByteArray("echo 'libmdb noise' >&2; echo 'zelviro-import: the disk is full' >&2; exit 1")
        << "was not converted: the disk is full";
    QTest::newRow("exits 0, leaves nothing")
        << QByteArray("exit 0") << "the converter failed (exit status 0).";
    QTest::newRow("leaves a partial file, fails")
        << QByteArray("for last; do :; done\necho partial > \"$last\"; exit 1")
        << "the converter failed (exit status 1).";
    QTest::newRow("writes garbage, exits 0")
        << QByteArray("for last; do :; done\necho garbage > \"$last\"")
        << "it is not a card catalogue: the converted file cannot be opened";
    QTest::newRow("cannot start") << QByteArray() << "could not be started";
}

void AccessFrontTest::converterFails()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QByteArray, script);
    QFETCH(QString, said);
    browser::setAccessConversionLimits(1000, 500);
    browser::setAccessConverterProgram(script.isEmpty() ? m_scripts.filePath("no such converter")
                                                        : writeScript(m_scripts, "converter", script));
    WindowFixture f;
    importtest::copyAccessFile("DateTestDatabase.mdb", f.catalogue.folder(), "Zelviro2.mdb");
    const auto before = f.catalogue.snapshot();
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(!f.open());
    QCOMPARE(f.boxes.messages.size(), 2);
    QVERIFY2(f.boxes.messages[1].contains(said) && f.boxes.messages[1].contains("The original is unchanged."),
             qPrintable(f.boxes.messages[1]));
    QCOMPARE(f.catalogue.snapshot(), before);
    QCOMPARE(importtest::entries(f.catalogue.folder()), QStringList({"Zelviro2.mdb"}));
}

void AccessFrontTest::damagedFileIsSaidSo()
{
    REQUIRE_ACCESS_DATA();
    // The real converter on a copy of nwind.mdb with one byte of a usage map changed, on
    // which libmdb crashes.
    WindowFixture f;
    const QString source = importtest::copyAccessFile("nwind.mdb", f.catalogue.folder(), "Zelviro2.mdb");
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(550 * 2048 + 35));
        QVERIFY(file.putChar(0x10));
    }
    const auto before = f.catalogue.snapshot();
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(!f.open());
    QCOMPARE(f.boxes.messages.size(), 2);
    QVERIFY2(
        f.boxes.messages[1].contains("was not converted: ") &&
            f.boxes.messages[1].contains("cannot be converted: the Access file is damaged: the reader ") &&
            f.boxes.messages[1].contains("The original is unchanged."),
        qPrintable(f.boxes.messages[1]));
    QCOMPARE(f.catalogue.snapshot(), before);
    QCOMPARE(importtest::entries(f.catalogue.folder()), QStringList({"Zelviro2.mdb"}));
}

void AccessFrontTest::reasonInTheWindowLanguage_data()
{
    // The window's message around the converter's reason, both in the window's language:
    // %1 the catalogue's name, %2 its folder, %3 the catalogue. (The numbers of a reason
    // take the desktop's form: tst_importtool.)
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("de")
        << "de"
        << "Der Access-Katalog „%1“ im Ordner „%2“ wurde nicht umgewandelt: „%3“ kann nicht "
           "umgewandelt werden: die Liste der Tabellen kann nicht gelesen werden\n\nDas Original "
           "ist unverändert.";
    QTest::newRow("fr") << "fr"
                        << QStringLiteral(
                               "Le catalogue Access «\u00a0%1\u00a0» du dossier «\u00a0%2\u00a0» n'a "
                               "pas été converti\u00a0: «\u00a0%3\u00a0» ne peut pas être "
                               "converti\u00a0: la liste des tables ne peut pas être lue\n\n"
                               "L'original n'a pas changé.");
    QTest::newRow("es")
        << "es"
        << "El catálogo de Access «%1» de la carpeta «%2» no se convirtió: no se puede convertir "
           "«%3»: no se puede leer la lista de tablas\n\nEl original no ha cambiado.";
    QTest::newRow("it")
        << "it"
        << "Il catalogo Access «%1» nella cartella «%2» non è stato convertito: «%3» non si può "
           "convertire: l'elenco delle tabelle non si può leggere\n\nL'originale non è cambiato.";
    QTest::newRow("C")
        << "C"
        << "The Access catalogue \"%1\" in the folder \"%2\" was not converted: \"%3\" cannot be "
           "converted: the list of tables cannot be read\n\nThe original is unchanged.";
}

void AccessFrontTest::reasonInTheWindowLanguage()
{
    REQUIRE_ACCESS_DATA();
    QFETCH(QString, language);
    QFETCH(QString, message);
    // The window speaks the language; the desktop's settings of this test say C, which the
    // converter would follow if the window did not tell it its own.
    QCOMPARE(languages::installTranslators(QLocale(language)), language == "C" ? QString() : language);
    WindowFixture f;
    const QString source = f.catalogue.path(QStringLiteral("Zelviro2.mdb"));
    {
        // An Access file's first page and three empty ones: no list of tables.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = importtest::fileBytes(importtest::accessDataDir() + "/DateTestDatabase.mdb");
        QVERIFY(file.write(bytes.left(4096) + QByteArray(4096 * 3, '\0')) == 4 * 4096);
    }
    const auto before = f.catalogue.snapshot();
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(!f.open());
    QCOMPARE(f.boxes.messages.size(), 2);
    const QFileInfo info(source);
    QCOMPARE(f.boxes.messages[1],
             message.replace(QLatin1String("%1"), info.fileName())
                 .replace(QLatin1String("%2"), info.absolutePath())
                 .replace(QLatin1String("%3"), info.absoluteFilePath()));
    QCOMPARE(f.catalogue.snapshot(), before);
    QCOMPARE(importtest::entries(f.catalogue.folder()), QStringList({"Zelviro2.mdb"}));
}

void AccessFrontTest::abandonedConversionGoes()
{
    REQUIRE_ACCESS_DATA();
    // A converted file left by a program that died before it could put the file in place
    // goes with the next conversion of that catalogue; one of a program still running
    // (this one's parent stands in for it) stays.
    WindowFixture f;
    importtest::copyAccessFile("DateTestDatabase.mdb", f.catalogue.folder(), "Zelviro2.mdb");
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());
    const QString abandoned = QStringLiteral(".Zelviro2.mdb.converted-%1-0").arg(deadPid);
    const QString living = QStringLiteral(".Zelviro2.mdb.converted-%1-0").arg(qint64(::getppid()));
    for (const QString& name : {abandoned, living}) {
        QFile file(f.catalogue.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a converted catalogue");
    }
    f.boxes.answers = {platform::Answer::No};
    QVERIFY(!f.open());
    QStringList all = {living, abandoned, "Zelviro2.mdb"};
    all.sort();
    QCOMPARE(importtest::entries(f.catalogue.folder()), all);
    f.boxes.answers = {platform::Answer::Yes};
    QVERIFY(!f.open()); // converted, but not a card catalogue
    QCOMPARE(importtest::entries(f.catalogue.folder()), QStringList({living, "Zelviro2.mdb"}));
}

void AccessFrontTest::originalNames()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QCOMPARE(browser::accessOriginalName(folder, "Zelviro2.mdb"), QStringLiteral("Zelviro2 (Access).mdb"));
    QVERIFY(folder.mkdir("Zelviro2 (Access).mdb")); // a folder takes the name too
    QCOMPARE(browser::accessOriginalName(folder, "Zelviro2.mdb"), QStringLiteral("Zelviro2 (Access 2).mdb"));
    QCOMPARE(browser::accessOriginalName(folder, "catalogue"), QStringLiteral("catalogue (Access)"));
}

QTEST_MAIN(AccessFrontTest)
#include "tst_accessfront.moc"
