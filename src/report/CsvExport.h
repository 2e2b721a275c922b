// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QIODevice;

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

// Writes the whole card table as CSV in the format of the sample rows
// (data/tblPokemon_Info.csv): UTF-8, one header row with the card columns in their
// order, one record per card in the table's natural order, LF between records, a field
// quoted only when it must be. Text is written as valid UTF-8 always: a NUL byte, or bytes
// that are not UTF-8, become U+FFFD. Text a spreadsheet would take for a formula
// (beginning with '=', '+', '-', '@', a tab or a carriage return) is written behind an
// apostrophe, which the import takes off again. Read in one statement. rows gets the
// cards written.
bool exportCatalogue(catalogue::CatalogueDatabase& db, QIODevice* out, qint64* rows, QString* error);

} // namespace report
