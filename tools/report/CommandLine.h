// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace reporttool {

enum class Action { Report, Export, Import };

// What the user asked for on the command line.
struct Options
{
    Action action = Action::Report;
    QString catalogue; // the catalogue file; Zelviro2.mdb of the working directory by default
    QString file; // the report to write, or the CSV file to export to or import from
    QString onlySet; // --set: the report of one set
    bool dryRun = false;
    bool help = false;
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

// Exit statuses.
inline constexpr int exitDone = 0;
inline constexpr int exitBadArguments = 1;
inline constexpr int exitFailed = 2; // nothing was written
inline constexpr int exitRowsLeftOut = 3; // the import left rows of the file out

} // namespace reporttool
