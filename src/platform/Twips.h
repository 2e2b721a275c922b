// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window tables give every place and size in twips (1440 to the inch). This is the one
// place that turns them into Qt's logical pixels: 15 twips make a pixel at 96 dpi, and Qt
// scales logical pixels on high-density screens itself. Values that are not whole pixels
// round down.
namespace platform {

constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / twipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A place and size as the window's tables write them: left, top, width, height.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect twipsRect(const TwipsRect& r) { return twipsRect(r.left, r.top, r.width, r.height); }

inline QPoint twipsPoint(int x, int y) { return QPoint(toPixels(x), toPixels(y)); }

inline QSize twipsSize(int width, int height) { return QSize(toPixels(width), toPixels(height)); }

} // namespace platform
