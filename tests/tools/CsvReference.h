// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

// The records of a CSV file as the test expects the catalogue to hold them, read with
// libcsv on its own, apart from the tool: header first, every field byte for byte.
// Empty when the file is not valid CSV.
QList<QByteArrayList> readCsvRecords(const QByteArray& csv);

// One CSV record as the sample rows are written: a field is quoted only when it holds a
// comma, a quote or a line break, quotes doubled; ending in a line break.
QByteArray csvRecord(const QByteArrayList& fields);
