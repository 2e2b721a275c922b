// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CopyEditions.h"

#include <QDate>
#include <QLocale>
#include <QString>

// How the copies dialog writes a copy's fields for the user and reads back what was typed:
// dates and amounts in the running locale's form, with the year written out in full so
// that a date typed as shown reads back as the same date.
namespace browser::collection {

// The locale's short date form with a four-digit year: "dd.MM.yyyy" in German.
QString copyDateFormat(const QLocale& locale = QLocale());
QString copyDateText(const QDate& date, const QLocale& locale = QLocale());
// A date typed in the locale's form or as 2001-03-01; an empty text is no date and fine
// (ok true, null date); anything else is ok false.
QDate copyDateFromText(const QString& typed, bool* ok, const QLocale& locale = QLocale());

// "PSA 9", or empty for an ungraded copy.
QString copyGradeText(const catalogue::CardCopy& copy);
// The copy in a few words, for questions about it: "1st Edition, Near Mint, PSA 9".
QString copySummary(const catalogue::CardCopy& copy);

} // namespace browser::collection
