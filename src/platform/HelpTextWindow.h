// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPlainTextEdit;

// The help text in a window of the program's own, where the desktop cannot show it: its
// viewer for text files is a terminal program (vim.desktop, say), which a window
// started from a menu has no terminal for, or no viewer answers. Read-only and
// scrollable; the same text as the file. Each Help Contents opens one, as each opens an
// editor on Windows; it closes by its close box or Esc and is then destroyed.
namespace platform {

class HelpTextWindow : public QWidget
{
    Q_OBJECT
public:
    // Reads path (at most a few megabytes, as UTF-8) into a new window; the caller shows it.
    explicit HelpTextWindow(const QString& path, QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return m_text; }

    // Opens a window for path, not owned by any other window, shown and brought forward.
    static HelpTextWindow* showFile(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace platform
