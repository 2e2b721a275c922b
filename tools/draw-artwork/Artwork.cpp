// SPDX-License-Identifier: MIT
#include "Artwork.h"

#include "PaletteQuantizer.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artwork {
namespace {

const QColor outline(0x2a, 0x24, 0x30);
const QColor cardYellow(0xf2, 0xc2, 0x1b);
const QColor badgeBlue(0x2f, 0x6d, 0xb5);
const QColor leafGreen(0x3c, 0x9a, 0x3c);
const QColor soilBrown(0x8a, 0x5a, 0x2b);

QPen outlinePen(qreal width = 1.2)
{
    return QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF star(QPointF centre, qreal outer, qreal inner, int points, qreal turn = -90)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = (turn + i * 180.0 / points) * M_PI / 180.0;
        const qreal r = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return polygon;
}

// A round badge with a digit, at the lower right, to tell the stages apart.
void drawBadge(QPainter& p, const QString& digit)
{
    p.setPen(outlinePen(1.0));
    p.setBrush(badgeBlue);
    p.drawEllipse(QPointF(25, 25), 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(19, 19, 12, 12), Qt::AlignCenter, digit);
}

void drawSoil(QPainter& p)
{
    p.setPen(outlinePen(1.0));
    p.setBrush(soilBrown);
    QPainterPath mound;
    mound.moveTo(4, 30);
    mound.cubicTo(7, 24, 25, 24, 28, 30);
    mound.closeSubpath();
    p.drawPath(mound);
}

QPainterPath leaf(QPointF base, QPointF tip, qreal bulge)
{
    const QPointF along = tip - base;
    const QPointF normal(-along.y(), along.x());
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF side = normal / length * bulge;
    QPainterPath path(base);
    path.quadTo(base + along * 0.5 + side, tip);
    path.quadTo(base + along * 0.5 - side, base);
    return path;
}

// 1 Basic: an egg, the form every creature starts from.
void drawBasic(QPainter& p)
{
    QPainterPath egg;
    egg.moveTo(16, 3);
    egg.cubicTo(23, 3, 26.5, 15, 26, 20);
    egg.cubicTo(25.5, 26.5, 21, 30, 16, 30);
    egg.cubicTo(11, 30, 6.5, 26.5, 6, 20);
    egg.cubicTo(5.5, 15, 9, 3, 16, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf3, 0xd0));
    p.drawPath(egg);
    p.save();
    p.setClipPath(egg);
    p.setBrush(leafGreen);
    p.drawEllipse(QPointF(19, 10), 3.5, 3);
    p.drawEllipse(QPointF(10, 19), 3, 3.5);
    p.drawEllipse(QPointF(21, 23), 4, 3.5);
    p.drawEllipse(QPointF(13, 28), 3, 2);
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 10), 1.6, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(1.4));
    p.drawPath(egg);
}

// 2 Stage 1: a sprout with its first two leaves.
void drawStage1(QPainter& p)
{
    drawSoil(p);
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 26), QPointF(15, 15));
    QLinearGradient shade(QPointF(4, 6), QPointF(26, 18));
    shade.setColorAt(0, QColor(0xa5, 0xe0, 0x6a));
    shade.setColorAt(1, QColor(0x2e, 0x7d, 0x32));
    p.setBrush(shade);
    p.setPen(outlinePen(1.0));
    p.drawPath(leaf(QPointF(15, 17), QPointF(3, 9), 4));
    p.drawPath(leaf(QPointF(15, 15), QPointF(26, 5), 4));
    drawBadge(p, QStringLiteral("1"));
}

// 3 Stage 2: the plant in flower.
void drawStage2(QPainter& p)
{
    drawSoil(p);
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 26), QPointF(13, 12));
    p.setPen(outlinePen(1.0));
    p.setBrush(leafGreen);
    p.drawPath(leaf(QPointF(13, 22), QPointF(4, 17), 3));
    p.drawPath(leaf(QPointF(13, 20), QPointF(21, 15), 3));
    p.setBrush(QColor(0xe0, 0x3a, 0x3a));
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (-90 + i * 72) * M_PI / 180.0;
        p.drawEllipse(QPointF(13 + 5 * std::cos(angle), 9 + 5 * std::sin(angle)), 3.6, 3.6);
    }
    p.setBrush(QColor(0xff, 0xd5, 0x2e));
    p.drawEllipse(QPointF(13, 9), 3, 3);
    drawBadge(p, QStringLiteral("2"));
}

