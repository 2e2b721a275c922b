// SPDX-License-Identifier: MIT
#include "catalogue/CountCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <variant>

namespace catalogue {
namespace {

// The locale's ways of writing a number, gathered once per check.
struct Conventions
{
    QString decimal;
    QString group; // empty when the locale groups no digits or grouping is refused
    bool groupIsSpace = false; // the separator is a kind of space: any space-like one serves
    int primaryGroup = 0; // digits in the group next to the decimal separator
    int secondaryGroup = 0; // digits in each group further left
    QString currency; // empty when the locale has none
    QStringList minusSigns;
    QStringList plusSigns;
    QStringList exponentMarks; // compared without regard to case
    char16_t nativeZero = 0; // the locale's own zero when it writes other digits than ASCII
};

// A decimal number as 0.d1d2d3... x 10^pointPos, with neither leading nor trailing zeros in
// the digits; no digits is zero. Kept as text so the bound compares the exact number and a
// number of any length costs one pass.
struct DecimalNumber
{
    bool negative = false;
    std::string digits;
    qint64 pointPos = 0;
};

// A number written with "&H" or "&O": an unsigned magnitude.
struct RadixNumber
{
    bool fits = true; // the magnitude fits 64 bits (exact); otherwise huge
    quint64 exact = 0;
    double approximate = 0.0;
};

using ScannedNumber = std::variant<DecimalNumber, RadixNumber>;

int codePointCount(QStringView text) { return int(text.toUcs4().size()); }

void addToken(QStringList& tokens, const QString& token)
{
    if (!token.isEmpty() && !tokens.contains(token))
        tokens.append(token);
}

Conventions conventionsOf(const QLocale& locale)
{
    Conventions c;
    c.decimal = locale.decimalPoint();

    // The group sizes are not offered by QLocale; the locale shows them in a formatted
    // number, read with the options reset so that a locale that omits separators when
    // writing (the C locale) still shows where they go.
    if (!(locale.numberOptions() & QLocale::RejectGroupSeparator)) {
        QLocale grouped(locale);
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        const QString separator = grouped.groupSeparator();
        if (!separator.isEmpty() && separator != c.decimal) {
            const QStringList parts = grouped.toString(qlonglong(1234567890123)).split(separator);
            if (parts.size() >= 2) {
                c.group = separator;
                c.primaryGroup = codePointCount(parts.last());
                c.secondaryGroup =
                    parts.size() >= 3 ? codePointCount(parts.at(parts.size() - 2)) : c.primaryGroup;
                c.groupIsSpace = separator.size() == 1 && separator.at(0).isSpace();
            }
        }
    }

    c.currency = locale.currencySymbol(QLocale::CurrencySymbol);
    addToken(c.minusSigns, QStringLiteral("-"));
    addToken(c.minusSigns, locale.negativeSign());
    addToken(c.plusSigns, QStringLiteral("+"));
    addToken(c.plusSigns, locale.positiveSign());
    addToken(c.exponentMarks, QStringLiteral("e"));
    if (locale.exponential().compare(QLatin1String("e"), Qt::CaseInsensitive) != 0)
        addToken(c.exponentMarks, locale.exponential());

    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && zero.at(0) != u'0')
        c.nativeZero = zero.at(0).unicode();
    return c;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The number integerDigits.fractionDigits x 10^exponent in the form above.
DecimalNumber normalised(bool negative, const std::string& integerDigits, const std::string& fractionDigits,
                         qint64 exponent)
{
    DecimalNumber number;
    number.negative = negative;
    std::string all = integerDigits + fractionDigits;
    qint64 pointPos = qint64(integerDigits.size()) + exponent;
    const std::size_t firstSignificant = all.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return number; // zero, whatever its sign
    pointPos -= qint64(firstSignificant);
    const std::size_t lastSignificant = all.find_last_not_of('0');
    number.digits = all.substr(firstSignificant, lastSignificant - firstSignificant + 1);
    number.pointPos = pointPos;
    return number;
}

// Reads a whole text as one number, left to right in one pass; see CountCheck.h for what
// it accepts.
class NumberScanner
{
public:
    NumberScanner(QStringView text, const Conventions& conventions) : m_text(text), m_conv(conventions) {}

