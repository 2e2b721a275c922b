// SPDX-License-Identifier: MIT
#pragma once

#include "import/Reason.h"

#include <string>

namespace importtool {

// A reason of the converter in the language the tool speaks, as the bytes it writes: each
// text translated, numbers in the locale's form, names and other programs' words as they
// come. Where the tool speaks English, exactly the converter's English text.
std::string saidReason(const access_import::Reason& reason);

} // namespace importtool
