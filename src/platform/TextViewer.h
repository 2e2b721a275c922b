// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QProcess;
class QWidget;

// Help Contents: the help text is shown by the system's own viewer for text files, which
// looks the file up in the working directory. On Windows that is "Notepad zelvirotcg.txt";
// elsewhere the desktop's opener for files (xdg-open) with the file as its argument. The
// viewer is started without a shell and not waited for, but its exit status is watched.
// On Windows a viewer that cannot show the file is told to the user like a missing file
// or a viewer that cannot be started. Elsewhere the text is then shown in a window of the
// program's own (HelpTextWindow), and so it is, without the opener, when the desktop's
// viewer for text files is a terminal program (asked of xdg-mime), which a program
// started from a menu has no terminal for. Each call starts the viewer again.
namespace platform {

// The help file's fixed name.
QString helpFileName();

class TextViewer
{
public:
    // "notepad" on Windows, "xdg-open" elsewhere.
    static QString defaultOpener();

    // This system's opener, and on Linux the look-up of the desktop's viewer.
    TextViewer();
    // opener instead, and viewerQuery (a program answering as "xdg-mime query default
    // text/plain" does) to ask for the desktop's viewer, or none to ask nobody.
    explicit TextViewer(QString opener, QString viewerQuery = QString());

    // Whether the desktop's viewer for text files is a terminal program: its desktop
    // entry, as viewerQuery names it, says Terminal=true.
    bool desktopViewerIsTerminalProgram() const;

    // Shows fileName from the working directory. Problems are told in a message box over
    // parent (or without one if parent has gone by then). Returns the started viewer's
    // process, which deletes itself once it has ended, or nullptr when nothing was started.
    QProcess* show(QWidget* parent, const QString& fileName) const;

    QString opener() const { return m_opener; }

private:
    QString m_opener;
    QString m_viewerQuery;
};

} // namespace platform
