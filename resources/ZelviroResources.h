// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Where the program's own files sit in the Qt resource system. Every executable that links
// the CMake target zelviro_resources sees them; nothing has to be initialised by hand.
namespace resources {

// The program icon: 32 x 32, an 8-bit palette image of at most 256 colours.
inline const QString iconPath = QStringLiteral(":/zelviro/icon.png");

// The same icon drawn at 256 x 256, for a desktop entry.
inline const QString largeIconPath = QStringLiteral(":/zelviro/icon-256.png");

// The help text that Help Contents shows, written beside the catalogue by the
// sample-catalogue builder.
inline const QString helpTextPath = QStringLiteral(":/zelviro/zelvirotcg.txt");

// The help text in each shipped language, zelvirotcg_<language>.txt beside the English one.
QStringList translatedHelpTextPaths();

// The number of selection buttons and so of toolbar pictures.
inline constexpr int toolbarPictureCount = 9;

// Picture n (1 to 9) of the selection toolbar, 32 x 32.
QString toolbarPicturePath(int n);

// Every resource above, the nine toolbar pictures in button order.
QStringList allResourcePaths();

} // namespace resources
