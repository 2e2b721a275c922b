// SPDX-License-Identifier: MIT
#include "platform/TextViewer.h"

#include "platform/DesktopEntries.h"
#include "platform/HelpTextWindow.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace platform {

namespace {

QString notFoundText(const QString& fileName)
{
    return QCoreApplication::translate("TextViewer", "The help file %1 was not found in the folder %2.")
        .arg(fileName, QDir::toNativeSeparators(QDir::currentPath()));
}

QString notStartedText(const QString& fileName, const QString& opener)
{
    return QCoreApplication::translate(
               "TextViewer",
               "The help file %1 cannot be shown: the viewer for text files (%2) could not be started.")
        .arg(fileName, opener);
}

QString failedText(const QString& fileName, const QString& opener)
{
    return QCoreApplication::translate("TextViewer",
                                       "The viewer for text files (%2) could not show the help file %1.")
        .arg(fileName, opener);
}

} // namespace

QString helpFileName() { return QStringLiteral("zelvirotcg.txt"); }

QString TextViewer::defaultOpener()
{
#ifdef _WIN32
    return QStringLiteral("notepad");
#else
    return QStringLiteral("xdg-open");
#endif
}

TextViewer::TextViewer()
    : m_opener(defaultOpener())
#ifndef _WIN32
      ,
      m_viewerQuery(QStringLiteral("xdg-mime"))
#endif
{}

TextViewer::TextViewer(QString opener, QString viewerQuery)
    : m_opener(std::move(opener)), m_viewerQuery(std::move(viewerQuery))
{}

bool TextViewer::desktopViewerIsTerminalProgram() const
{
    if (m_viewerQuery.isEmpty())
        return false;
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(m_viewerQuery,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")},
                QIODevice::ReadOnly);
    // A shell script that reads a few small files: it answers at once, or not at all.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    const QString id =
        QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().section(QLatin1Char(';'), 0, 0);
    if (id.isEmpty())
        return false;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::optional<DesktopEntry> entry = findDesktopEntry(id, applicationFolders(environment));
    return entry && entry->isTrue(QStringLiteral("Terminal"));
}

QProcess* TextViewer::show(QWidget* parent, const QString& fileName) const
{
    const QFileInfo file(QDir::current(), fileName);
    if (!file.isFile()) {
        messageBoxes().inform(parent, notFoundText(fileName));
        return nullptr;
    }
    if (desktopViewerIsTerminalProgram()) {
        HelpTextWindow::showFile(file.absoluteFilePath());
        return nullptr;
    }
#ifdef _WIN32
    // Notepad finds the file in the working directory it inherits.
    const QStringList arguments{fileName};
#else
    // The desktop's opener may hand the file to a viewer that is already running in
    // another folder, so it gets the whole path.
    const QStringList arguments{file.absoluteFilePath()};
#endif

    // Not parented: the viewer must outlive the window that asked for it. A process still
    // running when the program ends is left alone rather than destroyed (which would kill
    // the viewer); one that ended deletes itself.
    auto* process = new QProcess;
    process->setProgram(m_opener);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    const QPointer<QWidget> owner(parent);
    const QString opener = m_opener;
    const QString path = file.absoluteFilePath();
    // What the user gets when the viewer cannot show the file: the message on Windows,
    // where Notepad is always there; elsewhere the text in a window of the program's own.
    const auto instead = [owner, path](const QString& message) {
#ifdef _WIN32
        messageBoxes().inform(owner.data(), message);
#else
        Q_UNUSED(message);
        HelpTextWindow::showFile(path);
#endif
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, instead, fileName, opener](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash is told by finished()
            process->deleteLater();
            instead(notStartedText(fileName, opener));
        },
        Qt::QueuedConnection); // told from the event loop, not from inside start()
    QObject::connect(process, &QProcess::finished, process,
                     [process, instead, fileName, opener](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             instead(failedText(fileName, opener));
                     });
    process->start(QIODevice::ReadOnly);
    return process;
}

} // namespace platform
