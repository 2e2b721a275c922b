// SPDX-License-Identifier: MIT
// Zelviro TCG: browses the card catalogue "Zelviro2.mdb" of the working directory, or of the
// folder it is given.
#include "languages/Translators.h"
#include "platform/FontConfiguration.h"
#include "platform/Fonts.h"
#include "platform/TerminationSignals.h"
#include "ToolCommandLine.h"
#include "Version.h"
#include "browser/LauncherQuestions.h"
#include "browser/frmZelviro.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QSessionManager>

#include <cstdio>
#include <cstring>

namespace {

constexpr int exitDone = 0;
constexpr int exitBadArguments = 2;
constexpr int exitEditLost = 3;

// The texts of --help and of a wrong command line. They are shown before any window system
// is asked for, through an application of their own that needs no display.
QString usageText()
{
    return QCoreApplication::translate(
               "zelviro",
               "usage: zelviro [--help] [--version]\n"
               "       zelviro --ask-make-catalogue FOLDER | --launcher-message TEXT\n"
               "       zelviro --launcher-report FILE\n"
               "\n"
               "Opens the window of Zelviro TCG on the catalogue Zelviro2.mdb of the working\n"
               "directory. zelviro-launcher starts it in the collector's own folder,\n"
               "$XDG_DATA_HOME/zelviro (~/.local/share/zelviro when XDG_DATA_HOME is not set).\n"
               "\n"
               "  --help     show this text\n"
               "  --version  show the version\n"
               "  --ask-make-catalogue FOLDER\n"
               "             for zelviro-launcher: ask whether to make the sample catalogue in\n"
               "             FOLDER; exit status 0 yes, 1 no\n"
               "  --launcher-message TEXT\n"
               "             for zelviro-launcher: show TEXT in a message box\n"
               "  --launcher-report FILE\n"
               "             for zelviro-launcher: show the collection report FILE in the\n"
               "             desktop's browser, or in a window of the program's own\n"
               "\n"
               "Qt's own options (-platform, -style, -session, ...) are taken as well.\n"
               "\n"
               "SIGTERM, SIGINT and SIGHUP close the window as its close box does, saving the\n"
               "change on screen first; a change that cannot be saved then is said on standard\n"
               "error.\n"
               "\n"
               "Exit status: 0 when the window is closed, 1 when the catalogue cannot be opened,\n"
               "2 wrong arguments, 3 ended by a signal with a change that could not be saved.\n") +
        QCoreApplication::translate(
               "zelviro",
               "\n"
               "zelviro [OPTION...] FOLDER opens the catalogue Zelviro2.mdb of FOLDER instead, as if\n"
               "the program were started there: the help file and the card pictures are FOLDER's too.\n");
}

// The options QGuiApplication and QApplication take for themselves; the ones that take
// a value may also be written -option=value. A session manager restarts the program
// with -session, so these must pass.
const char* const qtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "geometry",
                                          "name",
                                          "title",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
const char* const qtOptionsAlone[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// What zelviro-launcher asks the program to ask or tell, each the only option, with its value.
const char* const launcherOptions[] = {"--ask-make-catalogue", "--launcher-message", "--launcher-report"};

bool isLauncherOption(const char* argument)
{
    for (const char* option : launcherOptions) {
        if (std::strcmp(argument, option) == 0)
            return true;
    }
    return false;
}

// Qt reads "--option" as "-option" too.
bool isQtOption(const char* argument, bool* takesValue)
{
    const char* name = argument + (std::strncmp(argument, "--", 2) == 0 ? 2 : 1);
    const char* equals = std::strchr(name, '=');
    const std::size_t length = equals ? std::size_t(equals - name) : std::strlen(name);
    for (const char* option : qtOptionsWithValue) {
        if (std::strlen(option) == length && std::strncmp(name, option, length) == 0) {
            *takesValue = equals == nullptr;
            return true;
        }
    }
    for (const char* option : qtOptionsAlone) {
        if (!equals && std::strcmp(name, option) == 0) {
            *takesValue = false;
            return true;
        }
    }
    return false;
}

// What the command line asks for before the window: a text to print and the status to end
// with, or nothing (status -1) to go on to the window.
struct ArgumentsAnswer
{
    int status = -1;
    QString text;
    bool toStandardError = false;
    QString folder; // the catalogue's folder, when one is given
};

// Reads the arguments before any window system is asked for, so that --help, --version
// and a wrong argument need no display. Called with the translators of an application
// of its own installed, or none.
ArgumentsAnswer readArguments(int argc, char** argv)
{
    // Said as every tool says a usage error.
    const auto wrong = [](const QString& error) {
        return ArgumentsAnswer{exitBadArguments, commandline::usageErrorText("zelviro", error), true, {}};
    };
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const QString shown = QString::fromLocal8Bit(argument);
        bool takesValue = false;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
            return {exitDone, usageText(), false, {}};
        if (std::strcmp(argument, "--version") == 0)
            return {exitDone, QStringLiteral("zelviro %1\n").arg(QStringLiteral(ZELVIRO_VERSION)), false, {}};
        if (isLauncherOption(argument)) {
            if (argc != 3 || i != 1)
                return wrong(QCoreApplication::translate("zelviro",
                                                         "option '%1' takes one value and no other argument")
                                 .arg(shown));
            return {};
        }
        if (argument[0] == '-' && argument[1] != '\0' && isQtOption(argument, &takesValue)) {
            if (takesValue && ++i >= argc)
                return wrong(QCoreApplication::translate("zelviro", "option '%1' needs a value").arg(shown));
            continue;
        }
        if (argument[0] == '-')
            return wrong(commandline::unknownOption(shown));
        if (!folder.isEmpty())
            return wrong(QCoreApplication::translate("zelviro", "takes one folder at most"));
        // The catalogue is always Zelviro2.mdb of its folder, beside its pictures and help.
        const QFileInfo given(shown);
        if (given.exists() && !given.isDir())
            return wrong(QCoreApplication::translate("zelviro",
                                                     "'%1' is a file: give the folder that holds the "
                                                     "catalogue (it is always the folder's Zelviro2.mdb)")
                             .arg(shown));
        if (!given.isDir())
            return wrong(QCoreApplication::translate("zelviro", "there is no folder '%1'").arg(shown));
        folder = given.absoluteFilePath();
    }
    ArgumentsAnswer goOn;
    goOn.folder = folder;
    return goOn;
}

// Answers --help, --version or a wrong command line in the desktop's language, through an
// application that needs no display. Returns the exit status, or -1 to go on.
int answerArguments(int argc, char** argv)
{
    if (readArguments(argc, argv).status < 0)
        return -1;
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    languages::installTranslators();
    const ArgumentsAnswer answer = readArguments(argc, argv);
    std::fputs(answer.text.toLocal8Bit().constData(), answer.toStandardError ? stderr : stdout);
    return answer.status;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = answerArguments(argc, argv); status >= 0)
        return status;
    const QString folder = readArguments(argc, argv).folder;

