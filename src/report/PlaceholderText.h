// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <type_traits>

namespace report {

// A translated text with placeholders, read once and then filled many times: a listing of
// a million lines fills the same few texts a million times, and QString::arg reads the
// text again, and makes a new string, for every argument. Filled as QString::arg fills
// it: the placeholders are %0 to %999, the lowest number takes the first argument, the
// next lowest the second, and so on, every place that number appears; a number put where
// the text says %L1 is written as the default locale writes it, elsewhere as the C locale
// does; an argument's own text is never read for placeholders.
class PlaceholderText
{
public:
    // An argument: a text, or a whole number.
    struct Argument
    {
        Argument(QStringView given) : text(given) {}
        Argument(const QString& given) : text(given) {}
        template <typename Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
        Argument(Number given) : number(qint64(given)), isNumber(true)
        {}

        QStringView text;
        qint64 number = 0;
        bool isNumber = false;
    };

    PlaceholderText() = default;
    explicit PlaceholderText(const QString& text);

    // Appends the text with its placeholders filled to *out.
    void appendTo(QString* out, std::initializer_list<Argument> arguments) const;
    QString filled(std::initializer_list<Argument> arguments) const;

private:
    struct Part
    {
        qsizetype from = 0; // the literal text before the placeholder, in m_text
        qsizetype length = 0;
        int argument = -1; // the argument's place; -1 for the text's end
        qsizetype placeholderLength = 0;
        bool localized = false;
    };
    QString m_text;
    QList<Part> m_parts;
};

} // namespace report
