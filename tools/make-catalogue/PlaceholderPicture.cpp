// SPDX-License-Identifier: MIT
#include "PlaceholderPicture.h"

#include "catalogue/CardTable.h"
#include "ElementStyle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace makecatalogue {
namespace {

using namespace catalogue;

const char* const fontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

const QColor borderYellow(0xf4, 0xce, 0x3c);
const QColor borderEdge(0xb8, 0x92, 0x1e);
const QColor ink(0x1f, 0x1f, 0x24);
const QColor hitPointRed(0xb0, 0x1c, 0x1c);

QString field(const CardRow& row, const QString& column)
{
    return QString::fromUtf8(row[columnIndex(column)]);
}

QString setName(const QString& code)
{
    const QString upper = code.toUpper();
    if (upper == QLatin1String("BASE"))
        return QStringLiteral("Base Set");
    if (upper == QLatin1String("JUNGLE"))
        return QStringLiteral("Jungle");
    if (upper == QLatin1String("FOSSIL"))
        return QStringLiteral("Fossil");
    return code;
}

QFont font(const PlaceholderFonts& fonts, int pixelSize, bool bold, bool italic = false)
{
    QFont result(fonts.family);
    result.setPixelSize(pixelSize);
    result.setBold(bold);
    result.setItalic(italic);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// The largest size from largest down to smallest at which text fits width; at the
// smallest the text is elided.
void drawFittedText(QPainter& p, const QRectF& box, const QString& text, const PlaceholderFonts& fonts,
                    int largest, int smallest, bool bold, Qt::Alignment alignment)
{
    for (int size = largest; size >= smallest; --size) {
        const QFont candidate = font(fonts, size, bold);
        const QFontMetricsF metrics(candidate);
        if (metrics.horizontalAdvance(text) <= box.width() || size == smallest) {
            p.setFont(candidate);
            p.drawText(box, alignment | Qt::AlignVCenter,
                       metrics.elidedText(text, Qt::ElideRight, box.width()));
            return;
        }
    }
}

void drawElidedText(QPainter& p, const QRectF& box, const QString& text, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(p.font());
    p.drawText(box, alignment | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void drawPill(QPainter& p, const QRectF& box, int alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

QStringList lines(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

void drawArtWindow(QPainter& p, const QRectF& window, const ElementStyle& style)
{
    QRadialGradient glow(window.center(), window.width() * 0.6);
    glow.setColorAt(0, style.face.lighter(150));
    glow.setColorAt(1, style.face.darker(125));
    p.setPen(QPen(QColor(0x6b, 0x6b, 0x70), 1.0));
    p.setBrush(QColor(0xe6, 0xe6, 0xe8));
    p.drawRect(window.adjusted(-3, -3, 3, 3));
    p.setBrush(glow);
    p.drawRect(window);

    p.save();
    p.translate(window.center());
    p.scale(50, 50);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.04));
    p.setBrush(QColor(255, 255, 255, 175));
    p.drawPath(style.emblem);
    p.restore();
}

} // namespace

std::optional<PlaceholderFonts> loadPlaceholderFonts(QString* error)
{
    PlaceholderFonts fonts;
    for (const char* file : fontFiles) {
        const QString path = QString::fromLatin1(file);
        const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            *error = QCoreApplication::translate("zelviro-make-catalogue",
                                                 "cannot load the font %1 (Debian package fonts-dejavu-core)")
                         .arg(path);
            return std::nullopt;
        }
        fonts.family = families.front();
    }
    return fonts;
}

QImage drawPlaceholderPicture(const CardRow& row, const PlaceholderFonts& fonts)
{
    const QString stage = field(row, column::C_STAGE);
    const QString element = field(row, column::P_ELEMENT);
    const ElementStyle style = elementStyle(element);

    QImage picture(placeholderPictureSize, QImage::Format_RGB32);
    picture.fill(borderYellow);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(borderEdge, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, placeholderPictureSize.width() - 2, placeholderPictureSize.height() - 2));

    const QRectF face(9, 9, placeholderPictureSize.width() - 18, placeholderPictureSize.height() - 18);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, style.face.lighter(125));
    shade.setColorAt(0.5, style.face);
    shade.setColorAt(1, style.face.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(face, 10, 10);

    // Stage and hit points, then the name.
    p.setFont(font(fonts, 10, true));
    const QString stageText = stage.isEmpty() ? QStringLiteral("Card") : stage;
    const QRectF stagePill(16, 15, QFontMetricsF(p.font()).horizontalAdvance(stageText) + 14, 16);
    drawPill(p, stagePill, 190);
    p.setPen(ink);
    p.drawText(stagePill, Qt::AlignCenter, stageText);
    const QString hitPoints = field(row, column::C_HITPOINTS);
    if (!hitPoints.isEmpty()) {
        p.setFont(font(fonts, 14, true));
        p.setPen(hitPointRed);
        p.drawText(QRectF(120, 13, 108, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("HP ") + hitPoints);
    }
    p.setPen(ink);
    drawFittedText(p, QRectF(17, 32, 212, 26), field(row, column::P_NAME), fonts, 20, 12, true,
                   Qt::AlignLeft);

    drawArtWindow(p, QRectF(22, 62, 202, 142), style);

    // The element, then what kind of creature it is.
    if (!element.isEmpty()) {
        p.setFont(font(fonts, 11, true));
        const QRectF label(27, 67, QFontMetricsF(p.font()).horizontalAdvance(element) + 14, 17);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(label, label.height() / 2, label.height() / 2);
        p.setPen(Qt::white);
        p.drawText(label, Qt::AlignCenter, element);
    }
    QStringList kind;
    const QString number = field(row, column::P_NUMBER);
    if (!number.isEmpty())
        kind << QStringLiteral("No. ") + number;
    for (const QString& part :
         {field(row, column::P_TYPE), field(row, column::C_HEIGHT), field(row, column::C_WEIGHT)}) {
        if (!part.isEmpty())
            kind << part;
    }
    if (!kind.isEmpty()) {
        const QRectF strip(22, 210, 202, 16);
        drawPill(p, strip, 160);
        p.setPen(ink);
        p.setFont(font(fonts, 9, false, true));
        drawElidedText(p, strip.adjusted(8, 0, -8, 0), kind.join(QStringLiteral(" \u00b7 ")),
                       Qt::AlignHCenter);
    }

    // The powers and attacks, or what a trainer or energy card is.
    QStringList text = lines(field(row, column::P_OTHER_TECHNIQUE)) + lines(field(row, column::P_TECHNIQUE));
    if (text.isEmpty())
        text = lines(field(row, column::C_DESCRIPTION)).mid(0, 1);
    const QRectF box(20, 232, 206, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(ink);
    p.setFont(font(fonts, 11, false));
    for (qsizetype i = 0; i < text.size() && i < 4; ++i)
        drawElidedText(p, QRectF(box.left() + 8, box.top() + 3 + 15 * i, box.width() - 16, 15), text[i],
                       Qt::AlignLeft);

    // Set, rarity and the card's index.
    const QRectF footer(16, 304, 214, 22);
    drawPill(p, footer, 150);
    p.setPen(ink);
    p.setFont(font(fonts, 11, true));
    drawElidedText(p, footer.adjusted(10, 0, -110, 0), setName(field(row, column::C_SET)), Qt::AlignLeft);
    p.setFont(font(fonts, 11, false));
    QString index = field(row, column::C_CARD_INDEX);
    const QString rarity = field(row, column::C_RARE_SYMBOL);
    if (!rarity.isEmpty())
        index = rarity + QStringLiteral("  ") + index;
    drawElidedText(p, footer.adjusted(104, 0, -10, 0), index, Qt::AlignRight);
    p.end();
    return picture;
}

} // namespace makecatalogue
