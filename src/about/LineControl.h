// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace about {

// A line control of a form: a straight, axis-parallel line between two points given in
// twips, drawn in one colour with a width in pixels. The width grows to the right of a
// vertical line and below a horizontal one ("inside solid"), so the widget covers exactly
// the pixels that the line paints, and a test can check them by geometry and by colour.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    LineControl(int x1Twips, int y1Twips, int x2Twips, int y2Twips, int widthPixels, const QColor& color,
                QWidget* parent);

    QColor color() const { return m_color; }
    // The end points in pixels.
    QLine line() const { return m_line; }
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    int m_width;
    QColor m_color;
};

} // namespace about
