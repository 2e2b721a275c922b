// SPDX-License-Identifier: MIT
#pragma once

#include "Registry.h"

namespace platform {

// The registry of a system that has none: every key is missing. The About box's look-ups
// then find nothing and it says that system information is unavailable.
class RegistryNone final : public Registry
{
public:
    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 RegistryHandle& key) override;
    long queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    long closeKey(RegistryHandle key) override;
    std::string expandStrings(const std::string& text) override;
};

} // namespace platform
