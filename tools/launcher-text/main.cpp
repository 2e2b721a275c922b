// SPDX-License-Identifier: MIT
// zelviro-launcher-text TEXT [VALUE...]
//
// The launcher's texts in the desktop's language. zelviro-launcher is a shell script; it
// asks this helper for each text it shows, passing the English text (which is also what it
// shows when the helper is missing) and the values its %1, %2, ... stand for. A text that is
// not one of the launcher's is printed as given. Prints no newline of its own.
#include "languages/Translators.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Every text zelviro-launcher shows, so that lupdate finds them here; the script passes
// them exactly so.
[[maybe_unused]] const char* const launcherTexts[] = {
    QT_TRANSLATE_NOOP("zelviro-launcher", "usage: zelviro-launcher [--report | --help | --version]"),
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "Starts Zelviro TCG in the collector's catalogue folder,\n"
                      "%1\n"
                      "and, when no catalogue is there yet, offers to make the sample catalogue there.\n"
                      "\n"
                      "  --report   write the collection report of that catalogue, report.html in the\n"
                      "             same folder, and open it in the desktop's browser (in a window\n"
                      "             of the program's own where no browser answers)\n"
                      "  --help     show this text\n"
                      "  --version  show the version\n"
                      "\n"
                      "Exit status: 0 done (or told not to make a catalogue), 1 failed (or no way to ask\n"
                      "whether to make it: no display and no terminal), 2 wrong arguments."),
    QT_TRANSLATE_NOOP("zelviro-launcher", "Try 'zelviro-launcher --help' for more information."),
    QT_TRANSLATE_NOOP("zelviro-launcher", "one option at most"),
    QT_TRANSLATE_NOOP("zelviro-launcher", "unknown option '%1'"),
    QT_TRANSLATE_NOOP("zelviro-launcher", "takes no file name: it runs the program in %1"),
    // The same question as the program's own box asks (browser/LauncherQuestions.cpp).
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "There is no Zelviro TCG catalogue in %1 yet.\n\n"
                      "Make the sample catalogue there? It holds the 228 cards of the "
                      "Base, Jungle and Fossil sets, with a drawn picture for every card."),
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "There is no Zelviro TCG catalogue in %1 yet, and no way to ask whether to make the "
                      "sample catalogue there (no question box could be shown, and there is no terminal): "
                      "nothing was made. Run zelviro-launcher in a terminal to be asked, or "
                      "zelviro-make-catalogue to make it."),
    QT_TRANSLATE_NOOP("zelviro-launcher", "The sample catalogue could not be made in %1:"),
    QT_TRANSLATE_NOOP("zelviro-launcher", "Cannot open the folder %1."),
    QT_TRANSLATE_NOOP("zelviro-launcher", "The collection report could not be written:"),
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "The collection report is in %1, but no browser could be started (xdg-open is not "
                      "installed)."),
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "The collection report is in %1, but no browser showed it (xdg-open ended with status "
                      "%2: no browser is set, or it could not be started)."),
    // Also said by the program's report window (browser/LauncherQuestions.cpp).
    QT_TRANSLATE_NOOP("zelviro-launcher",
                      "The collection report %1 cannot be read, and no browser showed it."),
    QT_TRANSLATE_NOOP("zelviro-launcher", "[y/N]"),
    // The first letters of the answers that mean yes on the terminal, as one word.
    QT_TRANSLATE_NOOP("zelviro-launcher", "yY"),
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 11) {
        std::fputs("usage: zelviro-launcher-text TEXT [VALUE...]\n", stderr);
        return 2;
    }
    int coreArgc = 1;
    QCoreApplication app(coreArgc, argv);
    languages::installTranslators();
    const QByteArray source(argv[1]);
    const QString text = QCoreApplication::translate("zelviro-launcher", source.constData());
    // %1 ... %9 by the values in order, in one pass: a value's own % stays as it is.
    QString said;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = i + 1 < text.size() && text[i] == QLatin1Char('%') ? text[i + 1].digitValue() : -1;
        if (value >= 1 && value + 1 < argc) {
            said += QString::fromLocal8Bit(argv[value + 1]);
            ++i;
        } else {
            said += text[i];
        }
    }
    std::fputs(said.toLocal8Bit().constData(), stdout);
    return 0;
}
