// SPDX-License-Identifier: MIT
// zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER
//
// Makes a sample catalogue folder for Zelviro TCG: Zelviro2.mdb, a drawn picture for
// every card and the help text. See usageText() for the options.
#include "CatalogueBuilder.h"
#include "BuilderArguments.h"

#include "languages/Translators.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

int main(int argc, char* argv[])
{
    // The arguments are read before any Qt application exists, so that Qt takes none of
    // them (-platform, -display, ...) for its own.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const char* const command = "zelviro-make-catalogue";
    std::optional<makecatalogue::Options> options;
    {
        // The command line is answered in the desktop's language, by an application of its
        // own: the builder makes the one that draws the pictures.
        int coreArgc = argc > 0 ? 1 : 0;
        QCoreApplication app(coreArgc, argv);
        languages::installTranslators();
        const makecatalogue::ParseResult parsed = makecatalogue::parseCommandLine(arguments);
        if (!parsed.options)
            return commandline::usageError(command, parsed.error);
        if (parsed.options->asked != commandline::Asked::Work)
            return commandline::answer(parsed.options->asked, command, makecatalogue::usageText());
        options = parsed.options;
    }
    return makecatalogue::buildCatalogue(*options, argc, argv);
}
