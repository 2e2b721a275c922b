// SPDX-License-Identifier: MIT
#include "browser/NavigationArrowAccessible.h"

#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>

namespace browser {

NavigationArrowAccessible::NavigationArrowAccessible(QToolButton* arrow)
    : QAccessibleWidget(arrow, QAccessible::Button)
{}

QToolButton* NavigationArrowAccessible::arrow() const { return static_cast<QToolButton*>(widget()); }

QString NavigationArrowAccessible::shown() const
{
    const QString name = QAccessibleWidget::text(QAccessible::Name);
    if (arrow()->isEnabled())
        return name;
    return QCoreApplication::translate("NavigationArrowAccessible", "%1, unavailable").arg(name);
}

void* NavigationArrowAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State NavigationArrowAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = arrow()->isDown();
    return s;
}

QStringList NavigationArrowAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (arrow()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void NavigationArrowAccessible::doAction(const QString& action)
{
    if (action == pressAction() && arrow()->isEnabled())
        arrow()->click();
    else
        QAccessibleWidget::doAction(action);
}

QString NavigationArrowAccessible::text(int startOffset, int endOffset) const
{
    const QString all = shown();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int NavigationArrowAccessible::characterCount() const { return int(shown().size()); }

void NavigationArrowAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString NavigationArrowAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    // One line: the line, sentence and paragraph are the whole text at every offset of it.
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::SentenceBoundary ||
        boundaryType == QAccessible::ParagraphBoundary || boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = characterCount();
        return shown();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QRect NavigationArrowAccessible::characterRect(int offset) const
{
    // A screen reader drops text it finds nowhere on screen: the words stand over the arrow,
    // each character in its share of the width.
    const int length = characterCount();
    if (offset < 0 || offset >= length)
        return {};
    const QRect inside = arrow()->rect();
    const int left = inside.left() + inside.width() * offset / length;
    const int right = inside.left() + inside.width() * (offset + 1) / length;
    const QRect local(left, inside.top(), std::max(1, right - left), inside.height());
    return QRect(arrow()->mapToGlobal(local.topLeft()), local.size());
}

int NavigationArrowAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = arrow()->mapFromGlobal(point);
    if (!arrow()->rect().contains(local) || characterCount() == 0)
        return -1;
    // The last character whose share begins at or before the point: where the arrow is
    // narrower than its words, several share a pixel.
    const int length = characterCount();
    int offset = 0;
    while (offset + 1 < length && arrow()->width() * (offset + 1) / length <= local.x())
        ++offset;
    return offset;
}

QString NavigationArrowAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One run of the same look: a screen reader reads the text run by run.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace browser
