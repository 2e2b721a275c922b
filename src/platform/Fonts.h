// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The window was drawn for the metrics of Tahoma, Comic Sans MS and MS Sans Serif. Fonts
// are given in pixels so text fits its fixed boxes whatever DPI the screen reports.
namespace platform {

// Makes the Wine copies of Tahoma and MS Sans Serif known to Qt where they are installed
// (fontconfig does not search Wine's folder). Safe to call more than once.
void registerFonts();

// A font of the given family, size in pixels (8.25 pt is 11 px, 9.75 pt 13 px, 11.25 pt
// 15 px at 96 dpi) and weight.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

} // namespace platform
