// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

// How a stored value of a card reads: as text on screen, and as a tick. The window, the
// report and the CSV exchange all read the card table by these rules.
namespace catalogue {

// How a stored value shows as text in a label, text area or text box: NULL is empty.
QString displayText(const QVariant& value);

// The most of a value a label or text area shows: a card's longest text is a few hundred
// characters, and laying out megabytes would stall the window. Only the display is cut,
// never what is stored.
inline constexpr int maxShownText = 16384;
QString shownText(const QVariant& value);

// "Caught it?" as a stored value reads: NULL is not caught, a number is caught unless it
// is 0 (files that store -1 for yes work), a text is caught when it reads as a number other
// than 0 or says "true" in any letter case, blanks around ignored.
bool isCaughtText(QStringView text);
bool displayChecked(const QVariant& value);
// The same rule for a result column of an SQLite statement.
bool isCaughtColumn(sqlite3_stmt* statement, int column);
// The same rule for a value handed to an SQL function.
bool isCaughtValue(sqlite3_value* value);

} // namespace catalogue
