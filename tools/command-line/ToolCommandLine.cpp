// SPDX-License-Identifier: MIT
#include "ToolCommandLine.h"

#include "Version.h"

#include <QCoreApplication>

#include <cstdio>

namespace commandline {

namespace {

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

// Qt's messages are sentences ("Unknown option 'x'."); ours are clauses in one line.
QString asClause(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text.replace(QLatin1Char('\n'), QLatin1String("; "));
}

} // namespace

bool parse(QCommandLineParser* parser, const QStringList& arguments, QString* error)
{
    parser->addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    parser->addOption(QCommandLineOption(versionName));
    // QCommandLineParser skips the first argument as the program's name.
    if (parser->parse(QStringList{QString()} + arguments))
        return true;
    *error = asClause(parser->errorText());
    return false;
}

Asked asked(const QCommandLineParser& parser)
{
    if (parser.isSet(helpName))
        return Asked::Help;
    return parser.isSet(versionName) ? Asked::Version : Asked::Work;
}

int answer(Asked asked, const char* command, const QString& usage)
{
    if (asked == Asked::Help)
        std::fputs(qPrintable(usage), stdout);
    else
        std::printf("%s %s\n", command, ZELVIRO_VERSION);
    return 0;
}

int usageError(const char* command, const QString& error)
{
    const QString line = QCoreApplication::translate("commandline", "%1: %2 (see --help)\n")
                             .arg(QString::fromLocal8Bit(command), error);
    std::fputs(qPrintable(line), stderr);
    return exitUsage;
}

} // namespace commandline
