// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// What an SVG picture names outside itself. Qt's SVG reader opens, by itself and past the
// program's own checks on the picture's file, every file that an <image> or a style sheet
// instruction names: a FIFO there would stop the window in open() for good, a terminal
// would swallow what is typed into it. An SVG card picture must therefore hold all it
// shows; data: URLs inside it are part of it.
namespace picture {

enum class SvgContent {
    SelfContained, // nothing outside the document is named
    NamesOtherFiles, // a reference to anything but the document itself or a data: URL
    Unreadable, // not well-formed XML, or nested deeper than is read here
};

// Judges document, an uncompressed SVG text. A reference is any href attribute (xlink:href
// or another prefix), any url(...) in an attribute or a style sheet, an @import, a style
// sheet instruction, and an external entity; "#id" and data: URLs are the document's own,
// and a picture inside a data: URL that is itself an SVG is judged the same way.
SvgContent judgeSvgContent(const QByteArray& document);

} // namespace picture
