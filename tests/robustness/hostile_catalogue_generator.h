// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Damaged and crafted catalogue files, made from one small catalogue and a fixed seed, so
// every run tries the same files and a finding can be made again from its name alone.
namespace hostile {

struct HostileCatalogue
{
    QString name; // unique, usable as a folder name: "<kind>-<detail>"
    QString kind; // bitflip, overwrite, truncate, header, page, crafted, regression
    QByteArray bytes; // the whole file
    // What opening it must end in, where that is known: "window", "message" or "" (either).
    QString expected;
    // Words the message must hold, where it is one.
    QString messageSays;
    // Files that lie beside the catalogue, by the suffix of their name ("-wal", "-shm").
    QMap<QString, QByteArray> beside;
    // Whether opening must leave the catalogue and everything beside it as it was (a
    // journal that must not be played back), rather than nothing beside it.
    bool besideKept = false;
    // Of those, the ones (by suffix) that opening may make or change all the same.
    QStringList mayChange;
    // Symbolic links beside the catalogue, by suffix, to the target they name.
    QMap<QString, QString> besideLinks;
    // A file outside the folder that the journal beside names as its super-journal, which
    // must still be there afterwards: a path relative to the catalogue's folder, named in
    // the journal as it is or, with victimAbsolute, by its absolute path (only known once
    // the folder is).
    QString victim;
    bool victimAbsolute = false;
};

// The card the write-ahead log of a "wal-" catalogue adds, and no file without its log holds.
inline constexpr char loggedCardName[] = "Written to the log";

// The small catalogue every mutation starts from: a few cards over several pages of
// 1024 bytes, one card with a description long enough for an overflow page.
QByteArray baseCatalogue();

// Every hostile file, in a fixed order: mutations of baseCatalogue() drawn from seed, then
// the crafted files and the kept findings.
QList<HostileCatalogue> hostileCatalogues(quint32 seed);

// A catalogue made by running sql on an empty file (with the collation ZELVIRO_FOREIGN and
// the function zelviro_foreign() registered while it runs, so the schema may name them).
QByteArray catalogueFromSql(const QString& sql);

// A catalogue of rows cards whose names are one text of nameBytes bytes, stored once: every
// row's cell points to the same chain of overflow pages, so the file is about nameBytes
// long while reading every name reads rows * nameBytes.
QByteArray sharedOverflowCatalogue(int nameBytes, int rows);

// A catalogue in WAL mode as a writer killed after a finished change leaves it: the file,
// its -wal holding the change (one card more, named loggedCardName) and, with withIndex,
// the -shm index.
HostileCatalogue walCatalogue(const QString& name, bool withIndex);

// A catalogue as a writer killed inside its transaction leaves it, pages of the change
// already in the file: its -journal beside it holds what the file held before. Each of its
// four cards has a description of descriptionBytes, over several overflow pages.
HostileCatalogue interruptedWriteCatalogue(const QString& name, int descriptionBytes = 12000);

// The cards of the catalogue "crafted-stored-bad-counts", in its order: counts the count
// check turns away and one it takes, each card with its set and number, and with a picture
// beside the catalogue (named kStoredCountPicturePrefix + name + ".png") or none.
struct StoredBadCount
{
    const char* name;
    const char* set;
    const char* number;
    const char* stored; // as SQL
    bool picture;
};
inline constexpr char kStoredCountPicturePrefix[] = "Zelviro2.mdb-";
inline constexpr StoredBadCount kStoredBadCounts[] = {
    {"Abra", "BASE", "43/102", "'abc'", true}, // the first card, filled before the window shows
    {"Kadabra", "BASE", "32/102", "1500", true}, {"Alakazam", "JUNGLE", "1/64", "'12a'", false},
    {"Bill", "FOSSIL", "", "7", true},           {"Gastly", "", "", "' - '", true},
};
HostileCatalogue storedBadCountsCatalogue();

// Appends to journal the last record of a journal that names superJournal.
void appendSuperJournal(QByteArray* journal, const QByteArray& superJournal);

} // namespace hostile
