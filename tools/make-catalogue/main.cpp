// SPDX-License-Identifier: MIT
// zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER
//
// Makes a sample catalogue folder for Zelviro TCG: Zelviro2.mdb, a drawn picture for
// every card and the help text. See usageText() for the options.
#include "CatalogueBuilder.h"
#include "BuilderArguments.h"

#include <QStringList>

int main(int argc, char* argv[])
{
    // The arguments are read before any Qt application exists, so that Qt takes none of
    // them (-platform, -display, ...) for its own.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const char* const command = "zelviro-make-catalogue";
    const makecatalogue::ParseResult parsed = makecatalogue::parseCommandLine(arguments);
    if (!parsed.options)
        return commandline::usageError(command, parsed.error);
    if (parsed.options->asked != commandline::Asked::Work)
        return commandline::answer(parsed.options->asked, command, makecatalogue::usageText());
    return makecatalogue::buildCatalogue(*parsed.options, argc, argv);
}
