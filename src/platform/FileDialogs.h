// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file the user chooses in a dialog is asked for through this seam, so a test can
// answer in the user's place.
namespace platform {

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The file chosen to read, or an empty text when the user cancelled.
    virtual QString fileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
    // The file chosen to write (the dialog has asked before replacing one), or empty.
    virtual QString fileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                               const QString& filter) = 0;
};

FileDialogs& fileDialogs();

// Replaces the dialogs the program uses; nullptr restores the real ones. The caller keeps
// ownership.
void setFileDialogs(FileDialogs* dialogs);

// The desktop's own file dialogs (QFileDialog).
class WidgetFileDialogs : public FileDialogs
{
public:
    QString fileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
    QString fileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                       const QString& filter) override;
};

// Records every dialog asked for (its caption) and answers from a queue, cancelling when
// the queue is empty. Installs itself on construction and restores the real dialogs when
// destroyed.
class RecordingFileDialogs : public FileDialogs
{
public:
    RecordingFileDialogs();
    ~RecordingFileDialogs() override;

    QString fileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
    QString fileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                       const QString& filter) override;

    QStringList asked; // the captions, in order
    QStringList answers; // the files to answer with, in order
};

} // namespace platform
