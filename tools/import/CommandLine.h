// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace importtool {

struct ImportCommand
{
    std::string source;
    std::string target;
    bool force = false; // replace an existing target
    bool progress = false; // say each table as it is read
    bool verbose = false; // let the reader's own warnings through
    unsigned timeLimit = 0; // seconds; 0 for none
    long parentPid = 0; // the process that started this one and that this one ends with; 0 for none
    bool help = false;
    bool version = false;
};

// Reads the arguments; false with a reason for a usage error.
bool parseImportCommand(const std::vector<std::string>& arguments, ImportCommand* command,
                        std::string* error);

// The text of --help, in the desktop's language.
std::string importUsage();

} // namespace importtool
