// SPDX-License-Identifier: MIT
#include "picture/PicturePath.h"

#include "picture/PictureFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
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

// The parts with "." left out and each ".." taking away the part before it. A ".." with
// nothing before it stays at the front of a relative path and goes at the root of an
// absolute one, as the system itself reads "/..".
QStringList normalised(const QStringList& parts, bool absolute)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!kept.isEmpty() && kept.last() != u"..")
                kept.removeLast();
            else if (!absolute)
                kept.append(part);
            continue;
        }
        kept.append(part);
    }
    return kept;
}

// The directories listed by one look-up, each listed once, and no more than
// kMaxPictureListings of them.
class Listings
{
public:
    // The names in dirPath, or nothing once the look-up has listed all it may.
    const QStringList* names(const QString& dirPath)
    {
        auto found = m_names.constFind(dirPath);
        if (found != m_names.constEnd())
            return &found.value();
        if (m_count >= kMaxPictureListings) {
            m_spent = true;
            return nullptr;
        }
        ++m_count;
        QStringList names;
        QDirIterator it(dirPath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            names.append(it.fileName());
        }
        return &m_names.insert(dirPath, std::move(names)).value();
    }

    int count() const { return m_count; }
    // Whether a listing was refused: the look-up ends there, not found.
    bool spent() const { return m_spent; }

private:
    QHash<QString, QStringList> m_names;
    int m_count = 0;
    bool m_spent = false;
};

// The entry of directory dirPath named name in any letter case: the exact name when it is
// there, otherwise the first in name order of those that differ from it in case only.
// Lists this one directory and nothing below it.
QString entryInAnyCase(const QString& dirPath, const QString& name, bool wantDirectory, Listings& listings)
{
    auto isWanted = [wantDirectory](const QString& path) {
        return wantDirectory ? isDirectory(path) : isRegularFile(path);
    };
    if (name == u"..")
        return wantDirectory ? joined(dirPath, name) : QString();
    const QString exact = joined(dirPath, name);
    if (isWanted(exact))
        return exact;

    const QStringList* names = listings.names(dirPath);
    if (!names)
        return {};
    QString best;
    for (const QString& entry : *names) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if ((best.isEmpty() || entry < best) && isWanted(joined(dirPath, entry)))
            best = entry;
    }
    return best.isEmpty() ? QString() : joined(dirPath, best);
}

// The regular file reached from start through parts, each matched in any letter case.
QString walkInAnyCase(const QString& start, const QStringList& parts, Listings& listings)
{
    QString path = start;
    for (qsizetype i = 0; i < parts.size() && !path.isEmpty(); ++i)
        path = entryInAnyCase(path, parts.at(i), i + 1 < parts.size(), listings);
    return path;
}

} // namespace

QString resolvePicturePath(const QString& stored, const QDir& workingDir)
{
    return lookUpPicturePath(stored, workingDir).path;
}

PictureLookup lookUpPicturePath(const QString& stored, const QDir& workingDir)
{
    // No file has a longer path; a stored text of megabytes would otherwise be split and
    // tried by its trailing parts, which costs the square of its length.
    if (stored.isEmpty() || stored.size() > kMaxPicturePathLength)
        return {};
    const QString base = workingDir.absolutePath();

    // 1. As stored.
    const QString asStored = workingDir.absoluteFilePath(stored);
    if (isRegularFile(asStored))
        return {asStored, 0};

    // 2. With backslashes as this system's separator.
    QString slashed = stored;
    slashed.replace(u'\\', u'/');
    const QString asSlashed = workingDir.absoluteFilePath(slashed);
    if (slashed != stored && isRegularFile(asSlashed))
        return {asSlashed, 0};

    // 3. By its trailing parts under the working directory, longest first.
    const bool absolute = QDir::isAbsolutePath(slashed);
    QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    const bool hasDrive = !parts.isEmpty() && isDriveLetter(parts.first());
    if (hasDrive)
        parts.removeFirst();
    parts = normalised(parts, absolute);
    QList<QStringList> trailing;
    for (qsizetype first = 0; first < parts.size(); ++first) {
        const QStringList tail = parts.mid(first);
        if (!tail.contains(QStringLiteral("..")))
            trailing.append(tail);
    }
    for (const QStringList& tail : trailing) {
        const QString candidate = joined(base, tail.join(u'/'));
        if (candidate != asSlashed && isRegularFile(candidate))
            return {candidate, 0};
    }

    // 4. In any letter case: the whole path where it can be walked here, then the
    // trailing parts (the first of which may be the whole relative path already).
    Listings listings;
    const bool wholeIsFirstTail = !absolute && !trailing.isEmpty() && trailing.first() == parts;
    if (!hasDrive && !parts.isEmpty() && !wholeIsFirstTail) {
        const QString found = walkInAnyCase(absolute ? QStringLiteral("/") : base, parts, listings);
        if (!found.isEmpty())
            return {found, listings.count()};
    }
    for (const QStringList& tail : trailing) {
        if (listings.spent())
            break;
        const QString found = walkInAnyCase(base, tail, listings);
        if (!found.isEmpty())
            return {found, listings.count()};
    }
    return {QString(), listings.count()};
}

} // namespace picture
