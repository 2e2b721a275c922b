// SPDX-License-Identifier: MIT
#include "CatalogueBuilder.h"

#include "PlaceholderPicture.h"
#include "CardRows.h"
#include "catalogue/CardTable.h"
#include "CatalogueFile.h"
#include "FolderFiles.h"
#include "languages/LocalizedFile.h"
#include "languages/Translators.h"
#include "ZelviroResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

namespace makecatalogue {
namespace {

const char* const toolName = "zelviro-make-catalogue";
const QString builtInRows = QStringLiteral(":/zelviro-make-catalogue/tblPokemon_Info.csv");
const QString helpTextResource = QStringLiteral(":/zelviro/zelvirotcg.txt");
const QString helpFileName = QStringLiteral("zelvirotcg.txt");

int fail(const QString& message, int status = exitNotMade)
{
    std::fprintf(stderr, "%s: %s\n", toolName, qPrintable(message));
    return status;
}

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot read %1: %2")
                     .arg(path, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// Every picture the first cardCount rows name, each once, with the first row that names
// it. Later copies of the rows name the same pictures.
QMap<QString, qsizetype> picturesToDraw(const QList<CardRow>& rows, qint64 cardCount)
{
    const qsizetype pictureIndex = columnIndex(catalogue::column::Z_PICTURE);
    QMap<QString, qsizetype> pictures;
    for (qsizetype r = 0; r < rows.size() && r < cardCount; ++r) {
        const QString path = QDir::cleanPath(QString::fromUtf8(rows[r][pictureIndex]));
        if (!rows[r][pictureIndex].isEmpty() && !pictures.contains(path))
            pictures.insert(path, r);
    }
    return pictures;
}

} // namespace

int buildCatalogue(const Options& options, int argc, char* argv[])
{
    // The pictures are drawn into images only: the offscreen platform needs no window
    // system and draws the same pixels whether or not a desktop is running. Made first, so
    // that every message is in the desktop's language.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = argc > 0 ? 1 : 0;
    QGuiApplication app(appArgc, argv);
    languages::installTranslators();
    QString error;
    QByteArray csv;
    const QString rowsPath = options.rowsFile.isEmpty() ? builtInRows : options.rowsFile;
    if (!readWholeFile(rowsPath, &csv, &error))
        return fail(error);
    CardRowsResult read = readCardRows(csv);
    if (!read.rows)
        return fail(QStringLiteral("%1: %2").arg(
            options.rowsFile.isEmpty()
                ? QCoreApplication::translate("zelviro-make-catalogue", "built-in rows")
                : options.rowsFile,
            read.error));
    const QList<CardRow>& rows = *read.rows;
    const qint64 cardCount = options.cardCount > 0 ? options.cardCount : rows.size();

    const QFileInfo folderInfo(options.folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return fail(
            QCoreApplication::translate("zelviro-make-catalogue", "%1 is not a folder").arg(options.folder));
    const QString folder = folderInfo.absoluteFilePath();
    const QString catalogue = QDir(folder).filePath(catalogue::catalogueFileName);
    const QString refusal =
        QCoreApplication::translate("zelviro-make-catalogue",
                                    "%1 already exists; nothing was changed (give --replace to replace it)")
            .arg(catalogue);
    if (!options.replace && (QFileInfo::exists(catalogue) || QFileInfo(catalogue).isSymLink()))
        return fail(refusal);
    if (!QDir().mkpath(folder))
        return fail(
            QCoreApplication::translate("zelviro-make-catalogue", "cannot make the folder %1").arg(folder));

    const std::optional<PlaceholderFonts> fonts = loadPlaceholderFonts(&error);
    if (!fonts)
        return fail(error);

    // Pictures and help first, the catalogue last: a catalogue file in place means the
    // folder is complete.
    const QMap<QString, qsizetype> pictures = picturesToDraw(rows, cardCount);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        if (!writeFolderFile(folder, it.key(), pngBytes(drawPlaceholderPicture(rows[it.value()], *fonts)),
                             &error))
            return fail(error);
    }
    // The help text in English and in every language shipped: Help Contents opens the one
    // of the language the program runs in.
    const QStringList helpResources = QStringList{helpTextResource} + resources::translatedHelpTextPaths();
    const QStringList helpNames = languages::allLocalizedNames(helpFileName);
    for (qsizetype i = 0; i < helpResources.size(); ++i) {
        QByteArray helpText;
        if (!readWholeFile(helpResources[i], &helpText, &error) ||
            !writeFolderFile(folder, helpNames.value(i), helpText, &error))
            return fail(error);
    }

    switch (writeCatalogueFile(folder, rows, cardCount, options.replace, &error)) {
    case WriteOutcome::Written:
        break;
    case WriteOutcome::AlreadyExists:
        return fail(refusal);
    case WriteOutcome::Failed:
        return fail(error);
    }
    const QString made = QCoreApplication::translate("zelviro-make-catalogue",
                                                     "%1: made %2 with %L3 cards, %L4 pictures and %5\n")
                             .arg(QString::fromLatin1(toolName), catalogue)
                             .arg(cardCount)
                             .arg(pictures.size())
                             .arg(QDir(folder).filePath(helpFileName));
    std::fputs(qPrintable(made), stdout);
    return exitMade;
}

} // namespace makecatalogue
