// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The part of the Windows registry that the About box reads: open a key, read one value
// into the caller's buffer, close the key. The interface follows advapi32's ANSI calls
// closely (result codes, access masks, a caller buffer with an in-out size) so the code
// that reads a value shows each call it makes. Names and text data are bytes in the
// system's 8-bit code page (ANSI on Windows).
//
// This header uses the standard library only: the Windows implementation and the code that
// reads values are also built with MinGW into a console program that runs under Wine.
namespace platform {

using RegistryHandle = std::uintptr_t;

namespace reg {

// Predefined roots, as 32-bit numbers.
constexpr std::uint32_t HKeyClassesRoot = 0x80000000u;
constexpr std::uint32_t HKeyCurrentUser = 0x80000001u;
constexpr std::uint32_t HKeyLocalMachine = 0x80000002u;
constexpr std::uint32_t HKeyUsers = 0x80000003u;

// Access rights.
constexpr std::uint32_t KeyQueryValue = 0x0001u;
constexpr std::uint32_t KeySetValue = 0x0002u;
constexpr std::uint32_t KeyCreateSubKey = 0x0004u;
constexpr std::uint32_t KeyEnumerateSubKeys = 0x0008u;
constexpr std::uint32_t KeyNotify = 0x0010u;
constexpr std::uint32_t KeyCreateLink = 0x0020u;
constexpr std::uint32_t ReadControl = 0x20000u;
// Reading only: READ_CONTROL, query values, enumerate sub-keys, notify.
constexpr std::uint32_t KeyRead = ReadControl | KeyQueryValue | KeyEnumerateSubKeys | KeyNotify;

// Value types.
constexpr std::uint32_t RegNone = 0;
constexpr std::uint32_t RegSz = 1;
constexpr std::uint32_t RegExpandSz = 2;
constexpr std::uint32_t RegBinary = 3;
constexpr std::uint32_t RegDword = 4;
constexpr std::uint32_t RegMultiSz = 7;
constexpr std::uint32_t RegQword = 11;

// Result codes (0 is success; callers treat every other code as failure).
constexpr long ErrorSuccess = 0;
constexpr long ErrorFileNotFound = 2;
constexpr long ErrorAccessDenied = 5;
constexpr long ErrorInvalidHandle = 6;
constexpr long ErrorMoreData = 234;

} // namespace reg

class Registry
{
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA: opens subKey under root with the given options and access rights.
    // On success key receives a handle that closeKey releases.
    virtual long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options,
                         std::uint32_t access, RegistryHandle& key) = 0;

    // RegQueryValueExA: reads the value valueName of an open key. On entry size is the
    // size of data in bytes; on return type holds the value's type and size the size of its
    // data. A value longer than the buffer gives ErrorMoreData (size then tells the size
    // needed and the buffer's content is unspecified).
    virtual long queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) = 0;

    // RegCloseKey.
    virtual long closeKey(RegistryHandle key) = 0;

    // ExpandEnvironmentStringsA: replaces each %NAME% of a defined environment variable by
    // its value; other text, and %NAME% of an undefined one, stay as they are. Like the
    // Windows call, the text ends at its first NUL byte.
    virtual std::string expandStrings(const std::string& text) = 0;
};

// The registry of this system: advapi32 on Windows, elsewhere one that holds no keys.
Registry& systemRegistry();

// The %NAME% expansion of ExpandEnvironmentStringsA over a lookup of variables (which
// answers nullopt for an undefined one). Names are matched as the lookup matches them.
std::string expandPercentNames(const std::string& text,
                               const std::function<std::optional<std::string>(const std::string&)>& lookup);

} // namespace platform
