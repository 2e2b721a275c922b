// SPDX-License-Identifier: MIT
#pragma once

#include "report/CsvImport.h"
#include "report/PlaceholderText.h"

namespace report {

// The lines of the import's listing, one for each change and each row left out, as
// describeChange and describeLeftOut write them. The translated texts are asked for once,
// when it is made, and read once: a listing of a million rows then costs what filling
// them in costs. Make it after the translators are installed.
class ImportLines
{
public:
    ImportLines();

    void appendChange(QString* out, const CardChange& change) const;
    void appendLeftOut(QString* out, const RejectedRow& row) const;

private:
    void appendCount(QString* out, const QVariant& count) const;

    QString m_yes;
    QString m_no;
    PlaceholderText m_caught;
    PlaceholderText m_count;
    PlaceholderText m_changeOnRow;
    PlaceholderText m_changeOnLine;
    PlaceholderText m_leftOutOnRow;
    PlaceholderText m_leftOutOnLine;
};

} // namespace report
