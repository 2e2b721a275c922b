// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace catalogue {

// Why a catalogue file could not be opened. Each kind gets its own message, so a collector
// who starts the program in the wrong folder, or with an old Access file, knows what to do.
struct OpenError
{
    enum Kind {
        None,
        Missing, // no file of that name
        NotAFile, // a folder or a device of that name
        Unreadable, // the file cannot be read
        AccessFile, // a Microsoft Access (Jet or ACE) file
        NotADatabase, // anything else that is not a SQLite file
        Damaged, // a SQLite file whose schema or pages cannot be read
        NoCardTable, // no table tblPokemon_Info
        MissingColumns, // the table lacks columns the program reads
        RefusedSchema, // the table declares something our writes must not run into
        DamagedJournal, // a journal beside the file that must not be played back into it
        InterruptedWrite, // a journal to play back, and a connection that may not write
    };

    Kind kind = None;
    QString detail; // the engine's words, or the missing column names

    bool failed() const { return kind != None; }
};

// The message for a failed open: names the file, its folder and what is wrong.
QString openErrorMessage(const QString& filePath, const OpenError& error);

} // namespace catalogue
