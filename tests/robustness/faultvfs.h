// SPDX-License-Identifier: MIT
#pragma once

// A SQLite VFS for tests that forwards everything to the system's own VFS but can make the
// nth write, sync, lock, file open or delete fail with a chosen result code, as a full
// disk, a failing device, a file made read-only or another program's lock would. It is
// registered under its own name and never as the default, so only connections opened
// through it (see CatalogueDatabase::setVfsForTesting) meet the faults.
namespace faultvfs {

enum class Operation { Write, Sync, Lock, Open, Delete, Truncate };
constexpr int operationCount = 6;

// Registers the VFS on first use and returns its name.
const char* name();

// Counts every operation from zero again and deals no fault.
void reset();

// From now on the nth (1-based, counted from this call) operation of that kind fails with
// code instead of reaching the file; with persistent, every later one fails too, until
// disarm(). Operations of the other kinds are still counted. A delete failing with
// SQLITE_IOERR_DIR_FSYNC removes the file first: the sync of its folder is what failed.
void failNth(Operation operation, int n, int code, bool persistent = false);

// Stops dealing faults; the counts go on.
void disarm();

// How many operations of that kind went through the VFS (failed ones included) since the
// last reset() or failNth().
int count(Operation operation);

// How many faults were dealt since the last reset() or failNth().
int faultsDealt();

const char* operationName(Operation operation);

// Power cuts. From startTracking() on, the VFS keeps for every file opened through it the
// bytes it held at its last sync, and whether its name in the folder would survive: a file
// that existed before counts as kept, a new one from its first sync (the system's VFS
// syncs the folder then for a journal it has just made), a deletion only when the caller
// asked for the folder to be synced. Everything else that was written is lost.
// existingFile (the catalogue, opened before) counts as kept with the bytes it has now.
void startTracking(const char* existingFile);
void stopTracking();

// Writes into folder (which exists) what a power cut now would leave of every tracked
// file, under its own name; false when a file cannot be written.
bool writeAfterPowerCut(const char* folder);

} // namespace faultvfs
