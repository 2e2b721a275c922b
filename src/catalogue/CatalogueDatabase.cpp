// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueDatabase.h"

#include "catalogue/CardTable.h"
#include "catalogue/CardTableScreening.h"
#include "catalogue/CaughtView.h"
#include "catalogue/ConfinedVfs.h"
#include "catalogue/CopyTable.h"
#include "catalogue/JournalAtOpen.h"
#include "catalogue/LockWait.h"
#include "catalogue/ReaderConnections.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"
#include "catalogue/StoredValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <vector>

namespace catalogue {

namespace {

std::atomic<int> busyTimeoutMs{3000};

const char* vfsForTesting = nullptr;

// What the first bytes of a file say it is.
OpenError::Kind classifyHeader(const QString& path, QString* detail)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *detail = file.errorString();
        return OpenError::Unreadable;
    }
    const QByteArray head = file.read(100);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")) && head.size() == 100)
        return OpenError::None;
    const QByteArray jetMark = head.mid(4, 15);
    if (jetMark == "Standard Jet DB" || jetMark == "Standard ACE DB")
        return OpenError::AccessFile;
    return OpenError::NotADatabase;
}

// Whether the file's header says WAL mode (file format versions 2).
bool saysWalMode(const QString& path)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    return head.size() == 20 && head[18] == 2 && head[19] == 2;
}

// Whether the journal beside the file at path names a super-journal. A journal that is
// a symbolic link SQLite does not follow.
bool journalNamesSuperJournal(const QString& path)
{
    const QString journalPath = path + QStringLiteral("-journal");
    const QFileInfo journal(journalPath);
    if (journal.isSymLink() || !journal.isFile())
        return false;
    QFile file(journalPath);
    return file.open(QIODevice::ReadOnly) && namesSuperJournal(file.readAll());
}

bool folderWritable(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(folder.constData(), W_OK) == 0;
}

} // namespace