    // Read while the application connects to the display; registerFonts() takes it over.
    platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    // The desktop's language, and Qt's own texts (the standard buttons) in it.
    languages::installTranslators();
    QApplication::setApplicationName(QStringLiteral("Zelviro TCG"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVIRO_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zelviro"));
    // The desktop entry's id, by which a Wayland shell matches the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelviro.ZelviroTCG"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelviro/icon.png")));
    platform::registerFonts();

    // The launcher's question, message or report, in a box or window of the program's own;
    // no main window.
    if (argc == 3 && isLauncherOption(argv[1])) {
        const QString value = QString::fromLocal8Bit(argv[2]);
        if (std::strcmp(argv[1], launcherOptions[0]) == 0)
            return browser::askMakeCatalogue(value);
        if (std::strcmp(argv[1], launcherOptions[1]) == 0)
            return browser::tellLauncherMessage(value);
        return browser::showLauncherReport(value);
    }

    // A catalogue elsewhere: the program runs there, as if started in that folder.
    if (!folder.isEmpty() && !QDir::setCurrent(folder)) {
        std::fputs(qPrintable(QCoreApplication::translate("zelviro", "zelviro: cannot enter the folder %1\n")
                                  .arg(QDir::toNativeSeparators(folder))),
                   stderr);
        return 1;
    }

    // The window is unloaded when it closes; the program ends once no window is left,
    // so an About box still open keeps it running.
    // Asked to end by a signal: the window closes as by its close box, without a question
    // no one may be there to answer, and the program ends even with other windows open.
    // Caught from before the window loads: a signal while a message of the load is up
    // closes that message as its close box would, and the program ends as it then does.
    platform::TerminationSignals terminationSignals;
    int endedBySignal = -1;
    bool loading = true;
    bool signalledWhileLoading = false;
    QPointer<browser::frmZelviro> mainWindow;
    QObject::connect(&terminationSignals, &platform::TerminationSignals::received, &app,
                     [&](const QString& name) {
                         if (loading) {
                             signalledWhileLoading = true;
                             if (QWidget* box = QApplication::activeModalWidget())
                                 box->close();
                             return;
                         }
                         const bool saved = !mainWindow || mainWindow->closeOnSignal(name);
                         endedBySignal = saved ? exitDone : exitEditLost;
                         QCoreApplication::exit(endedBySignal);
                     });
    auto* window = new browser::frmZelviro;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const bool loaded = window->load();
    loading = false;
    if (!loaded || signalledWhileLoading) {
        // Nothing is edited yet, so there is nothing to save.
        delete window;
        return loaded ? exitDone : 1;
    }
    mainWindow = window;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window,
                     &browser::frmZelviro::saveOnSessionEnd);
    window->show();
    // The toolbar holds the keyboard focus when the window opens; a desktop without a window
    // manager (a kiosk, a bare X server) would otherwise leave the window inactive, and no key
    // would reach it.
    window->activateWindow();
    const int status = app.exec();
    delete mainWindow; // closed, but its deferred deletion may not have come
    return endedBySignal >= 0 ? endedBySignal : status;
}
