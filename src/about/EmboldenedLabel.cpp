// SPDX-License-Identifier: MIT
#include "about/EmboldenedLabel.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace about {

bool hasBoldFace(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}

bool EmboldenedLabel::strikesTwice() const
{
    return font().bold() && textFormat() != Qt::RichText && !hasBoldFace(font().family());
}

void EmboldenedLabel::paintEvent(QPaintEvent* event)
{
    if (!strikesTwice() || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Each character a pixel wider, as the second strike makes it, so letters do not touch.
    QFont spaced = font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(spaced);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin() - 1, -margin());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
        (wordWrap() ? int(Qt::TextWordWrap) : 0);
    for (int offset : {0, 1})
        style()->drawItemText(&painter, area.translated(offset, 0), flags, palette(), isEnabled(), text(),
                              foregroundRole());
}

} // namespace about
