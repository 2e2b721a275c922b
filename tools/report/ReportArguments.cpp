// SPDX-License-Identifier: MIT
#include "ReportArguments.h"

#include "catalogue/CardTable.h"

#include <QCoreApplication>
#include <QCommandLineParser>

namespace reporttool {

namespace {

// The value of an option given at most once; false when it is given twice or empty.
bool singleValue(const QCommandLineParser& parser, const QCommandLineOption& option, QString* value)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return true;
    *value = values.front();
    return values.size() == 1 && !value->isEmpty();
}

} // namespace

ParseResult parseCommandLine(const QStringList& arguments)
{
    const auto fail = [](const QString& error) { return ParseResult{std::nullopt, error}; };
    const QString file = QStringLiteral("FILE");
    const QCommandLineOption exportOption(QStringLiteral("export"), QString(), file);
    const QCommandLineOption importOption(QStringLiteral("import"), QString(), file);
    const QCommandLineOption setOption(QStringLiteral("set"), QString(), QStringLiteral("SET"));
    const QCommandLineOption catalogueOption(QStringLiteral("catalogue"), QString(), file);
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"));
    const QCommandLineOption exportCopiesOption(QStringLiteral("export-copies"), QString(), file);
    const QCommandLineOption importCopiesOption(QStringLiteral("import-copies"), QString(), file);
    QCommandLineParser parser;
    parser.addOptions({exportOption, importOption, setOption, catalogueOption, dryRunOption,
                       exportCopiesOption, importCopiesOption});
    QString error;
    if (!commandline::parse(&parser, arguments, &error))
        return fail(error);

    Options options;
    options.asked = commandline::asked(parser);
    if (options.asked != commandline::Asked::Work)
        return {options, QString()};

    // The copies' exchange stands beside the cards' and goes with nothing else of it.
    const bool exportCopiesGiven = parser.isSet(exportCopiesOption);
    const bool importCopiesGiven = parser.isSet(importCopiesOption);
    if (exportCopiesGiven || importCopiesGiven) {
        const QCommandLineOption& given = exportCopiesGiven ? exportCopiesOption : importCopiesOption;
        if ((exportCopiesGiven && importCopiesGiven) || parser.isSet(exportOption) ||
            parser.isSet(importOption) || parser.isSet(setOption) ||
            !parser.positionalArguments().isEmpty() || !singleValue(parser, given, &options.file))
            return fail(QCoreApplication::translate(
                "zelviro-report",
                "--export-copies and --import-copies need one CSV file, and go with "
                "--catalogue (and --import-copies with --dry-run) only"));
        options.catalogue = catalogue::catalogueFileName;
        if (!singleValue(parser, catalogueOption, &options.catalogue))
            return fail(
                QCoreApplication::translate("zelviro-report", "--catalogue needs one catalogue file"));
        options.dryRun = parser.isSet(dryRunOption);
        if (options.dryRun && exportCopiesGiven)
            return fail(QCoreApplication::translate("zelviro-report",
                                                    "--dry-run goes with --import or --import-copies only"));
        options.action = exportCopiesGiven ? Action::ExportCopies : Action::ImportCopies;
        return {options, QString()};
    }

    const bool exportGiven = parser.isSet(exportOption);
    const bool importGiven = parser.isSet(importOption);
    if (exportGiven && (importGiven || !singleValue(parser, exportOption, &options.file)))
        return fail(QCoreApplication::translate("zelviro-report",
                                                "--export needs one CSV file, and not beside --import"));
    if (importGiven && (exportGiven || !singleValue(parser, importOption, &options.file)))
        return fail(QCoreApplication::translate("zelviro-report",
                                                "--import needs one CSV file, and not beside --export"));
    if (!singleValue(parser, setOption, &options.onlySet))
        return fail(QCoreApplication::translate("zelviro-report", "--set needs one set name"));
    options.catalogue = catalogue::catalogueFileName;
    if (!singleValue(parser, catalogueOption, &options.catalogue))
        return fail(QCoreApplication::translate("zelviro-report", "--catalogue needs one catalogue file"));
    options.dryRun = parser.isSet(dryRunOption);
    options.action = exportGiven ? Action::Export : importGiven ? Action::Import : Action::Report;

    const QStringList names = parser.positionalArguments();
    if (names.size() > 1 || (names.size() == 1 && names.front().isEmpty()))
        return fail(QCoreApplication::translate("zelviro-report", "give at most one report file name"));
    if (!names.isEmpty() && options.action != Action::Report)
        return fail(QCoreApplication::translate("zelviro-report",
                                                "a report file name does not go with --export or --import"));
    if (parser.isSet(setOption) && options.action != Action::Report)
        return fail(QCoreApplication::translate("zelviro-report", "--set goes with the report only"));
    if (options.dryRun && options.action != Action::Import)
        return fail(QCoreApplication::translate("zelviro-report", "--dry-run goes with --import only"));
    if (options.action == Action::Report)
        options.file = names.isEmpty() ? QStringLiteral("report.html") : names.front();
    return {options, QString()};
}

