// SPDX-License-Identifier: MIT
#include "browser/CountBoxAccessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace browser {

CountBoxAccessible::CountBoxAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{}

QLineEdit* CountBoxAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

void* CountBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State CountBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString CountBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    if (!edit()->isEnabled() && edit()->text().isEmpty()) {
        if (t == QAccessible::Name)
            return QString();
        if (t == QAccessible::Description)
            return QCoreApplication::translate("CountBoxAccessible", "unavailable");
    }
    return QAccessibleWidget::text(t);
}

namespace {

class AvailabilityFollower : public QObject
{
public:
    explicit AvailabilityFollower(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            QAccessibleEvent name(watched, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
            QAccessibleEvent description(watched, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CountBoxAccessible::followAvailability(QLineEdit* edit)
{
    static const char followed[] = "zelviroAvailabilityFollowed";
    if (edit->property(followed).toBool())
        return;
    edit->setProperty(followed, true);
    new AvailabilityFollower(edit);
}

void CountBoxAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value && edit()->isEnabled() && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QString CountBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString all = edit()->text();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int CountBoxAccessible::characterCount() const { return int(edit()->text().size()); }

int CountBoxAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void CountBoxAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

void CountBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + int(edit()->selectedText().size());
}

int CountBoxAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void CountBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void CountBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void CountBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

QString CountBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    // One line of a few characters: the line, and the sentence and paragraph, is the whole
    // text wherever the offset stands in it, at its end as well.
    const int length = characterCount();
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::SentenceBoundary ||
        boundaryType == QAccessible::ParagraphBoundary || boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = length;
        return edit()->text();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QRect CountBoxAccessible::characterRect(int offset) const
{
    // Where the character stands on screen in the centred text.
    const QString all = edit()->text();
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(edit()->font());
    const QRect inside = edit()->contentsRect();
    const int textWidth = metrics.horizontalAdvance(all);
    const int left =
        inside.left() + (inside.width() - textWidth) / 2 + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, inside.top() + (inside.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int CountBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void CountBoxAccessible::scrollToSubstring(int startIndex, int) { edit()->setCursorPosition(startIndex); }

QString CountBoxAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One run of the same look: a screen reader reads the text run by run.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void CountBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void CountBoxAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void CountBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // As if typed: the count check sees the new text, and it is the user's edit.
    if (!edit()->isEnabled() || edit()->isReadOnly())
        return;
    QString all = edit()->text();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    all.replace(startOffset, endOffset - startOffset, text);
    edit()->setText(all);
}

} // namespace browser
