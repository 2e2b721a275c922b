// SPDX-License-Identifier: MIT
// The registry through advapi32's ANSI calls. Built only for Windows.
#ifdef _WIN32

#include "platform/Registry.h"

#include <windows.h>

#include <vector>

namespace platform {

namespace {

// The predefined roots are 32-bit values that Windows sign-extends into a handle on 64-bit
// systems (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 there).
HKEY rootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

class Advapi32Registry final : public Registry
{
public:
    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 RegistryHandle& key) override
    {
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(rootHandle(root), subKey.c_str(), options, access, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<RegistryHandle>(opened) : 0;
        return result;
    }

    long queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        DWORD valueType = 0;
        DWORD dataSize = size;
        const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr,
                                             &valueType, data, &dataSize);
        type = valueType;
        size = dataSize;
        return result;
    }

    long closeKey(RegistryHandle key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }

    std::string expandStrings(const std::string& text) override
    {
        const std::string source = text.substr(0, text.find('\0'));
        DWORD needed = ExpandEnvironmentStringsA(source.c_str(), nullptr, 0);
        while (needed != 0) {
            std::vector<char> buffer(needed);
            const DWORD written = ExpandEnvironmentStringsA(source.c_str(), buffer.data(), needed);
            if (written == 0)
                break;
            if (written <= needed)
                return std::string(buffer.data());
            needed = written; // the environment grew in between
        }
        return source;
    }
};

} // namespace

Registry& systemRegistry()
{
    static Advapi32Registry registry;
    return registry;
}

} // namespace platform

#endif // _WIN32