QString usageText()
{
    return QCoreApplication::translate(
        "zelviro-report",
        "Usage: zelviro-report [--catalogue FILE] [--set SET] [REPORT.html]\n"
        "       zelviro-report [--catalogue FILE] --export FILE.csv\n"
        "       zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]\n"
        "       zelviro-report [--catalogue FILE] --export-copies FILE.csv\n"
        "       zelviro-report [--catalogue FILE] --import-copies FILE.csv [--dry-run]\n"
        "\n"
        "Works on the catalogue Zelviro2.mdb of the working directory, or on FILE.\n"
        "\n"
        "  REPORT.html       write the collection report there (report.html by default):\n"
        "                    for every set the cards caught, the copies held and the\n"
        "                    cards still missing\n"
        "  --set SET         the report of one set only (BASE, JUNGLE, ...)\n"
        "  --export FILE     write the whole card table as CSV, as the sample rows are;\n"
        "                    text is always valid UTF-8 (a NUL byte, or bytes that are\n"
        "                    not UTF-8, become U+FFFD), and text that begins with =, +,\n"
        "                    -, @, a tab or a carriage return is written behind an\n"
        "                    apostrophe ('), so that a spreadsheet takes it for text\n"
        "                    and never runs it as a formula\n"
        "  --import FILE     read Caught and C_COUNT back from such a CSV file, matching\n"
        "                    cards by C_SET and C_CARD_INDEX (the apostrophe of the\n"
        "                    export taken off again); lists what changes and the rows\n"
        "                    left out, and writes the changes in one transaction. Only\n"
        "                    those four columns are judged; a field over 64 KiB or a\n"
        "                    record over 1 MiB refuses the whole file, naming its line\n"
        "  --dry-run         with --import: list what would change and the rows that\n"
        "                    would be left out, write nothing\n"
        "  --export-copies FILE\n"
        "                    write every copy recorded of a card (edition, condition,\n"
        "                    grade, acquired, paid, note) as CSV, one row a copy keyed\n"
        "                    by C_SET and C_CARD_INDEX, with the rules of --export\n"
        "  --import-copies FILE\n"
        "                    read such a file back: the cards it names then hold exactly\n"
        "                    its copies. All or nothing: one refused row and nothing is\n"
        "                    written, every refused row named. With --dry-run, only say\n"
        "                    what it would record\n"
        "  --help            show this text\n"
        "  --version         show the program's version\n"
        "\n"
        "Exit status: 0 done (for a dry run: the file was read, even when rows of it\n"
        "would be left out), 1 failed (nothing written), 2 wrong arguments,\n"
        "3 imported, but some rows of the file were left out.\n");
}

} // namespace reporttool
