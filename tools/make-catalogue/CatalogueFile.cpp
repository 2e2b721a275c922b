// SPDX-License-Identifier: MIT
#include "CatalogueFile.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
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

QString insertStatement()
{
    QStringList marks;
    for (qsizetype i = 0; i < cardColumns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(cardTableName, cardColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

bool bindRow(SqliteStatement& insert, const CardRow& row, qint64 copy)
{
    static const qsizetype nameIndex = columnIndex(column::P_NAME);
    static const qsizetype countIndex = columnIndex(column::C_COUNT);
    static const qsizetype caughtIndex = columnIndex(column::Caught);
    for (qsizetype c = 0; c < row.size(); ++c) {
        const QByteArray& value = row[c];
        const int parameter = int(c) + 1;
        bool bound = false;
        if (c == caughtIndex)
            bound = insert.bind(parameter, caughtValueToStore(!value.isEmpty() && value.toLongLong() != 0));
        else if (value.isEmpty())
            bound = insert.bindNull(parameter);
        else if (c == countIndex)
            bound = insert.bindInt64(parameter, value.toLongLong());
        else if (c == nameIndex && copy > 1)
            bound = insert.bindText(parameter, value + ' ' + QByteArray::number(copy));
        else
            bound = insert.bindText(parameter, value);
        if (!bound)
            return false;
    }
    return true;
}

// The connection the catalogue is written on; closed with its result checked, since a
// close that fails may not have finished the file.
struct ConnectionCloser
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

bool writeCards(sqlite3* db, const QList<CardRow>& rows, qint64 count, QString* error)
{
    SqliteTransaction transaction(db);
    if (!transaction.begin(SqliteTransaction::Write) ||
        sqlite3_exec(db, cardTableSchema().toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot make the card table: %1")
                     .arg(transaction.error().isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db))
                                                        : transaction.error());
        return false;
    }
    SqliteStatement insert(db, insertStatement());
    if (!insert.isValid()) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot prepare the insert: %1")
                     .arg(insert.error());
        return false;
    }
    const qint64 rowCount = rows.size();
    for (qint64 i = 0; i < count; ++i) {
        insert.reset();
        if (!bindRow(insert, rows[i % rowCount], i / rowCount + 1) || insert.step() || insert.failed()) {
            *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot write card %1: %2")
                         .arg(i + 1)
                         .arg(insert.error());
            return false;
        }
    }
    if (!transaction.commit()) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot commit the catalogue: %1")
                     .arg(transaction.error());
        return false;
    }
    return true;
}

bool fillDatabase(const QString& path, const QList<CardRow>& rows, qint64 count, QString* error)
{
    sqlite3* opened = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(opened);
    if (rc != SQLITE_OK) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot open %1: %2")
                     .arg(path,
                          opened ? QString::fromUtf8(sqlite3_errmsg(opened))
                                 : QCoreApplication::translate("zelviro-make-catalogue", "out of memory"));
        return false;
    }
    if (!writeCards(connection.get(), rows, count, error))
        return false;
    if (sqlite3_close(connection.release()) != SQLITE_OK) {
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
