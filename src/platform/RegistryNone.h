// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Registry.h"

namespace platform {

// The registry of a system that has none: every key is missing. The About box's look-ups
// then find nothing and it says that system information is unavailable. Each answer is a
// constant and stands in the declaration; %NAME% expansion reads this process's environment.
class RegistryNone final : public Registry
{
public:
    long openKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t,
                 RegistryHandle& key) override
    {
        key = 0;
        return reg::ErrorFileNotFound;
    }
    long queryValue(RegistryHandle, const std::string&, std::uint32_t&, unsigned char*,
                    std::uint32_t&) override
    {
        return reg::ErrorInvalidHandle;
    }
    long closeKey(RegistryHandle) override { return reg::ErrorInvalidHandle; }
    std::string expandStrings(const std::string& text) override;
};

} // namespace platform
