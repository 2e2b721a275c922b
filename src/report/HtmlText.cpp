// SPDX-License-Identifier: MIT
#include "report/HtmlText.h"

namespace report {

void appendEscapedHtml(QByteArray* out, QByteArrayView text)
{
    const char* data = text.data();
    const qsizetype size = text.size();
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char* reference = nullptr;
        switch (data[i]) {
        case '&':
            reference = "&amp;";
            break;
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = "&gt;";
            break;
        case '"':
            reference = "&quot;";
            break;
        case '\'':
            reference = "&#39;";
            break;
        default:
            continue;
        }
        out->append(data + plainFrom, i - plainFrom);
        out->append(reference);
        plainFrom = i + 1;
    }
    out->append(data + plainFrom, size - plainFrom);
}

QByteArray escapedHtml(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    appendEscapedHtml(&out, text);
    return out;
}

} // namespace report
