// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace csv {

// Text as it goes out to a spreadsheet and comes back.

// Valid UTF-8 without a NUL byte: what a CSV text field can carry and read back.
bool isCleanText(QByteArrayView text);

// The text made clean: each NUL byte, and each byte sequence that is not UTF-8, becomes
// one U+FFFD REPLACEMENT CHARACTER (as QString::fromUtf8 replaces them). A clean text
// comes back as it is.
QByteArray cleanText(QByteArrayView text);

// A text a spreadsheet would take for a formula (it begins with '=', '+', '-', '@', a tab
// or a carriage return) goes out behind an apostrophe, the common spreadsheet convention
// for "this is text". A text that already begins with apostrophes before such a
// character gets one more, so unguardFormula gives back exactly what guardFormula took.
QByteArray guardFormula(QByteArrayView text);

// Takes back the apostrophe of guardFormula.
QByteArrayView unguardFormula(QByteArrayView field);

} // namespace csv
