// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace catalogue {

// A text as the find box compares it: letters in one case (Unicode case folding) and
// without their accents (decomposed, the combining marks dropped), as UTF-8, so
// "Pokémon", "POKEMON" and "pokemon" read alike. Plain ASCII is folded without decoding.
QByteArray searchKey(QStringView text);
QByteArray searchKey(QByteArrayView utf8);

} // namespace catalogue
