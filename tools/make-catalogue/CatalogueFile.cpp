// SPDX-License-Identifier: MIT
#include "CatalogueFile.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace makecatalogue {
namespace {

using namespace catalogue;

// The files SQLite keeps beside a database while it is written; a stale one beside the
// new catalogue would be played back into it when the program first opens it.
const char* const companionSuffixes[] = {"-journal", "-wal", "-shm"};

// Removes the temporary database (and its journal) unless it was renamed into place.
class TemporaryDatabase
{
public:
    explicit TemporaryDatabase(QString path) : m_path(std::move(path)) {}
    ~TemporaryDatabase()
    {
        if (m_path.isEmpty())
            return;
        QFile::remove(m_path);
        QFile::remove(m_path + QLatin1String("-journal"));
    }
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;
    const QString& path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

class Connection
{
public:
    ~Connection()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;

    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

    bool exec(const QByteArray& sql)
    {
        return sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Closes the file; false when SQLite could not finish it.
    bool close()
    {
        sqlite3_finalize(m_insert);
        m_insert = nullptr;
        const int result = sqlite3_close(m_db);
        m_db = nullptr;
        return result == SQLITE_OK;
    }
};

QByteArray insertStatement()
{
    QStringList marks;
    for (qsizetype i = 0; i < cardColumns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(cardTableName, cardColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
        .toUtf8();
}

int bindRow(sqlite3_stmt* insert, const CardRow& row, qint64 copy)
{
    static const qsizetype nameIndex = columnIndex(column::P_NAME);
    static const qsizetype countIndex = columnIndex(column::C_COUNT);
    static const qsizetype caughtIndex = columnIndex(column::Caught);
    for (qsizetype c = 0; c < row.size(); ++c) {
        const QByteArray& value = row[c];
        const int parameter = int(c) + 1;
        int result = SQLITE_OK;
        if (c == caughtIndex) {
            result = sqlite3_bind_int(insert, parameter, value.isEmpty() || value.toLongLong() == 0 ? 0 : 1);
        } else if (value.isEmpty()) {
            result = sqlite3_bind_null(insert, parameter);
        } else if (c == countIndex) {
            result = sqlite3_bind_int64(insert, parameter, value.toLongLong());
        } else if (c == nameIndex && copy > 1) {
            const QByteArray numbered = value + ' ' + QByteArray::number(copy);
            result = sqlite3_bind_text(insert, parameter, numbered.constData(), int(numbered.size()),
                                       SQLITE_TRANSIENT);
        } else {
            result =
                sqlite3_bind_text(insert, parameter, value.constData(), int(value.size()), SQLITE_STATIC);
        }
        if (result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

bool fillDatabase(const QString& path, const QList<CardRow>& rows, qint64 count, QString* error)
{
    Connection connection;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.m_db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot open %1: %2")
                     .arg(path, connection.error());
        return false;
    }
    if (!connection.exec("BEGIN IMMEDIATE") || !connection.exec(cardTableSchema().toUtf8())) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot make the card table: %1")
                     .arg(connection.error());
        return false;
    }
    const QByteArray insert = insertStatement();
    if (sqlite3_prepare_v2(connection.m_db, insert.constData(), int(insert.size()), &connection.m_insert,
                           nullptr) != SQLITE_OK) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot prepare the insert: %1")
                     .arg(connection.error());
        return false;
    }
    const qint64 rowCount = rows.size();
    for (qint64 i = 0; i < count; ++i) {
        sqlite3_reset(connection.m_insert);
        if (bindRow(connection.m_insert, rows[i % rowCount], i / rowCount + 1) != SQLITE_OK ||
            sqlite3_step(connection.m_insert) != SQLITE_DONE) {
            *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot write card %1: %2")
                         .arg(i + 1)
                         .arg(connection.error());
            return false;
        }
    }
    if (!connection.exec("COMMIT")) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot commit the catalogue: %1")
                     .arg(connection.error());
        return false;
    }
    if (!connection.close()) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot close %1").arg(path);
        return false;
    }
    return true;
}

// Makes a new empty file beside the catalogue with a name of its own, with the permissions
// the user's umask gives new files; an empty path and the error when none can be made.
QString reserveTemporaryFile(const QString& folder, QString* error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = QDir(folder).filePath(
            QStringLiteral(".%1-%2-%3.tmp").arg(catalogueFileName).arg(::getpid()).arg(attempt));
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            *error = QCoreApplication::translate("zelviro-make-catalogue",
                                                 "cannot make a temporary file in %1: %2")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }
    }
    *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot make a temporary file in %1")
                 .arg(folder);
    return QString();
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Moves from onto to; without replace it fails with EEXIST when to exists, atomically
// where the file system can say so.
int moveIntoPlace(const QByteArray& from, const QByteArray& to, bool replace)
{
    if (replace)
        return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: a hard link fails when the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WriteOutcome writeCatalogueFile(const QString& folder, const QList<CardRow>& rows, qint64 count, bool replace,
                                QString* error)
{
    const QString finalPath = QDir(folder).filePath(catalogueFileName);
    if (!replace && exists(finalPath))
        return WriteOutcome::AlreadyExists;

    TemporaryDatabase temporary(reserveTemporaryFile(folder, error));
    if (temporary.path().isEmpty())
        return WriteOutcome::Failed;

    if (!fillDatabase(temporary.path(), rows, count, error))
        return WriteOutcome::Failed;

    if (!replace && exists(finalPath))
        return WriteOutcome::AlreadyExists;
    for (const char* suffix : companionSuffixes) {
        const QString companion = finalPath + QLatin1String(suffix);
        if (exists(companion) && !QFile::remove(companion)) {
            *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot remove the stale file %1")
                         .arg(companion);
            return WriteOutcome::Failed;
        }
    }
    const int result =
        moveIntoPlace(QFile::encodeName(temporary.path()), QFile::encodeName(finalPath), replace);
    if (result == EEXIST && !replace)
        return WriteOutcome::AlreadyExists;
    if (result != 0) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot put %1 in place: %2")
                     .arg(finalPath, QString::fromLocal8Bit(std::strerror(result)));
        return WriteOutcome::Failed;
    }
    temporary.release();
    syncFolder(folder);
    return WriteOutcome::Written;
}

} // namespace makecatalogue