    std::optional<ScannedNumber> scan()
    {
        skipBlanks();
        if (peek() == u'&')
            return scanRadix();
        return scanDecimal();
    }

private:
    QChar peek(qsizetype offset = 0) const
    {
        const qsizetype at = m_pos + offset;
        return at < m_text.size() ? m_text.at(at) : QChar();
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    bool lookingAt(const QString& token, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return !token.isEmpty() && m_text.sliced(m_pos).startsWith(token, cs);
    }

    bool take(const QString& token, Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        if (!lookingAt(token, cs))
            return false;
        m_pos += token.size();
        return true;
    }

    // The sign at the current place: -1 minus, +1 plus, 0 none. Advances past it.
    int takeSign()
    {
        for (const QString& minus : m_conv.minusSigns)
            if (take(minus))
                return -1;
        for (const QString& plus : m_conv.plusSigns)
            if (take(plus))
                return +1;
        return 0;
    }

    int decimalDigitAt(qsizetype offset = 0) const
    {
        const char16_t c = peek(offset).unicode();
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (m_conv.nativeZero != 0 && c >= m_conv.nativeZero && c <= m_conv.nativeZero + 9)
            return c - m_conv.nativeZero;
        return -1;
    }

    // The length of a group separator at the current place that is followed by a digit,
    // or 0. A separator before anything else ends the number there.
    qsizetype groupSeparatorLength() const
    {
        if (m_conv.group.isEmpty())
            return 0;
        qsizetype length = 0;
        if (lookingAt(m_conv.group))
            length = m_conv.group.size();
        else if (m_conv.groupIsSpace && (peek() == u' ' || peek() == u'\u00A0' || peek() == u'\u202F'))
            length = 1;
        return length > 0 && decimalDigitAt(length) >= 0 ? length : 0;
    }

    std::optional<ScannedNumber> scanRadix()
    {
        ++m_pos; // '&'
        int base = 8;
        if (peek() == u'H' || peek() == u'h') {
            base = 16;
            ++m_pos;
        } else if (peek() == u'O' || peek() == u'o') {
            ++m_pos;
        }

        RadixNumber number;
        int digitCount = 0;
        for (; !atEnd(); ++m_pos) {
            const int digit = radixDigit(m_text.at(m_pos), base);
            if (digit < 0)
                break;
            ++digitCount;
            number.approximate = number.approximate * base + digit;
            if (number.fits) {
                if (number.exact > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base))
                    number.fits = false;
                else
                    number.exact = number.exact * quint64(base) + quint64(digit);
            }
        }
        skipBlanks();
        if (digitCount == 0 || !atEnd())
            return std::nullopt;
        return number;
    }

    static int radixDigit(QChar c, int base)
    {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = 10 + (u - u'a');
        else if (u >= u'A' && u <= u'F')
            digit = 10 + (u - u'A');
        return digit < base ? digit : -1;
    }

    enum class Side { Before, After };
    enum class Parenthesis { None, Open, Closed };
    // What stands around the digits; each may come once, before or after them.
    struct Affixes
    {
        int sign = 0;
        bool currency = false;
        Parenthesis parenthesis = Parenthesis::None;
    };

    // A sign, a currency symbol and a parenthesis (opening before the digits, closing after
    // them), in any order and with blanks between. A sign never comes with parentheses:
    // they are the minus already.
    void takeAffixes(Affixes& affixes, Side side)
    {
        for (;;) {
            skipBlanks();
            if (affixes.sign == 0 && affixes.parenthesis == Parenthesis::None) {
                if (const int s = takeSign(); s != 0) {
                    affixes.sign = s;
                    continue;
                }
            }
            if (!affixes.currency && take(m_conv.currency, Qt::CaseInsensitive)) {
                affixes.currency = true;
                continue;
            }
            if (side == Side::Before && affixes.sign == 0 && affixes.parenthesis == Parenthesis::None &&
                peek() == u'(') {
                ++m_pos;
                affixes.parenthesis = Parenthesis::Open;
                continue;
            }
            if (side == Side::After && affixes.parenthesis == Parenthesis::Open && peek() == u')') {
                ++m_pos;
                affixes.parenthesis = Parenthesis::Closed;
                continue;
            }
            break;
        }
    }

    std::optional<ScannedNumber> scanDecimal()
    {
        Affixes affixes;
        takeAffixes(affixes, Side::Before);

        std::string integerDigits;
        std::string fractionDigits;
        if (!scanIntegerDigits(integerDigits))
            return std::nullopt;
        if (take(m_conv.decimal)) {
            for (int d; (d = decimalDigitAt()) >= 0; ++m_pos)
                fractionDigits.push_back(char('0' + d));
        }
        if (integerDigits.empty() && fractionDigits.empty())
            return std::nullopt;
        const qint64 exponent = scanExponent();

        takeAffixes(affixes, Side::After);
        if (!atEnd() || affixes.parenthesis == Parenthesis::Open)
            return std::nullopt;

        return normalised(affixes.sign < 0 || affixes.parenthesis != Parenthesis::None, integerDigits,
                          fractionDigits, exponent);
    }

    // The digits before the decimal separator, with the group separators checked against
    // the locale's group sizes. False when a separator stands where the locale puts none.
    bool scanIntegerDigits(std::string& digits)
    {
        int groupLength = 0; // digits since the last separator
        int separators = 0;
        for (;;) {
            if (const int d = decimalDigitAt(); d >= 0) {
                digits.push_back(char('0' + d));
                ++groupLength;
                ++m_pos;
                continue;
            }
            const qsizetype separator = digits.empty() ? 0 : groupSeparatorLength();
            if (separator == 0)
                break;
            // Every group between two separators has the secondary size; the first group
            // may have any length.
            if (separators > 0 && groupLength != m_conv.secondaryGroup)
                return false;
            ++separators;
            groupLength = 0;
            m_pos += separator;
        }
        return separators == 0 || groupLength == m_conv.primaryGroup;
    }

