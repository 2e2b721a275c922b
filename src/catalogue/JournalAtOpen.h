// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace catalogue {

// A rollback journal found beside a catalogue when it is opened: what an interrupted write
// leaves, and what SQLite plays back into the file on the first read. The journal is input
// like the file: before it is played back, the playback is tried on a copy.
struct JournalAtOpen
{
    enum Outcome {
        None, // no journal that would be played back
        Sound, // played back on a copy, the copy is sound: the file may be rolled back
        Damaged, // the journal names a super-journal, or its playback would damage the file
        Busy, // another program holds the file: its journal is its own, not an interrupted one
    };
    Outcome outcome = None;
    QString detail; // what is wrong with a damaged journal
};

// Whether journal's last record names a super-journal, read as SQLite reads it. This
// program never attaches a database, so a journal of its own never does.
bool namesSuperJournal(const QByteArray& journal);
// Why such a journal is refused, for the message.
QString superJournalReason();

// Checks the journal beside the database of connection, which is open and has read
// nothing yet: under an exclusive lock on the file (so no other program writes it or
// plays the journal back meanwhile), a journal that would be played back is played back on
// a copy of both files in a temporary folder and the copy checked with quick_check. It
// waits up to busyTimeoutMs for the lock, and lets it go before it returns. Nothing of the
// catalogue's folder is changed.
JournalAtOpen checkJournalAtOpen(sqlite3* connection, const QString& databasePath, int busyTimeoutMs);

// The same trial without the lock, for a connection that reads only and so cannot take it
// (nor play the journal back): it tells a damaged journal from an interrupted write's.
// Nothing of the catalogue's folder is changed.
JournalAtOpen tryJournalOnCopy(const QString& databasePath);

} // namespace catalogue
