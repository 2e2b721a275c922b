// SPDX-License-Identifier: MIT
#pragma once

#include <set>
#include <string>
#include <vector>

// Starting another program without waiting for it: the program is a path (never a command
// line for a shell or for Windows to split at its spaces), the arguments reach it one by
// one as given, and its window opens normally with the focus. Texts are bytes in the
// system's 8-bit code page (ANSI on Windows).
//
// Standard library only: the Windows side is also built with MinGW and run under Wine.
namespace platform {

class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;

    // Starts program and returns at once; false when no program could be started from
    // that path (it is empty, names nothing, names no program, holds a NUL byte).
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The starter of this system. A program path without a folder is looked for in the
// working directory, as Windows does for a program path, never on the search path.
ProcessStarter& systemProcessStarter();

// For tests: records every start asked for; only the programs in startable start.
class RecordingProcessStarter final : public ProcessStarter
{
public:
    struct Start
    {
        std::string program;
        std::vector<std::string> arguments;
    };

    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;

    std::set<std::string> startable;
    std::vector<Start> starts;
};

} // namespace platform
