// SPDX-License-Identifier: MIT
#include "picture/CardPicture.h"

#include "picture/PictureCompleteness.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace picture {
namespace {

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
    if (!pictureIsComplete(reader.format(), bytes))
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

} // namespace picture
