// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CardTable.h"

namespace reporttool {

ParseResult parseCommandLine(const QStringList& arguments)
{
    Options options;
    options.catalogue = catalogue::catalogueFileName;
    bool fileGiven = false;
    bool exportGiven = false;
    bool importGiven = false;
    bool setGiven = false;
    bool catalogueGiven = false;
    bool endOfOptions = false;
    const auto fail = [](const QString& error) { return ParseResult{std::nullopt, error}; };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto value = [&](QString* target, bool* given) -> bool {
            if (*given || i + 1 >= arguments.size())
                return false;
            *target = arguments[++i];
            *given = true;
            return !target->isEmpty();
        };
        if (!endOfOptions && argument == QLatin1String("--")) {
            endOfOptions = true;
        } else if (!endOfOptions &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            options.help = true;
        } else if (!endOfOptions && argument == QLatin1String("--export")) {
            if (importGiven || !value(&options.file, &exportGiven))
                return fail(QStringLiteral("--export needs one CSV file, and not beside --import"));
            options.action = Action::Export;
        } else if (!endOfOptions && argument == QLatin1String("--import")) {
            if (exportGiven || !value(&options.file, &importGiven))
                return fail(QStringLiteral("--import needs one CSV file, and not beside --export"));
            options.action = Action::Import;
        } else if (!endOfOptions && argument == QLatin1String("--set")) {
            if (!value(&options.onlySet, &setGiven))
                return fail(QStringLiteral("--set needs one set name"));
        } else if (!endOfOptions && argument == QLatin1String("--catalogue")) {
            if (!value(&options.catalogue, &catalogueGiven))
                return fail(QStringLiteral("--catalogue needs one catalogue file"));
        } else if (!endOfOptions && argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
        } else if (!endOfOptions && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return fail(QStringLiteral("unknown option %1").arg(argument));
        } else {
            if (fileGiven || argument.isEmpty())
                return fail(QStringLiteral("give at most one report file name"));
            options.file = argument;
            fileGiven = true;
        }
    }
    if (options.help)
        return {options, QString()};
    if (fileGiven && options.action != Action::Report)
        return fail(QStringLiteral("a report file name does not go with --export or --import"));
    if (setGiven && options.action != Action::Report)
        return fail(QStringLiteral("--set goes with the report only"));
    if (options.dryRun && options.action != Action::Import)
        return fail(QStringLiteral("--dry-run goes with --import only"));
    if (options.action == Action::Report && !fileGiven)
        options.file = QStringLiteral("report.html");
    return {options, QString()};
}

QString usageText()
{
    return QStringLiteral("Usage: zelviro-report [--catalogue FILE] [--set SET] [REPORT.html]\n"
                          "       zelviro-report [--catalogue FILE] --export FILE.csv\n"
                          "       zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]\n"
                          "\n"
                          "Works on the catalogue Zelviro2.mdb of the working directory, or on FILE.\n"
                          "\n"
                          "  REPORT.html       write the collection report there (report.html by default):\n"
                          "                    for every set the cards caught, the copies held and the\n"
                          "                    cards still missing\n"
                          "  --set SET         the report of one set only (BASE, JUNGLE, ...)\n"
                          "  --export FILE     write the whole card table as CSV, as the sample rows are\n"
                          "  --import FILE     read Caught and C_COUNT back from such a CSV file, matching\n"
                          "                    cards by C_SET and C_CARD_INDEX; lists what changes and the\n"
                          "                    rows left out, and writes the changes in one transaction\n"
                          "  --dry-run         with --import: list what would change, write nothing\n"
                          "  --help            show this text\n"
                          "\n"
                          "Exit status: 0 done, 1 wrong arguments, 2 failed (nothing written),\n"
                          "3 imported, but some rows of the file were left out.\n");
}

} // namespace reporttool
