// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace access_import {

// What the reader of one Access file may use. libmdb trusts its input: a damaged file can
// make it loop or allocate without end, so it runs in a child process held to these, all
// sized from the file's size:
//
//   memory         256 MiB + 8 x the file's size, resident (a sound file needs about
//                  3 x its size: the pages read and the new database built in memory)
//   address space  4 x the memory bound (RLIMIT_AS, the backstop; not set under
//                  AddressSanitizer, which reserves terabytes of address space up front)
//   processor time 5 s + 1 s for each MiB begun (RLIMIT_CPU; a sound file converts at
//                  well over 50 MiB a second)
//   wall clock     2 x the processor time + 10 s (for a reader that waits rather than runs)
struct ReaderLimits
{
    std::uint64_t memoryBytes = 0;
    std::uint64_t addressSpaceBytes = 0;
    unsigned cpuSeconds = 0;
    unsigned wallSeconds = 0;
};

ReaderLimits readerLimitsFor(std::uint64_t fileSize);

} // namespace access_import