// A card seen from the front: yellow border, coloured face; returns the face.
QRectF drawCard(QPainter& p, const QRectF& card, const QBrush& face)
{
    p.setPen(outlinePen(1.0));
    p.setBrush(cardYellow);
    p.drawRoundedRect(card, 2, 2);
    const QRectF inner = card.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(inner);
    return inner;
}

// The card sets: a card with the set's emblem, a second card behind it.
void drawSetCard(QPainter& p, const QColor& face)
{
    p.setPen(outlinePen(1.0));
    p.setBrush(QColor(0xc8, 0xc8, 0xc8));
    p.drawRoundedRect(QRectF(10.5, 1.5, 19, 26), 2, 2);
    drawCard(p, QRectF(3.5, 4.5, 19, 26), face);
}

// 4 Base Set: a star on a blue card.
void drawBaseSet(QPainter& p)
{
    drawSetCard(p, badgeBlue);
    p.setPen(outlinePen(0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(star(QPointF(13, 18), 7, 3, 5));
}

// 5 Jungle Set: a broad leaf on a green card.
void drawJungleSet(QPainter& p)
{
    drawSetCard(p, QColor(0x9c, 0xd6, 0x7a));
    p.setPen(outlinePen(0.8));
    p.setBrush(QColor(0x1f, 0x6e, 0x2a));
    p.drawPath(leaf(QPointF(8, 26), QPointF(19, 9), 5));
    p.setPen(QPen(QColor(0xd4, 0xf0, 0xb0), 0.9));
    p.drawLine(QPointF(9, 25), QPointF(17.5, 11));
}

// 6 Fossil Set: a spiral shell on a sandstone card.
void drawFossilSet(QPainter& p)
{
    drawSetCard(p, QColor(0xd9, 0xc0, 0x8c));
    QPainterPath spiral;
    const QPointF centre(13, 18);
    for (int i = 0; i <= 80; ++i) {
        const qreal t = i / 80.0 * 1.9 * 2 * M_PI;
        const qreal r = 0.8 + 6.4 * i / 80.0;
        const QPointF point = centre + QPointF(r * std::cos(t), r * std::sin(t));
        if (i == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x9a, 0x6e));
    p.drawEllipse(centre, 7.6, 7.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x34, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spiral);
}

// 7 Trainer: a trainer's cap.
void drawTrainer(QPainter& p)
{
    QPainterPath visor;
    visor.moveTo(2, 22);
    visor.cubicTo(6, 29.5, 26, 29.5, 30, 22);
    visor.cubicTo(24, 25.5, 8, 25.5, 2, 22);
    QPainterPath crown;
    crown.moveTo(5, 22);
    crown.cubicTo(4, 3, 28, 3, 27, 22);
    crown.cubicTo(20, 24, 12, 24, 5, 22);
    QLinearGradient red(QPointF(8, 6), QPointF(24, 22));
    red.setColorAt(0, QColor(0xff, 0x6b, 0x5e));
    red.setColorAt(1, QColor(0xa8, 0x16, 0x16));
    p.setPen(outlinePen(1.1));
    p.setBrush(red);
    p.drawPath(crown);
    QPainterPath panel;
    panel.moveTo(10.5, 22.8);
    panel.cubicTo(10.5, 9, 21.5, 9, 21.5, 22.8);
    panel.cubicTo(18, 23.4, 14, 23.4, 10.5, 22.8);
    p.setBrush(QColor(0xf7, 0xf7, 0xf7));
    p.drawPath(panel);
    p.setBrush(QColor(0x3c, 0x9a, 0x3c));
    p.drawEllipse(QPointF(16, 17), 2.6, 2.6);
    QLinearGradient blue(QPointF(3, 21), QPointF(30, 26));
    blue.setColorAt(0, QColor(0x4f, 0x8f, 0xd8));
    blue.setColorAt(1, QColor(0x1b, 0x3f, 0x7a));
    p.setBrush(blue);
    p.drawPath(visor);
    p.setBrush(QColor(0xa8, 0x16, 0x16));
    p.drawEllipse(QPointF(16, 7.6), 1.8, 1.3);
}

void drawOrb(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.setPen(outlinePen(1.0));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 0.28, radius * 0.22);
}

// 8 Other Cards: three energy orbs of different kinds.
void drawOtherCards(QPainter& p)
{
    drawOrb(p, QPointF(16, 9), 6.5, QColor(0xe0, 0x3a, 0x3a));
    drawOrb(p, QPointF(9, 22), 6.5, badgeBlue);
    drawOrb(p, QPointF(23, 22), 6.5, QColor(0xff, 0xd0, 0x1e));
    p.setPen(QPen(outline, 0.8));
    p.setBrush(outline);
    p.drawPolygon(QPolygonF({QPointF(24, 17), QPointF(20.5, 23), QPointF(23, 23), QPointF(21.5, 27),
                             QPointF(26, 21), QPointF(23.5, 21), QPointF(25, 17)}));
}

// 9 Full Zelviro: a fan of three cards.
void drawFull(QPainter& p)
{
    const QColor faces[] = {QColor(0xe0, 0x3a, 0x3a), QColor(0x3c, 0x9a, 0x3c), badgeBlue};
    const qreal angles[] = {-24, 24, 0};
    const int order[] = {0, 1, 2};
    for (int i : order) {
        p.save();
        p.translate(16, 29);
        p.rotate(angles[i]);
        QLinearGradient shade(QPointF(-7, -26), QPointF(7, -4));
        shade.setColorAt(0, faces[i].lighter(140));
        shade.setColorAt(1, faces[i].darker(120));
        const QRectF inner = drawCard(p, QRectF(-7.5, -26.5, 15, 21), shade);
        if (i == 2) {
            p.setPen(QPen(outline, 0.6));
            p.setBrush(Qt::white);
            p.drawPolygon(star(inner.center(), 4.6, 2, 5));
        }
        p.restore();
    }
}

// The program icon: a rounded card with a Z and a spark.
void drawIcon(QPainter& p)
{
    const QRectF tile(1.5, 1.5, 29, 29);
    QLinearGradient face(tile.topLeft(), tile.bottomRight());
    face.setColorAt(0, QColor(0x7b, 0x4f, 0xc9));
    face.setColorAt(1, QColor(0x1e, 0x56, 0xa6));
    p.setPen(QPen(cardYellow, 2.0));
    p.setBrush(face);
    p.drawRoundedRect(tile, 6, 6);
    const QPolygonF z({QPointF(8.5, 8), QPointF(23, 8), QPointF(23, 11.5), QPointF(13.5, 21),
                       QPointF(23.5, 21), QPointF(23.5, 24.5), QPointF(8, 24.5), QPointF(8, 21),
                       QPointF(17.5, 11.5), QPointF(8.5, 11.5)});
    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(z);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x4a));
    p.drawPolygon(star(QPointF(24.5, 6.5), 4.5, 1.3, 4));
}

} // namespace

