// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/Keyset.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace catalogue {

// Marks one row of one recordset. A bookmark of another recordset is refused.
struct Bookmark
{
    quint64 recordset = 0;
    int position = -1;

    bool isValid() const { return recordset != 0 && position >= 0; }
    bool operator==(const Bookmark&) const = default;
};

class KeysetLoader;

// The rows a query selected, as a keyset: the rowids the query selected when the recordset
// opened, in the table's natural order; the current row is read by its rowid when it
// becomes current. Moving costs the same on 228 cards and on a million.
//
// Opening reads only the first keys of a dynaset; the rest are read in the background on
// a connection of their own, once the event loop has drawn what opening changed, and
// taken in when they are in, or as soon as something needs a key, a position or the count
// beyond the first ones, which then waits for them (reading them itself if the background
// had not begun).
class Recordset
{
public:
    // How many keys opening reads before the first row shows. A selection with fewer has
    // all its keys at once. Few, since the user waits for them at every switch; the rest
    // come within a second even at ten million cards, long before a user has moved this
    // far on by key.
    static constexpr int firstKeys = 256;

    enum class Kind {
        Dynaset, // updatable through the recordset
        Snapshot, // read-only; never writes
    };

    // Runs query on db; nullptr with error set when the query fails. An empty result is
    // a recordset with no rows, not an error.
    static std::shared_ptr<Recordset> open(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                           Kind kind, QString* error);

    Kind kind() const { return m_kind; }
    const std::shared_ptr<CatalogueDatabase>& database() const { return m_db; }

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // The number of rows; waits for the keys when they are not all in yet.
    int recordCount() const { return int(keys().size()); }

    // The current row's position, or -1 when there is none (no rows).
    int position() const { return m_position; }
    bool hasCurrent() const { return m_position >= 0; }

    // Makes the row at position current and reads it. False, with the current row kept as
    // it was, when position is out of range or the row could not be read (another program
    // holds the file locked, a read error). A row deleted since the keys were taken is no
    // such failure: it becomes current, with every field null.
    bool setPosition(int position, QString* error = nullptr);

    Bookmark bookmark() const { return bookmarkAt(m_position); }
    Bookmark bookmarkAt(int position) const;
    // The position a bookmark of this recordset stands for; -1 for a foreign one.
    int positionOf(const Bookmark& bookmark) const;

    // The current row's value of a column, by name in any letter case; null when there is
    // no current row or no such column.
    QVariant field(const QString& column) const;

    // Reads the current row again from the file; false, with the row as it was, when it
    // could not be read.
    bool refresh(QString* error = nullptr);

    // Writes fields of the current row in one transaction, then reads it again. Written only
    // if the file still holds the values those fields had when the row was read (or, given
    // shown, those values): otherwise nothing is written, false is returned and conflict
    // holds what the file holds now.
    bool update(const CatalogueDatabase::FieldValues& fields, QString* error,
                CatalogueDatabase::WriteConflict* conflict = nullptr,
                const QVector<QVariant>* shown = nullptr);

    // The ascending rowids of the rows; used to read one column for many rows at once.
    // Waits for the keys when they are not all in yet.
    const Keyset& keys() const;

    // Never waits: the keys taken in so far, the first ones of keys().
    const Keyset& keysSoFar() const { return m_keys; }
    bool hasAllKeys() const { return m_keysComplete; }
    // Raises keysAdded, on this recordset's thread, when further keys are taken in; nullptr
    // when they were all there at opening.
    KeysetLoader* keysetLoader() const { return m_loader.get(); }

private:
    friend class RecordsetOpening;
    Recordset() = default;
    // The dynaset of query whose first keys loader has read (or could not read).
    static std::shared_ptr<Recordset> openWith(std::shared_ptr<CatalogueDatabase> db, const CardQuery& query,
                                               std::unique_ptr<KeysetLoader> loader, QString* error);
    // Takes in the keys the loader has read; with wait, waits for them first.
    void takeAllKeys(bool wait) const;
    // Whether a row is at position, waiting for the keys only when it is beyond those in.
    bool hasRowAt(int position) const;

    std::shared_ptr<CatalogueDatabase> m_db;
    CardQuery m_query;
    Kind m_kind = Kind::Dynaset;
    quint64 m_id = 0;
    // A snapshot is never moved by the program, so it reads its first row only and takes
    // the rest of its keyset when something asks for it.
    // Shared (implicitly) with a name search or a find on another thread.
    mutable Keyset m_keys;
    mutable bool m_keysComplete = true;
    std::unique_ptr<KeysetLoader> m_loader;
    int m_position = -1;
    QVector<QVariant> m_row;
};

} // namespace catalogue
