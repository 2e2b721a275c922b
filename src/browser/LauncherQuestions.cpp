// SPDX-License-Identifier: MIT
#include "browser/LauncherQuestions.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>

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

} // namespace browser
