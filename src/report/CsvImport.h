// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class QIODevice;

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

enum class ImportMode { DryRun, Apply };

// One card whose tick or count the file changes.
struct CardChange
{
    qsizetype line = 0; // the file's line the row starts on
    qsizetype row = 0; // the row a spreadsheet shows it in (the header is row 1)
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
    qsizetype row = 0;
    QString reason;
};

struct ImportPlan
{
    qsizetype rows = 0; // the file's records after the header
    qsizetype unchanged = 0; // rows that match a card and say what it holds already
    qsizetype changed = 0; // rows that change a card
    qsizetype leftOut = 0;
    // Gathered only by the import of a text held whole; a streamed import hands each one
    // to its sink instead.
    QList<CardChange> changes;
    QList<RejectedRow> rejected;
};

// Takes each change and each row left out as the import meets them, in the file's order.
// Until the import's result is known, what it took is not yet true: a later fault (a
// file that turns out not to be CSV, a write turned away) writes nothing at all. A sink
// that cannot keep what it is given returns false, and the import then writes nothing.
class ImportSink
{
public:
    virtual ~ImportSink() = default;
    virtual bool changed(const CardChange& change) = 0;
    virtual bool leftOut(const RejectedRow& row) = 0;
    virtual QString error() const { return {}; } // why it returned false
};

struct ImportResult
{
    bool ok = false; // false: nothing was written, error says why
    QString error;
    bool applied = false; // the changes were written (in one transaction)
    ImportPlan plan;
};

// Reads ticks and counts from a CSV file in the format of the export, its fields separated
// by commas, semicolons or tabs as its header line shows (csv::Separator::FromFirstLine): a
// header naming at
// least C_SET, C_CARD_INDEX, Caught and C_COUNT, in any order and letter case; other
// columns are ignored) and matches each row to a card by set and card index, compared
// without regard to letter case, as the window's set selection does. A row is left out
// when it matches no card, or more than one, or a card an earlier row matched already,
// or when its Caught is not a finite number or true/false, or its count is one the count
// box would turn away (read in the C locale, as the export writes numbers), or when one
// of those four fields holds a NUL byte or is not UTF-8. Only those four fields are
// judged: the other columns may hold anything. An apostrophe the export put before a text
// that looks like a formula is taken off those fields first. An empty count is no count.
// A row changes only what differs from the card; nothing else is touched.
//
// The file is read once, in order, a record at a time: what is held is the card index
// (CardIndex) and one record, whatever the file's size. Apply writes each change as its
// row is read, all in one transaction, which holds the write lock from before the cards
// are read, so what is listed is what is written; a file that is not CSV (or has a field
// or record over the reader's bounds), lacks a column, or meets a write that fails,
// writes nothing at all. A dry run writes nothing.
ImportResult importCollection(catalogue::CatalogueDatabase& db, QIODevice* csv, ImportMode mode,
                              ImportSink* sink);

// The same for a text held whole, gathering the changes and the rows left out in the plan.
ImportResult importCollection(catalogue::CatalogueDatabase& db, const QByteArray& csv, ImportMode mode);

// Where a row is, as its messages name it: "line 12" where its row and its line are the
// same, "row 45 (line 250)" where records before it hold line breaks.
QString rowPlace(qsizetype row, qsizetype line);

// The parts of the text for the terminal: a change or a row left out as one line with its
// line of the file, the headings above them, the closing line of totals.
QString describeChange(const CardChange& change);
QString describeLeftOut(const RejectedRow& row);
QString changesHeading(ImportMode mode);
QString leftOutHeading(ImportMode mode);
QString importTotals(const ImportPlan& plan, ImportMode mode);

// The changes and the rows left out of a gathered plan as text for the terminal, each row
// with its line, and a closing line of totals.
QString describeImport(const ImportResult& result, ImportMode mode);

} // namespace report
