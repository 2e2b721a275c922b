// SPDX-License-Identifier: MIT
#ifndef ZELVIRO_HAVE_FONTCONFIG
#include "platform/FontConfiguration.h"

// Without fontconfig the platform's fonts are found by Qt as it goes: nothing to read ahead.
namespace platform {

void startReadingFontConfiguration() {}

void waitForFontConfiguration() {}

} // namespace platform
#endif
