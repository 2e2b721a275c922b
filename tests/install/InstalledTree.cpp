// SPDX-License-Identifier: MIT
#include "InstalledTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace installtest {

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        const QString& folder, int timeoutMs)
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted()) {
        result.err = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not finish");
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString describe(const Run& result) { return result.out + result.err; }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<Release> newsReleases()
{
    const QString news = QString::fromUtf8(readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/NEWS.md")));
    static const QRegularExpression heading(QStringLiteral("^## (\\S+) \\((\\d{4}-\\d\\d-\\d\\d)\\)$"),
                                            QRegularExpression::MultilineOption);
    QList<Release> releases;
    for (const QRegularExpressionMatch& match : heading.globalMatch(news))
        releases.append({match.captured(1), match.captured(2)});
    return releases;
}

QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

QString installInto(const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), root);
    const Run install = run(QStringLiteral(ZELVIRO_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(ZELVIRO_BINARY_DIR),
                             QStringLiteral("--prefix"), QStringLiteral("/usr")},
                            environment);
    return install.status == 0 ? QString() : describe(install) + QStringLiteral(" (no exit status 0)");
}

} // namespace installtest
