// SPDX-License-Identifier: MIT
#include "browser/StoredCountNotice.h"

#include <QCoreApplication>

namespace browser {

namespace {

// A stored value may be megabytes long; the box shows the start of it.
QString shortened(const QString& text, qsizetype most)
{
    const QString line = text.simplified();
    return line.size() <= most ? line : line.left(most - 1) + QChar(0x2026);
}

} // namespace

QString storedCountDetail(const QString& card, const QString& set, const QString& number,
                          const QString& stored)
{
    const QString name = shortened(card, 60);
    const QString count = shortened(stored, 30);
    if (set.trimmed().isEmpty() || number.trimmed().isEmpty())
        return QCoreApplication::translate("StoredCountNotice",
                                           "The card \"%1\" holds the count \"%2\" in the catalogue. The "
                                           "box is left empty; the stored count stays until you change it.")
            .arg(name, count);
    return QCoreApplication::translate("StoredCountNotice",
                                       "The card \"%1\" (set %2, number %3) holds the count \"%4\" in the "
                                       "catalogue. The box is left empty; the stored count stays until you "
                                       "change it.")
        .arg(name, shortened(set, 20), shortened(number, 20), count);
}

} // namespace browser
