// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// The check the count box ("How Many?") runs on every change of its text. Pure logic: the
// box shows the message and empties itself; the data control stores countValueToStore().
//
// A text is a number when, as a whole, it reads as one under the locale's conventions:
//
//   blanks      spaces and tabs before and after, and between a sign, a currency symbol or a
//               parenthesis and the digits ("  - $ 5 ").
//   sign        one leading sign, or one trailing sign instead ("5-"): "+", "-" and the
//               locale's own plus and minus signs. Parentheses around the number are the
//               accountants' minus ("(5)" is -5) and take no sign of their own.
//   currency    the locale's currency symbol once, before or after the number ("$5", "5 €").
//   digits      ASCII digits, and the locale's own digits where it has others.
//   groups      the locale's digit-group separator, only where the locale would put one,
//               counted back from the decimal separator: in en_US "1,000" and "1000,000" are
//               numbers, "12,5" and "1,00" are not, so a comma typed for a decimal point is
//               never read as a thousand. The leading group may be longer than the others
//               (some locales leave it ungrouped). Where the separator is a kind of space
//               (fr_FR, sv_SE) a plain space, no-break space or narrow no-break space serves.
//   decimal     the locale's decimal separator once; digits before or after it, or both.
//   exponent    "e" or "E" (or the locale's own exponent mark) with an optional sign and at
//               least one digit: "1e3", "1.5E-2".
//   radix       "&H" and hexadecimal digits, "&O" or "&" alone and octal digits ("&H3E8",
//               "&O17", "&17"), case-insensitive, with blanks around only: no sign, no
//               currency. The digits are an unsigned magnitude.
//
// Words ("NaN", "Inf"), the C prefix "0x", a sign or symbol without digits, and blanks alone
// are not numbers. The empty text is no number at all and is accepted as "no count".
//
// The bound then applies to the exact number the text denotes, compared in decimal before
// any rounding: a count is 0 to 999, so "999.0001" and "-1" are out of range and "-0" is 0.
namespace catalogue {

inline constexpr int kMaxCount = 999;

enum class CountVerdict { Accepted, NotANumber, OutOfRange };

struct CountCheckResult
{
    CountVerdict verdict = CountVerdict::Accepted;
    // The number the whole text denotes, as the nearest double (infinite when beyond a
    // double's range); empty for "" and for a text that is no number.
    std::optional<double> value;
};

CountCheckResult checkCount(const QString& text, const QLocale& locale = QLocale());

// The message the count box shows for a verdict; empty for Accepted.
QString countMessage(CountVerdict verdict);

// What the count column receives for a checked text: NULL (an invalid QVariant) when there
// is no accepted number, a qlonglong when the number is whole, a double otherwise.
QVariant countValueToStore(const CountCheckResult& result);

// How a stored count shows in the count box: a number in the locale's own way of writing it
// ("12,5" in de_DE), without digit grouping and in the shortest form that reads back as the
// same number, so checkCount() under that locale accepts every count the box ever stored. A
// text is shown as it is and NULL as the empty text.
QString countBoxText(const QVariant& stored, const QLocale& locale = QLocale());

} // namespace catalogue
