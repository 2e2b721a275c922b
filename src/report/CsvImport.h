// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

enum class ImportMode { DryRun, Apply };

// One card whose tick or count the file changes.
struct CardChange
{
    qsizetype line = 0; // the file's line the row starts on
    qint64 rowid = 0;
    QString set;
    QString cardIndex;
    QString name;
    bool caughtBefore = false;
    bool caughtAfter = false;
    QVariant countBefore; // as stored; invalid for no count
    QVariant countAfter; // as it will be stored; invalid for no count
    bool writesCaught = false;
    bool writesCount = false;
};

// A row of the file that is left out, and why.
struct RejectedRow
{
    qsizetype line = 0;
    QString reason;
};

struct ImportPlan
{
    qsizetype rows = 0; // the file's records after the header
    qsizetype unchanged = 0; // rows that match a card and say what it holds already
    QList<CardChange> changes;
    QList<RejectedRow> rejected;
};

struct ImportResult
{
    bool ok = false; // false: nothing was written, error says why
    QString error;
    bool applied = false; // the changes were written (in one transaction)
    ImportPlan plan;
};

// Reads ticks and counts from a CSV file in the format of the export (a header naming at
// least C_SET, C_CARD_INDEX, Caught and C_COUNT, in any order and letter case; other
// columns are ignored) and matches each row to a card by set and card index, compared
// without regard to letter case, as the window's set selection does. A row is left out
// when it matches no card, or more than one, or a card an earlier row matched already,
// or when its Caught is not a number or true/false, or its count is one the count box
// would turn away (read in the C locale, as the export writes numbers). An empty count
// is no count. A row changes only what differs from the card; nothing else is touched.
//
// Apply writes every change in one transaction, which holds the write lock from before
// the cards are read, so what is listed is what is written. A file that is not CSV, or
// lacks a column, writes nothing.
ImportResult importCollection(catalogue::CatalogueDatabase& db, const QByteArray& csv, ImportMode mode);

// The changes and the rows left out as text for the terminal, each row with its line,
// and a closing line of totals.
QString describeImport(const ImportResult& result, ImportMode mode);

} // namespace report