    // An exponent mark with an optional sign and digits; 0 and nothing taken when the mark
    // is not followed by digits (the text then fails, unless what follows is a suffix).
    qint64 scanExponent()
    {
        const qsizetype start = m_pos;
        bool marked = false;
        for (const QString& mark : m_conv.exponentMarks) {
            if (take(mark, Qt::CaseInsensitive)) {
                marked = true;
                break;
            }
        }
        if (!marked)
            return 0;
        const int sign = takeSign();
        // Saturates far beyond any double, so a long run of exponent digits cannot overflow.
        constexpr qint64 saturation = qint64(1) << 40;
        qint64 exponent = 0;
        bool anyDigit = false;
        for (int d; (d = decimalDigitAt()) >= 0; ++m_pos) {
            anyDigit = true;
            exponent = std::min(saturation, exponent * 10 + d);
        }
        if (!anyDigit) {
            m_pos = start;
            return 0;
        }
        return sign < 0 ? -exponent : exponent;
    }

    QStringView m_text;
    const Conventions& m_conv;
    qsizetype m_pos = 0;
};

bool exceedsMaxCount(const DecimalNumber& number)
{
    // Both as 0.d1d2d3... x 10^pointPos without trailing zeros: at the same power of ten the
    // digit strings compare as the numbers do.
    static const DecimalNumber bound = normalised(false, std::to_string(kMaxCount), {}, 0);
    if (number.digits.empty())
        return false;
    if (number.pointPos != bound.pointPos)
        return number.pointPos > bound.pointPos;
    return number.digits > bound.digits;
}

double nearestDouble(const DecimalNumber& number)
{
    if (number.digits.empty())
        return 0.0;
    double magnitude = 0.0;
    if (number.pointPos > 330) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (number.pointPos >= -330) {
        // from_chars reads the C form whatever the process locale.
        const std::string text = "0." + number.digits + "e" + std::to_string(number.pointPos);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        if (error == std::errc::result_out_of_range)
            magnitude = number.pointPos > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

CountCheckResult checkDecimal(const DecimalNumber& number)
{
    const double value = nearestDouble(number);
    const bool negative = number.negative && !number.digits.empty();
    if (negative || exceedsMaxCount(number))
        return {CountVerdict::OutOfRange, value};
    return {CountVerdict::Accepted, value};
}

CountCheckResult checkRadix(const RadixNumber& number)
{
    if (!number.fits || number.exact > quint64(kMaxCount))
        return {CountVerdict::OutOfRange, number.fits ? double(number.exact) : number.approximate};
    return {CountVerdict::Accepted, double(number.exact)};
}

} // namespace

CountCheckResult checkCount(const QString& text, const QLocale& locale)
{
    if (text.isEmpty())
        return {CountVerdict::Accepted, std::nullopt};

    // A locale's conventions are read from formatted numbers, which costs more than the
    // check itself: kept for the last locale a thread checked with (an import checks a
    // million counts with one locale, the count box every text it is given with another).
    struct LastConventions
    {
        QLocale locale;
        Conventions conventions;
    };
    thread_local std::optional<LastConventions> last;
    if (!last || last->locale != locale)
        last = LastConventions{locale, conventionsOf(locale)};
    const std::optional<ScannedNumber> number = NumberScanner(text, last->conventions).scan();
    if (!number)
        return {CountVerdict::NotANumber, std::nullopt};
    if (const auto* decimal = std::get_if<DecimalNumber>(&*number))
        return checkDecimal(*decimal);
    return checkRadix(std::get<RadixNumber>(*number));
}

QString countMessage(CountVerdict verdict)
{
    switch (verdict) {
    case CountVerdict::NotANumber:
        return QCoreApplication::translate("CountCheck", "Only Valid Numbers are allowed here!");
    case CountVerdict::OutOfRange:
        return QCoreApplication::translate("CountCheck",
                                           "You don't REALLY have that many! - Try a number between 0 and %1")
            .arg(kMaxCount);
    case CountVerdict::Accepted:
        break;
    }
    return {};
}

QVariant countValueToStore(const CountCheckResult& result)
{
    if (result.verdict != CountVerdict::Accepted || !result.value)
        return {};
    const double value = *result.value;
    if (std::floor(value) == value)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

QString countBoxText(const QVariant& stored, const QLocale& locale)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    QLocale plain(locale);
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return plain.toString(stored.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return plain.toString(stored.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return plain.toString(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return stored.toString();
    }
}

} // namespace catalogue
