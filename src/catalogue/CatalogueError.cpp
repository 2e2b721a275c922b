// SPDX-License-Identifier: MIT
#include "CatalogueError.h"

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

} // namespace

QString openErrorMessage(const QString& filePath, const OpenError& error)
{
    const QFileInfo info(filePath);
    const QString file = info.fileName();
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    QString what;
    switch (error.kind) {
    case OpenError::None:
        return {};
    case OpenError::Missing:
        what = QStringLiteral("There is no catalogue file of that name in this folder. "
                              "Start the program in the folder that holds your catalogue. "
                              "zelviro-launcher keeps your own catalogue in \"%1\": run "
                              "zelviro-launcher to open it there, or to make the sample "
                              "catalogue there when there is none.")
                   .arg(QDir::toNativeSeparators(collectorFolder()));
        break;
    case OpenError::NotAFile:
        what = QStringLiteral("That name belongs to a folder or a device, not to a catalogue file.");
        break;
    case OpenError::Unreadable:
        what = QStringLiteral("The file cannot be read: %1").arg(error.detail);
        break;
    case OpenError::AccessFile:
        what = QStringLiteral("It is a Microsoft Access database. This program keeps its "
                              "catalogue in its own format and cannot open Access files directly.");
        break;
    case OpenError::NotADatabase:
        what = QStringLiteral("It is not a catalogue database.");
        break;
    case OpenError::Damaged:
        what = QStringLiteral("The catalogue database is damaged or cannot be read: %1").arg(error.detail);
        break;
    case OpenError::NoCardTable:
        what = QStringLiteral("The database has no card table (tblPokemon_Info).");
        break;
    case OpenError::MissingColumns:
        what = QStringLiteral("The card table (tblPokemon_Info) lacks the columns %1.").arg(error.detail);
        break;
    case OpenError::RefusedSchema:
        what = QStringLiteral("The program does not work on this catalogue: %1. A catalogue made by this "
                              "program or converted from an Access file has no such thing.")
                   .arg(error.detail);
        break;
    }
    return QStringLiteral("The catalogue \"%1\" in the folder \"%2\" cannot be opened.\n\n%3")
        .arg(file, folder, what);
}

} // namespace catalogue
