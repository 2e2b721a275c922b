// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DesktopEntries.h"
#include "platform/ProcessStarter.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <optional>

// The desktop's own system-information program, where Windows' tool is not: found as the
// desktop's menus find it, by its desktop entry. First the known ones (KDE's Info Center,
// GNOME Settings' About panel, HardInfo), those of the running desktop before the others;
// then any other program the menus file under both System and Monitor. An entry counts
// when it is an application shown in the running desktop, not a terminal program, and its
// program is there. Started as its entry says, without a shell.
namespace platform {

class DesktopSystemInfo
{
public:
    // Looks a program name up on the search path; empty when it is not there.
    using FindProgram = std::function<QString(const QString& name)>;

    DesktopSystemInfo(QProcessEnvironment environment, ProcessStarter& starter,
                      FindProgram findProgram = defaultFindProgram());

    // The program and its arguments that start() would start, or nothing.
    std::optional<QStringList> command() const;

    // Starts the program found; false when there is none or it could not be started.
    bool start();

    // The desktop ids tried first, in order, each with the desktop it belongs to.
    static const QList<QPair<QString, QString>>& knownPrograms();

    static FindProgram defaultFindProgram();

private:
    std::optional<QStringList> usableCommand(const DesktopEntry& entry, bool known) const;

    QProcessEnvironment m_environment;
    ProcessStarter& m_starter;
    FindProgram m_findProgram;
};

// This desktop's, on this system's environment and process start (none on Windows, whose
// tool the registry names).
DesktopSystemInfo* systemDesktopSystemInfo();

} // namespace platform
