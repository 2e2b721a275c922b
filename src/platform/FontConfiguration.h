// SPDX-License-Identifier: MIT
#pragma once

// The system's font configuration, read ahead. Where Qt finds fonts through fontconfig,
// reading its configuration (XML files and the font caches) is the largest single piece of
// the program's start, and nothing before the first font asked for needs it: so it is read
// on a thread of its own while the application object connects to the display, and the
// main thread takes it from there.
namespace platform {

// Starts reading the configuration. Called once, on the main thread, before the application
// object is made (which reads no fonts itself). Nothing where there is no fontconfig.
void startReadingFontConfiguration();

// Waits until the reading started above is done, so that no font is looked for while it
// runs (a second reader would read it all once more); at once when none was started.
void waitForFontConfiguration();

} // namespace platform
