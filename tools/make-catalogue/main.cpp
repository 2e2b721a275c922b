// SPDX-License-Identifier: MIT
// zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER
//
// Makes a sample catalogue folder for Zelviro TCG: Zelviro2.mdb, a drawn picture for
// every card and the help text. See usageText() for the options.
#include "CatalogueBuilder.h"
#include "CommandLine.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The arguments are read before any Qt application exists, so that Qt takes none of
    // them (-platform, -display, ...) for its own.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const makecatalogue::ParseResult parsed = makecatalogue::parseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "zelviro-make-catalogue: %s (see --help)\n", qPrintable(parsed.error));
        return makecatalogue::exitBadArguments;
    }
    if (parsed.options->help) {
        std::fputs(qPrintable(makecatalogue::usageText()), stdout);
        return makecatalogue::exitMade;
    }
    return makecatalogue::buildCatalogue(*parsed.options, argc, argv);
}
