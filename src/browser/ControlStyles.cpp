// SPDX-License-Identifier: MIT
#include "browser/ControlStyles.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextOption>

#include <algorithm>

namespace styles {

QFont windowFont() { return platform::pixelFont(QStringLiteral("Tahoma"), 11); }
QFont valueFont() { return platform::pixelFont(QStringLiteral("Comic Sans MS"), 11); }
QFont titleFont() { return platform::pixelFont(QStringLiteral("Tahoma"), 15, true); }
QFont frameFont() { return platform::pixelFont(QStringLiteral("MS Sans Serif"), 11); }

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
              int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(platform::twipsRect(left, top, width, height));
    l->setFocusPolicy(Qt::NoFocus);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

} // namespace

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height, Qt::Alignment align)
{
    QLabel* l = label(parent, name, text, left, top, width, height);
    l->setFont(windowFont());
    // A caption that fits its box on one line stays on one line: the line breaker would
    // otherwise move a last word that fits to the pixel to a line below the box.
    l->setWordWrap(QFontMetrics(l->font()).horizontalAdvance(text) > l->width());
    const QPalette system = parent->palette();
    setColours(l, system.color(QPalette::Button), system.color(QPalette::ButtonText));
    l->setAlignment(align | Qt::AlignTop);
    // An accent over a capital ("Évolue de", "Übersicht") rises above the font's ascent,
    // the top of the box at AlignTop, and would be cut off; such a caption is drawn as low
    // as the room its box has below the text allows. Captions without one stay in place.
    const QFontMetrics metrics(l->font());
    const int rise = -metrics.tightBoundingRect(text).top() - metrics.ascent();
    if (rise > 0) {
        const int needed = l->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::TextWordWrap | align, text).height()
            : metrics.height();
        const int lower = std::min(rise, l->height() - needed);
        if (lower > 0)
            l->setContentsMargins(0, lower, 0, 0);
    }
    return l;
}

QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                   int height)
{
    QLabel* l = label(parent, name, text, left, top, width, height);
    l->setFont(titleFont());
    setColours(l, parent->palette().color(QPalette::Button), QColor(0, 0, 128));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QLabel* valueBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 Qt::Alignment align)
{
    QLabel* l = label(parent, name, QStringLiteral("Label1"), left, top, width, height);
    l->setFont(valueFont());
    const QPalette system = parent->palette();
    setColours(l, system.color(QPalette::Base), system.color(QPalette::ButtonText));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setAlignment(align | Qt::AlignTop);
    return l;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* area = new QPlainTextEdit(QStringLiteral("Text1\n"), parent);
    area->setObjectName(name);
    area->setGeometry(platform::twipsRect(left, top, width, height));
    area->setFont(valueFont());
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WordWrap);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return area;
}

} // namespace styles
