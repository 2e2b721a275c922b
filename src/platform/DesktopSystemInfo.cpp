// SPDX-License-Identifier: MIT
#include "platform/DesktopSystemInfo.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

namespace {

std::string bytes(const QString& text)
{
    const QByteArray local = text.toLocal8Bit();
    return std::string(local.constData(), std::size_t(local.size()));
}

} // namespace

const QList<QPair<QString, QString>>& DesktopSystemInfo::knownPrograms()
{
    static const QList<QPair<QString, QString>> programs{
        {QStringLiteral("org.kde.kinfocenter.desktop"), QStringLiteral("KDE")},
        {QStringLiteral("kinfocenter.desktop"), QStringLiteral("KDE")},
        {QStringLiteral("gnome-about-panel.desktop"), QStringLiteral("GNOME")},
        {QStringLiteral("gnome-info-overview-panel.desktop"), QStringLiteral("GNOME")},
        {QStringLiteral("hardinfo.desktop"), QString()},
        {QStringLiteral("hardinfo2.desktop"), QString()},
    };
    return programs;
}

DesktopSystemInfo::FindProgram DesktopSystemInfo::defaultFindProgram()
{
    return [](const QString& name) { return QStandardPaths::findExecutable(name); };
}

DesktopSystemInfo::DesktopSystemInfo(QProcessEnvironment environment, ProcessStarter& starter,
                                     FindProgram findProgram)
    : m_environment(std::move(environment)), m_starter(starter), m_findProgram(std::move(findProgram))
{}

std::optional<QStringList> DesktopSystemInfo::usableCommand(const DesktopEntry& entry, bool known) const
{
    if (entry.keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        !entry.shownIn(currentDesktops(m_environment)) || entry.isTrue(QStringLiteral("Terminal")))
        return std::nullopt;
    // Settings panels are kept out of the menus (NoDisplay) but are started by name.
    if (!known && entry.isTrue(QStringLiteral("NoDisplay")))
        return std::nullopt;
    const auto there = [this](const QString& program) {
        return program.contains(QLatin1Char('/'))
            ? QFileInfo(program).isExecutable() && QFileInfo(program).isFile()
            : !m_findProgram(program).isEmpty();
    };
    const QString tryExec = entry.keys.value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && !there(tryExec))
        return std::nullopt;
    QStringList command = entry.command();
    if (command.isEmpty() || !there(command.front()))
        return std::nullopt;
    if (!command.front().contains(QLatin1Char('/')))
        command.front() = m_findProgram(command.front());
    return command;
}

std::optional<QStringList> DesktopSystemInfo::command() const
{
    const QStringList folders = applicationFolders(m_environment);
    const QStringList desktops = currentDesktops(m_environment);
    // The running desktop's own program before another desktop's.
    QList<QPair<QString, QString>> known = knownPrograms();
    std::stable_partition(known.begin(), known.end(), [&](const QPair<QString, QString>& program) {
        return !program.second.isEmpty() && desktops.contains(program.second, Qt::CaseInsensitive);
    });
    for (const auto& program : known) {
        if (const std::optional<DesktopEntry> entry = findDesktopEntry(program.first, folders)) {
            if (std::optional<QStringList> command = usableCommand(*entry, true))
                return command;
        }
    }
    for (const DesktopEntry& entry : allDesktopEntries(folders)) {
        const QStringList categories = entry.listValue(QStringLiteral("Categories"));
        if (!categories.contains(QLatin1String("System")) || !categories.contains(QLatin1String("Monitor")))
            continue;
        if (std::optional<QStringList> command = usableCommand(entry, false))
            return command;
    }
    return std::nullopt;
}

bool DesktopSystemInfo::start()
{
    const std::optional<QStringList> found = command();
    if (!found)
        return false;
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < found->size(); ++i)
        arguments.push_back(bytes(found->at(i)));
    return m_starter.startDetached(bytes(found->front()), arguments);
}

DesktopSystemInfo* systemDesktopSystemInfo()
{
#ifdef _WIN32
    return nullptr;
#else
    static DesktopSystemInfo desktop(QProcessEnvironment::systemEnvironment(), systemProcessStarter());
    return &desktop;
#endif
}

} // namespace platform
