// SPDX-License-Identifier: MIT
#include "browser/LauncherQuestions.h"

#include "browser/collection/ReportWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/PageOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

namespace browser {

QString makeCatalogueQuestion(const QString& folder)
{
    return QCoreApplication::translate("zelviro-launcher",
                                       "There is no Zelviro TCG catalogue in %1 yet.\n\n"
                                       "Make the sample catalogue there? It holds the 228 cards of the "
                                       "Base, Jungle and Fossil sets, with a drawn picture for every card.")
        .arg(QDir::toNativeSeparators(folder));
}

int askMakeCatalogue(const QString& folder)
{
    const platform::Answer answer = platform::messageBoxes().ask(
        nullptr, makeCatalogueQuestion(folder), {platform::Answer::Yes, platform::Answer::No});
    return answer == platform::Answer::Yes ? 0 : 1;
}

int tellLauncherMessage(const QString& text)
{
    platform::messageBoxes().inform(nullptr, text);
    return 0;
}

int showLauncherReport(const QString& path)
{
    bool answered = false;
    bool opened = false;
    QEventLoop waitForBrowser;
    platform::pageOpener().open(path, [&](bool browserTookIt) {
        answered = true;
        opened = browserTookIt;
        waitForBrowser.quit();
    });
    if (!answered)
        waitForBrowser.exec();
    if (opened)
        return 0;
    // No browser answered: the program shows the page itself, as its Collection menu does.
    collection::ReportWindow window(nullptr);
    if (!window.showPage(path)) {
        platform::messageBoxes().inform(
            nullptr,
            QCoreApplication::translate("zelviro-launcher",
                                        "The collection report %1 cannot be read, and no browser "
                                        "showed it.")
                .arg(QDir::toNativeSeparators(path)));
        return 1;
    }
    QEventLoop waitForClose;
    QObject::connect(&window, &QDialog::finished, &waitForClose, &QEventLoop::quit);
    waitForClose.exec();
    return 0;
}

} // namespace browser