CatalogueDatabase::~CatalogueDatabase()
{
    m_readRow.reset();
    m_writeRow.clear();
    m_reused.clear();
    if (m_readers)
        m_readers->closeAll();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void CatalogueDatabase::setVfsForTesting(const char* vfsName) { vfsForTesting = vfsName; }

void CatalogueDatabase::setBusyTimeout(int milliseconds) { busyTimeoutMs = std::max(0, milliseconds); }

int CatalogueDatabase::busyTimeout() { return busyTimeoutMs; }

std::shared_ptr<CatalogueDatabase> CatalogueDatabase::open(const QString& path, OpenError* error,
                                                           Access access)
{
    // SQLite makes an empty log for a file in WAL mode before it finds it cannot use the
    // log's index (a -shm that is a link is refused): a refused file leaves nothing made.
    const QString log = QFileInfo(path).absoluteFilePath() + QStringLiteral("-wal");
    const bool logBefore = QFileInfo(log).exists() || QFileInfo(log).isSymLink();
    std::shared_ptr<CatalogueDatabase> db = openFile(path, error, access);
    const QFileInfo logAfter(log);
    if (!db && !logBefore && logAfter.isFile() && !logAfter.isSymLink() && logAfter.size() == 0)
        QFile::remove(log);
    return db;
}

std::shared_ptr<CatalogueDatabase> CatalogueDatabase::openFile(const QString& path, OpenError* error,
                                                               Access access)
{
    OpenError local;
    OpenError* err = error ? error : &local;
    *err = OpenError{};

    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        err->kind = OpenError::Missing;
        return nullptr;
    }
    if (!info.isFile()) {
        err->kind = info.exists() ? OpenError::NotAFile : OpenError::Missing;
        return nullptr;
    }
    err->kind = classifyHeader(path, &err->detail);
    if (err->failed())
        return nullptr;

    std::shared_ptr<CatalogueDatabase> db(new CatalogueDatabase);
    db->m_path = info.absoluteFilePath();
    db->m_readers = std::make_shared<ReaderConnections>(db->m_path);
    // Refused before SQLite reads the journal, which it would play back and whose named
    // file it would then delete (the confined VFS refuses that delete in any case).
    if (journalNamesSuperJournal(db->m_path)) {
        err->kind = OpenError::DamagedJournal;
        err->detail = superJournalReason();
        return nullptr;
    }
    const char* vfs = confinedVfs(vfsForTesting);
    // No SQLITE_OPEN_CREATE: a file that vanished since the check stays missing.
    const QByteArray name = QFile::encodeName(db->m_path);
    int rc = SQLITE_OK;
    if (access == Access::ReadOnly) {
        // A read-only connection still writes a -shm index beside a file with a log, and
        // makes one where there is none; readonly_shm reads an existing index without
        // writing it and makes none (the open fails instead). A file that says WAL mode
        // but has no log would have SQLite make an empty -wal and -shm for it: with no log
        // the file alone is the catalogue, and it is read as a file nobody changes.
        const bool logBeside = QFileInfo::exists(db->m_path + QStringLiteral("-wal"));
        const QByteArray uri = "file:" + QUrl::toPercentEncoding(name, "/") +
            (logBeside || !saysWalMode(path) ? "?mode=ro&readonly_shm=1" : "?mode=ro&immutable=1");
        rc = sqlite3_open_v2(uri.constData(), &db->m_db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, vfs);
    } else {
        rc = sqlite3_open_v2(name.constData(), &db->m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
    }
    if (rc != SQLITE_OK) {
        err->kind = rc == SQLITE_CANTOPEN ? OpenError::Unreadable : OpenError::Damaged;
        err->detail = db->m_db ? QString::fromUtf8(sqlite3_errmsg(db->m_db)) : QString();
        return nullptr;
    }
    if (!db->configure(err, access == Access::ReadWrite) || !db->checkCardTable(err)) {
        // A read-only connection cannot play back the journal an interrupted write left.
        if (access == Access::ReadOnly && sqlite3_extended_errcode(db->m_db) == SQLITE_READONLY_ROLLBACK) {
            const JournalAtOpen journal = tryJournalOnCopy(db->m_path);
            err->kind = journal.outcome == JournalAtOpen::Damaged ? OpenError::DamagedJournal
                                                                  : OpenError::InterruptedWrite;
            err->detail = journal.detail;
            return nullptr;
        }
        // The one file a read-only connection cannot do without making it.
        if (access == Access::ReadOnly && QFileInfo::exists(db->m_path + QStringLiteral("-wal")) &&
            !QFileInfo::exists(db->m_path + QStringLiteral("-shm")))
            err->detail =
                QStringLiteral("its write-ahead log (%1-wal) lies beside it without the log's index "
                               "(-shm), and it is opened here for reading only; opening it once in "
                               "the window folds the log in")
                    .arg(info.fileName());
        return nullptr;
    }
    // Read from the schema only, so a catalogue with no copies is not written by it.
    if (const CopyTableState copies = screenCopyTable(db->m_db); copies.kind == CopyTableState::Refused)
        db->m_copiesRefusedReason = copies.reason;
    db->m_readOnly = access == Access::ReadOnly || sqlite3_db_readonly(db->m_db, "main") == 1 ||
        ::access(name.constData(), W_OK) != 0 || !folderWritable(db->m_path);
    struct stat opened
    {
    };
    if (::stat(name.constData(), &opened) == 0) {
        db->m_device = quint64(opened.st_dev);
        db->m_inode = quint64(opened.st_ino);
    }
    if (!db->m_readOnly && access == Access::ReadWrite) {
        // A journal name taken by a link to nothing: SQLite would fail every save making
        // the journal. Said at start, as a read-only file is.
        const QFileInfo journal(db->m_path + QStringLiteral("-journal"));
        if (journal.isSymLink() && !journal.exists()) {
            db->m_readOnly = true;
            db->m_readOnlyReason =
                QCoreApplication::translate(
                    "catalogue::CatalogueDatabase",
                    "the name of its journal (\"%1\") is taken by a link to a file that is not there, so "
                    "no change can be saved")
                    .arg(journal.fileName());
        } else {
            db->foldLogFound();
        }
    }
    return db;
}

void CatalogueDatabase::harden(sqlite3* connection)
{
    // Before anything reads the schema: a crafted file must not make SQLite read or build
    // a value of gigabytes, as a long value stored once and read by many rows through
    // shared overflow pages, or printf('%.*c', ...) in an expression, would.
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, maxValueBytes);
    sqlite3_limit(connection, SQLITE_LIMIT_SQL_LENGTH, maxSqlBytes);
    // The program attaches nothing.
    sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_extended_result_codes(connection, 1);
    waitForLocksOn(connection);
    // The file is input: a crafted schema must not run code of its own on our writes.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A quoted name that matches no column is an error, not a string that compares false.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    registerCaughtFunction(connection);
}

