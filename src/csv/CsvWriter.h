// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

namespace csv {

// Appends one CSV field as the sample rows (data/tblPokemon_Info.csv) write it: as it is,
// or, when it holds a comma, a double quote or a line break, in quotes with every quote
// doubled (through libcsv's writer).
void appendField(QByteArray* out, QByteArrayView field);

// One record: fields joined by commas, ending in LF.
void appendRecord(QByteArray* out, const QByteArrayList& fields);

QByteArray record(const QByteArrayList& fields);

} // namespace csv
