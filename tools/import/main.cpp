// SPDX-License-Identifier: MIT
// zelviro-import: converts an old Access catalogue (or any Access file) to the catalogue
// format, every table. One line on stderr and a non-zero exit status when it cannot.
#include "import/ChildConversion.h"
#include "CommandLine.h"
#include "import/Converter.h"
#include "import/StagedFile.h"
#include "SaidReason.h"
#include "ToolCommandLine.h"
#include "Version.h"
#include "languages/Translators.h"

#include <QCoreApplication>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // An application for the translators alone. The conversion's child process is forked
    // from this one, but reads and writes with libmdb and SQLite only.
    int coreArgc = argc > 0 ? 1 : 0;
    QCoreApplication app(coreArgc, argv);
    languages::installTranslators();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    importtool::ImportCommand command;
    std::string error;
    if (!importtool::parseImportCommand(arguments, &command, &error)) {
        // The same two lines as every tool's, not the whole usage text.
        return commandline::usageError("zelviro-import", QString::fromStdString(error));
    }
    if (command.help) {
        std::fputs(importtool::importUsage().c_str(), stdout);
        return 0;
    }
    if (command.version) {
        std::puts("zelviro-import " ZELVIRO_VERSION);
        return 0;
    }
    // Started by the program: gone with it, and not started at all when it is gone
    // already, so no conversion finishes for nobody.
    if (command.parentPid && !access_import::dieWithParent(command.parentPid)) {
        std::fputs(
            qPrintable(QCoreApplication::translate(
                "zelviro-import", "zelviro-import: the program that started the conversion has ended\n")),
            stderr);
        return 1;
    }
    // libmdb writes its own diagnostics to stderr, several lines for one damaged file;
    // they go to /dev/null unless asked for, so a failure says one clear line.
    int messages = 2;
    if (!command.verbose) {
        messages = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (messages >= 0 && quiet >= 0)
            ::dup2(quiet, 2);
        else
            messages = 2;
        if (quiet >= 0)
            ::close(quiet);
    }
    FILE* err = messages == 2 ? stderr : ::fdopen(messages, "w");
    if (!err)
        err = stderr;
    // Made now, in the desktop's language: the stop handler can only write what is ready.
    access_import::installStopHandlers(
        messages,
        "zelviro-import: " +
            importtool::saidReason(access_import::Reason(access_import::ReasonText::TimeLimitReached)) +
            "\n");
    if (command.timeLimit)
        ::alarm(command.timeLimit);

    access_import::ConversionOptions options;
    options.overwrite = command.force;
    if (command.progress) {
        options.onTable = [](const std::string& name) {
            std::printf("reading table \"%s\"\n", name.c_str());
            std::fflush(stdout);
        };
    }
    access_import::ConversionReport report;
    access_import::Reason failure;
    // The program that started this one finds the reason after "zelviro-import: ", which
    // is why the name and its colon are never translated.
    if (!access_import::convertInChild(command.source, command.target, options, &report, &failure)) {
        std::fprintf(err, "zelviro-import: %s\n", importtool::saidReason(failure).c_str());
        std::fflush(err);
        return 1;
    }
    long long rows = 0;
    for (const auto& table : report.tables)
        rows += table.rowsRead;
    const auto local = [](const std::string& text) { return QString::fromLocal8Bit(text.c_str()); };
    QString said = QCoreApplication::translate("zelviro-import",
                                               "Converted \"%1\" (%2) to \"%3\": %L4 tables, %L5 rows.\n")
                       .arg(local(command.source), local(report.format), local(command.target))
                       .arg(qlonglong(report.tables.size()))
                       .arg(rows);
    for (const auto& table : report.tables)
        said += QCoreApplication::translate("zelviro-import", "  table \"%1\": %L2 rows, %L3 indexes\n")
                    .arg(local(table.name))
                    .arg(qlonglong(table.rowsRead))
                    .arg(table.indexes);
    for (const auto& warning : report.warnings)
        said += QCoreApplication::translate("zelviro-import", "  note: %1\n")
                    .arg(local(importtool::saidReason(warning)));
    std::fputs(said.toLocal8Bit().constData(), stdout);
    return 0;
}
