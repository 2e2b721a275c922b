// SPDX-License-Identifier: MIT
#ifdef ZELVIRO_HAVE_FONTCONFIG
#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace platform {

namespace {

// Joined when the program ends too, so a start that never asked for a font (a wrong
// command line found after the start) does not leave the thread running.
struct ReadingThread
{
    std::thread thread;
    ~ReadingThread() { join(); }
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
};

ReadingThread& readingThread()
{
    static ReadingThread reading;
    return reading;
}

} // namespace

void startReadingFontConfiguration()
{
    ReadingThread& reading = readingThread();
    if (reading.thread.joinable())
        return;
    // What Qt's font database calls first: it finds the configuration current then.
    reading.thread = std::thread([] { FcInit(); });
}

void waitForFontConfiguration() { readingThread().join(); }

} // namespace platform
#endif
