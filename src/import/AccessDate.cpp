// SPDX-License-Identifier: MIT
#include "import/AccessDate.h"

#include <cmath>
#include <cstdio>

namespace access_import {

namespace {

// Days from 30 December 1899 to 1 January 100 and to 1 January 10000.
constexpr double firstDay = -657434.0;
constexpr double endDay = 2958466.0;

struct CivilDate
{
    long long year;
    unsigned month;
    unsigned day;
};

// The date of a day counted from 1 January 1970 (H. Hinnant's civil_from_days).
CivilDate civilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2 ? 1 : 0), m, d};
}

} // namespace

bool accessDateText(double stored, std::string* text)
{
    if (!std::isfinite(stored) || stored <= firstDay - 1.0 || stored >= endDay)
        return false;
    const double dayPart = std::trunc(stored);
    long long days = static_cast<long long>(dayPart);
    long long seconds = std::llround(std::fabs(stored - dayPart) * 86400.0);
    if (seconds >= 86400) {
        // Rounded up to the next midnight, which lies forward in time from this day.
        seconds -= 86400;
        days += 1;
    }
    // Day 0 is 30 December 1899, which is 25569 days before 1 January 1970.
    const CivilDate date = civilFromDays(days - 25569);
    if (date.year < 100 || date.year > 9999)
        return false;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", date.year, date.month,
                  date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    *text = buffer;
    return true;
}

} // namespace access_import
