// SPDX-License-Identifier: MIT
#include "csv/SpreadsheetText.h"

#include <QString>

namespace csv {

namespace {

bool startsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// Apostrophes, then a character that starts a formula.
bool apostrophesBeforeFormula(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == '\'')
        ++i;
    return i < text.size() && startsFormula(text[i]);
}

} // namespace

bool isCleanText(QByteArrayView text) { return !text.contains('\0') && text.isValidUtf8(); }

QByteArray cleanText(QByteArrayView text)
{
    if (isCleanText(text))
        return text.toByteArray();
    QString decoded = QString::fromUtf8(text);
    decoded.replace(QChar(u'\0'), QChar::ReplacementCharacter);
    return decoded.toUtf8();
}

QByteArray guardFormula(QByteArrayView text)
{
    if (!apostrophesBeforeFormula(text))
        return text.toByteArray();
    QByteArray guarded;
    guarded.reserve(text.size() + 1);
    guarded.append('\'');
    guarded.append(text.data(), text.size());
    return guarded;
}

QByteArrayView unguardFormula(QByteArrayView field)
{
    if (field.startsWith('\'') && apostrophesBeforeFormula(field.sliced(1)))
        return field.sliced(1);
    return field;
}

} // namespace csv
