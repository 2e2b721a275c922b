// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

#include "catalogue/CardQuery.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/Keyset.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

struct sqlite3;

namespace catalogue {

class ReaderConnections;
class SqliteStatement;

// One connection to a catalogue file: the program's stand-in for the database engine.
// It opens an existing file only (never creates one), shared and read-write where the
// file allows, checks the card table before anything could write, and treats the file
// as input: triggers and views are off, so nothing stored in a file runs on our writes.
class CatalogueDatabase
{
public:
    using FieldValues = QList<QPair<QString, QVariant>>;
    // ReadOnly connections never write the file nor anything beside it (a -wal or -shm
    // stays as it was): for tools that promise to change nothing.
    enum class Access { ReadWrite, ReadOnly };

    // The most a single value read or made on a connection may hold, in bytes. The longest
    // text of a real card is a few hundred characters and a picture is a path, so a value
    // of this size is a thousand times more than any catalogue holds; a larger one is
    // refused by SQLite ("string or blob too big"), whatever the file says.
    static constexpr int maxValueBytes = 1 << 20;
    // The longest statement a connection prepares: ours are a few kilobytes even for a
    // table of 2,000 columns, and a schema statement of a real catalogue a few hundred bytes.
    static constexpr int maxSqlBytes = 1 << 20;

    ~CatalogueDatabase();
    CatalogueDatabase(const CatalogueDatabase&) = delete;
    CatalogueDatabase& operator=(const CatalogueDatabase&) = delete;

    // Opens path; on failure returns nullptr and says why in error.
    static std::shared_ptr<CatalogueDatabase> open(const QString& path, OpenError* error,
                                                   Access access = Access::ReadWrite);

    // Tests only: the registered SQLite VFS that connections opened from now on go through
    // (one that fails chosen writes); nullptr for the system's own.
    static void setVfsForTesting(const char* vfsName);

    // How long a connection opened from now on waits for a lock another program holds
    // before its read or write fails; 3 s unless changed (tests make it shorter).
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    QString filePath() const { return m_path; }
    // The read-only connections to this file that keysets are read on (openReader's),
    // kept open between reads.
    const std::shared_ptr<ReaderConnections>& readers() const { return m_readers; }

    // True when changes cannot be saved: the file or its folder is not writable.
    bool isReadOnly() const { return m_readOnly; }
    // Why changes cannot be saved when that is not the file's or the folder's mode: a log
    // beside the file that cannot be folded into it, a journal name that cannot be made.
    // Empty otherwise.
    const QString& readOnlyReason() const { return m_readOnlyReason; }

    // Why the table of copies beside the card table (CopyTable.h) was refused at open: a
    // table of that name the program did not make. The cards still browse and save; the
    // copies cannot be used. Empty when there is none or it is the program's own.
    const QString& copiesRefusedReason() const { return m_copiesRefusedReason; }

    // The card table's columns as the file names them, in table order.
    const QStringList& columns() const { return m_columns; }

    // Index of a column in rows read by readRow(), matched without regard to case; -1 if absent.
    int columnIndex(const QString& name) const;

    // The first (lowest) rowid that query selects; found is false when it selects none.
    bool selectFirstKey(const CardQuery& query, qint64* key, bool* found, QString* error);

    // The statements that read the keys of query (see KeysetRead.h): the lowest first
    // rowids of query in rowid order, and every rowid of it in any order. The filter value,
    // if any, is their one parameter.
    bool keyStatements(const CardQuery& query, int first, QString* firstSql, QString* allSql,
                       QString* error) const;
    // A read-only connection to the catalogue at path, hardened like the adapter's own,
    // for reading keys on another thread; nullptr with error set when it cannot be opened.
    // With givenUp, its waits for another program's lock end once that holds true (see
    // waitForLocksOn), from the first statement on.
    static sqlite3* openReader(const QString& path, QString* error,
                               const std::atomic<bool>* givenUp = nullptr);

    // Reads every column of one row; false with an empty row when it is not there (gone
    // set, if given) or could not be read (the file locked, unreadable: gone unset).
    bool readRow(qint64 key, QVector<QVariant>* values, QString* error, bool* gone = nullptr);

