// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the count box's message says beneath its text when the count it turns away is one
// read from the catalogue, not one typed: which card holds it and what it holds, since the
// box is emptied on screen only and the stored count stays.
namespace browser {

// card, set and number are the card's name, C_SET and C_CARD_INDEX as shown (set and number
// may be empty); stored is the count box's text as the card filled it. Long values are cut.
QString storedCountDetail(const QString& card, const QString& set, const QString& number,
                          const QString& stored);

} // namespace browser
