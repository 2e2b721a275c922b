// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace report {

// A value put into a template: a name and a text (UTF-8), which is always escaped on
// the way in, so no value read from a catalogue can ever become markup.
class TemplateValue
{
public:
    TemplateValue(QByteArrayView name, QByteArrayView value) : m_name(name), m_value(value) {}
    TemplateValue(QByteArrayView name, const QByteArray& value) : m_name(name), m_value(value) {}
    TemplateValue(QByteArrayView name, const QString& value);

    QByteArrayView name() const { return m_name; }
    QByteArrayView value() const { return m_owned.isNull() ? m_value : QByteArrayView(m_owned); }

private:
    QByteArray m_owned; // the UTF-8 form of a QString value
    QByteArrayView m_name;
    QByteArrayView m_value;
};

// A page template made of named fragments. The file is a series of fragments, each
// starting on a line of its own "<!--@name-->" and running to the next such line. Inside
// a fragment, {{name}} is replaced by a value, escaped as HTML text. The page is put
// together from fragments one after the other, never one inside another's value.
class ReportTemplate
{
public:
    // Reads a template; fails when a fragment of required is missing, a placeholder is
    // left open, or text stands before the first fragment.
    static std::optional<ReportTemplate> parse(const QByteArray& text, const QStringList& required,
                                               QString* error);

    bool hasFragment(QByteArrayView fragment) const;

    // The names of the placeholders in a fragment, in order.
    QList<QByteArray> placeholders(QByteArrayView fragment) const;

    // Appends the fragment with its placeholders filled to out. A placeholder without a
    // value renders as nothing.
    void render(QByteArray* out, QByteArrayView fragment, std::initializer_list<TemplateValue> values) const;

private:
    struct Piece
    {
        QByteArray text; // literal text, or the placeholder's name
        bool placeholder = false;
    };
    QHash<QByteArray, QList<Piece>> m_fragments;
};

} // namespace report
