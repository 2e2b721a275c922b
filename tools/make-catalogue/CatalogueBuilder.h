// SPDX-License-Identifier: MIT
#pragma once

#include "BuilderArguments.h"

namespace makecatalogue {

// Exit statuses of the tool; wrong arguments end with commandline::exitUsage.
inline constexpr int exitMade = 0;
inline constexpr int exitNotMade = 1;

// Makes the catalogue folder the options ask for and says what it made on standard output,
// or why not on standard error, in one line. Needs a QGuiApplication for the pictures,
// which it creates only once it knows that it will draw. Returns the exit status.
int buildCatalogue(const Options& options, int argc, char* argv[]);

} // namespace makecatalogue
