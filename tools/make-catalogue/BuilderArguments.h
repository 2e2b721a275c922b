// SPDX-License-Identifier: MIT
#pragma once

#include "ToolCommandLine.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace makecatalogue {

// What the user asked for on the command line.
struct Options
{
    QString folder; // where the catalogue goes; created when missing
    bool replace = false; // an existing Zelviro2.mdb may be replaced
    qint64 cardCount = 0; // --large N; 0 means one card for every row
    QString rowsFile; // --rows FILE.csv; empty means the rows built into the tool
    commandline::Asked asked = commandline::Asked::Work; // --help or --version instead
};

inline constexpr qint64 defaultLargeCount = 100000;
inline constexpr qint64 maxLargeCount = 10000000;

struct ParseResult
{
    std::optional<Options> options; // empty when the arguments are wrong
    QString error; // one line saying what is wrong
};

// Reads the arguments that follow the program name.
ParseResult parseCommandLine(const QStringList& arguments);

// The usage text, several lines, ending in a line break.
QString usageText();

} // namespace makecatalogue
