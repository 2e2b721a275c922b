// SPDX-License-Identifier: MIT
#pragma once

namespace catalogue {

// The name of a SQLite VFS over base (the system's own when null) that lets a connection
// open for writing, and delete, only its own database file and that file's -journal, -wal
// and -shm. A catalogue is input: a journal beside it may name a "super-journal" that
// SQLite deletes once it has played the journal back, and that name can be any path the
// user may delete. This program never attaches a database, so a catalogue's journal never
// has a super-journal: every catalogue connection opens through this VFS, and no journal
// can make it open another file for writing or delete one.
const char* confinedVfs(const char* base = nullptr);

// How many times a connection through a confined VFS was refused an open or a delete of a
// file that is not its own; for tests.
int confinedVfsRefusals();

} // namespace catalogue
