// SPDX-License-Identifier: MIT
#include "platform/RegistryNone.h"

#include <cstdlib>

namespace platform {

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