    // Reads one column for the keys keys[from..to), which are ascending: values get one
    // entry per key, null where a row has gone. A text or blob is cut to its first
    // maxCharacters characters (bytes for a blob) by SQLite, so a long value never comes
    // here whole.
    bool readColumn(const QString& column, const Keyset& keys, int from, int to, int maxCharacters,
                    QVector<QVariant>* values, QString* error);
    // The same on another connection to the catalogue (one of openReader's, on another
    // thread); the column is not checked against the card table's.
    static bool readColumn(sqlite3* connection, const QString& column, const Keyset& keys, int from, int to,
                           int maxCharacters, QVector<QVariant>* values, QString* error);

    // What another program stored in the fields a write would change, since they were
    // read: found is false when there was no such change.
    struct WriteConflict
    {
        bool found = false;
        FieldValues stored; // the fields of the write, as the file holds them now
    };

    // Writes fields of one row inside the write transaction the caller holds; false on
    // failure, with gone set when the row is not there (if gone is given), and the caller
    // then rolls its transaction back. Its statement is prepared once for each set of
    // fields written, so a caller writing many rows prepares nothing again.
    // With shown (the values of the same fields as they were read, in the same order), the
    // row is written only if it still holds them, compared in the write's own statement:
    // otherwise nothing is written, false is returned and conflict (if given) holds what
    // is stored now, so a change another program made meanwhile is never written over
    // unsaid.
    bool writeRow(qint64 key, const FieldValues& fields, QString* error, bool* gone = nullptr,
                  const QVector<QVariant>* shown = nullptr, WriteConflict* conflict = nullptr);

    // writeRow in a write transaction of its own; false, with nothing changed, on failure.
    // A selection's keys still to be read on another connection of this process hold a
    // read transaction that the commit waits for: let them go first (KeysetLoader).
    bool updateRow(qint64 key, const FieldValues& fields, QString* error,
                   const QVector<QVariant>* shown = nullptr, WriteConflict* conflict = nullptr);

    // Caps SQLite's page cache at kibibytes. A tool that reads the table once in order
    // gains nothing from the default 2 MiB and pays for it in memory.
    void setPageCacheLimit(int kibibytes);

    sqlite3* handle() const { return m_db; }

private:
    CatalogueDatabase() = default;
    static std::shared_ptr<CatalogueDatabase> openFile(const QString& path, OpenError* error, Access access);
    // With checkJournalFirst, a journal beside the file is checked before anything reads it.
    bool configure(OpenError* error, bool checkJournalFirst);
    // A journal an interrupted write left is tried on a copy before SQLite plays it back.
    bool checkJournal(OpenError* error);
    // The limits and switches every connection to a catalogue gets: values and statements
    // bounded, triggers, views, extensions and untrusted schema functions off.
    static void harden(sqlite3* connection);
    bool checkCardTable(OpenError* error);
    // The SELECT of selected over the rows query picks, with one parameter for its value.
    bool keyQuery(const CardQuery& query, const QString& selected, QString* sql, QString* error) const;

    QString m_path;
    sqlite3* m_db = nullptr;
    std::shared_ptr<ReaderConnections> m_readers;
    bool m_readOnly = false;
    QString m_readOnlyReason;
    QString m_copiesRefusedReason;
    // The file opened, to tell a write that fails because it was replaced or removed.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    // Why a write failed, in words the user can act on where the engine's are not.
    QString writeFailure(const QString& engineReason) const;
    // Folds a write-ahead log found beside the file into it; false, with readOnlyReason
    // set, when that fails.
    bool foldLogFound();
    QStringList m_columns;
    QHash<QString, int> m_columnIndex; // upper-case name -> index
    // readRow for a card with a value over the connection's bound: such values come cut.
    bool readRowCut(qint64 key, QVector<QVariant>* values, QString* error);
    bool readValueStart(qint64 key, const QString& column, QVariant* value, QString* error);
    std::unique_ptr<SqliteStatement> m_readRow;
    // A statement the window runs again and again (a page of names, a neighbour's picture
    // name, a selection's first key), prepared once: preparing one costs more than the
    // few rows it reads. Whoever takes one resets it before handing it back (the caller's
    // scope), so none holds a read open; the cache is emptied when it is full.
    SqliteStatement& reusedStatement(const QString& sql);
    static constexpr int mostReusedStatements = 32;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_reused;
    // writeRow's statements, by the upper-case names of the columns they assign in order.
    QHash<QString, std::shared_ptr<SqliteStatement>> m_writeRow;
};

} // namespace catalogue
