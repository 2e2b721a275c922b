// SPDX-License-Identifier: MIT
#pragma once

// Registry values and what reading them gives: the advapi32 outcome of a read into a
// 1024-byte buffer with reading rights, and what getKeyValue makes of it. The Qt tests run
// these cases over the in-memory registry; the Windows test program runs the same cases
// over the real registry under Wine, so the in-memory registry is held to what advapi32
// really answers. Standard library only.

#include "platform/Registry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace registrycases {

// Under HKEY_LOCAL_MACHINE.
inline const std::string valuesKey = "Software\\ZelviroTest\\Values";
inline const std::string missingKey = "Software\\ZelviroTest\\NoSuchKey";

// The environment the expandable strings are expanded in.
inline const std::string toolsVariable = "ZELVIRO_TOOLS";
inline const std::string toolsFolder = "C:\\zelviro\\tools";

enum class Outcome { Read, NotRead, Fault };

struct ValueCase
{
    std::string name; // the case and the value's name
    std::string key; // the key that holds it
    bool stored; // false: the value is not there
    bool writtenByRegAdd; // under Wine, written by `reg add` before the program runs
    std::uint32_t type;
    std::string data; // the data bytes as stored

    long result; // what the query gives
    std::uint32_t size; // the data size it reports
    Outcome outcome; // what getKeyValue gives
    std::string keyVal; // the text read (Outcome::Read)
};

inline std::string bytes(const char* text, std::size_t size) { return std::string(text, size); }

inline std::vector<ValueCase> valueCases()
{
    using namespace platform::reg;
    const std::string chars1023(1023, 'x');
    const std::string chars1024(1024, 'x');
    const std::string toolPath = "C:\\zelviro\\a b\\tool.exe";
    std::vector<ValueCase> cases = {
        // name, key, stored, reg add, type, data, result, size, outcome, text
        {"Str", valuesKey, true, true, RegSz, toolPath + '\0', ErrorSuccess,
         std::uint32_t(toolPath.size() + 1), Outcome::Read, toolPath},
        {"StrNoNul", valuesKey, true, false, RegSz, "abc", ErrorSuccess, 3, Outcome::Read, "abc"},
        {"StrTwoNuls", valuesKey, true, false, RegSz, bytes("abc\0\0", 5), ErrorSuccess, 5, Outcome::Read,
         bytes("abc\0", 4)},
        {"StrNulInside", valuesKey, true, false, RegSz, bytes("ab\0cd\0", 6), ErrorSuccess, 6, Outcome::Read,
         bytes("ab\0cd", 5)},
        {"Str1024", valuesKey, true, false, RegSz, chars1023 + '\0', ErrorSuccess, 1024, Outcome::Read,
         chars1023},
        {"Str1025", valuesKey, true, false, RegSz, chars1024 + '\0', ErrorMoreData, 1025, Outcome::NotRead,
         ""},
        {"StrSize0", valuesKey, true, false, RegSz, "", ErrorSuccess, 0, Outcome::Fault, ""},
        {"StrEmpty", valuesKey, true, false, RegSz, bytes("\0", 1), ErrorSuccess, 1, Outcome::Read, ""},
        {"Number", valuesKey, true, true, RegDword, bytes("\x00\x04\x00\x00", 4), ErrorSuccess, 4,
         Outcome::Read, "1024"},
        {"NumberFull", valuesKey, true, false, RegDword, bytes("\x78\x56\x34\x12", 4), ErrorSuccess, 4,
         Outcome::Read, "305419896"},
        {"Expand", valuesKey, true, true, RegExpandSz, "%" + toolsVariable + "%\\tool.exe" + '\0',
         ErrorSuccess, std::uint32_t(toolsVariable.size() + 12), Outcome::Read, toolsFolder + "\\tool.exe"},
        {"ExpandUnset", valuesKey, true, false, RegExpandSz,
         "%ZELVIRO_NOT_SET%\\%" + toolsVariable + "%" + '\0', ErrorSuccess,
         std::uint32_t(toolsVariable.size() + 21), Outcome::Read, "%ZELVIRO_NOT_SET%\\" + toolsFolder},
        {"ExpandNoReopen", valuesKey, true, false, RegExpandSz,
         "%ZELVIRO_NOT_SET%" + toolsVariable + "%" + '\0', ErrorSuccess,
         std::uint32_t(toolsVariable.size() + 19), Outcome::Read, "%ZELVIRO_NOT_SET%" + toolsVariable + "%"},
        {"Multi", valuesKey, true, false, RegMultiSz, bytes("a\0b\0\0", 5), ErrorSuccess, 5, Outcome::NotRead,
         ""},
        {"Binary", valuesKey, true, false, RegBinary, bytes("\x01\x02", 2), ErrorSuccess, 2, Outcome::NotRead,
         ""},
        {"Folder", valuesKey, true, true, RegSz, toolsFolder + '\0', ErrorSuccess,
         std::uint32_t(toolsFolder.size() + 1), Outcome::Read, toolsFolder},
        {"FolderSlash", valuesKey, true, true, RegSz, toolsFolder + "\\" + '\0', ErrorSuccess,
         std::uint32_t(toolsFolder.size() + 2), Outcome::Read, toolsFolder + "\\"},
        {"NoSuchValue", valuesKey, false, false, RegSz, "", ErrorFileNotFound, 0, Outcome::NotRead, ""},
        {"InMissingKey", missingKey, false, false, RegSz, "", ErrorFileNotFound, 0, Outcome::NotRead, ""},
    };
    return cases;
}

} // namespace registrycases
