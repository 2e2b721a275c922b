// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QString>

class QTextStream;

namespace bench {

// The floor the program's start is held against: a window of the same controls in the
// same places, as plain static Qt widgets with their texts and fonts, one card picture
// decoded and stretched into the picture frame, and no database behind it.
class FloorWindow : public QMainWindow
{
public:
    // picture: a file in the catalogue folder's pictures, read as the program reads one.
    explicit FloorWindow(const QString& picture);
};

// Writes the controls of window, one table line each, as floor_controls.inc holds them.
void describeControls(const QMainWindow& window, QTextStream& out);

} // namespace bench
