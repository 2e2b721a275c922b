// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The desktop's own programs as its menus know them: the desktop entries (*.desktop) of
// the freedesktop.org menus, looked up by their ids in the folders the XDG base directory
// rules give. Only what the program needs of them: the [Desktop Entry] group's keys, the
// categories, where the entry is shown, and its command line.
namespace platform {

struct DesktopEntry
{
    QString id; // "org.kde.kinfocenter.desktop"; an entry in a sub-folder "kde4-x.desktop"
    QString path;
    QMap<QString, QString> keys; // of the [Desktop Entry] group, values unescaped

    bool isTrue(const QString& key) const;
    QStringList listValue(const QString& key) const; // "System;Monitor;" as its items
    // Not hidden, and shown in one of the current desktops (OnlyShowIn, NotShowIn).
    bool shownIn(const QStringList& currentDesktops) const;
    // The Exec line split into the program and its arguments as the entry's quoting rules
    // say, without the field codes (%f, %U, ...) that only a file or URL would fill. Empty
    // when the line cannot be read.
    QStringList command() const;
};

// $XDG_DATA_HOME/applications (~/.local/share when unset), then each folder of
// $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset) with /applications, in order.
QStringList applicationFolders(const QProcessEnvironment& environment);

// The desktops of XDG_CURRENT_DESKTOP ("ubuntu:GNOME" gives two).
QStringList currentDesktops(const QProcessEnvironment& environment);

// The entry of that id from the first folder that has one (an earlier folder hides the
// later ones), or nothing.
std::optional<DesktopEntry> findDesktopEntry(const QString& id, const QStringList& folders);

// Every entry of the folders, one for each id, the first folder's winning; sorted by id.
QList<DesktopEntry> allDesktopEntries(const QStringList& folders);

// Reads one desktop entry file; nothing when it has no [Desktop Entry] group.
std::optional<DesktopEntry> readDesktopEntry(const QString& path, const QString& id);

} // namespace platform
