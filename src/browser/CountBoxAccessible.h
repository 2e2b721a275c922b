// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace browser {

// The count box as assistive tools read it: an editable text with its caption as its label.
// Qt's own reading of a line edit gives no line at the end of the text, where the caret
// stands after the count is shown or the whole count is selected, so a screen reader
// entering the box said "How Many? text" and not the count. Here the line is the whole
// text at every offset of it, the end included.
// While the box cannot be used (the card is not caught, or the catalogue is read only) it is
// empty and greyed: then its caption alone names it and it is described as unavailable, so
// that a screen reader reading the window line by line, which reads a box without text by
// its name, says the caption once and then that the box cannot be used.
class CountBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit CountBoxAccessible(QLineEdit* edit);

    QLineEdit* edit() const;

    // Tells assistive tools that the box's name and description changed whenever it is
    // enabled or disabled.
    static void followAvailability(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    // QAccessibleTextInterface
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;
};

} // namespace browser
