// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFocusFrame>

namespace platform {

// A ring around whatever control has the keyboard focus, in every window of the program:
// two pixels wide, just outside the control, in the window's text colour (black on the
// light button face and white backgrounds: far above the 3:1 a focus ring needs). The
// style's own mark of the focus is a one-pixel frame in a light grey, or none at all until
// the window has seen a Tab.
//
// It shows from the first key pressed in the program on: a collector who only uses the
// mouse sees the window as it always was. As a focus frame it takes no clicks and is
// no part of what assistive tools read.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    // Width of the ring in pixels.
    static constexpr int width = 2;

    // Makes the program's windows show the ring; harmless when called again.
    static void install();
    // The ring shown now, or nullptr.
    static FocusRing* shown();

    // The colour the ring is drawn in around control.
    static QColor colourFor(const QWidget* control);

    explicit FocusRing(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
