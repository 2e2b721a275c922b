// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

// The columns of the copies' CSV file, in the order the export writes them. A copy is
// keyed by its card's set and card index, as the card CSV keys a card; P_NAME is there for
// the reader and not judged on the way back.
QStringList copiesCsvColumns();

// Writes every copy of the ledger as one CSV row, by card and then in the order recorded,
// with the card CSV's rules: UTF-8 always, a text a spreadsheet would take for a formula
// behind an apostrophe. A copy whose card is no longer in the catalogue has no key and is
// left out, counted in leftOut. A catalogue without a ledger writes the header alone.
bool exportCopies(catalogue::CatalogueDatabase& db, QIODevice* out, qint64* rows, qint64* leftOut,
                  QString* error);

struct CopiesImportResult
{
    bool ok = false; // false: nothing was written; error or refused say why
    QString error;
    QStringList refused; // each refused row, naming its line and why
    qsizetype rows = 0;
    qsizetype cards = 0; // the cards the file names
    qsizetype replaced = 0; // copies recorded now of those cards: the file's take their place
    bool gainsLedger = false; // the catalogue has no ledger yet and gains one
    bool applied = false;
};

// Reads copies from a CSV file of the export's form (comma, semicolon or tab, as its
// header line shows; columns in any order and letter case; C_SET, C_CARD_INDEX, EDITION and
// CONDITION needed). All or nothing: one refused row and nothing is written, every refused
// row named. Otherwise the cards the file names get exactly the file's copies, in one
// transaction; the copies of other cards stay. With dryRun nothing is written.
CopiesImportResult importCopies(catalogue::CatalogueDatabase& db, QIODevice* in, bool dryRun);

} // namespace report
