// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <optional>

namespace makecatalogue {

// One card as its CSV record gives it: the raw UTF-8 bytes of every field, in the order
// of catalogue::cardColumns whatever the order of the file's header.
using CardRow = QByteArrayList;

struct CardRowsResult
{
    std::optional<QList<CardRow>> rows; // empty when the file is not usable
    QString error; // one line naming the record and the fault
};

// Reads an RFC 4180 CSV file with one header row naming every card column once (in any
// order and letter case) and at least one card. Fields are kept byte for byte: quoted
// line breaks, doubled quotes undone, no blanks trimmed. Then checks what the catalogue
// needs of each row (see checkCardRow).
CardRowsResult readCardRows(const QByteArray& csv);

// The index of a column of catalogue::cardColumns in a CardRow.
qsizetype columnIndex(const QString& column);

// A fault of one row that would make a wrong catalogue, or an empty string:
// C_COUNT must be empty or a whole number, Caught empty or a whole number, and
// Z_PICTURE empty or a relative path that stays inside the catalogue folder and names
// neither the catalogue nor the help file.
QString checkCardRow(const CardRow& row);

} // namespace makecatalogue