QList<PictureDesign> allPictures()
{
    return {
        {QStringLiteral("icons/zelviro.png"), 32, true, 256, drawIcon},
        {QStringLiteral("icons/zelviro-256.png"), 256, true, 0, drawIcon},
        {QStringLiteral("toolbar/1.png"), 32, true, 16, drawBasic},
        {QStringLiteral("toolbar/2.png"), 32, false, 256, drawStage1},
        {QStringLiteral("toolbar/3.png"), 32, false, 16, drawStage2},
        {QStringLiteral("toolbar/4.png"), 32, false, 16, drawBaseSet},
        {QStringLiteral("toolbar/5.png"), 32, false, 16, drawJungleSet},
        {QStringLiteral("toolbar/6.png"), 32, false, 16, drawFossilSet},
        {QStringLiteral("toolbar/7.png"), 32, false, 256, drawTrainer},
        {QStringLiteral("toolbar/8.png"), 32, false, 16, drawOtherCards},
        {QStringLiteral("toolbar/9.png"), 32, true, 256, drawFull},
    };
}

QImage render(const PictureDesign& picture)
{
    QImage canvas(picture.size, picture.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(picture.transparent ? Qt::transparent : Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(picture.size / 32.0, picture.size / 32.0);
        picture.draw(painter);
    }
    if (picture.maxColours == 0)
        return canvas.convertToFormat(QImage::Format_ARGB32);
    return quantizeToPalette(canvas, picture.maxColours);
}

} // namespace artwork
