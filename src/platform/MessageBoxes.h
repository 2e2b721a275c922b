// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every modal message the program shows goes through this seam, so a test can read what
// was said and answer in the user's place. The boxes carry no icon and the application's
// title as caption.
namespace platform {

enum class Answer { Ok, Yes, No, Retry, Discard, Cancel };

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A box with a single OK button.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // The same with detail beneath text, in the box's smaller informative line: what the
    // message is about, where text alone cannot say it. By default detail follows text.
    virtual void informWithDetail(QWidget* parent, const QString& text, const QString& detail);

    // A box with the given buttons; the first is the default. Closing the box without a
    // choice answers with the last button (the one that changes least).
    virtual Answer ask(QWidget* parent, const QString& text, const QList<Answer>& buttons) = 0;
};

// The caption of every message box.
QString applicationTitle();

MessageBoxes& messageBoxes();

// Replaces the boxes the program uses; nullptr restores the real ones. The caller keeps
// ownership.
void setMessageBoxes(MessageBoxes* boxes);

// Real modal QMessageBox dialogs.
class WidgetMessageBoxes : public MessageBoxes
{
public:
    void inform(QWidget* parent, const QString& text) override;
    void informWithDetail(QWidget* parent, const QString& text, const QString& detail) override;
    Answer ask(QWidget* parent, const QString& text, const QList<Answer>& buttons) override;
};

// Records every message and answers from a queue (the last button when the queue is
// empty). Installs itself on construction and restores the real boxes when destroyed.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    void inform(QWidget* parent, const QString& text) override;
    void informWithDetail(QWidget* parent, const QString& text, const QString& detail) override;
    Answer ask(QWidget* parent, const QString& text, const QList<Answer>& buttons) override;

    QStringList messages; // every text shown, in order
    QStringList details; // the detail shown beneath each of them, empty where there was none
    QList<Answer> answers; // answers to give to ask(), in order
    // Called after a message is recorded, as if the user did something while it was open.
    std::function<void(const QString&)> onMessage;
};

} // namespace platform
