// SPDX-License-Identifier: MIT
#include "RegistryNone.h"

#include <cstdlib>

namespace platform {

long RegistryNone::openKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t,
                           RegistryHandle& key)
{
    key = 0;
    return reg::ErrorFileNotFound;
}

long RegistryNone::queryValue(RegistryHandle, const std::string&, std::uint32_t&, unsigned char*,
                              std::uint32_t&)
{
    return reg::ErrorInvalidHandle;
}

long RegistryNone::closeKey(RegistryHandle) { return reg::ErrorInvalidHandle; }

std::string RegistryNone::expandStrings(const std::string& text)
{
    return expandPercentNames(text, [](const std::string& name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name.c_str()))
            return std::string(value);
        return std::nullopt;
    });
}

#ifndef _WIN32
Registry& systemRegistry()
{
    static RegistryNone registry;
    return registry;
}
#endif

} // namespace platform
