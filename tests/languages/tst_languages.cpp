// SPDX-License-Identifier: MIT
// The program in the collector's language: the window, a message box with Qt's own
// buttons, the About box and the help text under each shipped language; the language
// taken from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as Qt reads them; the tools' --help,
// the launcher and the report page in each language, with the CSV export the same in all;
// and English exactly as before under C.
#include "TranslationFiles.h"
#include "WindowFixture.h"
#include "about/frmAbout.h"
#include "browser/CardFields.h"
#include "browser/DataControl.h"
#include "browser/Selections.h"
#include "browser/SelectionToolbar.h"
#include "browser/UnsavedChange.h"
#include "catalogue/CopyEditions.h"
#include "catalogue/CountCheck.h"
#include "languages/LocalizedFile.h"
#include "languages/Translators.h"
#include "platform/InMemoryRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// The translations as the .ts files hold them, one table a language.
class Translations
{
public:
    bool load(QString* error)
    {
        for (const QString& language : translationfiles::languages()) {
            QList<translationfiles::Message> messages;
            if (!translationfiles::read(language, &messages, error))
                return false;
            // A text not yet translated shows in English, as the program shows it; the
            // completeness test is the one that asks for every translation.
            for (const translationfiles::Message& message : std::as_const(messages))
                m_texts[language].insert(message.context + QLatin1Char('\x1f') + message.source,
                                         message.finished ? message.translation : message.source);
        }
        return true;
    }

    // The text in language ("en" for the source itself); a missing one reads as a mark that
    // no control shows.
    QString text(const QString& language, const char* context, const QString& source) const
    {
        if (language == QLatin1String("en"))
            return source;
        return m_texts.value(language).value(QLatin1String(context) + QLatin1Char('\x1f') + source,
                                             QStringLiteral("<no translation of %1>").arg(source));
    }

private:
    QMap<QString, QMap<QString, QString>> m_texts;
};

Translations translations;

void shippedLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translationfiles::languages())
        QTest::newRow(qPrintable(language)) << language;
}

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// The desktop's language settings of a case, on an environment without any of its own.
QProcessEnvironment languageEnvironment(const QMap<QString, QString>& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        environment.insert(it.key(), it.value());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        const QString& folder = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The --help texts of the programs, by the context and source of their translation.
// (the program's is two texts, the second one on opening a folder of one's choice).
struct HelpText
{
    const char* program;
    const char* context;
    const char* sourceStart;
    const char* moreStart;
};

const HelpText helpTexts[] = {
    {ZELVIRO_PROGRAM, "zelviro", "usage: zelviro [--help]", "\nzelviro [OPTION...] FOLDER"},
    {ZELVIRO_REPORT, "zelviro-report", "Usage: zelviro-report", nullptr},
    {ZELVIRO_MAKE_CATALOGUE, "zelviro-make-catalogue", "usage: zelviro-make-catalogue", nullptr},
    {ZELVIRO_IMPORT, "zelviro-import", "usage: zelviro-import", nullptr},
};

// The source of a context's text that begins so.
QString sourceStarting(const char* context, const char* start)
{
    QList<translationfiles::Message> messages;
    QString error;
    if (!translationfiles::read(QStringLiteral("de"), &messages, &error))
        return error;
    for (const translationfiles::Message& message : std::as_const(messages)) {
        if (message.context == QLatin1String(context) && message.source.startsWith(QLatin1String(start)))
            return message.source;
    }
    return QStringLiteral("<no text %1>").arg(QLatin1String(start));
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window_data() { shippedLanguageRows(); }
    void window();
    void englishUnderC_data();
    void englishUnderC();
    void messageBox_data() { shippedLanguageRows(); }
    void messageBox();
    void copyRefusals_data() { shippedLanguageRows(); }
    void copyRefusals();
    void aboutBox_data() { shippedLanguageRows(); }
    void aboutBox();
    void helpFile_data();
    void helpFile();
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void toolHelp_data();
    void toolHelp();
    void launcher_data();
    void launcher();
    void reportPage_data();
    void reportPage();
};

namespace {

// The whole --help text of a program in a language.
QString helpIn(const QString& language, const HelpText& help)
{
    QString text = translations.text(language, help.context, sourceStarting(help.context, help.sourceStart));
    if (help.moreStart)
        text += translations.text(language, help.context, sourceStarting(help.context, help.moreStart));
    return text;
}

} // namespace

void tst_Languages::initTestCase()
{
    platform::registerFonts();
    QString error;
    QVERIFY2(translations.load(&error), qPrintable(error));
}

void tst_Languages::cleanup()
{
    languages::installTranslators(QLocale::c());
    QLocale::setDefault(QLocale::c());
}

void tst_Languages::window()
{
    QFETCH(QString, language);
    QCOMPARE(languages::installTranslators(QLocale(language)), language);
    WindowFixture f;
    f.catalogue.create({CatalogueFixture::card(QStringLiteral("Pikachu"))});
    QVERIFY(f.open());
    frmZelviro* w = f.window.get();
    const auto text = [&](const char* context, const QString& source) {
        return translations.text(language, context, source);
    };

    QCOMPARE(w->windowTitle(), text("frmZelviro", QStringLiteral("Zelviro TCG")));
    // Every field's caption, and the name a screen reader hears for it.
    for (const browser::CardField& field : browser::cardFields()) {
        const auto* caption = f.child<QLabel>(QLatin1String(field.captionName));
        QVERIFY2(caption, field.captionName);
        QCOMPARE(caption->text(), text("CardFields", QLatin1String(field.captionText)));
        // A screen reader hears the field by its caption, named in full.
        QCOMPARE(caption->accessibleName(), text("CardFieldNames", QLatin1String(field.accessibleText)));
    }
    for (const auto& [name, source] :
         {std::pair{"lblLabel1(0)", "Pokemon Info"}, std::pair{"lblLabel1(1)", "TCG Card Info"},
          std::pair{"lblDatZelviro", "Scroll through Selected Zelviro"},
          std::pair{"lblDBC", "Choose a Pokemon"},
          std::pair{"lbl_Copyright", "© 2026 the Zelviro TCG developers"}}) {
        const auto* label = f.child<QLabel>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text("frmZelviro", QString::fromUtf8(source)));
    }
    QCOMPARE(f.child<QPushButton>(QStringLiteral("CmdExit"))->text(),
             text("frmZelviro", QStringLiteral("Exit")));
    QCOMPARE(f.child<QWidget>(QStringLiteral("txtCount"))->toolTip(),
             text("frmZelviro", QStringLiteral("Enter Number of Cards you have")));

    // The toolbar's captions and tool tips, and the bar's caption for the full catalogue.
    const auto* toolbar = f.child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"));
    QVERIFY(toolbar);
    int n = 1;
    for (const browser::Selection& selection : browser::selections()) {
        const QToolButton* button = toolbar->button(n++);
        QVERIFY(button);
        QCOMPARE(button->text(), text("Selections", selection.caption));
        QCOMPARE(button->toolTip(), text("Selections", selection.toolTip));
        QCOMPARE(button->property("key").toString(), selection.key); // keys are never translated
    }
    QCOMPARE(f.child<browser::DataControl>(QStringLiteral("datZelviro"))->caption(),
             text("Selections", QStringLiteral("Full Zelviro")));

    // The menus and their items, access keys included.
    for (const auto& [name, source] : {std::pair{"mnuFile", "&File"}, std::pair{"mnuHelp", "&Help"}}) {
        const auto* menu = w->findChild<QMenu*>(QLatin1String(name));
        QVERIFY2(menu, name);
        QCOMPARE(menu->title(), text("frmZelviro", QLatin1String(source)));
    }
    for (const auto& [name, source] :
         {std::pair{"mnuFExit", "E&xit"}, std::pair{"mnuHContents", "&Help Contents"},
          std::pair{"mnuHAbout", "&About"}}) {
        const auto* item = w->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(item, name);
        QCOMPARE(item->text(), text("frmZelviro", QLatin1String(source)));
    }

    // A card's value is the catalogue's own, never translated.
    QCOMPARE(f.child<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Basic"));
}

void tst_Languages::englishUnderC_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("en_GB") << QStringLiteral("en_GB");
}

