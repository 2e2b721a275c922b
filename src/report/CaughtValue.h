// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

struct sqlite3_stmt;

namespace report {

// "Caught it?" as the window reads a stored value: NULL is not caught, a number is caught
// unless it is 0 (files that store -1 for yes work), a text is caught when it reads as a
// number other than 0 or says "true" in any letter case, blanks around ignored. The
// window's own reader (DataControl::displayChecked) lives with its widgets; the tool keeps
// its own copy of the rule so it loads no widget library, and a test holds the two equal.
bool isCaughtText(QByteArrayView text);

// The value of a result column read by that rule.
bool isCaughtColumn(sqlite3_stmt* statement, int column);

} // namespace report
