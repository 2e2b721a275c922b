// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The About tests are one executable of several Qt Test classes; each class adds itself
// with ZELVIRO_TEST_CLASS, and main() runs them all (or the one named first on the command
// line, followed by the usual Qt Test arguments).
namespace testsuite {

using Factory = QObject* (*)();
bool add(const char* name, Factory factory);

} // namespace testsuite

#define ZELVIRO_TEST_CLASS(Class)                                                                            \
    [[maybe_unused]] static const bool registered##Class =                                                   \
        testsuite::add(#Class, []() -> QObject* { return new Class; });