void tst_Languages::englishUnderC()
{
    QFETCH(QString, locale);
    QCOMPARE(languages::installTranslators(QLocale(locale)), QString());
    WindowFixture f;
    f.catalogue.create({CatalogueFixture::card(QStringLiteral("Pikachu"))});
    QVERIFY(f.open());
    // The described texts, as written: a few of every kind.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Zelviro TCG"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Caught it?"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lblPower"))->text(), QStringLiteral("PokeMon Power or Attack"));
    QCOMPARE(f.child<QLabel>(QStringLiteral("lblLabel1(1)"))->text(), QStringLiteral("TCG Card Info"));
    QCOMPARE(f.child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"))->button(1)->text(),
             QStringLiteral("Basic "));
    QCOMPARE(f.child<browser::SelectionToolbar>(QStringLiteral("Toolbar1"))->button(8)->toolTip(),
             QStringLiteral("Assorted (Energy, Japanese, etc)"));
    QCOMPARE(f.child<browser::DataControl>(QStringLiteral("datZelviro"))->caption(),
             QStringLiteral("Full Zelviro"));
    QCOMPARE(f.window->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
    QCOMPARE(catalogue::countMessage(catalogue::CountVerdict::OutOfRange),
             QStringLiteral("You don't REALLY have that many! - Try a number between 0 and 999"));
}

namespace {
// A copy for each rule of a copy: what the copy editor and the copies' import say of it.
QStringList copyRefusalTexts()
{
    catalogue::CardCopy good;
    good.edition = QStringLiteral("Unlimited");
    good.condition = QStringLiteral("Mint");
    QList<catalogue::CardCopy> copies(6, good);
    copies[0].edition.clear();
    copies[1].edition = QStringLiteral("Shadowless");
    copies[2].condition = QStringLiteral("Fine");
    copies[3].gradingCompany = QStringLiteral("PSA");
    copies[4].paid = QStringLiteral("12,50");
    copies[5].note = QString(100000, u'x');
    QStringList texts;
    for (int i = 0; i < copies.size(); ++i)
        texts << catalogue::refusedCopy(copies[i],
                                        i == 1 ? QStringLiteral("JUNGLE") : QStringLiteral("BASE"));
    return texts;
}
} // namespace

void tst_Languages::copyRefusals()
{
    QFETCH(QString, language);
    const QStringList english = copyRefusalTexts();
    QCOMPARE(languages::installTranslators(QLocale(language)), language);
    const QStringList shown = copyRefusalTexts();
    QCOMPARE(shown.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        QVERIFY2(!english[i].isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(shown[i] != english[i], qPrintable(english[i]));
    }
}

void tst_Languages::messageBox()
{
    QFETCH(QString, language);
    QCOMPARE(languages::installTranslators(QLocale(language)), language);
    // The real box, with Qt's own buttons: "Abbrechen" in German.
    const QMap<QString, QString> cancel = {{QStringLiteral("de"), QStringLiteral("Abbrechen")},
                                           {QStringLiteral("fr"), QStringLiteral("Annuler")},
                                           {QStringLiteral("es"), QStringLiteral("Cancelar")},
                                           {QStringLiteral("it"), QStringLiteral("Annulla")}};
    const QString question =
        browser::unsavedOnCloseQuestion(QStringLiteral("Pikachu"), QStringLiteral("disk full"));
    QVERIFY(question.contains(QLatin1String("Pikachu")));
    QString shownText;
    QString cancelText;
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        cancelText = box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->text() : QString();
        box->button(QMessageBox::Cancel)->click();
    });
    platform::WidgetMessageBoxes boxes;
    const platform::Answer answer = boxes.ask(
        nullptr, question, {platform::Answer::Retry, platform::Answer::Discard, platform::Answer::Cancel});
    QCOMPARE(answer, platform::Answer::Cancel);
    QCOMPARE(shownText, question);
    QVERIFY2(cancelText.remove(QLatin1Char('&')) == cancel.value(language), qPrintable(buttons.join(',')));
    // The question itself in the language: its fixed part as the translation has it.
    const QString tryAgain = translations.text(
        language, "UnsavedChange",
        QStringLiteral("Try again, discard the change, or cancel to keep the window open?"));
    QVERIFY2(question.endsWith(tryAgain), qPrintable(question));
    QCOMPARE(
        catalogue::countMessage(catalogue::CountVerdict::NotANumber),
        translations.text(language, "CountCheck", QStringLiteral("Only Valid Numbers are allowed here!")));
}

