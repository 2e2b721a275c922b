// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace about {

// A label whose bold text is drawn bold even in a face without a bold of its own. "MS Sans
// Serif" as Wine ships it is a bitmap face of one weight: asked for bold, Qt draws the same
// one-pixel strokes. Such text is struck twice, the second time one pixel to the right, and
// each character is set a pixel wider, as Windows emboldens a bitmap face; a face with a
// true bold is drawn as any label.
class EmboldenedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // True when the label's font is bold and its face has no bold weight of its own.
    bool strikesTwice() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// True when family has a face of bold weight installed.
bool hasBoldFace(const QString& family);

} // namespace about
