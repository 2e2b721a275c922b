// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

namespace report {

// A count as the report and the CSV exchange write it: whole numbers without a decimal point.
QString formatCount(double count);

// The same count in locale's form, as the report's page shows it ("1.234,5" in German).
QString formatCount(double count, const QLocale& locale);

} // namespace report
