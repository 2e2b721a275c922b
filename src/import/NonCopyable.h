// SPDX-License-Identifier: MIT
#pragma once

namespace access_import {

// A base for the classes here that own a libmdb handle, an SQLite database or a file
// descriptor: a copy would free or close it twice, so none is copied (or moved).
class NonCopyable
{
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

} // namespace access_import
