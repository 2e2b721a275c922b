// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QProcess;
class QWidget;

// Help Contents: the help text is shown by the system's own viewer for text files, which
// looks the file up in the working directory. On Windows that is "Notepad zelvirotcg.txt";
// elsewhere the desktop's opener for files (xdg-open) with the file as its argument. The
// viewer is started without a shell and not waited for, but its exit status is watched,
// so that a viewer that cannot show the file is told to the user like a missing file or
// a viewer that cannot be started. Each call starts the viewer again.
namespace platform {

// The help file's fixed name.
QString helpFileName();

class TextViewer
{
public:
    // "notepad" on Windows, "xdg-open" elsewhere.
    static QString defaultOpener();

    explicit TextViewer(QString opener = defaultOpener());

    // Shows fileName from the working directory. Problems are told in a message box over
    // parent (or without one if parent has gone by then). Returns the started viewer's
    // process, which deletes itself once it has ended, or nullptr when nothing was started.
    QProcess* show(QWidget* parent, const QString& fileName) const;

    QString opener() const { return m_opener; }

private:
    QString m_opener;
};

} // namespace platform
