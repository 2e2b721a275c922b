// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace access_import {

// Access keeps a date/time as a double: the whole part counts days from 30 December
// 1899 (negative before it), the fraction is the time of day forward from that day's
// midnight, whatever the sign of the day part (-1.25 is 29 December 1899, 06:00).
//
// Writes the value as "YYYY-MM-DDTHH:MM:SS" (proleptic Gregorian calendar, rounded to
// the second) and returns true for the years Access can hold, 100 to 9999; false for
// anything else (not a number, out of range).
bool accessDateText(double stored, std::string* text);

} // namespace access_import
