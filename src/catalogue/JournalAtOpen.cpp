// SPDX-License-Identifier: MIT
#include "catalogue/JournalAtOpen.h"

#include "catalogue/MemoryVfs.h"
#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace catalogue {

namespace {

constexpr unsigned char journalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

QString tr(const char* text) { return QCoreApplication::translate("catalogue::JournalAtOpen", text); }

// The journal as SQLite would find it: there, not empty, and not zeroed at its start (a
// journal whose header was zeroed is a finished write's).
bool wouldBePlayedBack(const QString& journalPath, QByteArray* journal)
{
    // SQLite does not follow a journal that is a symbolic link.
    const QFileInfo info(journalPath);
    QFile file(journalPath);
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // A journal holds one page image for each page a write changed; it is read whole,
    // as the copy gets it whole anyway.
    *journal = file.readAll();
    return !journal->isEmpty() && journal->at(0) != 0;
}

class ExclusiveLock
{
public:
    ExclusiveLock(sqlite3* connection, int busyTimeoutMs)
    {
        if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK ||
            !m_file || !m_file->pMethods) {
            m_file = nullptr;
            return;
        }
        // As SQLite takes it before it plays a journal back: shared, then exclusive, the
        // same lock on the same descriptor, so no other program (nor connection) writes
        // the file or plays the journal back while it is held.
        int shared = SQLITE_BUSY;
        for (int waited = 0; waited <= busyTimeoutMs; waited += 10) {
            shared = m_file->pMethods->xLock(m_file, SQLITE_LOCK_SHARED);
            if (shared != SQLITE_BUSY)
                break;
            QThread::msleep(10);
        }
        if (shared != SQLITE_OK)
            return;
        m_shared = true;
        for (int waited = 0; waited <= busyTimeoutMs; waited += 10) {
            const int rc = m_file->pMethods->xLock(m_file, SQLITE_LOCK_EXCLUSIVE);
            if (rc == SQLITE_OK) {
                m_exclusive = true;
                return;
            }
            if (rc != SQLITE_BUSY)
                return;
            QThread::msleep(10);
        }
    }
    ~ExclusiveLock()
    {
        if (m_shared)
            m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool held() const { return m_exclusive; }

    // The whole file, read through the locked descriptor: a descriptor of our own on the
    // file would, when closed, let go of every lock this process holds on it.
    bool read(QByteArray* bytes) const
    {
        sqlite3_int64 size = 0;
        if (m_file->pMethods->xFileSize(m_file, &size) != SQLITE_OK || size < 0)
            return false;
        bytes->resize(qsizetype(size));
        constexpr qsizetype chunk = 1 << 20;
        for (qsizetype at = 0; at < bytes->size(); at += chunk) {
            const int n = int(std::min(chunk, bytes->size() - at));
            if (m_file->pMethods->xRead(m_file, bytes->data() + at, n, at) != SQLITE_OK)
                return false;
        }
        return true;
    }

private:
    sqlite3_file* m_file = nullptr;
    bool m_shared = false;
    bool m_exclusive = false;
};

// Plays journal back on a copy of the database held in memory; empty when the result is
// sound, else what is wrong with it. Nothing of the trial is written to a disk: a copy of
// the catalogue in a temporary folder would outlive a process killed during the trial.
QString playBackOnCopy(QByteArray database, QByteArray journal)
{
    // Played back, the copy holds at most what the file and the journal hold between
    // them: a journal that claims a larger file is damaged (and would not fit in memory).
    MemoryFolder folder(database.size() + journal.size() + 65536);
    const QByteArray copy = QByteArrayLiteral("catalogue");
    const QByteArray copyJournal = QByteArrayLiteral("catalogue-journal");
    folder.write(copy, std::move(database));
    folder.write(copyJournal, std::move(journal));
    sqlite3* db = nullptr;
    QString problem;
    if (sqlite3_open_v2(folder.path(copy).constData(), &db, SQLITE_OPEN_READWRITE, memoryVfs()) !=
        SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // The first read plays the journal back; quick_check then reads every page.
        SqliteStatement check(db, QStringLiteral("PRAGMA quick_check(1)"));
        const QString result = check.step() ? check.value(0).toString() : QString();
        if (check.failed() || !check.isValid())
            problem = check.error();
        else if (result != QLatin1String("ok"))
            problem = result;
        else if (folder.holdsBytes(copyJournal))
            problem = tr("the journal could not be played back");
    }
    sqlite3_close_v2(db);
    return problem;
}

} // namespace

QString superJournalReason()
{
    return tr("it names another file (a super-journal) that it would have deleted");
}

bool namesSuperJournal(const QByteArray& journal)
{
    // As SQLite reads it: the name's length, its byte sum and the journal's magic in the
    // last 16 bytes, the name before them. The sum is taken both ways a byte may be
    // signed, so no build's reading is missed.
    const qsizetype size = journal.size();
    if (size < 16 || std::memcmp(journal.constData() + size - 8, journalMagic, 8) != 0)
        return false;
    const quint32 length = bigEndian32(journal, size - 16);
    if (length == 0 || length > quint32(size - 16))
        return false;
    const quint32 sum = bigEndian32(journal, size - 12);
    quint32 signedSum = 0;
    quint32 unsignedSum = 0;
    for (qsizetype i = size - 16 - qsizetype(length); i < size - 16; ++i) {
        signedSum += quint32(qint32(qint8(journal[i])));
        unsignedSum += quint32(quint8(journal[i]));
    }
    return sum == signedSum || sum == unsignedSum;
}

JournalAtOpen tryJournalOnCopy(const QString& databasePath)
{
    JournalAtOpen result;
    QByteArray journal;
    if (!wouldBePlayedBack(databasePath + QStringLiteral("-journal"), &journal))
        return result;
    result.outcome = JournalAtOpen::Damaged;
    if (namesSuperJournal(journal)) {
        result.detail = superJournalReason();
        return result;
    }
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.detail = tr("the catalogue cannot be read to try the journal on a copy");
        return result;
    }
    result.detail = playBackOnCopy(file.readAll(), std::move(journal));
    if (result.detail.isEmpty())
        result.outcome = JournalAtOpen::Sound;
    return result;
}

JournalAtOpen checkJournalAtOpen(sqlite3* connection, const QString& databasePath, int busyTimeoutMs)
{
    JournalAtOpen result;
    const QString journalPath = databasePath + QStringLiteral("-journal");
    QByteArray journal;
    if (!wouldBePlayedBack(journalPath, &journal))
        return result;
    const ExclusiveLock lock(connection, busyTimeoutMs);
    if (!lock.held()) {
        // Another program is writing: the journal is its own, and SQLite waits for it.
        result.outcome = JournalAtOpen::Busy;
        return result;
    }
    // Read again under the lock: the journal seen before may have been a writer's that
    // has committed since.
    if (!wouldBePlayedBack(journalPath, &journal))
        return result;
    result.outcome = JournalAtOpen::Damaged;
    if (namesSuperJournal(journal)) {
        result.detail = superJournalReason();
        return result;
    }
    QByteArray database;
    if (!lock.read(&database)) {
        result.detail = tr("the catalogue cannot be read to try the journal on a copy");
        return result;
    }
    result.detail = playBackOnCopy(std::move(database), std::move(journal));
    if (result.detail.isEmpty())
        result.outcome = JournalAtOpen::Sound;
    return result;
}

} // namespace catalogue
