// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace catalogue {

// The name a card set is known by, for a set code as the catalogue stores it: "BASE" is
// "Base Set", "JUNGLE" "Jungle", "FOSSIL" "Fossil", in any letter case, in the running
// language as the toolbar and the bar name them ("Dschungel" in German). A set the program
// does not know is shown as stored.
QString cardSetName(const QString& storedSet);

} // namespace catalogue
