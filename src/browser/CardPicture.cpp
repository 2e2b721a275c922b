// SPDX-License-Identifier: MIT
#include "CardPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace browser {
namespace {

// --- Finding the file -------------------------------------------------------------------

// A regular file, or a link to one. Judged from the file's status alone: a FIFO or a
// device is never opened to find out.
bool isRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat status;
    const QByteArray native = QFile::encodeName(path);
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    const QFileInfo info(path);
    return info.isFile();
#endif
}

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

namespace {

// --- Reading the file -------------------------------------------------------------------

// The whole content of a regular file of at most kMaxPictureFileBytes, or nothing. The file
// is opened without waiting and its type checked again on the open descriptor, so a file
// swapped for a FIFO after it was found cannot block the window.
std::optional<QByteArray> readPictureFile(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        status.st_size <= kMaxPictureFileBytes) {
        QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        // A file that shrank while it was read is judged on what it still holds.
        if (done > 0) {
            bytes.truncate(done);
            content = std::move(bytes);
        }
    }
    ::close(fd);
    return content;
#else
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > kMaxPictureFileBytes)
        return std::nullopt;
    QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes)
        return std::nullopt;
    return bytes;
#endif
}

// --- Judging the content ----------------------------------------------------------------

// Whether a JPEG stream runs to its end-of-image marker after its (last) scan. The JPEG
// decoder makes up the missing rest of a cut-off file in grey without an error, so a
// truncated file is found here. Walks the marker segments, skipping their payloads (an
// embedded thumbnail sits inside one), then the entropy-coded data of each scan, where
// 0xFF is stuffed or a restart marker.
bool jpegIsComplete(const QByteArray& data)
{
    const auto byteAt = [&data](qsizetype i) { return quint8(data.at(i)); };
    const qsizetype size = data.size();
    if (size < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
        return false;
    qsizetype pos = 2;
    bool scanned = false;
    while (pos < size) {
        if (byteAt(pos) != 0xFF)
            return false;
        while (pos < size && byteAt(pos) == 0xFF) // fill bytes
            ++pos;
        if (pos >= size)
            return false;
        const quint8 marker = byteAt(pos++);
        if (marker == 0xD9)
            return scanned;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no payload
        if (pos + 2 > size)
            return false;
        const qsizetype length = (qsizetype(byteAt(pos)) << 8) | byteAt(pos + 1);
        if (length < 2 || pos + length > size)
            return false;
        pos += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data up to the next marker.
        scanned = true;
        while (pos + 1 < size) {
            if (byteAt(pos) == 0xFF) {
                const quint8 next = byteAt(pos + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                    break; // a marker, perhaps after fill bytes
                pos += 2;
            } else {
                ++pos;
            }
        }
        if (pos + 1 >= size)
            return false;
    }
    return false;
}

// Whether a GIF stream holds the whole of its first frame: its data sub-blocks run to their
// terminator. The GIF decoder shows a cut-off frame with its missing rows black, without an
// error. Later frames are never shown, so they are not looked at.
bool gifFirstFrameIsComplete(const QByteArray& data)
{
    const auto byteAt = [&data](qsizetype i) { return quint8(data.at(i)); };
    const qsizetype size = data.size();
    const auto colourTableBytes = [](quint8 packed) {
        return (packed & 0x80) ? qsizetype(3) << ((packed & 0x07) + 1) : qsizetype(0);
    };
    // Skips a run of sub-blocks; false when the data ends first.
    const auto skipSubBlocks = [&](qsizetype& pos) {
        while (pos < size) {
            const quint8 length = byteAt(pos++);
            if (length == 0)
                return true;
            pos += length;
        }
        return false;
    };

    if (size < 13 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
        return false;
    qsizetype pos = 13 + colourTableBytes(byteAt(10));
    while (pos < size) {
        const quint8 introducer = byteAt(pos++);
        if (introducer == 0x21) { // extension: a label, then sub-blocks
            ++pos;
            if (!skipSubBlocks(pos))
                return false;
        } else if (introducer == 0x2C) { // image descriptor, colour table, code size, data
            if (pos + 9 > size)
                return false;
            pos += 9 + colourTableBytes(byteAt(pos + 8)) + 1;
            return skipSubBlocks(pos);
        } else {
            return false; // the trailer before any frame, or not a block at all
        }
    }
    return false;
}

// Whether an uncompressed BMP holds every row its header declares. The BMP decoder shows a
// cut-off file with its missing rows made up, without an error. Compressed bitmaps (run
// lengths, embedded JPEG or PNG) are left to their decoders.
bool bmpIsComplete(const QByteArray& data)
{
    const auto little = [&data](qsizetype at, int width) {
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | quint8(data.at(at + i));
        return value;
    };
    if (data.size() < 26 || !data.startsWith("BM"))
        return false;
    const quint64 pixelStart = little(10, 4);
    const quint64 headerSize = little(14, 4);
    quint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    if (headerSize == 12) { // the old OS/2 header
        width = little(18, 2);
        height = little(20, 2);
        bitsPerPixel = little(24, 2);
    } else {
        if (data.size() < 34)
            return false;
        width = little(18, 4);
        height = quint32(std::abs(qint32(little(22, 4)))); // negative: stored top-down
        bitsPerPixel = little(28, 2);
        compression = little(30, 4);
    }
    constexpr quint64 uncompressed = 0, bitFields = 3, alphaBitFields = 6;
    if (compression != uncompressed && compression != bitFields && compression != alphaBitFields)
        return true;
    const quint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelStart + rowBytes * height <= quint64(data.size());
}

// Whether an XBM text holds a value for every byte of the rows its header declares. The XBM
// decoder shows a cut-off file with its missing rows blank, without an error.
bool xbmIsComplete(const QByteArray& data)
{
    const auto defined = [&data](const char* suffix) -> qint64 {
        const qsizetype at = data.indexOf(suffix);
        if (at < 0)
            return -1;
        bool ok = false;
        const qsizetype end = data.indexOf('\n', at);
        const qint64 value =
            data.mid(at + qsizetype(strlen(suffix)), end < 0 ? -1 : end - at - qsizetype(strlen(suffix)))
                .trimmed()
                .toLongLong(&ok);
        return ok ? value : -1;
    };
    const qint64 width = defined("_width");
    const qint64 height = defined("_height");
    const qsizetype body = data.indexOf('{');
    if (width <= 0 || height <= 0 || body < 0)
        return false;
    const qint64 needed = (width + 7) / 8 * height;
    qint64 values = 0;
    for (qsizetype at = body; at + 1 < data.size() && values < needed; ++at) {
        if (data.at(at) == '0' && (data.at(at + 1) | 0x20) == 'x')
            ++values;
    }
    return values >= needed;
}

// The picture stretched to the area. A card picture is close to the area's size, and
// for that a filtered draw into a new image is faster than QImage::scaled's area
// averaging; a picture more than twice the area's width or height would lose detail to
// it, so such a one (a large scan) is averaged down.
QImage stretchToArea(const QImage& image, const QSize& areaSize)
{
    if (image.width() > 2 * areaSize.width() || image.height() > 2 * areaSize.height())
        return image.scaled(areaSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool alpha = image.hasAlphaChannel();
    QImage stretched(areaSize, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (stretched.isNull())
        return {};
    if (alpha)
        stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), areaSize), image);
    return stretched;
}

QImage decodePicture(QByteArray bytes, const QSize& areaSize)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {};
    // Judged from the header, before anything the size of the picture is allocated.
    const QSize declared = reader.size();
    if (declared.isValid() &&
        (declared.isEmpty() || qint64(declared.width()) * declared.height() > kMaxPicturePixels))
        return {};
    if ((reader.format() == "jpeg" && !jpegIsComplete(bytes)) ||
        (reader.format() == "gif" && !gifFirstFrameIsComplete(bytes)) ||
        (reader.format() == "bmp" && !bmpIsComplete(bytes)) ||
        (reader.format() == "xbm" && !xbmIsComplete(bytes)))
        return {};

    // JPEG scales while it decodes, which is cheaper than scaling afterwards; for the other
    // formats Qt's own scaled read is slower than decoding whole and scaling here.
    if (reader.format() == "jpeg")
        reader.setScaledSize(areaSize);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != areaSize)
        image = stretchToArea(image, areaSize);
    return image;
}

} // namespace

QImage loadCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize)
{
    if (areaSize.isEmpty())
        return {};
    // Process-wide in Qt; the card picture is the only large image the program reads.
    QImageReader::setAllocationLimit(kPictureAllocationLimitMiB);

    const QString path = resolvePicturePath(stored, workingDir);
    if (path.isEmpty())
        return {};
    std::optional<QByteArray> bytes = readPictureFile(path);
    if (!bytes)
        return {};
    return decodePicture(std::move(*bytes), areaSize);
}

} // namespace browser