bool CatalogueDatabase::foldLogFound()
{
    QFileInfo log(m_path + QStringLiteral("-wal"));
    if (!log.isFile() || log.size() == 0)
        return true;
    SqliteStatement mode(m_db, QStringLiteral("PRAGMA journal_mode"));
    if (!mode.step() || mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return true;
    mode.reset();
    // A log another program killed while writing left: folded in now, so no save of this
    // window goes into a log that could never be folded, which a copy of the file alone
    // would lack.
    int frames = 0;
    int folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, &frames, &folded);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY) // busy: another program reads it, and folds it later
        return true;
    m_readOnly = true;
    m_readOnlyReason = QCoreApplication::translate(
                           "catalogue::CatalogueDatabase",
                           "its write-ahead log (\"%1\") cannot be folded into it (%2), so a change saved "
                           "now would be kept in the log only, which a copy of the catalogue file alone "
                           "lacks; the log and its index stay beside the catalogue as they are")
                           .arg(log.fileName(), QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
}

QString CatalogueDatabase::writeFailure(const QString& engineReason) const
{
    struct stat now
    {
    };
    const QByteArray name = QFile::encodeName(m_path);
    if (m_inode != 0 &&
        (::stat(name.constData(), &now) != 0 || quint64(now.st_dev) != m_device ||
         quint64(now.st_ino) != m_inode))
        return QCoreApplication::translate(
            "catalogue::CatalogueDatabase",
            "the catalogue file was replaced or removed while the program had it "
            "open; close the program and start it again to open the file that "
            "is there now");
    return engineReason;
}

bool CatalogueDatabase::checkJournal(OpenError* error)
{
    const JournalAtOpen journal = checkJournalAtOpen(m_db, m_path, busyTimeoutMs);
    if (journal.outcome == JournalAtOpen::Busy) {
        // Held past the busy timeout: SQLite could not play the journal back either, and
        // must not do so later untried.
        error->kind = OpenError::Unreadable;
        error->detail = QString::fromUtf8(sqlite3_errstr(SQLITE_BUSY));
        return false;
    }
    if (journal.outcome != JournalAtOpen::Damaged)
        return true;
    error->kind = OpenError::DamagedJournal;
    error->detail = journal.detail;
    return false;
}

bool CatalogueDatabase::configure(OpenError* error, bool checkJournalFirst)
{
    harden(m_db);
    // Before the first statement: preparing one reads the schema, which plays a journal back.
    if (checkJournalFirst && !checkJournal(error))
        return false;
    // A finished write survives a kill and a power cut. The journal stays the file's own
    // rollback journal, deleted at commit, so nothing is left beside the catalogue (WAL
    // would leave two files). The deletion is the commit, and at FULL SQLite does not sync
    // the folder after it: a power cut could bring the journal back and roll the finished
    // write back. EXTRA is FULL with that sync.
    char* message = nullptr;
    if (sqlite3_exec(m_db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, &message) != SQLITE_OK) {
        error->kind = OpenError::Damaged;
        error->detail = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        return false;
    }
    return true;
}

void CatalogueDatabase::setPageCacheLimit(int kibibytes)
{
    // A negative cache_size counts kibibytes, not pages.
    const QByteArray pragma = "PRAGMA cache_size=" + QByteArray::number(-qMax(1, kibibytes));
    sqlite3_exec(m_db, pragma.constData(), nullptr, nullptr, nullptr);
}

