// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artwork {

// Reduces a picture to an 8-bit palette image of at most maxColours entries (2 to 256).
// A fully transparent pixel keeps one palette entry of its own; the other colours, partly
// transparent ones included, are merged by median cut when there are more of them than
// the palette holds. Colours are visited in a fixed order, so the same picture always
// gives the same palette and the same file.
QImage quantizeToPalette(const QImage& picture, int maxColours);

// The number of different colours (with their alpha) in a picture.
int distinctColourCount(const QImage& picture);

} // namespace artwork
