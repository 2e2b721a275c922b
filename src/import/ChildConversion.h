// SPDX-License-Identifier: MIT
#pragma once

#include "import/Converter.h"

#include <string>

namespace access_import {

// convertAccessFile with libmdb kept at arm's length: the Access file is read, and the
// new database built, in a forked child held to readerLimitsFor(the file's size). The
// child writes the database into the staged (unnamed) file and its report into a pipe;
// this process checks the bytes and names the file. A child that crashes, loops, runs out
// of memory or ends without a result is reported as "the Access file is damaged: <why>",
// and then nothing is left under the target's name or beside it. The child is killed
// with this process whenever that ends.
bool convertInChild(const std::string& source, const std::string& target, const ConversionOptions& options,
                    ConversionReport* report, Reason* error);

// Ties this process to the one that started it: it is killed when that one ends (and
// false when that one is already gone, pid being the parent it was started by).
bool dieWithParent(long parentPid);

} // namespace access_import
