// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

// The picture of the current card, as the picture area (Image1) shows it. Loaded from its
// file every time it is asked for: nothing is kept between cards.
namespace browser {

// Pictures beyond these are refused before decoding: a card scan at 1200 dpi is about
// 13 megapixels and a few megabytes.
inline constexpr qint64 kMaxPicturePixels = 50'000'000;
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;
// QImageReader's limit for one image buffer: the largest picture the pixel cap lets
// through, at four bytes a pixel, fits under it.
inline constexpr int kPictureAllocationLimitMiB = 200;
// The longest stored path that can name a picture: the longest path this system opens.
inline constexpr qsizetype kMaxPicturePathLength = 4096;

// The file a stored Z_PICTURE path names, as an absolute path, or an empty string when none
// is found. Catalogues made on Windows hold paths like "C:\Cards\base1-1.jpg" or
// "pictures\Base1-1.JPG", so the path is tried, in this order:
//   1. as stored, relative to workingDir when it is relative;
//   2. with backslashes as '/';
//   3. by its trailing parts under workingDir, longest first ("C:\Cards\base1-1.jpg" tries
//      "Cards/base1-1.jpg", then "base1-1.jpg"); a drive letter is dropped and parts that
//      would climb out with ".." are not tried;
//   4. like 2 and 3, but matching each name in any letter case against the names on disk,
//      a name of the exact case first ("pictures\Base1-1.JPG" finds "pictures/base1-1.jpg").
//      Only the directories on the path are listed.
// Only regular files count (or links to them): a directory, FIFO or device is never found.
// A stored path longer than kMaxPicturePathLength names no file.
QString resolvePicturePath(const QString& stored, const QDir& workingDir);

// The picture decoded at areaSize, stretched without regard to its proportions, as the
// picture area stretches it; the first frame of an animated picture. A null image when
// there is nothing to show: an empty path, no such file, not a regular file, an empty,
// unreadable, truncated or oversized file (above the caps above, judged from the file's
// header before any pixel is decoded), not a picture, or an empty areaSize.
QImage loadCardPicture(const QString& stored, const QDir& workingDir, const QSize& areaSize);

} // namespace browser
