// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;

namespace catalogue {
class CatalogueDatabase;
}

namespace report {

struct ReportOptions
{
    QString onlySet; // empty: every set of the catalogue
    QDateTime madeAt; // shown on the page; the current time when not valid
};

// Totals of what a report showed, for the tool's one-line summary.
struct ReportSummary
{
    qsizetype sets = 0;
    qint64 cards = 0;
    qint64 caught = 0;
};

// Writes the collection report as one HTML page: for every set the cards caught of the
// cards in the set, as a number and as a bar, the copies held, and the cards still
// missing with their card index and stage. The page is self-contained: no script,
// nothing loaded from anywhere, and every value from the catalogue escaped.
bool writeReport(catalogue::CatalogueDatabase& db, const ReportOptions& options, QIODevice* out,
                 ReportSummary* summary, QString* error);

// The page template compiled into the library (resources/report.html).
QByteArray reportTemplateText();

// The fragments the report is put together from, in page order.
QStringList reportFragments();

} // namespace report
