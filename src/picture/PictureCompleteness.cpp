// SPDX-License-Identifier: MIT
#include "picture/PictureCompleteness.h"

#include <cstdlib>
#include <cstring>

namespace picture {
namespace {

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

} // namespace

bool pictureIsComplete(const QByteArray& format, const QByteArray& data)
{
    if (format == "jpeg")
        return jpegIsComplete(data);
    if (format == "gif")
        return gifFirstFrameIsComplete(data);
    if (format == "bmp")
        return bmpIsComplete(data);
    if (format == "xbm")
        return xbmIsComplete(data);
    return true;
}

} // namespace picture
