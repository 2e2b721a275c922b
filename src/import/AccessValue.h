// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace access_import {

// One field as it goes into the new file: the SQLite storage class it is written with.
struct Value
{
    enum Kind { Null, Integer, Real, Text, Blob };

    Kind kind = Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes; // UTF-8 text or the bytes of a blob
};

// How a column of an Access table is kept in SQLite.
enum class StoredAs { Integer, Real, Text, Blob };

// The declared SQLite type of a column kept as storedAs.
const char* declaredType(StoredAs storedAs);

} // namespace access_import
