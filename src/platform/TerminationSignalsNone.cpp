// SPDX-License-Identifier: MIT
#ifdef _WIN32
#include "platform/TerminationSignals.h"

// Windows ends a program by messages to its windows (the session's end reaches the window
// as Qt's commitDataRequest), not by these signals: nothing to catch.
namespace platform {

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::readSignal() {}

} // namespace platform
#endif
