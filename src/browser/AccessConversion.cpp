// SPDX-License-Identifier: MIT
#include "browser/AccessConversion.h"

#include "catalogue/CatalogueDatabase.h"
#include "languages/Translators.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <csignal>

namespace browser {

namespace {

QString g_program;
int g_timeLimitMs = 10 * 60 * 1000;
int g_progressDelayMs = 500;

QString converterProgram()
{
    if (!g_program.isEmpty())
        return g_program;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zelviro-import"));
}

QString folderText(const QFileInfo& info) { return QDir::toNativeSeparators(info.absolutePath()); }

// What makes a converted file unusable as a catalogue, in a few words.
QString notACatalogueReason(const catalogue::OpenError& error)
{
    switch (error.kind) {
    case catalogue::OpenError::NoCardTable:
        return QCoreApplication::translate("AccessConversion", "it has no card table (tblPokemon_Info).");
    case catalogue::OpenError::MissingColumns:
        return QCoreApplication::translate("AccessConversion",
                                           "its card table (tblPokemon_Info) lacks the columns %1.")
            .arg(error.detail);
    default:
        return QCoreApplication::translate("AccessConversion", "the converted file cannot be opened: %1")
            .arg(error.detail);
    }
}

struct ChildResult
{
    enum { Finished, FailedToStart, Crashed, TimedOut, Cancelled } kind = Finished;
    int exitCode = 0;
    QString lastError; // the tool's own message, without its name
};

ChildResult runConverter(QWidget* parent, const QString& source, const QString& target)
{
    ChildResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The converter says why it failed, and the window shows its words: it speaks the
    // window's language (which it would take from the same desktop settings anyway, but
    // the window's is the one the collector reads).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString language = languages::currentLanguage();
    environment.insert(QStringLiteral("LANGUAGE"), language.isEmpty() ? QStringLiteral("en") : language);
    process.setProcessEnvironment(environment);
    const int limitSeconds = std::max(1, g_timeLimitMs / 1000);
    // The converter ends with this process, so a conversion never goes on for nobody.
    const QStringList arguments = {QStringLiteral("--progress"),
                                   QStringLiteral("--time-limit"),
                                   QString::number(limitSeconds),
                                   QStringLiteral("--parent-pid"),
                                   QString::number(QCoreApplication::applicationPid()),
                                   QStringLiteral("--"),
                                   source,
                                   target};

    QProgressDialog progress(
        QCoreApplication::translate("AccessConversion", "Converting the Access catalogue..."),
        QCoreApplication::translate("AccessConversion", "Cancel"), 0, 0, parent);
    progress.setWindowTitle(platform::applicationTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(g_progressDelayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    bool cancelled = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    // The tool keeps its own limit; this one also catches a child that cannot keep it.
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        process.kill();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        process.kill();
    });
    static const QRegularExpression table(QStringLiteral("reading table \"(.*)\""));
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &progress, [&] {
        while (process.canReadLine()) {
            const auto match = table.match(QString::fromUtf8(process.readLine()).trimmed());
            if (match.hasMatch())
                progress.setLabelText(QCoreApplication::translate(
                                          "AccessConversion", "Converting the Access catalogue: table %1...")
                                          .arg(match.captured(1)));
        }
    });

    process.start(converterProgram(), arguments);
    if (!process.waitForStarted(10000)) {
        result.kind = ChildResult::FailedToStart;
        result.lastError = process.errorString();
        return result;
    }
    limit.start(g_timeLimitMs + 2000);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    progress.reset();

    const QStringList lines =
        QString::fromUtf8(process.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
    const QString prefix = QStringLiteral("zelviro-import: ");
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->startsWith(prefix)) {
            result.lastError = it->mid(prefix.size());
            break;
        }
    }
    result.exitCode = process.exitCode();
    if (cancelled)
        result.kind = ChildResult::Cancelled;
    else if (timedOut || (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 3))
        result.kind = ChildResult::TimedOut;
    else if (process.exitStatus() == QProcess::CrashExit)
        result.kind = ChildResult::Crashed;
    return result;
}

// A converted file is named only once it is complete, but the program can still end
// before it has checked it and put it in place; the next conversion of the same catalogue
// removes such a file when the program that made it is gone.
void removeAbandonedStaging(const QDir& folder, const QString& fileName)
{
    const QRegularExpression name(
        QStringLiteral("^\\.%1\\.converted-(\\d+)-\\d+$").arg(QRegularExpression::escape(fileName)));
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(entry));
    }
}

