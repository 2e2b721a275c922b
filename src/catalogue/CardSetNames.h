// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace catalogue {

// The name a card set is known by, for a set code as the catalogue stores it: "BASE" is
// "Base Set", "JUNGLE" "Jungle", "FOSSIL" "Fossil", in any letter case. A set the program
// does not know is shown as stored. Proper names: never translated.
QString cardSetName(const QString& storedSet);

} // namespace catalogue
