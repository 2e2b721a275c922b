// SPDX-License-Identifier: MIT
#include "platform/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace platform {

namespace {

// A value's escapes: \s \n \t \r \\ (the list separator's \; is kept for listValue).
QString unescaped(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            text += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else
            text += QLatin1Char('\\') + QString(next);
    }
    return text;
}

// The id of a file below a folder: its relative path with "/" as "-".
QString idOf(const QString& folder, const QString& path)
{
    return QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
}

// The Exec line's words: double quotes group, and inside them a backslash escapes " ` $ \.
std::optional<QStringList> execWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < line.size() &&
                       QStringLiteral("\"`$\\").contains(line[i + 1])) {
                word += line[++i];
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

// A word without its field codes: %% is a percent sign; %f %F %u %U %i %c %k and the
// deprecated ones are dropped (a word that is only a field code goes).
std::optional<QString> withoutFieldCodes(const QString& word, bool* wasOnlyCode)
{
    QString text;
    bool hadCode = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != QLatin1Char('%')) {
            text += word[i];
            continue;
        }
        if (i + 1 >= word.size())
            return std::nullopt;
        const QChar code = word[++i];
        if (code == QLatin1Char('%'))
            text += QLatin1Char('%');
        else if (QStringLiteral("fFuUickdDnNvm").contains(code))
            hadCode = true;
        else
            return std::nullopt;
    }
    *wasOnlyCode = hadCode && text.isEmpty();
    return text;
}

} // namespace

bool DesktopEntry::isTrue(const QString& key) const
{
    return keys.value(key).trimmed() == QLatin1String("true");
}

QStringList DesktopEntry::listValue(const QString& key) const
{
    QStringList items;
    QString item;
    const QString value = keys.value(key);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size() && value[i + 1] == QLatin1Char(';')) {
            item += QLatin1Char(';');
            ++i;
        } else if (value[i] == QLatin1Char(';')) {
            if (!item.isEmpty())
                items << item;
            item.clear();
        } else {
            item += value[i];
        }
    }
    if (!item.isEmpty())
        items << item;
    return items;
}

bool DesktopEntry::shownIn(const QStringList& current) const
{
    if (isTrue(QStringLiteral("Hidden")))
        return false;
    const QStringList only = listValue(QStringLiteral("OnlyShowIn"));
    const QStringList not_ = listValue(QStringLiteral("NotShowIn"));
    for (const QString& desktop : current) {
        if (not_.contains(desktop, Qt::CaseInsensitive))
            return false;
    }
    if (only.isEmpty())
        return true;
    for (const QString& desktop : current) {
        if (only.contains(desktop, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList DesktopEntry::command() const
{
    const std::optional<QStringList> words = execWords(keys.value(QStringLiteral("Exec")));
    if (!words)
        return {};
    QStringList command;
    for (const QString& word : *words) {
        bool onlyCode = false;
        const std::optional<QString> text = withoutFieldCodes(word, &onlyCode);
        if (!text)
            return {};
        if (!onlyCode)
            command << *text;
    }
    return command;
}

QStringList applicationFolders(const QProcessEnvironment& environment)
{
    QStringList folders;
    QString home = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (!QDir::isAbsolutePath(home))
        home = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    folders << home + QStringLiteral("/applications");
    QString dirs = environment.value(QStringLiteral("XDG_DATA_DIRS"));
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            folders << QDir::cleanPath(dir) + QStringLiteral("/applications");
    }
    return folders;
}

QStringList currentDesktops(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
        .split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

std::optional<DesktopEntry> readDesktopEntry(const QString& path, const QString& id)
{
    QFile file(path);
    // An entry is a few kilobytes; a larger file is not one.
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    DesktopEntry entry{id, path, {}};
    bool inGroup = false;
    bool found = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            found = found || inGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!entry.keys.contains(key))
            entry.keys.insert(key, unescaped(line.mid(equals + 1).trimmed()));
    }
    if (!found)
        return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> findDesktopEntry(const QString& id, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // "kde4-x.desktop" may be kde4/x.desktop: try the name, then each "-" as a folder.
        QString relative = id;
        for (qsizetype at = -1;;) {
            const QString path = folder + QLatin1Char('/') + relative;
            if (QFileInfo(path).isFile())
                return readDesktopEntry(path, id);
            at = relative.indexOf(QLatin1Char('-'), at + 1);
            if (at < 0)
                break;
            relative[at] = QLatin1Char('/');
        }
    }
    return std::nullopt;
}

QList<DesktopEntry> allDesktopEntries(const QStringList& folders)
{
    QMap<QString, DesktopEntry> entries;
    for (const QString& folder : folders) {
        QDirIterator files(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = idOf(folder, path);
            if (entries.contains(id))
                continue;
            if (std::optional<DesktopEntry> entry = readDesktopEntry(path, id))
                entries.insert(id, *entry);
        }
    }
    return entries.values();
}

} // namespace platform
