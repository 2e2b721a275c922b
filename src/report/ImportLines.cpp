// SPDX-License-Identifier: MIT
#include "report/ImportLines.h"

#include "report/CountFormat.h"

#include <QCoreApplication>

namespace report {

namespace {

// A row's place is said by its row where records before it hold line breaks.
bool placedByRow(qsizetype row, qsizetype line) { return row != line && row > 0; }

} // namespace

ImportLines::ImportLines()
    : m_yes(QCoreApplication::translate("zelviro-report", "yes")),
      m_no(QCoreApplication::translate("zelviro-report", "no")),
      m_caught(QCoreApplication::translate("zelviro-report", "caught %1 -> %2")),
      m_count(QCoreApplication::translate("zelviro-report", "count %1 -> %2")),
      m_changeOnRow(QCoreApplication::translate("zelviro-report", "  row %1 (line %2): %3 %4 %5: %6\n")),
      m_changeOnLine(QCoreApplication::translate("zelviro-report", "  line %1: %2 %3 %4: %5\n")),
      m_leftOutOnRow(QCoreApplication::translate("zelviro-report", "  row %1 (line %2): %3\n")),
      m_leftOutOnLine(QCoreApplication::translate("zelviro-report", "  line %1: %2\n"))
{}

// A count as the list of changes shows it: "(none)" for none, a text in quotes, a number
// as the report writes it.
void ImportLines::appendCount(QString* out, const QVariant& count) const
{
    if (!count.isValid())
        out->append(QLatin1StringView("(none)"));
    else if (count.typeId() == QMetaType::QString)
        out->append(u'"' + count.toString() + u'"');
    else
        out->append(formatCount(count.toDouble()));
}

void ImportLines::appendChange(QString* out, const CardChange& change) const
{
    // The tick as the listing shows it; the CSV file itself keeps its own values.
    const auto tick = [this](bool caught) -> const QString& { return caught ? m_yes : m_no; };
    QString what;
    if (change.writesCaught)
        m_caught.appendTo(&what, {tick(change.caughtBefore), tick(change.caughtAfter)});
    if (change.writesCount) {
        if (!what.isEmpty())
            what.append(QLatin1StringView(", "));
        QString before;
        QString after;
        appendCount(&before, change.countBefore);
        appendCount(&after, change.countAfter);
        m_count.appendTo(&what, {before, after});
    }
    if (placedByRow(change.row, change.line))
        m_changeOnRow.appendTo(out,
                               {change.row, change.line, change.set, change.cardIndex, change.name, what});
    else
        m_changeOnLine.appendTo(out, {change.line, change.set, change.cardIndex, change.name, what});
}

void ImportLines::appendLeftOut(QString* out, const RejectedRow& row) const
{
    if (placedByRow(row.row, row.line))
        m_leftOutOnRow.appendTo(out, {row.row, row.line, row.reason});
    else
        m_leftOutOnLine.appendTo(out, {row.line, row.reason});
}

} // namespace report
