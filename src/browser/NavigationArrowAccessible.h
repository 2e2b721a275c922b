// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QToolButton;

namespace browser {

// An arrow of a navigation bar as assistive tools read it: a push button named by where it
// goes, pressed by Press as by a click. It shows an arrow and no text, so its text for a
// screen reader is what a sighted user reads off it: its name, and "unavailable" while it
// is greyed. A screen reader that reads the window line by line (orca's flat review) reads
// a control by its text, or else by its name alone, and would say nothing of a greyed
// arrow being unusable; on the focus it reads the name and the state as it always does.
class NavigationArrowAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NavigationArrowAccessible(QToolButton* arrow);

    QToolButton* arrow() const;
    // What the arrow shows, as words.
    QString shown() const;

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // QAccessibleTextInterface: the shown words, read only, with no caret and no selection;
    // each character stands in its share of the arrow's width.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

} // namespace browser
