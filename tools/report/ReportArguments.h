// SPDX-License-Identifier: MIT
#pragma once

#include "ToolCommandLine.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace reporttool {

enum class Action { Report, Export, Import, ExportCopies, ImportCopies };

// What the user asked for on the command line.
struct Options
{
    Action action = Action::Report;
    QString catalogue; // the catalogue file; Zelviro2.mdb of the working directory by default
    QString file; // the report to write, or the CSV file to export to or import from
    QString onlySet; // --set: the report of one set
    bool dryRun = false;
    commandline::Asked asked = commandline::Asked::Work; // --help or --version instead
};

struct ParseResult
{
    std::optional<Options> options; // empty when the arguments are wrong
    QString error; // one line saying what is wrong
};

// Reads the arguments that follow the program name.
ParseResult parseCommandLine(const QStringList& arguments);

// The usage text, several lines, ending in a line break.
QString usageText();

// Exit statuses; wrong arguments end with commandline::exitUsage.
inline constexpr int exitDone = 0; // also a dry run that read the file, whatever it would leave out
inline constexpr int exitFailed = 1; // nothing was written
inline constexpr int exitRowsLeftOut = 3; // the import wrote its changes but left rows of the file out

} // namespace reporttool
