// SPDX-License-Identifier: MIT
#pragma once

#include "picture/PictureFile.h"
#include "picture/PicturePath.h"

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

// The picture of the current card, as the picture area (Image1) shows it. Loaded from its
// file every time it is asked for: nothing is kept between cards. The file is found by
// resolvePicturePath and read by readPictureFile.
namespace picture {

// Pictures beyond these are refused before decoding: a card scan at 1200 dpi is about
// 13 megapixels (for the file's own cap, see PictureFile.h).
inline constexpr qint64 kMaxPicturePixels = 50'000'000;
// QImageReader's limit for one image buffer: the largest picture the pixel cap lets
// through, at four bytes a pixel, fits under it.
inline constexpr int kPictureAllocationLimitMiB = 200;

// Why a card shows no picture.
enum class PictureProblem {
    None, // the picture is shown
    NotShown, // no path, no such file, or a file that is not a picture that can be shown
    NamesOtherFiles, // an SVG that names files outside itself (SvgReferences.h)
    TookTooLong, // its decoding ran past the time limit (PictureLoader.h)
};

struct CardPicture
{
    QImage image; // null when there is nothing to show
    PictureProblem problem = PictureProblem::None;
    FileIdentity file; // the file read, when one was
};

// The picture decoded at areaSize, stretched without regard to its proportions, as the
// picture area stretches it; the first frame of an animated picture. A null image when
// there is nothing to show: an empty path, no such file, not a regular file, an empty,
// unreadable, truncated or oversized file (above the caps above, judged from the file's
// header before any pixel is decoded), not a picture, an SVG that names other files, or
// an empty areaSize.
CardPicture readCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize);
QImage loadCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize);

// What a screen reader is told of a card's missing picture; empty where a missing picture
// needs no reason (the catalogue names none, or none that is there).
QString describeProblem(PictureProblem problem);

} // namespace picture
