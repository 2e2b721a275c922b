// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Finding a cut-off picture file. Some decoders make up the missing rest of a truncated
// file without an error (in grey, black or blank rows); such a file is refused instead.
namespace picture {

// Whether data, a picture in the format QImageReader names ("jpeg", "gif", "bmp", "xbm"),
// holds all that its header declares. Other formats report their own truncation and are
// always complete here.
bool pictureIsComplete(const QByteArray& format, const QByteArray& data);

} // namespace picture
