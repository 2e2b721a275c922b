// SPDX-License-Identifier: MIT
#include "platform/MessageBoxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>

namespace platform {

namespace {

WidgetMessageBoxes& widgetBoxes()
{
    static WidgetMessageBoxes boxes;
    return boxes;
}

MessageBoxes* current = nullptr;

// Orca reads an alert's text from its label's accessible name, and skips a name that holds
// an empty line (as most of the program's messages do, between what happened and what it
// means): the label is named by its text on one line.
void nameTheText(QMessageBox* box)
{
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(box->text().simplified());
}

// The button that gives each answer, one row for every answer.
struct AnswerButton
{
    Answer answer;
    QMessageBox::StandardButton button;
};

constexpr AnswerButton answerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},           {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},           {Answer::Retry, QMessageBox::Retry},
    {Answer::Discard, QMessageBox::Discard}, {Answer::Cancel, QMessageBox::Cancel},
};
static_assert(std::size(answerButtons) == std::size_t(Answer::Cancel) + 1, "a button for every answer");

QMessageBox::StandardButton standardButton(Answer answer)
{
    for (const AnswerButton& entry : answerButtons) {
        if (entry.answer == answer)
            return entry.button;
    }
    return QMessageBox::Ok;
}

} // namespace

QString applicationTitle() { return QStringLiteral("Zelviro"); }

MessageBoxes& messageBoxes() { return current ? *current : widgetBoxes(); }

void setMessageBoxes(MessageBoxes* boxes) { current = boxes; }

void MessageBoxes::informWithDetail(QWidget* parent, const QString& text, const QString& detail)
{
    inform(parent, detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
}

void WidgetMessageBoxes::inform(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    nameTheText(&box);
    box.exec();
}

void WidgetMessageBoxes::informWithDetail(QWidget* parent, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

Answer WidgetMessageBoxes::ask(QWidget* parent, const QString& text, const QList<Answer>& buttons)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::NoButton, parent);
    for (Answer answer : buttons)
        box.addButton(standardButton(answer));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(standardButton(buttons.first()));
        box.setEscapeButton(box.button(standardButton(buttons.last())));
    }
    nameTheText(&box);
    box.exec();
    for (Answer answer : buttons) {
        if (box.clickedButton() == box.button(standardButton(answer)))
            return answer;
    }
    return buttons.isEmpty() ? Answer::Ok : buttons.last();
}

RecordingMessageBoxes::RecordingMessageBoxes() { setMessageBoxes(this); }

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    if (current == this)
        setMessageBoxes(nullptr);
}

void RecordingMessageBoxes::inform(QWidget* parent, const QString& text)
{
    informWithDetail(parent, text, QString());
}

void RecordingMessageBoxes::informWithDetail(QWidget*, const QString& text, const QString& detail)
{
    messages << text;
    details << detail;
    if (onMessage)
        onMessage(text);
}

Answer RecordingMessageBoxes::ask(QWidget*, const QString& text, const QList<Answer>& buttons)
{
    messages << text;
    details << QString();
    if (onMessage)
        onMessage(text);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons.isEmpty() ? Answer::Ok : buttons.last();
}

} // namespace platform
