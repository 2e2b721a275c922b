// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

// The catalogue format the program writes when it makes a catalogue: a SQLite file named
// Zelviro2.mdb with the card table. Used by the sample-catalogue builder and by tests that
// make catalogues of their own.
namespace catalogue {

// CREATE TABLE and CREATE INDEX statements, separated by ";\n". Every card column is TEXT
// but C_COUNT (a number or NULL) and Caught (0 or 1); the stage and set columns are
// indexed without regard to case, as the selections compare them.
QString cardTableSchema();

// What the program stores in Caught for a tick or its absence: 1 or 0, whoever writes it
// (the window, the CSV import, the sample-catalogue builder). Files that store -1 for yes,
// as Access does, still read as caught.
inline QVariant caughtValueToStore(bool caught) { return QVariant(qlonglong(caught ? 1 : 0)); }

} // namespace catalogue
