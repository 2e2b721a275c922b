// SPDX-License-Identifier: MIT
#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace platform {

namespace {
FileDialogs* installed = nullptr;
}

FileDialogs& fileDialogs()
{
    static WidgetFileDialogs real;
    return installed ? *installed : real;
}

void setFileDialogs(FileDialogs* dialogs) { installed = dialogs; }

QString WidgetFileDialogs::fileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString WidgetFileDialogs::fileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                                      const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

RecordingFileDialogs::RecordingFileDialogs() { setFileDialogs(this); }

RecordingFileDialogs::~RecordingFileDialogs() { setFileDialogs(nullptr); }

QString RecordingFileDialogs::fileToOpen(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked << caption;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString RecordingFileDialogs::fileToSave(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked << caption;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace platform
