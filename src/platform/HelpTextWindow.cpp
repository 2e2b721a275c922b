// SPDX-License-Identifier: MIT
#include "platform/HelpTextWindow.h"

#include "platform/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace platform {

namespace {

// The help file is the collector's folder's, so any size may be there; a help text is a
// few kilobytes.
constexpr qint64 largestText = 4 * 1024 * 1024;

} // namespace

HelpTextWindow::HelpTextWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpTextWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - %2").arg(QFileInfo(path).fileName(), applicationTitle()));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setReadOnly(true);
    // Read-only, but the keyboard still moves through it and selects, as in a viewer.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(tr("Help text"));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_text->setPlainText(QString::fromUtf8(file.read(largestText)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(640, 480);
}

HelpTextWindow* HelpTextWindow::showFile(const QString& path)
{
    auto* window = new HelpTextWindow(path);
    window->show();
    window->raise();
    window->activateWindow();
    window->m_text->setFocus(Qt::OtherFocusReason);
    return window;
}

void HelpTextWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform
