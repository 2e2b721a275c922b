// SPDX-License-Identifier: MIT
#include "platform/PageOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {
PageOpener* installed = nullptr;

// Tells the answer from the event loop, as a browser's would come.
void answerLater(std::function<void(bool)> answered, bool opened)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [answered = std::move(answered), opened] {
        if (answered)
            answered(opened);
    });
}
} // namespace

PageOpener& pageOpener()
{
    static DesktopPageOpener real;
    return installed ? *installed : real;
}

void setPageOpener(PageOpener* opener) { installed = opener; }

void DesktopPageOpener::open(const QString& path, std::function<void(bool opened)> answered)
{
#ifdef _WIN32
    answerLater(std::move(answered), QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
#else
    // Not parented: a browser the opener starts may outlive the window that asked. The
    // opener ends once it has handed the page on; its status says whether anything took it
    // (3: no browser is set).
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answered));
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, shared](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash is told by finished()
            process->deleteLater();
            if (*shared)
                std::exchange(*shared, nullptr)(false);
        },
        Qt::QueuedConnection);
    QObject::connect(process, &QProcess::finished, process,
                     [process, shared](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (*shared)
                             std::exchange(*shared, nullptr)(status == QProcess::NormalExit && exitCode == 0);
                     });
    process->start(QIODevice::ReadOnly);
#endif
}

RecordingPageOpener::RecordingPageOpener() { setPageOpener(this); }

RecordingPageOpener::~RecordingPageOpener() { setPageOpener(nullptr); }

void RecordingPageOpener::open(const QString& path, std::function<void(bool opened)> answered)
{
    opened << path;
    answerLater(std::move(answered), browserAnswers);
}

} // namespace platform