void tst_Languages::aboutBox()
{
    QFETCH(QString, language);
    QCOMPARE(languages::installTranslators(QLocale(language)), language);
    platform::RecordingMessageBoxes boxes;
    platform::InMemoryRegistry registry; // no system-information tool anywhere
    about::frmAbout box(registry);
    const auto text = [&](const char* source) {
        return translations.text(language, "about::frmAbout", QString::fromUtf8(source));
    };
    QCOMPARE(box.windowTitle(), text("About Zelviro TCG"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
             text("We Caught 'em All - Now you can too!"));
    QCOMPARE(
        box.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
        text("Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon "
             "trading card game."));
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(), text("&System Info..."));
    box.StartSysInfo();
    QCOMPARE(boxes.messages, QStringList{text("System Information Is Unavailable At This Time")});
}

void tst_Languages::helpFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translatedThere");
    QTest::addColumn<QString>("opened");
    QTest::newRow("German beside English") << "de" << true << "zelvirotcg_de.txt";
    QTest::newRow("Italian beside English") << "it" << true << "zelvirotcg_it.txt";
    QTest::newRow("French missing: English") << "fr" << false << "zelvirotcg.txt";
    QTest::newRow("English") << "en" << true << "zelvirotcg.txt";
}

void tst_Languages::helpFile()
{
    QFETCH(QString, language);
    QFETCH(bool, translatedThere);
    QFETCH(QString, opened);
    languages::installTranslators(QLocale(language));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder as the sample builder leaves it, with one translation taken away.
    for (const QString& name : languages::allLocalizedNames(QStringLiteral("zelvirotcg.txt"))) {
        if (!translatedThere && name.contains(QLatin1Char('_') + language))
            continue;
        QFile file(QDir(folder.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    QCOMPARE(languages::localizedFileIn(QDir(folder.path()), QStringLiteral("zelvirotcg.txt")), opened);
    // Every translated help text is compiled in, and is not the English one.
    for (const QString& shipped : translationfiles::languages()) {
        const QString path = QStringLiteral(":/zelviro/zelvirotcg_%1.txt").arg(shipped);
        QFile help(path);
        QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(path));
        const QString text = QString::fromUtf8(help.readAll());
        QVERIFY2(!text.contains(QLatin1String("The main window")), qPrintable(path));
        QVERIFY2(text.contains(QLatin1String("zelviro-report --import")), qPrintable(path)); // commands stay
    }
}

void tst_Languages::languageFromEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "de";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "fr_FR.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "fr";
    QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                             << "es_ES.UTF-8"
                                             << "fr_FR.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "es";
    QTest::newRow("LANGUAGE over LC_ALL") << "it"
                                          << "es_ES.UTF-8"
                                          << ""
                                          << "de_DE.UTF-8"
                                          << "it";
    QTest::newRow("LANGUAGE list, first shipped") << "pt:fr:de"
                                                  << ""
                                                  << ""
                                                  << "de_DE.UTF-8"
                                                  << "fr";
    QTest::newRow("LANGUAGE English first") << "en:de"
                                            << ""
                                            << ""
                                            << "de_DE.UTF-8"
                                            << "en";
    QTest::newRow("LC_ALL C") << ""
                              << "C"
                              << ""
                              << "de_DE.UTF-8"
                              << "en";
    QTest::newRow("LC_ALL C.UTF-8") << ""
                                    << "C.UTF-8"
                                    << ""
                                    << "it_IT.UTF-8"
                                    << "en";
    QTest::newRow("en_US") << ""
                           << ""
                           << ""
                           << "en_US.UTF-8"
                           << "en";
    QTest::newRow("a language not shipped") << ""
                                            << ""
                                            << ""
                                            << "pt_BR.UTF-8"
                                            << "en";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
}

void tst_Languages::languageFromEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, spoken);
    QMap<QString, QString> settings;
    for (const auto& [name, value] : {std::pair{"LANGUAGE", language}, std::pair{"LC_ALL", lcAll},
                                      std::pair{"LC_MESSAGES", lcMessages}, std::pair{"LANG", lang}}) {
        if (!value.isEmpty())
            settings.insert(QLatin1String(name), value);
    }
    const Run help =
        run(QStringLiteral(ZELVIRO_PROGRAM), {QStringLiteral("--help")}, languageEnvironment(settings));
    QCOMPARE(help.status, 0);
    QCOMPARE(help.out, helpIn(spoken, helpTexts[0]));
}

