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

// An option as it was written: "--name" or "-n" (Qt names it without its dashes).
QString asWritten(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--") + name || argument.startsWith(QLatin1String("--") + name + '='))
            return QLatin1String("--") + name;
        if (argument == QLatin1Char('-') + name)
            return QLatin1Char('-') + name;
    }
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

} // namespace

bool parse(QCommandLineParser* parser, const QStringList& arguments, QString* error)
{
    parser->addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    parser->addOption(QCommandLineOption(versionName));
    // QCommandLineParser skips the first argument as the program's name.
    if (parser->parse(QStringList{QString()} + arguments))
        return true;
    const QStringList unknown = parser->unknownOptionNames();
    *error = unknown.isEmpty() ? asClause(parser->errorText())
                               : unknownOption(asWritten(unknown.front(), arguments));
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

QString unknownOption(const QString& option)
{
    return QCoreApplication::translate("commandline", "unknown option '%1'").arg(option);
}

QString usageErrorText(const char* command, const QString& error)
{
    const QString name = QString::fromLocal8Bit(command);
    return QStringLiteral("%1: %2\n").arg(name, error) +
        QCoreApplication::translate("commandline", "Try '%1 --help' for more information.\n").arg(name);
}

int usageError(const char* command, const QString& error)
{
    std::fputs(usageErrorText(command, error).toLocal8Bit().constData(), stderr);
    return exitUsage;
}

} // namespace commandline
