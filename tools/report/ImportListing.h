// SPDX-License-Identifier: MIT
#pragma once

#include "report/CsvImport.h"
#include "report/ImportLines.h"

#include <QTemporaryFile>

#include <cstdio>

namespace reporttool {

// The import's list for the terminal, kept in two temporary files as the rows come (a
// file of a million rows is never listed in memory), and written out only once the
// import's result is known: a failed import lists nothing but why.
class ImportListing : public report::ImportSink
{
public:
    explicit ImportListing(report::ImportMode mode);

    bool open(QString* error);
    bool changed(const report::CardChange& change) override;
    bool leftOut(const report::RejectedRow& row) override;
    QString error() const override { return m_error; }

    // The changes, the rows left out and the line of totals, as describeImport lists them.
    bool writeTo(std::FILE* out, const report::ImportPlan& plan, QString* error);

private:
    bool keep(QTemporaryFile* file, const QString& line);

    report::ImportMode m_mode;
    const report::ImportLines m_lines; // made with the listing, after the translators
    QString m_line; // each line in turn, its storage kept
    QTemporaryFile m_changes;
    QTemporaryFile m_leftOut;
    QString m_error;
};

} // namespace reporttool
