// SPDX-License-Identifier: MIT
#include "about/LineControl.h"

#include "platform/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace about {

LineControl::LineControl(int x1Twips, int y1Twips, int x2Twips, int y2Twips, int widthPixels,
                         const QColor& color, QWidget* parent)
    : QWidget(parent), m_line(platform::twipsPoint(x1Twips, y1Twips), platform::twipsPoint(x2Twips, y2Twips)),
      m_width(widthPixels), m_color(color)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The end point itself is not painted, as with a GDI line.
    const int left = std::min(m_line.x1(), m_line.x2());
    const int top = std::min(m_line.y1(), m_line.y2());
    if (m_line.dy() == 0)
        setGeometry(left, top, std::abs(m_line.dx()), m_width);
    else
        setGeometry(left, top, m_width, std::abs(m_line.dy()));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}

} // namespace about