void tst_Languages::toolHelp_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("language");
    for (int tool = 0; tool < int(std::size(helpTexts)); ++tool) {
        for (const QString& language : QStringList{QStringLiteral("en")} + translationfiles::languages())
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(helpTexts[tool].context), language)))
                << tool << language;
    }
}

void tst_Languages::toolHelp()
{
    QFETCH(int, tool);
    QFETCH(QString, language);
    const QString program = QString::fromLocal8Bit(helpTexts[tool].program);
    QString expected = helpIn(language, helpTexts[tool]);
    // English is what C gives, exactly; a language is its translation.
    const QMap<QString, QString> settings = language == QLatin1String("en")
        ? QMap<QString, QString>{{QStringLiteral("LC_ALL"), QStringLiteral("C")}}
        : QMap<QString, QString>{
              {QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8")}};
    const Run help = run(program, {QStringLiteral("--help")}, languageEnvironment(settings));
    QCOMPARE(help.status, 0);
    // The builder's default count fills its text's %1: the digits where the output has it.
    if (const qsizetype at = expected.indexOf(QLatin1String("%1")); at >= 0) {
        QCOMPARE(help.out.left(at), expected.left(at));
        qsizetype end = at;
        while (end < help.out.size() && help.out[end].isDigit())
            ++end;
        QVERIFY2(end > at, qPrintable(help.out.mid(at, 20)));
        expected = expected.arg(help.out.mid(at, end - at));
    }
    QCOMPARE(help.out, expected);
    // A wrong option is said in the language too, the option's name as given.
    const Run wrong = run(program, {QStringLiteral("--no-such-option")}, languageEnvironment(settings));
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.err,
             QStringLiteral("%1: %2\n")
                     .arg(QFileInfo(program).fileName(),
                          translations.text(language, "commandline", QStringLiteral("unknown option '%1'"))
                              .arg(QStringLiteral("--no-such-option"))) +
                 translations
                     .text(language, "commandline", QStringLiteral("Try '%1 --help' for more information.\n"))
                     .arg(QFileInfo(program).fileName()));
}

void tst_Languages::launcher_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString& language : translationfiles::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Languages::launcher()
{
    QFETCH(QString, language);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QMap<QString, QString> settings{{QStringLiteral("HOME"), home.path()}};
    if (language == QLatin1String("en"))
        settings.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    else
        settings.insert(QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8"));
    QProcessEnvironment environment = languageEnvironment(settings);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    const Run help = run(QStringLiteral(ZELVIRO_LAUNCHER), {QStringLiteral("--help")}, environment);
    QCOMPARE(help.status, 0);
    const QString usage =
        translations.text(language, "zelviro-launcher",
                          QStringLiteral("usage: zelviro-launcher [--report | --help | --version]"));
    const QString body =
        translations.text(language, "zelviro-launcher",
                          sourceStarting("zelviro-launcher", "Starts Zelviro TCG in the collector's"));
    QCOMPARE(help.out,
             usage + QStringLiteral("\n\n") +
                 QString(body).replace(QLatin1String("%1"),
                                       home.path() + QStringLiteral("/.local/share/zelviro")) +
                 QLatin1Char('\n'));
    const Run wrong = run(QStringLiteral(ZELVIRO_LAUNCHER), {QStringLiteral("--bogus")}, environment);
    QCOMPARE(wrong.status, 2);
    QCOMPARE(
        wrong.err,
        QStringLiteral("zelviro-launcher: %1\n%2\n")
            .arg(translations.text(language, "zelviro-launcher", QStringLiteral("unknown option '%1'"))
                     .replace(QLatin1String("%1"), QLatin1String("--bogus")),
                 translations.text(language, "zelviro-launcher",
                                   QStringLiteral("Try 'zelviro-launcher --help' for more information."))));
}

void tst_Languages::reportPage_data() { shippedLanguageRows(); }

void tst_Languages::reportPage()
{
    QFETCH(QString, language);
    // A catalogue of more than a thousand cards, so that the figures show the locale's
    // digit grouping; a set with a name the page shows as it is.
    CatalogueFixture catalogue;
    QList<QVariantMap> rows;
    for (int i = 0; i < 1234; ++i) {
        QVariantMap card = CatalogueFixture::card(QStringLiteral("Card %1").arg(i), QStringLiteral("Stage 1"),
                                                  QStringLiteral("JUNGLE"));
        card[QStringLiteral("C_CARD_INDEX")] = QString::number(i + 1);
        card[QStringLiteral("C_COUNT")] = i < 2 ? QVariant(2.5) : QVariant();
        card[QStringLiteral("Caught")] = i < 2 ? 1 : 0;
        rows << card;
    }
    catalogue.create(rows);
    const QProcessEnvironment speaking =
        languageEnvironment({{QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8")}});
    const QProcessEnvironment english =
        languageEnvironment({{QStringLiteral("LC_ALL"), QStringLiteral("C")}});

    const Run report =
        run(QStringLiteral(ZELVIRO_REPORT), {QStringLiteral("page.html")}, speaking, catalogue.folder());
    QVERIFY2(report.status == 0, qPrintable(report.err));
    const QLocale locale(language);
    const QString summary = translations.text(language, "zelviro-report",
                                              QStringLiteral("%1: %L2 of %L3 cards caught in %L4 set\n"));
    QCOMPARE(report.out,
             summary.arg(QStringLiteral("page.html"), locale.toString(2), locale.toString(1234),
                         locale.toString(1)));
    QFile page(catalogue.path(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(html.left(200)));
    const QString title =
        translations.text(language, "zelviro-report", QStringLiteral("Zelviro TCG collection report"));
    QVERIFY2(html.contains(QStringLiteral("<h1>%1</h1>").arg(title.toHtmlEscaped())), qPrintable(title));
    // The figures in the locale's own form: 1.234 in German, 5 (copies) as the count rule reads 2.5 + 2.5.
    const QString missing =
        translations.text(language, "zelviro-report", QStringLiteral("Still missing: %L1"))
            .arg(locale.toString(1232));
    QVERIFY2(html.contains(missing.toHtmlEscaped()), qPrintable(missing));
    const QString heading = translations.text(language, "zelviro-report", QStringLiteral("Card index"));
    QVERIFY2(html.contains(QStringLiteral("<th>%1</th>").arg(heading.toHtmlEscaped())), qPrintable(heading));
    QVERIFY(!html.contains(QLatin1String("Still missing")) && !html.contains(QLatin1String("cards caught")));
    // The catalogue's own values are never translated.
    QVERIFY(html.contains(QLatin1String("JUNGLE")) && html.contains(QLatin1String("Stage 1")));

    // The CSV export is the same file in every language: header, values, decimal point.
    const Run exportedThere =
        run(QStringLiteral(ZELVIRO_REPORT), {QStringLiteral("--export"), QStringLiteral("there.csv")},
            speaking, catalogue.folder());
    const Run exportedInEnglish =
        run(QStringLiteral(ZELVIRO_REPORT), {QStringLiteral("--export"), QStringLiteral("english.csv")},
            english, catalogue.folder());
    QVERIFY2(exportedThere.status == 0 && exportedInEnglish.status == 0,
             qPrintable(exportedThere.err + exportedInEnglish.err));
    QFile there(catalogue.path(QStringLiteral("there.csv")));
    QFile inEnglish(catalogue.path(QStringLiteral("english.csv")));
    QVERIFY(there.open(QIODevice::ReadOnly) && inEnglish.open(QIODevice::ReadOnly));
    const QByteArray csv = there.readAll();
    QCOMPARE(csv, inEnglish.readAll());
    QVERIFY(csv.startsWith("P_NAME,") || csv.contains("C_COUNT"));
    QVERIFY(csv.contains(",2.5,") || csv.contains(",2.5\n") || csv.contains(",2.5\r\n"));
    // Only the tool's own line is in the language.
    QCOMPARE(exportedThere.out,
             translations.text(language, "zelviro-report", QStringLiteral("%1: %L2 cards\n"))
                 .arg(QStringLiteral("there.csv"), locale.toString(1234)));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
