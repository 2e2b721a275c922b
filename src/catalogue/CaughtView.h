// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct sqlite3;

namespace catalogue {

// Which cards of a selection are shown: all of them, or only those the collector has
// caught, or only those still missing. Caught is read by the one rule every reader of the
// card table uses (isCaughtText and its kin), so the window's views, the report and the
// CSV exchange always agree on what a card holds.
enum class CaughtView { All, Caught, Missing };

// The SQL function the views' queries call, by that rule: caughtCardFunction(x) is 1 for a
// value that reads as caught, 0 otherwise. Registered on every connection to a catalogue;
// it may be used only in the program's own statements, never in a schema, a trigger or a
// view stored in a file.
inline constexpr const char* caughtCardFunction = "zelviro_caught";
bool registerCaughtFunction(sqlite3* connection);

// The condition a view adds to a query's WHERE over column (quoted); empty for All.
QString caughtViewCondition(CaughtView view, const QString& quotedColumn);

} // namespace catalogue
