// SPDX-License-Identifier: MIT
#include "catalogue/SearchText.h"

#include <QString>

namespace catalogue {

QByteArray searchKey(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark())
            bare.append(c);
    }
    return bare.toCaseFolded().toUtf8();
}

QByteArray searchKey(QByteArrayView utf8)
{
    QByteArray folded(utf8.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80)
            return searchKey(QString::fromUtf8(utf8));
        folded[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return folded;
}

} // namespace catalogue
