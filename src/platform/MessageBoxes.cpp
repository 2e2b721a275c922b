// SPDX-License-Identifier: MIT
#include "MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

WidgetMessageBoxes& widgetBoxes()
{
    static WidgetMessageBoxes boxes;
    return boxes;
}

MessageBoxes* current = nullptr;

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Discard:
        return QMessageBox::Discard;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

} // namespace

QString applicationTitle() { return QStringLiteral("Zelviro"); }

MessageBoxes& messageBoxes() { return current ? *current : widgetBoxes(); }

void setMessageBoxes(MessageBoxes* boxes) { current = boxes; }

void WidgetMessageBoxes::inform(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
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

void RecordingMessageBoxes::inform(QWidget*, const QString& text)
{
    messages << text;
    if (onMessage)
        onMessage(text);
}

Answer RecordingMessageBoxes::ask(QWidget*, const QString& text, const QList<Answer>& buttons)
{
    messages << text;
    if (onMessage)
        onMessage(text);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons.isEmpty() ? Answer::Ok : buttons.last();
}

} // namespace platform
