// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <cstdlib>

namespace importtool {

const char* const importUsage =
    "usage: zelviro-import [--force] [--progress] [--verbose] [--time-limit SECONDS] OLD.mdb NEW.sqlite\n"
    "Converts every table of a Microsoft Access file (Jet 3, Jet 4 or ACE) to a new SQLite\n"
    "file. The Access file is only read. An existing NEW.sqlite is replaced only with --force.\n"
    "--verbose lets the Access reader's own warnings through to stderr.\n";

bool parseImportCommand(const std::vector<std::string>& arguments, ImportCommand* command, std::string* error)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--force") {
            command->force = true;
        } else if (argument == "--progress") {
            command->progress = true;
        } else if (argument == "--verbose") {
            command->verbose = true;
        } else if (argument == "--help" || argument == "-h") {
            command->help = true;
            return true;
        } else if (argument == "--time-limit") {
            if (i + 1 >= arguments.size()) {
                *error = "--time-limit needs a number of seconds";
                return false;
            }
            const std::string& text = arguments[++i];
            char* end = nullptr;
            const unsigned long seconds = std::strtoul(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || seconds == 0 || seconds > 86400) {
                *error = "--time-limit needs a number of seconds from 1 to 86400, not \"" + text + "\"";
                return false;
            }
            command->timeLimit = unsigned(seconds);
        } else {
            *error = "unknown option " + argument;
            return false;
        }
    }
    if (files.size() != 2) {
        *error = files.size() < 2 ? "give the Access file and the new file" : "too many file names";
        return false;
    }
    command->source = files[0];
    command->target = files[1];
    return true;
}

} // namespace importtool
