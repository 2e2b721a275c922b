// SPDX-License-Identifier: MIT
#include "report/ReportTemplate.h"

#include "report/HtmlText.h"

namespace report {

namespace {

const QByteArray fragmentOpen = QByteArrayLiteral("<!--@");
const QByteArray fragmentClose = QByteArrayLiteral("-->");

} // namespace

TemplateValue::TemplateValue(QByteArrayView name, const QString& value)
    : m_owned(value.toUtf8()), m_name(name)
{
    if (m_owned.isNull())
        m_owned = QByteArray(""); // an empty text, not "no text of its own"
}

std::optional<ReportTemplate> ReportTemplate::parse(const QByteArray& text, const QStringList& required,
                                                    QString* error)
{
    ReportTemplate result;
    const QList<QByteArray> lines = text.split('\n');
    QByteArray current;
    QByteArray body;
    bool inFragment = false;
    auto finish = [&]() -> bool {
        if (!inFragment)
            return true;
        QList<Piece> pieces;
        qsizetype from = 0;
        while (from < body.size()) {
            const qsizetype open = body.indexOf("{{", from);
            if (open < 0) {
                pieces.append({body.mid(from), false});
                break;
            }
            const qsizetype close = body.indexOf("}}", open + 2);
            if (close < 0) {
                *error = QStringLiteral("fragment %1: a placeholder is not closed")
                             .arg(QString::fromUtf8(current));
                return false;
            }
            if (open > from)
                pieces.append({body.mid(from, open - from), false});
            const QByteArray name = body.mid(open + 2, close - open - 2).trimmed();
            bool plainName = !name.isEmpty();
            for (char c : name)
                plainName = plainName && (QChar::isLetterOrNumber(uchar(c)) || c == '-' || c == '_');
            if (!plainName) {
                *error = QStringLiteral("fragment %1: placeholder \"%2\" is not a plain name")
                             .arg(QString::fromUtf8(current), QString::fromUtf8(name));
                return false;
            }
            pieces.append({name, true});
            from = close + 2;
        }
        result.m_fragments.insert(current, pieces);
        return true;
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(fragmentOpen) && trimmed.endsWith(fragmentClose)) {
            if (!finish())
                return std::nullopt;
            current =
                trimmed.mid(fragmentOpen.size(), trimmed.size() - fragmentOpen.size() - fragmentClose.size())
                    .trimmed();
            if (current.isEmpty() || result.m_fragments.contains(current)) {
                *error = QStringLiteral("line %1: a fragment without a name, or named twice").arg(i + 1);
                return std::nullopt;
            }
            body.clear();
            inFragment = true;
            continue;
        }
        if (!inFragment) {
            if (!trimmed.isEmpty()) {
                *error = QStringLiteral("line %1: text before the first fragment").arg(i + 1);
                return std::nullopt;
            }
            continue;
        }
        body += line;
        if (i + 1 < lines.size())
            body += '\n';
    }
    if (!finish())
        return std::nullopt;
    for (const QString& name : required) {
        if (!result.m_fragments.contains(name.toUtf8())) {
            *error = QStringLiteral("the template has no fragment %1").arg(name);
            return std::nullopt;
        }
    }
    return result;
}

bool ReportTemplate::hasFragment(QByteArrayView fragment) const
{
    return m_fragments.contains(fragment.toByteArray());
}

QList<QByteArray> ReportTemplate::placeholders(QByteArrayView fragment) const
{
    QList<QByteArray> names;
    for (const Piece& piece : m_fragments.value(fragment.toByteArray())) {
        if (piece.placeholder)
            names << piece.text;
    }
    return names;
}

void ReportTemplate::render(QByteArray* out, QByteArrayView fragment,
                            std::initializer_list<TemplateValue> values) const
{
    const auto found = m_fragments.constFind(fragment.toByteArray());
    if (found == m_fragments.cend())
        return;
    for (const Piece& piece : *found) {
        if (!piece.placeholder) {
            out->append(piece.text);
            continue;
        }
        for (const TemplateValue& value : values) {
            if (value.name() != piece.text)
                continue;
            appendEscapedHtml(out, value.value());
            break;
        }
    }
}

} // namespace report
