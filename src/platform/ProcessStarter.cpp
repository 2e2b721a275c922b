// SPDX-License-Identifier: MIT
#include "platform/ProcessStarter.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QDir>
#include <QProcess>
#include <QStringList>
#endif

namespace platform {

namespace {

bool holdsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

#ifdef _WIN32

// Quotes one argument so that the C runtime's command-line splitting gives it back whole:
// backslashes count only before a quote, where they are doubled.
std::string quotedArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

class SystemProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        if (program.empty() || holdsNul(program))
            return false;
        // The program's own path goes to CreateProcess as the module to run, so Windows
        // neither splits it at a space nor tries shorter prefixes of it; the command line
        // only hands the program its arguments.
        std::string commandLine = quotedArgument(program);
        for (const std::string& argument : arguments) {
            if (holdsNul(argument))
                return false;
            commandLine += ' ';
            commandLine += quotedArgument(argument);
        }
        std::vector<char> writable(commandLine.begin(), commandLine.end());
        writable.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(program.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

#else

class SystemProcessStarter final : public ProcessStarter
{
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        if (program.empty() || holdsNul(program))
            return false;
        QString path = QString::fromLocal8Bit(program.data(), qsizetype(program.size()));
        if (!path.contains(QLatin1Char('/')))
            path = QDir::current().absoluteFilePath(path);
        QStringList list;
        for (const std::string& argument : arguments) {
            if (holdsNul(argument))
                return false;
            list << QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
        }
        return QProcess::startDetached(path, list);
    }
};

#endif

} // namespace

ProcessStarter& systemProcessStarter()
{
    static SystemProcessStarter starter;
    return starter;
}

bool RecordingProcessStarter::startDetached(const std::string& program,
                                            const std::vector<std::string>& arguments)
{
    starts.push_back({program, arguments});
    return startable.count(program) != 0;
}

} // namespace platform
