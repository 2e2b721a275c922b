// SPDX-License-Identifier: MIT
#include "CommandLine.h"

namespace makecatalogue {
namespace {

bool isAllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// N of --large N: a whole number from 1 to maxLargeCount.
std::optional<qint64> readCount(const QString& text, QString* error)
{
    bool ok = false;
    const qint64 count = isAllDigits(text) ? text.toLongLong(&ok) : 0;
    if (!ok || count < 1 || count > maxLargeCount) {
        *error = QStringLiteral("--large needs a whole number of cards from 1 to %1, not \"%2\"")
                     .arg(maxLargeCount)
                     .arg(text);
        return std::nullopt;
    }
    return count;
}

} // namespace

ParseResult parseCommandLine(const QStringList& arguments)
{
    Options options;
    QStringList folders;
    bool largeSeen = false;
    bool rowsSeen = false;
    bool optionsEnded = false;
    QString error;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            folders << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--replace")) {
            options.replace = true;
        } else if (argument == QLatin1String("--large") || argument.startsWith(QLatin1String("--large="))) {
            if (largeSeen)
                return {std::nullopt, QStringLiteral("--large is given twice")};
            largeSeen = true;
            std::optional<qint64> count = defaultLargeCount;
            if (argument.startsWith(QLatin1String("--large=")))
                count = readCount(argument.mid(8), &error);
            else if (i + 1 < arguments.size() && isAllDigits(arguments[i + 1]))
                count = readCount(arguments[++i], &error);
            if (!count)
                return {std::nullopt, error};
            options.cardCount = *count;
        } else if (argument == QLatin1String("--rows") || argument.startsWith(QLatin1String("--rows="))) {
            if (rowsSeen)
                return {std::nullopt, QStringLiteral("--rows is given twice")};
            rowsSeen = true;
            if (argument.startsWith(QLatin1String("--rows=")))
                options.rowsFile = argument.mid(7);
            else if (i + 1 < arguments.size())
                options.rowsFile = arguments[++i];
            if (options.rowsFile.isEmpty())
                return {std::nullopt, QStringLiteral("--rows needs the name of a CSV file")};
        } else {
            return {std::nullopt, QStringLiteral("unknown option \"%1\"").arg(argument)};
        }
    }

    if (options.help)
        return {options, QString()};
    if (folders.isEmpty())
        return {std::nullopt, QStringLiteral("no FOLDER given")};
    if (folders.size() > 1)
        return {std::nullopt,
                QStringLiteral("one FOLDER expected, %1 given: \"%2\"")
                    .arg(folders.size())
                    .arg(folders.join(QStringLiteral("\", \"")))};
    if (folders.front().isEmpty())
        return {std::nullopt, QStringLiteral("the FOLDER name is empty")};
    options.folder = folders.front();
    return {options, QString()};
}

QString usageText()
{
    return QStringLiteral("usage: zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER\n"
                          "\n"
                          "Makes a sample catalogue in FOLDER (created when missing): Zelviro2.mdb with\n"
                          "the cards of the Base, Jungle and Fossil sets, a drawn picture for every card\n"
                          "under pictures/, and the help text zelvirotcg.txt.\n"
                          "\n"
                          "  --replace       replace an existing Zelviro2.mdb; without it an existing\n"
                          "                  catalogue is left alone and nothing in FOLDER changes\n"
                          "  --large [N]     make N cards (default %1): the rows repeated in order,\n"
                          "                  the names of later copies numbered (\"Alakazam 2\", ...);\n"
                          "                  also written --large=N\n"
                          "  --rows FILE.csv take the card rows from FILE.csv instead of the built-in ones\n"
                          "  --help          show this text\n"
                          "\n"
                          "Exit status: 0 made, 1 not made (an existing catalogue, a bad row, a write\n"
                          "failure), 2 wrong arguments.\n")
        .arg(defaultLargeCount);
}

} // namespace makecatalogue
