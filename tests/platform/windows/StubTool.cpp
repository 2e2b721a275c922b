// SPDX-License-Identifier: MIT
// A stand-in for the system-information tool. Started by the Windows test program, it
// tells that program that it ran, and how: it writes its own module path, its arguments
// and how it was asked to show its window to the file named by ZELVIRO_MARKER (written
// beside it first and then moved, so the reader never sees half a line).
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    char marker[MAX_PATH] = {};
    if (GetEnvironmentVariableA("ZELVIRO_MARKER", marker, MAX_PATH) == 0)
        return 2;
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);

    std::string line = std::string("module=") + module + "\nargc=" + std::to_string(argc) + "\n";
    for (int i = 1; i < argc; ++i)
        line += std::string("arg=") + argv[i] + "\n";
    const bool showGiven = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
    line += "show=" + std::to_string(showGiven ? startup.wShowWindow : -1) + "\n";

    const std::string part = std::string(marker) + ".part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file)
        return 3;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return MoveFileA(part.c_str(), marker) ? 0 : 4;
}
