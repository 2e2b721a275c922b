// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace commandline {

// The exit status of every tool when its arguments are wrong.
inline constexpr int exitUsage = 2;

// What a command line asks for besides the tool's own work.
enum class Asked { Work, Help, Version };

// Adds -h/--help and --version to parser and parses arguments (those after the program
// name). False, with one line in error, on an unknown option or an option without its
// value.
bool parse(QCommandLineParser* parser, const QStringList& arguments, QString* error);

// After a successful parse: whether help or the version was asked for (help first).
Asked asked(const QCommandLineParser& parser);

// Answers help (the usage text on stdout) or the version ("<command> <version>" on
// stdout). Returns the exit status, 0.
int answer(Asked asked, const char* command, const QString& usage);

// The error for an option no tool knows: "unknown option '--bogus'", the option as written.
QString unknownOption(const QString& option);

// What every tool says of a wrong command line, two lines: "<command>: <error>" and a
// hint to --help ("Try '<command> --help' for more information.").
QString usageErrorText(const char* command, const QString& error);

// Says usageErrorText on stderr. Returns exitUsage.
int usageError(const char* command, const QString& error);

} // namespace commandline
