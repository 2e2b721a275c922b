// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCoreApplication>

#include <cstdlib>

namespace importtool {

namespace {

// A message in the desktop's language; value, when given, takes the place of %1.
std::string said(const char* source, const std::string& value = std::string())
{
    QString text = QCoreApplication::translate("zelviro-import", source);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QString::fromLocal8Bit(value.c_str()));
    return text.toLocal8Bit().toStdString();
}

} // namespace

std::string importUsage()
{
    return said(QT_TRANSLATE_NOOP(
        "zelviro-import",
        "usage: zelviro-import [OPTIONS] [--] OLD.mdb NEW.sqlite\n"
        "Converts every table of a Microsoft Access file (Jet 3, Jet 4 or ACE) to a new SQLite\n"
        "file. The Access file is only read. NEW.sqlite appears only when it is complete and\n"
        "checked. The Access file is read in a child process held to a memory and a processor\n"
        "time limit sized from the file (256 MiB + 8 x its size; 5 s + 1 s a MiB); a file that\n"
        "makes the reader crash, loop or run out is reported as damaged.\n"
        "\n"
        "  --force               replace an existing NEW.sqlite\n"
        "  --progress            say each table as it is read\n"
        "  --verbose             let the Access reader's own warnings through to stderr\n"
        "  --time-limit SECONDS  stop after this many seconds in all (exit status 3)\n"
        "  --parent-pid PID      end when process PID, which started this one, ends\n"
        "  --help                show this text\n"
        "  --version             show the version\n"
        "\n"
        "Exit status: 0 converted, 1 not converted (the reason on stderr), 2 usage error,\n"
        "3 time limit.\n"));
}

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
        } else if (argument == "--version") {
            command->version = true;
            return true;
        } else if (argument == "--parent-pid") {
            if (i + 1 >= arguments.size()) {
                *error = said(QT_TRANSLATE_NOOP("zelviro-import", "--parent-pid needs a process id"));
                return false;
            }
            const std::string& text = arguments[++i];
            char* end = nullptr;
            const long pid = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || pid <= 1 || pid > 0x3fffffff) {
                *error = said(
                    QT_TRANSLATE_NOOP("zelviro-import", "--parent-pid needs a process id, not \"%1\""), text);
                return false;
            }
            command->parentPid = pid;
        } else if (argument == "--time-limit") {
            if (i + 1 >= arguments.size()) {
                *error = said(QT_TRANSLATE_NOOP("zelviro-import", "--time-limit needs a number of seconds"));
                return false;
            }
            const std::string& text = arguments[++i];
            char* end = nullptr;
            const unsigned long seconds = std::strtoul(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || seconds == 0 || seconds > 86400) {
                *error = said(
                    QT_TRANSLATE_NOOP("zelviro-import",
                                      "--time-limit needs a number of seconds from 1 to 86400, not \"%1\""),
                    text);
                return false;
            }
            command->timeLimit = unsigned(seconds);
        } else {
            *error = said(QT_TRANSLATE_NOOP("zelviro-import", "unknown option '%1'"), argument);
            return false;
        }
    }
    if (files.size() != 2) {
        *error = files.size() < 2
            ? said(QT_TRANSLATE_NOOP("zelviro-import", "give the Access file and the new file"))
            : said(QT_TRANSLATE_NOOP("zelviro-import", "too many file names"));
        return false;
    }
    command->source = files[0];
    command->target = files[1];
    return true;
}

} // namespace importtool
