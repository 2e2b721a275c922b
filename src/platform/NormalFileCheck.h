// SPDX-License-Identifier: MIT
#pragma once

#include <set>
#include <string>
#include <vector>

// The file-existence test the About box asks before it starts a program it found: does
// this path name a normal file? A directory of that name, a hidden file or a system file
// does not count. Paths are bytes in the system's 8-bit code page (ANSI on Windows).
//
// Standard library only: the Windows side is also built with MinGW and run under Wine.
namespace platform {

class NormalFileCheck
{
public:
    virtual ~NormalFileCheck() = default;
    virtual bool isNormalFile(const std::string& path) = 0;
};

// The test on this system's files. Windows: the file's attributes, with directories,
// hidden, system and device entries excluded. Elsewhere: a regular file (links followed)
// whose name does not start with a dot, the hidden files of this system; devices, pipes
// and sockets are not normal files. The path is used as given: nothing is joined, split
// or tidied. An empty path or one with a NUL byte inside names no file.
NormalFileCheck& systemNormalFileCheck();

// For tests: a fixed set of normal files, and every path asked, in order.
class RecordingNormalFileCheck final : public NormalFileCheck
{
public:
    bool isNormalFile(const std::string& path) override;

    std::set<std::string> normalFiles;
    std::vector<std::string> asked;
};

} // namespace platform