bool CatalogueDatabase::checkCardTable(OpenError* error)
{
    // Before anything reads the table: a virtual table's module runs when it is read.
    QString kindError;
    if (const QString refused = refusedCardTableKind(m_db, cardTableName, &kindError); !refused.isEmpty()) {
        error->kind = OpenError::RefusedSchema;
        error->detail = refused;
        return false;
    }
    SqliteStatement table(m_db,
                          QStringLiteral("SELECT name, type FROM sqlite_schema "
                                         "WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    table.bind(1, cardTableName);
    const bool found = table.step();
    if (table.failed() || !table.isValid()) {
        error->kind = table.error().contains(QLatin1String("not a database")) ? OpenError::NotADatabase
                                                                              : OpenError::Damaged;
        error->detail = table.error();
        return false;
    }
    if (!found) {
        error->kind = OpenError::NoCardTable;
        return false;
    }

    SqliteStatement info(m_db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    info.bind(1, cardTableName);
    while (info.step())
        m_columns << info.value(0).toString();
    if (info.failed() || !info.isValid() || m_columns.isEmpty()) {
        error->kind = OpenError::Damaged;
        error->detail = info.error();
        return false;
    }
    for (int i = 0; i < m_columns.size(); ++i)
        m_columnIndex.insert(m_columns[i].toUpper(), i);

    QString screeningError;
    const QString refused = refusedCardTableFeature(m_db, cardTableName, &screeningError);
    if (!refused.isEmpty() || !screeningError.isEmpty()) {
        error->kind = refused.isEmpty() ? OpenError::Damaged : OpenError::RefusedSchema;
        error->detail = refused.isEmpty() ? screeningError : refused;
        return false;
    }

    QStringList missing;
    for (const QString& name : cardColumns) {
        if (!m_columnIndex.contains(name.toUpper()))
            missing << name;
    }
    if (!missing.isEmpty()) {
        error->kind = OpenError::MissingColumns;
        error->detail = missing.join(QStringLiteral(", "));
        return false;
    }

    // Rows are addressed by rowid; a table without one cannot be browsed.
    QStringList quoted;
    for (const QString& name : m_columns)
        quoted << quoteIdentifier(name);
    m_readRow = std::make_unique<SqliteStatement>(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
            .arg(quoted.join(QLatin1Char(',')), quoteIdentifier(cardTableName)));
    if (!m_readRow->isValid()) {
        error->kind = OpenError::Damaged;
        error->detail = m_readRow->error();
        m_readRow.reset();
        return false;
    }
    return true;
}

int CatalogueDatabase::columnIndex(const QString& name) const
{
    return m_columnIndex.value(name.toUpper(), -1);
}

bool CatalogueDatabase::keyQuery(const CardQuery& query, const QString& selected, QString* sql,
                                 QString* error) const
{
    *sql = QStringLiteral("SELECT %1 FROM %2").arg(selected, quoteIdentifier(cardTableName));
    if (!query.filterColumn.isEmpty()) {
        // Only columns of the card table can be filtered on; the value is always bound.
        if (columnIndex(query.filterColumn) < 0) {
            if (error)
                *error = QStringLiteral("no such column: %1").arg(query.filterColumn);
            return false;
        }
        *sql += QStringLiteral(" WHERE %1 = ? COLLATE NOCASE").arg(quoteIdentifier(query.filterColumn));
    }
    const QString narrowing = caughtViewCondition(query.view, quoteIdentifier(column::Caught));
    if (!narrowing.isEmpty())
        *sql +=
            (query.filterColumn.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + narrowing;
    return true;
}

SqliteStatement& CatalogueDatabase::reusedStatement(const QString& sql)
{
    std::shared_ptr<SqliteStatement>& reused = m_reused[sql];
    if (!reused || !reused->isValid()) {
        if (m_reused.size() > mostReusedStatements) {
            m_reused.clear();
            return reusedStatement(sql);
        }
        // One that failed to prepare is prepared again: the schema may have been why.
        reused = std::make_shared<SqliteStatement>(m_db, sql);
    }
    reused->reset();
    return *reused;
}

namespace {

// Resets a reused statement when its reader is done with it, on every way out: a
// statement left stepping would hold the file's read lock.
class ResetWhenDone
{
public:
    explicit ResetWhenDone(SqliteStatement& statement) : m_statement(statement) {}
    ~ResetWhenDone() { m_statement.reset(); }
    ResetWhenDone(const ResetWhenDone&) = delete;
    ResetWhenDone& operator=(const ResetWhenDone&) = delete;

private:
    SqliteStatement& m_statement;
};

// The statement readColumn runs for column: the rows of a rowid range, the column's text
// or blob cut to ?3 characters.
QString columnRangeSql(const QString& column)
{
    // One range scan for the whole page; the keys of a selection are a subset of it.
    // Numbers stay numbers; substr would turn them into text.
    return QStringLiteral(
               "SELECT rowid, CASE WHEN typeof(%1) IN ('text', 'blob') THEN substr(%1, 1, ?3) ELSE %1 END "
               "FROM %2 WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")
        .arg(quoteIdentifier(column), quoteIdentifier(cardTableName));
}

// readColumn's walk over the range, with statement freshly reset.
bool readColumnWith(SqliteStatement& statement, const Keyset& keys, int from, int to, int maxCharacters,
                    QVector<QVariant>* values, QString* error)
{
    values->clear();
    if (from >= to)
        return true;
    values->resize(to - from);
    statement.bind(1, QVariant(qlonglong(keys[from])));
    statement.bind(2, QVariant(qlonglong(keys[to - 1])));
    statement.bind(3, QVariant(qlonglong(std::max(0, maxCharacters))));
    int next = from;
    qint64 key = keys[from];
    while (next < to && statement.step()) {
        const qint64 rowid = statement.int64(0);
        while (key < rowid && ++next < to)
            key = keys[next];
        if (next < to && key == rowid) {
            (*values)[next++ - from] = statement.value(1);
            if (next < to)
                key = keys[next];
        }
    }
    if (statement.failed() || !statement.isValid()) {
        if (error)
            *error = statement.error();
        return false;
    }
    return true;
}

} // namespace

bool CatalogueDatabase::selectFirstKey(const CardQuery& query, qint64* key, bool* found, QString* error)
{
    *found = false;
    QString sql;
    if (!keyQuery(query, QStringLiteral("min(rowid)"), &sql, error))
        return false;
    SqliteStatement& statement = reusedStatement(sql);
    const ResetWhenDone done(statement);
    if (!query.filterColumn.isEmpty())
        statement.bind(1, query.filterValue);
    if (statement.step() && !statement.value(0).isNull()) {
        *key = statement.int64(0);
        *found = true;
    }
    if (statement.failed() || !statement.isValid()) {
        if (error)
            *error = statement.error();
        return false;
    }
    return true;
}

bool CatalogueDatabase::keyStatements(const CardQuery& query, int first, QString* firstSql, QString* allSql,
                                      QString* error) const
{
    if (!keyQuery(query, QStringLiteral("rowid"), allSql, error))
        return false;
    // The filter's index holds each value's rowids in order, so this reads no more than it
    // hands back; the whole table is walked from its start.
    *firstSql = *allSql + QStringLiteral(" ORDER BY rowid LIMIT %1").arg(first);
    return true;
}

sqlite3* CatalogueDatabase::openReader(const QString& path, QString* error, const std::atomic<bool>* givenUp)
{
    sqlite3* reader = nullptr;
    const QByteArray name = QFile::encodeName(path);
    // The system's own VFS, confined: this connection never writes, and a test's failing VFS counts
    // only the operations of the connection that does.
    if (sqlite3_open_v2(name.constData(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        confinedVfs(nullptr)) != SQLITE_OK) {
        if (error)
            *error = reader ? QString::fromUtf8(sqlite3_errmsg(reader)) : QStringLiteral("out of memory");
        sqlite3_close_v2(reader);
        return nullptr;
    }
    harden(reader);
    if (givenUp)
        waitForLocksOn(reader, givenUp);
    // It reads an index once, in order: a small cache is all it can use.
    sqlite3_exec(reader, "PRAGMA cache_size=-256", nullptr, nullptr, nullptr);
    return reader;
}

bool CatalogueDatabase::readRow(qint64 key, QVector<QVariant>* values, QString* error, bool* gone)
{
    values->clear();
    if (gone)
        *gone = false;
    m_readRow->reset();
    m_readRow->bind(1, QVariant(qlonglong(key)));
    if (m_readRow->step()) {
        const int count = m_readRow->columnCount();
        values->reserve(count);
        for (int i = 0; i < count; ++i)
            values->append(m_readRow->value(i));
        m_readRow->reset();
        return true;
    }
    const bool failed = m_readRow->failed();
    if (failed && sqlite3_errcode(m_db) == SQLITE_TOOBIG) {
        // A value over the connection's bound: the card is read column by column, the
        // oversized ones cut, as a label would show them anyway.
        m_readRow->reset();
        return readRowCut(key, values, error);
    }
    if (gone)
        *gone = !failed;
    if (error)
        *error = failed ? m_readRow->error() : QStringLiteral("the card is no longer in the catalogue");
    m_readRow->reset();
    return false;
}

bool CatalogueDatabase::readRowCut(qint64 key, QVector<QVariant>* values, QString* error)
{
    const QString table = quoteIdentifier(cardTableName);
    for (const QString& column : std::as_const(m_columns)) {
        SqliteStatement whole(
            m_db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoteIdentifier(column), table));
        whole.bind(1, QVariant(qlonglong(key)));
        if (whole.step()) {
            values->append(whole.value(0));
            continue;
        }
        if (!whole.failed() || sqlite3_errcode(m_db) != SQLITE_TOOBIG) {
            if (error)
                *error =
                    whole.failed() ? whole.error() : QStringLiteral("the card is no longer in the catalogue");
            values->clear();
            return false;
        }
        QVariant cut;
        if (!readValueStart(key, column, &cut, error)) {
            values->clear();
            return false;
        }
        values->append(cut);
    }
    return true;
}

bool CatalogueDatabase::readValueStart(qint64 key, const QString& column, QVariant* value, QString* error)
{
    // Only a text or a blob can be this long. Its first bytes are read through the
    // incremental blob interface, which never loads the rest of the value.
    SqliteStatement type(m_db,
                         QStringLiteral("SELECT typeof(%1) FROM %2 WHERE rowid = ?")
                             .arg(quoteIdentifier(column), quoteIdentifier(cardTableName)));
    type.bind(1, QVariant(qlonglong(key)));
    const bool isText = type.step() && type.text(0) == "text";
    sqlite3_blob* blob = nullptr;
    const QByteArray table = cardTableName.toUtf8();
    const QByteArray name = column.toUtf8();
    if (sqlite3_blob_open(m_db, "main", table.constData(), name.constData(), key, 0, &blob) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_blob_close(blob);
        return false;
    }
    // Four bytes are the most one character takes in UTF-8.
    const int bytes = std::min(sqlite3_blob_bytes(blob), 4 * maxShownText);
    QByteArray start(bytes, Qt::Uninitialized);
    const int rc = sqlite3_blob_read(blob, start.data(), bytes, 0);
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    if (isText)
        *value = QString::fromUtf8(start).left(maxShownText);
    else
        *value = start;
    return true;
}

bool CatalogueDatabase::readColumn(const QString& column, const Keyset& keys, int from, int to,
                                   int maxCharacters, QVector<QVariant>* values, QString* error)
{
    values->clear();
    if (from >= to)
        return true;
    values->resize(to - from);
    if (columnIndex(column) < 0) {
        if (error)
            *error = QStringLiteral("no such column: %1").arg(column);
        return false;
    }
    SqliteStatement& statement = reusedStatement(columnRangeSql(column));
    const ResetWhenDone done(statement);
    return readColumnWith(statement, keys, from, to, maxCharacters, values, error);
}

bool CatalogueDatabase::readColumn(sqlite3* connection, const QString& column, const Keyset& keys, int from,
                                   int to, int maxCharacters, QVector<QVariant>* values, QString* error)
{
    values->clear();
    if (from >= to)
        return true;
    SqliteStatement statement(connection, columnRangeSql(column));
    return readColumnWith(statement, keys, from, to, maxCharacters, values, error);
}

bool CatalogueDatabase::writeRow(qint64 key, const FieldValues& fields, QString* error, bool* gone,
                                 const QVector<QVariant>* shown, WriteConflict* conflict)
{
    if (gone)
        *gone = false;
    if (conflict)
        *conflict = WriteConflict{};
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (fields.isEmpty())
        return true;
    if (shown && shown->size() != fields.size())
        return fail(QStringLiteral("the values shown do not match the fields written"));
    QString statementKey = shown ? QStringLiteral("shown\n") : QString();
    for (const auto& field : fields) {
        if (columnIndex(field.first) < 0)
            return fail(QStringLiteral("no such column: %1").arg(field.first));
        statementKey += field.first.toUpper() + QLatin1Char('\n');
    }
    std::shared_ptr<SqliteStatement>& update = m_writeRow[statementKey];
    if (!update) {
        QStringList assignments;
        QStringList unchanged;
        for (const auto& field : fields) {
            assignments << quoteIdentifier(field.first) + QStringLiteral(" = ?");
            // IS: NULL is a value here, as an empty count is.
            unchanged << quoteIdentifier(field.first) + QStringLiteral(" IS ?");
        }
        // OR ABORT overrides any conflict rule the table declares: a REPLACE there would
        // delete the other card that holds a unique value, an IGNORE skip the write unsaid.
        update = std::make_shared<SqliteStatement>(
            m_db,
            QStringLiteral("UPDATE OR ABORT %1 SET %2 WHERE rowid = ?%3")
                .arg(quoteIdentifier(cardTableName), assignments.join(QStringLiteral(", ")),
                     shown ? QStringLiteral(" AND ") + unchanged.join(QStringLiteral(" AND ")) : QString()));
    }
    if (!update->isValid()) {
        const QString reason = update->error();
        m_writeRow.remove(statementKey); // prepared again next time: the schema may have been why
        return fail(reason);
    }
    update->reset();
    int index = 1;
    for (const auto& field : fields)
        update->bind(index++, field.second);
    update->bind(index++, QVariant(qlonglong(key)));
    if (shown) {
        for (const QVariant& value : *shown)
            update->bind(index++, value);
    }
    update->step();
    const bool failed = update->failed();
    const QString reason = update->error();
    // Reset at once: a statement left on its last step would hold the transaction open.
    update->reset();
    if (failed)
        return fail(reason);
    if (sqlite3_changes(m_db) == 1)
        return true;
    if (shown) {
        // Not written: the row has gone, or holds other values than were shown. Read in
        // the same transaction, so what is said is what stopped the write.
        QStringList columns;
        QStringList asWanted;
        for (const auto& field : fields) {
            columns << quoteIdentifier(field.first);
            asWanted << quoteIdentifier(field.first) + QStringLiteral(" IS ?");
        }
        SqliteStatement now(m_db,
                            QStringLiteral("SELECT %1, %2 FROM %3 WHERE rowid = ?%4")
                                .arg(columns.join(QLatin1Char(',')), asWanted.join(QStringLiteral(" AND ")),
                                     quoteIdentifier(cardTableName))
                                .arg(fields.size() + 1));
        for (int i = 0; i < fields.size(); ++i)
            now.bind(i + 1, fields[i].second);
        now.bind(int(fields.size()) + 1, QVariant(qlonglong(key)));
        if (now.step()) {
            // The file holds what the write would make of it already (a write of ours that
            // was reported failed after its commit): nothing to write, nothing to ask.
            if (now.int64(int(fields.size())) != 0)
                return true;
            WriteConflict found;
            found.found = true;
            for (int i = 0; i < fields.size(); ++i)
                found.stored.append({fields[i].first, now.value(i)});
            if (conflict)
                *conflict = found;
            return fail(QCoreApplication::translate("catalogue::CatalogueDatabase",
                                                    "another program changed the card since it was shown"));
        }
        if (now.failed() || !now.isValid())
            return fail(now.error());
    }
    if (gone)
        *gone = true;
    return fail(QStringLiteral("the card is no longer in the catalogue"));
}

bool CatalogueDatabase::updateRow(qint64 key, const FieldValues& fields, QString* error,
                                  const QVector<QVariant>* shown, WriteConflict* conflict)
{
    if (fields.isEmpty())
        return true;
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = writeFailure(reason);
        return false;
    };
    SqliteTransaction transaction(m_db);
    if (!transaction.begin(SqliteTransaction::Write))
        return fail(transaction.error());
    // A return before the commit rolls the transaction back.
    QString reason;
    if (!writeRow(key, fields, &reason, nullptr, shown, conflict))
        return fail(reason);
    if (!transaction.commit())
        return fail(transaction.error());
    return true;
}

} // namespace catalogue
