// SPDX-License-Identifier: MIT
#include "picture/CardPicture.h"

#include "picture/Gzip.h"
#include "picture/PictureCompleteness.h"
#include "picture/SvgReferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>

#include <mutex>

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

CardPicture decodePicture(QByteArray bytes, const QSize& areaSize)
{
    QByteArray format;
    {
        QBuffer sniffed(&bytes);
        if (!sniffed.open(QIODevice::ReadOnly))
            return {{}, PictureProblem::NotShown, {}};
        format = QImageReader(&sniffed).format();
    }
    if (format.isEmpty())
        return {{}, PictureProblem::NotShown, {}};
    // Qt's SVG reader opens the files an SVG names by itself: the text is judged first, and
    // the reader is given the text that was judged.
    if (format == "svg" || format == "svgz") {
        if (isGzip(bytes)) {
            std::optional<QByteArray> inflated = gunzip(bytes, kMaxPictureFileBytes);
            if (!inflated)
                return {{}, PictureProblem::NotShown, {}};
            bytes = std::move(*inflated);
        }
        switch (judgeSvgContent(bytes)) {
        case SvgContent::SelfContained:
            break;
        case SvgContent::NamesOtherFiles:
            return {{}, PictureProblem::NamesOtherFiles, {}};
        case SvgContent::Unreadable:
            return {{}, PictureProblem::NotShown, {}};
        }
        format = "svg";
    }

    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {{}, PictureProblem::NotShown, {}};
    QImageReader reader(&buffer, format);
    if (!reader.canRead())
        return {{}, PictureProblem::NotShown, {}};
    // Judged from the header, before anything the size of the picture is allocated.
    const QSize declared = reader.size();
    if (declared.isValid() &&
        (declared.isEmpty() || qint64(declared.width()) * declared.height() > kMaxPicturePixels))
        return {{}, PictureProblem::NotShown, {}};
    if (!pictureIsComplete(format, bytes))
        return {{}, PictureProblem::NotShown, {}};

    // JPEG scales while it decodes, which is cheaper than scaling afterwards; for the other
    // formats Qt's own scaled read is slower than decoding whole and scaling here.
    if (format == "jpeg")
        reader.setScaledSize(areaSize);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, PictureProblem::NotShown, {}};
    if (image.size() != areaSize)
        image = stretchToArea(image, areaSize);
    if (image.isNull())
        return {{}, PictureProblem::NotShown, {}};
    return {image, PictureProblem::None, {}};
}

} // namespace

CardPicture readCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize)
{
    if (areaSize.isEmpty())
        return {{}, PictureProblem::NotShown, {}};
    // Process-wide in Qt; the card picture is the only large image the program reads.
    static std::once_flag limited;
    std::call_once(limited, [] { QImageReader::setAllocationLimit(kPictureAllocationLimitMiB); });

    const QString path = resolvePicturePath(stored, workingDir);
    if (path.isEmpty())
        return {{}, PictureProblem::NotShown, {}};
    FileIdentity file;
    std::optional<QByteArray> bytes = readPictureFile(path, &file);
    if (!bytes)
        return {{}, PictureProblem::NotShown, {}};
    CardPicture picture = decodePicture(std::move(*bytes), areaSize);
    picture.file = file;
    return picture;
}

QImage loadCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize)
{
    return readCardPicture(stored, workingDir, areaSize).image;
}

QString describeProblem(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::NamesOtherFiles:
        return QCoreApplication::translate("picture", "The picture is not shown: it refers to other files.");
    case PictureProblem::TookTooLong:
        return QCoreApplication::translate("picture", "The picture is not shown: it took too long to read.");
    case PictureProblem::None:
    case PictureProblem::NotShown:
        break;
    }
    return {};
}

} // namespace picture
