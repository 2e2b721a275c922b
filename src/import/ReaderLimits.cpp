// SPDX-License-Identifier: MIT
#include "import/ReaderLimits.h"

namespace access_import {

ReaderLimits readerLimitsFor(std::uint64_t fileSize)
{
    constexpr std::uint64_t mebibyte = 1024 * 1024;
    // Access files end at 2 GB; a bigger file is held to the limits of twice that.
    const std::uint64_t size = fileSize < 4096 * mebibyte ? fileSize : 4096 * mebibyte;
    ReaderLimits limits;
    limits.memoryBytes = 256 * mebibyte + 8 * size;
    limits.addressSpaceBytes = 4 * limits.memoryBytes;
    limits.cpuSeconds = unsigned(5 + (size + mebibyte - 1) / mebibyte);
    limits.wallSeconds = 2 * limits.cpuSeconds + 10;
    return limits;
}

} // namespace access_import