// A name in folder for the converted file while it is checked, hidden and not taken.
QString stagingPath(const QDir& folder, const QString& fileName)
{
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral(".%1.converted-%2-%3")
                                 .arg(fileName)
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(n);
        if (!QFileInfo::exists(folder.filePath(name)) && !QFileInfo(folder.filePath(name)).isSymLink())
            return folder.filePath(name);
    }
}

} // namespace

void setAccessConverterProgram(const QString& program) { g_program = program; }

void setAccessConversionLimits(int timeLimitMs, int progressDelayMs)
{
    g_timeLimitMs = timeLimitMs;
    g_progressDelayMs = progressDelayMs;
}

QString accessOriginalName(const QDir& folder, const QString& catalogueFileName)
{
    const QFileInfo name(catalogueFileName);
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? QStringLiteral("%1 (Access)%2").arg(base, suffix)
                                         : QStringLiteral("%1 (Access %2)%3").arg(base).arg(n).arg(suffix);
        const QFileInfo info(folder.filePath(candidate));
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}

bool offerAccessConversion(QWidget* parent, const QString& cataloguePath)
{
    const QFileInfo info(cataloguePath);
    const QDir folder = info.absoluteDir();
    const QString fileName = info.fileName();
    const QString aside = accessOriginalName(folder, fileName);
    const QString question =
        QCoreApplication::translate(
            "AccessConversion",
            "The catalogue \"%1\" in the folder \"%2\" is a Microsoft Access database, which "
            "this program cannot open directly.\n\nConvert it to this program's format? The "
            "original is kept beside it as \"%3\".")
            .arg(fileName, folderText(info), aside);
    const platform::Answer answer =
        platform::messageBoxes().ask(parent, question, {platform::Answer::Yes, platform::Answer::No});
    if (answer != platform::Answer::Yes)
        return false;

    removeAbandonedStaging(folder, fileName);
    const QString converted = stagingPath(folder, fileName);
    auto fail = [&](const QString& why) {
        QFile::remove(converted);
        platform::messageBoxes().inform(
            parent,
            QCoreApplication::translate(
                "AccessConversion",
                "The Access catalogue \"%1\" in the folder \"%2\" was not converted: %3\n\n"
                "The original is unchanged.")
                .arg(fileName, folderText(info), why));
        return false;
    };

    const ChildResult child = runConverter(parent, info.absoluteFilePath(), converted);
    switch (child.kind) {
    case ChildResult::FailedToStart:
        return fail(
            QCoreApplication::translate("AccessConversion", "the converter (%1) could not be started: %2")
                .arg(QDir::toNativeSeparators(converterProgram()), child.lastError));
    case ChildResult::Crashed:
        return fail(QCoreApplication::translate(
            "AccessConversion", "the Access reader stopped unexpectedly; the file may be damaged."));
    case ChildResult::TimedOut:
        return fail(QCoreApplication::translate("AccessConversion",
                                                "the conversion took longer than %1 seconds and was stopped.")
                        .arg(std::max(1, g_timeLimitMs / 1000)));
    case ChildResult::Cancelled:
        return fail(QCoreApplication::translate("AccessConversion", "the conversion was cancelled."));
    case ChildResult::Finished:
        break;
    }
    if (child.exitCode != 0 || !QFileInfo(converted).isFile()) {
        return fail(
            child.lastError.isEmpty()
                ? QCoreApplication::translate("AccessConversion", "the converter failed (exit status %1).")
                      .arg(child.exitCode)
                : child.lastError);
    }

    // The converted file must be a catalogue the window can show, checked exactly as the
    // window will open it.
    {
        catalogue::OpenError error;
        if (!catalogue::CatalogueDatabase::open(converted, &error))
            return fail(QCoreApplication::translate("AccessConversion", "it is not a card catalogue: ") +
                        notACatalogueReason(error));
    }

    const QString asidePath = folder.filePath(aside);
    if (!QFile::rename(info.absoluteFilePath(), asidePath))
        return fail(
            QCoreApplication::translate("AccessConversion", "the original could not be renamed to \"%1\".")
                .arg(aside));
    if (!QFile::rename(converted, info.absoluteFilePath())) {
        QFile::rename(asidePath, info.absoluteFilePath());
        return fail(QCoreApplication::translate("AccessConversion",
                                                "the converted catalogue could not be given the name \"%1\".")
                        .arg(fileName));
    }
    return true;
}

} // namespace browser
