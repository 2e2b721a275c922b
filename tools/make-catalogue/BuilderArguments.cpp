// SPDX-License-Identifier: MIT
#include "BuilderArguments.h"

#include <QCoreApplication>
#include <QCommandLineParser>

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
        *error = QCoreApplication::translate("zelviro-make-catalogue",
                                             "--large needs a whole number of cards from 1 to %1, not \"%2\"")
                     .arg(maxLargeCount)
                     .arg(text);
        return std::nullopt;
    }
    return count;
}

const QString largeName = QStringLiteral("large");
const QString rowsName = QStringLiteral("rows");

// The count of --large may be left out, which QCommandLineParser cannot express: the
// arguments are given to it with the count joined on ("--large=N"), the default count
// where none follows.
QStringList withLargeCountJoined(const QStringList& arguments)
{
    const QString large = QStringLiteral("--") + largeName;
    const QString rows = QStringLiteral("--") + rowsName;
    QStringList joined;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            joined << arguments.mid(i);
            break;
        }
        if (argument == rows && i + 1 < arguments.size()) {
            joined << argument << arguments[++i]; // the file's name, whatever it looks like
        } else if (argument == large) {
            const bool countFollows = i + 1 < arguments.size() && isAllDigits(arguments[i + 1]);
            joined << large + QLatin1Char('=') +
                    (countFollows ? arguments[++i] : QString::number(defaultLargeCount));
        } else {
            joined << argument;
        }
    }
    return joined;
}

} // namespace

ParseResult parseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption replaceOption(QStringLiteral("replace"));
    const QCommandLineOption largeOption(largeName, QString(), QStringLiteral("N"));
    const QCommandLineOption rowsOption(rowsName, QString(), QStringLiteral("FILE.csv"));
    QCommandLineParser parser;
    parser.addOptions({replaceOption, largeOption, rowsOption});
    QString error;
    if (!commandline::parse(&parser, withLargeCountJoined(arguments), &error))
        return {std::nullopt, error};

    Options options;
    options.asked = commandline::asked(parser);
    if (options.asked != commandline::Asked::Work)
        return {options, QString()};
    options.replace = parser.isSet(replaceOption);
    const QStringList counts = parser.values(largeOption);
    if (counts.size() > 1)
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "--large is given twice")};
    if (!counts.isEmpty()) {
        const std::optional<qint64> count = readCount(counts.front(), &error);
        if (!count)
            return {std::nullopt, error};
        options.cardCount = *count;
    }
    const QStringList rowsFiles = parser.values(rowsOption);
    if (rowsFiles.size() > 1)
        return {std::nullopt, QCoreApplication::translate("zelviro-make-catalogue", "--rows is given twice")};
    if (!rowsFiles.isEmpty()) {
        options.rowsFile = rowsFiles.front();
        if (options.rowsFile.isEmpty())
            return {
                std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "--rows needs the name of a CSV file")};
    }

    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return {std::nullopt, QCoreApplication::translate("zelviro-make-catalogue", "no FOLDER given")};
    if (folders.size() > 1)
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "one FOLDER expected, %1 given: \"%2\"")
                    .arg(folders.size())
                    .arg(folders.join(QStringLiteral("\", \"")))};
    if (folders.front().isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("zelviro-make-catalogue", "the FOLDER name is empty")};
    options.folder = folders.front();
    return {options, QString()};
}

QString usageText()
{
    return QCoreApplication::translate(
               "zelviro-make-catalogue",
               "usage: zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER\n"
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
               "  --version       show the program's version\n"
               "\n"
               "Exit status: 0 made, 1 not made (an existing catalogue, a bad row, a write\n"
               "failure), 2 wrong arguments.\n")
        .arg(defaultLargeCount);
}

} // namespace makecatalogue
