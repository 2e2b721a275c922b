// SPDX-License-Identifier: MIT
#include "ElementStyle.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace makecatalogue {
namespace {

// Boolean operations on paths flatten curves into lines at a fixed tolerance in path
// units; in a box of -1 to 1 that would turn circles into octagons. They are done at a
// hundred times the size and scaled back.
QPainterPath enlarged(const QPainterPath& path) { return QTransform::fromScale(100, 100).map(path); }

QPainterPath reduced(const QPainterPath& path) { return QTransform::fromScale(0.01, 0.01).map(path); }

QPainterPath minus(const QPainterPath& a, const QPainterPath& b)
{
    return reduced(enlarged(a).subtracted(enlarged(b)));
}

QPainterPath plus(const QPainterPath& a, const QPainterPath& b)
{
    return reduced(enlarged(a).united(enlarged(b)));
}

QPainterPath polygonPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath starPath(int points, qreal inner)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = (-90 + i * 180.0 / points) * M_PI / 180.0;
        const qreal r = i % 2 == 0 ? 1.0 : inner;
        polygon << QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return polygonPath(polygon);
}

QPainterPath leafPath()
{
    QPainterPath path(QPointF(-0.75, 0.9));
    path.cubicTo(-0.9, 0.0, -0.2, -0.9, 0.85, -0.95);
    path.cubicTo(0.85, 0.1, 0.1, 0.9, -0.75, 0.9);
    QPainterPath vein(QPointF(-0.7, 0.85));
    vein.lineTo(0.55, -0.6);
    QPainterPathStroker stroker;
    stroker.setWidth(8);
    return reduced(enlarged(path).subtracted(stroker.createStroke(enlarged(vein))));
}

QPainterPath flamePath()
{
    QPainterPath path(QPointF(0, -1));
    path.cubicTo(0.35, -0.45, 0.85, -0.2, 0.75, 0.35);
    path.cubicTo(0.65, 0.85, 0.25, 1.0, 0, 1.0);
    path.cubicTo(-0.45, 1.0, -0.8, 0.7, -0.75, 0.25);
    path.cubicTo(-0.7, -0.1, -0.35, -0.2, -0.3, -0.55);
    path.cubicTo(-0.1, -0.35, -0.05, -0.6, 0, -1);
    return path;
}

QPainterPath dropPath()
{
    QPainterPath path(QPointF(0, -1));
    path.cubicTo(0.3, -0.5, 0.75, -0.05, 0.75, 0.35);
    path.cubicTo(0.75, 0.75, 0.4, 1.0, 0, 1.0);
    path.cubicTo(-0.4, 1.0, -0.75, 0.75, -0.75, 0.35);
    path.cubicTo(-0.75, -0.05, -0.3, -0.5, 0, -1);
    return path;
}

QPainterPath boltPath()
{
    return polygonPath(
        QPolygonF({QPointF(0.2, -1), QPointF(-0.55, 0.15), QPointF(-0.05, 0.15), QPointF(-0.3, 1),
                   QPointF(0.6, -0.25), QPointF(0.1, -0.25), QPointF(0.45, -1)}));
}

QPainterPath eyePath()
{
    QPainterPath eye(QPointF(-1, 0));
    eye.quadTo(0, -1.3, 1, 0);
    eye.quadTo(0, 1.3, -1, 0);
    QPainterPath pupil;
    pupil.addEllipse(QPointF(0, 0), 0.24, 0.24);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 0.4, 0.4);
    return plus(minus(eye, ring), pupil);
}

QPainterPath moonPath()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), 0.9, 0.9);
    QPainterPath bite;
    bite.addEllipse(QPointF(0.4, -0.25), 0.75, 0.75);
    return minus(disc, bite);
}

QPainterPath ringPath()
{
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), 0.85, 0.85);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 0.55, 0.55);
    QPainterPath dot;
    dot.addEllipse(QPointF(0, 0), 0.22, 0.22);
    return plus(minus(outer, inner), dot);
}

QPainterPath hexagonPath()
{
    QPolygonF polygon;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = (30 + i * 60) * M_PI / 180.0;
        polygon << QPointF(0.9 * std::cos(angle), 0.9 * std::sin(angle));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 0.35, 0.35);
    return minus(polygonPath(polygon), hole);
}

} // namespace

ElementStyle elementStyle(const QString& element)
{
    const QString key = element.trimmed().toLower();
    if (key == QLatin1String("grass"))
        return {QColor(0x5d, 0xae, 0x4b), leafPath()};
    if (key == QLatin1String("fire"))
        return {QColor(0xe8, 0x55, 0x3a), flamePath()};
    if (key == QLatin1String("water"))
        return {QColor(0x3d, 0x8f, 0xd6), dropPath()};
    if (key == QLatin1String("lightning"))
        return {QColor(0xf2, 0xc6, 0x2f), boltPath()};
    if (key == QLatin1String("psychic"))
        return {QColor(0xa0, 0x66, 0xc8), eyePath()};
    if (key == QLatin1String("fighting"))
        return {QColor(0xc0, 0x76, 0x3b), starPath(8, 0.55)};
    if (key == QLatin1String("colorless"))
        return {QColor(0xd8, 0xd2, 0xc4), starPath(5, 0.45)};
    if (key == QLatin1String("darkness"))
        return {QColor(0x4a, 0x4a, 0x58), moonPath()};
    if (key == QLatin1String("metal"))
        return {QColor(0xa8, 0xb0, 0xb8), hexagonPath()};
    return {QColor(0x9a, 0xa3, 0xad), ringPath()};
}

} // namespace makecatalogue
