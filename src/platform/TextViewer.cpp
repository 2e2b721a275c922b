// SPDX-License-Identifier: MIT
#include "platform/TextViewer.h"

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

TextViewer::TextViewer(QString opener) : m_opener(std::move(opener)) {}

QProcess* TextViewer::show(QWidget* parent, const QString& fileName) const
{
    const QFileInfo file(QDir::current(), fileName);
    if (!file.isFile()) {
        messageBoxes().inform(parent, notFoundText(fileName));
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
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, owner, fileName, opener](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash is told by finished()
            process->deleteLater();
            messageBoxes().inform(owner.data(), notStartedText(fileName, opener));
        },
        Qt::QueuedConnection); // told from the event loop, not from inside start()
    QObject::connect(process, &QProcess::finished, process,
                     [process, owner, fileName, opener](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             messageBoxes().inform(owner.data(), failedText(fileName, opener));
                     });
    process->start(QIODevice::ReadOnly);
    return process;
}

} // namespace platform
