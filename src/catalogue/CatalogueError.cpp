// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace catalogue {

namespace {

// Where zelviro-launcher keeps the collector's catalogue, by the same rule: a relative
// XDG_DATA_HOME counts as not set.
QString collectorFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/zelviro");
}

// What is wrong, by kind; %1 stands for the error's detail (the engine's words, the
// missing columns, the refused feature) or, for a missing file, the collector's folder.
struct Explanation
{
    OpenError::Kind kind;
    const char* text;
};

constexpr Explanation explanations[] = {
    {OpenError::Missing,
     QT_TRANSLATE_NOOP("CatalogueError",
                       "There is no catalogue file of that name in this folder. "
                       "Start the program in the folder that holds your catalogue. "
                       "zelviro-launcher keeps your own catalogue in \"%1\": run "
                       "zelviro-launcher to open it there, or to make the sample "
                       "catalogue there when there is none.")},
    {OpenError::NotAFile,
     QT_TRANSLATE_NOOP("CatalogueError",
                       "That name belongs to a folder or a device, not to a catalogue file.")},
    {OpenError::Unreadable, QT_TRANSLATE_NOOP("CatalogueError", "The file cannot be read: %1")},
    {OpenError::AccessFile,
     QT_TRANSLATE_NOOP("CatalogueError",
                       "It is a Microsoft Access database. This program keeps its "
                       "catalogue in its own format and cannot open Access files directly.")},
    {OpenError::NotADatabase, QT_TRANSLATE_NOOP("CatalogueError", "It is not a catalogue database.")},
    {OpenError::Damaged,
     QT_TRANSLATE_NOOP("CatalogueError", "The catalogue database is damaged or cannot be read: %1")},
    {OpenError::NoCardTable,
     QT_TRANSLATE_NOOP("CatalogueError", "The database has no card table (tblPokemon_Info).")},
    {OpenError::MissingColumns,
     QT_TRANSLATE_NOOP("CatalogueError", "The card table (tblPokemon_Info) lacks the columns %1.")},
    {OpenError::RefusedSchema,
     QT_TRANSLATE_NOOP("CatalogueError",
                       "The program does not work on this catalogue: %1. A catalogue made by this "
                       "program or converted from an Access file has no such thing.")},
};

QString explanation(const OpenError& error, const QString& file)
{
    if (error.kind == OpenError::DamagedJournal)
        return QCoreApplication::translate(
                   "CatalogueError",
                   "A damaged journal was found beside it (\"%1\"): %2. Nothing was changed: the "
                   "catalogue and the journal are both kept as they were, in that folder.")
            .arg(file + QStringLiteral("-journal"), error.detail);
    if (error.kind == OpenError::InterruptedWrite)
        return QCoreApplication::translate(
                   "CatalogueError",
                   "An interrupted write was found: its journal (\"%1\") lies beside the catalogue. "
                   "It is opened here for reading only; the program's window finishes the write the "
                   "next time it opens the catalogue.")
            .arg(file + QStringLiteral("-journal"));
    for (const Explanation& entry : explanations) {
        if (entry.kind != error.kind)
            continue;
        const QString text = QCoreApplication::translate("CatalogueError", entry.text);
        if (!text.contains(QLatin1String("%1")))
            return text;
        return text.arg(error.kind == OpenError::Missing ? QDir::toNativeSeparators(collectorFolder())
                                                         : error.detail);
    }
    return {};
}

} // namespace

QString openErrorMessage(const QString& filePath, const OpenError& error)
{
    if (!error.failed())
        return {};
    const QFileInfo info(filePath);
    const QString file = info.fileName();
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString what = explanation(error, file);
    return QCoreApplication::translate("CatalogueError",
                                       "The catalogue \"%1\" in the folder \"%2\" cannot be opened.\n\n%3")
        .arg(file, folder, what);
}

} // namespace catalogue
