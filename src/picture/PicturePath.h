// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>

// Finding the file a stored picture path names.
namespace picture {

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
// The parts of 3 and 4 have their "." and ".." taken out first ("a/./b/../c" is "a/c"), and
// the walks of 4 together list at most kMaxPictureListings directories, each at most once,
// so a long path that climbs in and out of a big folder costs no more than a short one.
QString resolvePicturePath(const QString& stored, const QDir& workingDir);

// The directories one look-up may list.
inline constexpr int kMaxPictureListings = 8;

// What one look-up found and what it cost.
struct PictureLookup
{
    QString path; // as resolvePicturePath
    int listings = 0; // directories listed, at most kMaxPictureListings
};

PictureLookup lookUpPicturePath(const QString& stored, const QDir& workingDir);

} // namespace picture
