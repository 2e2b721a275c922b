// SPDX-License-Identifier: MIT
#include "picture/PicturePath.h"

#include "picture/PictureFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace picture {
namespace {

bool isDirectory(const QString& path) { return QFileInfo(path).isDir(); }

bool isDriveLetter(const QString& part)
{
    return part.size() == 2 && part.at(1) == u':' && part.at(0).isLetter();
}

QString joined(const QString& base, const QString& relative)
{
    return base.endsWith(u'/') ? base + relative : base + u'/' + relative;
}

// The entry of directory dirPath named name in any letter case: the exact name when it is
// there, otherwise the first in name order of those that differ from it in case only.
// Lists this one directory and nothing below it.
QString entryInAnyCase(const QString& dirPath, const QString& name, bool wantDirectory)
{
    auto isWanted = [wantDirectory](const QString& path) {
        return wantDirectory ? isDirectory(path) : isRegularFile(path);
    };
    if (name == u"." || name == u"..")
        return wantDirectory ? joined(dirPath, name) : QString();
    const QString exact = joined(dirPath, name);
    if (isWanted(exact))
        return exact;

    QString best;
    QDirIterator it(dirPath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if ((best.isEmpty() || entry < best) && isWanted(joined(dirPath, entry)))
            best = entry;
    }
    return best.isEmpty() ? QString() : joined(dirPath, best);
}

// The regular file reached from start through parts, each matched in any letter case.
QString walkInAnyCase(const QString& start, const QStringList& parts)
{
    QString path = start;
    for (qsizetype i = 0; i < parts.size() && !path.isEmpty(); ++i)
        path = entryInAnyCase(path, parts.at(i), i + 1 < parts.size());
    return path;
}

} // namespace

QString resolvePicturePath(const QString& stored, const QDir& workingDir)
{
    // No file has a longer path; a stored text of megabytes would otherwise be split and
    // tried by its trailing parts, which costs the square of its length.
    if (stored.isEmpty() || stored.size() > kMaxPicturePathLength)
        return {};
    const QString base = workingDir.absolutePath();

    // 1. As stored.
    const QString asStored = workingDir.absoluteFilePath(stored);
    if (isRegularFile(asStored))
        return asStored;

    // 2. With backslashes as this system's separator.
    QString slashed = stored;
    slashed.replace(u'\\', u'/');
    const QString asSlashed = workingDir.absoluteFilePath(slashed);
    if (slashed != stored && isRegularFile(asSlashed))
        return asSlashed;

    // 3. By its trailing parts under the working directory, longest first.
    QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    const bool hasDrive = !parts.isEmpty() && isDriveLetter(parts.first());
    if (hasDrive)
        parts.removeFirst();
    QList<QStringList> trailing;
    for (qsizetype first = 0; first < parts.size(); ++first) {
        const QStringList tail = parts.mid(first);
        if (!tail.contains(QStringLiteral("..")))
            trailing.append(tail);
    }
    for (const QStringList& tail : trailing) {
        const QString candidate = joined(base, tail.join(u'/'));
        if (candidate != asSlashed && isRegularFile(candidate))
            return candidate;
    }

    // 4. In any letter case: the whole path where it can be walked here, then the
    // trailing parts (the first of which may be the whole relative path already).
    const bool absolute = QDir::isAbsolutePath(slashed);
    const bool wholeIsFirstTail = !absolute && !trailing.isEmpty() && trailing.first() == parts;
    if (!hasDrive && !parts.isEmpty() && !wholeIsFirstTail) {
        const QString found = walkInAnyCase(absolute ? QStringLiteral("/") : base, parts);
        if (!found.isEmpty())
            return found;
    }
    for (const QStringList& tail : trailing) {
        const QString found = walkInAnyCase(base, tail);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace picture
