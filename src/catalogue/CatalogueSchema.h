// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The catalogue format the program writes when it makes a catalogue: a SQLite file named
// Zelviro2.mdb with the card table. Used by the sample-catalogue builder and by tests that
// make catalogues of their own.
namespace catalogue {

// CREATE TABLE and CREATE INDEX statements, separated by ";\n". Every card column is TEXT
// but C_COUNT (a number or NULL) and Caught (0 or 1); the stage and set columns are
// indexed without regard to case, as the selections compare them.
QString cardTableSchema();

} // namespace catalogue
