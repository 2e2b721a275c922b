// SPDX-License-Identifier: MIT
#include "report/PlaceholderText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>

namespace report {

namespace {

// The placeholder at text[at], as QString::arg reads one among several arguments: '%', an
// optional 'L', then the digits of a number from 0 to 999. Returns its length, 0 when there
// is none.
qsizetype placeholderAt(const QString& text, qsizetype at, int* number, bool* localized)
{
    qsizetype i = at + 1;
    *localized = i < text.size() && text[i] == u'L';
    if (*localized)
        ++i;
    const qsizetype digitsFrom = i;
    int value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        value = std::min(value * 10 + (text[i].unicode() - u'0'), 1000);
        ++i;
    }
    if (i == digitsFrom || value > 999)
        return 0;
    *number = value;
    return i - at;
}

// As QString::number writes it, without a string of its own.
void appendNumber(QString* out, qint64 number)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out->append(QLatin1StringView(digits, written.ptr - digits));
}

} // namespace

PlaceholderText::PlaceholderText(const QString& text) : m_text(text)
{
    struct Found
    {
        qsizetype at, length;
        int number;
        bool localized;
    };
    QList<Found> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        int number = 0;
        bool localized = false;
        if (const qsizetype length = placeholderAt(text, i, &number, &localized); length > 0) {
            found.append({i, length, number, localized});
            i += length - 1;
        }
    }
    // The lowest number takes the first argument, the next lowest the second.
    QList<int> numbers;
    for (const Found& f : found)
        numbers.append(f.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    qsizetype from = 0;
    for (const Found& f : found) {
        m_parts.append({from, f.at - from, int(numbers.indexOf(f.number)), f.length, f.localized});
        from = f.at + f.length;
    }
    m_parts.append({from, text.size() - from, -1, 0, false});
}

void PlaceholderText::appendTo(QString* out, std::initializer_list<Argument> arguments) const
{
    const Argument* given = arguments.begin();
    const int count = int(arguments.size());
    for (const Part& part : m_parts) {
        out->append(QStringView(m_text).sliced(part.from, part.length));
        if (part.argument < 0)
            continue;
        if (part.argument >= count) {
            // No argument for it: the placeholder stays, as QString::arg leaves it.
            out->append(QStringView(m_text).sliced(part.from + part.length, part.placeholderLength));
            continue;
        }
        const Argument& argument = given[part.argument];
        if (!argument.isNumber)
            out->append(argument.text);
        else if (part.localized)
            out->append(QLocale().toString(argument.number));
        else
            appendNumber(out, argument.number);
    }
}

QString PlaceholderText::filled(std::initializer_list<Argument> arguments) const
{
    QString out;
    out.reserve(m_text.size() + 64);
    appendTo(&out, arguments);
    return out;
}

} // namespace report
