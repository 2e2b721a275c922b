// SPDX-License-Identifier: MIT
#include "platform/InMemoryRegistry.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string InMemoryRegistry::folded(const std::string& text)
{
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return result;
}

bool InMemoryRegistry::isPredefinedRoot(std::uint32_t root)
{
    return root >= reg::HKeyClassesRoot && root <= reg::HKeyUsers;
}

void InMemoryRegistry::addKey(std::uint32_t root, const std::string& subKey)
{
    m_keys[{root, folded(subKey)}];
}

void InMemoryRegistry::setValue(std::uint32_t root, const std::string& subKey, const std::string& name,
                                std::uint32_t type, const std::string& data)
{
    m_keys[{root, folded(subKey)}][folded(name)] = Value{type, data};
}

void InMemoryRegistry::setString(std::uint32_t root, const std::string& subKey, const std::string& name,
                                 const std::string& text)
{
    setValue(root, subKey, name, reg::RegSz, text + '\0');
}

void InMemoryRegistry::setReadOnly(std::uint32_t root, const std::string& subKey)
{
    addKey(root, subKey);
    m_readOnly.insert({root, folded(subKey)});
}

void InMemoryRegistry::setEnvironment(const std::string& name, const std::string& value)
{
    m_environment[folded(name)] = value;
}

long InMemoryRegistry::openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options,
                               std::uint32_t access, RegistryHandle& key)
{
    m_opens.push_back({root, subKey, options, access});
    key = 0;
    if (!isPredefinedRoot(root))
        return reg::ErrorInvalidHandle;
    const KeyId id{root, folded(subKey)};
    if (m_keys.find(id) == m_keys.end())
        return reg::ErrorFileNotFound;
    if (m_readOnly.count(id) && (access & ~reg::KeyRead) != 0)
        return reg::ErrorAccessDenied;
    key = m_nextHandle++;
    m_handles[key] = id;
    return reg::ErrorSuccess;
}

long InMemoryRegistry::queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                                  unsigned char* data, std::uint32_t& size)
{
    const auto handle = m_handles.find(key);
    if (handle == m_handles.end())
        return reg::ErrorInvalidHandle;
    const auto& values = m_keys[handle->second];
    const auto value = values.find(folded(valueName));
    if (value == values.end())
        return reg::ErrorFileNotFound;
    type = value->second.type;
    const auto needed = static_cast<std::uint32_t>(value->second.data.size());
    if (data == nullptr) {
        size = needed;
        return reg::ErrorSuccess;
    }
    if (needed > size) {
        size = needed;
        return reg::ErrorMoreData;
    }
    if (needed != 0)
        std::memcpy(data, value->second.data.data(), needed);
    size = needed;
    return reg::ErrorSuccess;
}

long InMemoryRegistry::closeKey(RegistryHandle key)
{
    return m_handles.erase(key) ? reg::ErrorSuccess : reg::ErrorInvalidHandle;
}

std::string InMemoryRegistry::expandStrings(const std::string& text)
{
    return expandPercentNames(text, [this](const std::string& name) -> std::optional<std::string> {
        const auto found = m_environment.find(folded(name));
        if (found == m_environment.end())
            return std::nullopt;
        return found->second;
    });
}

bool InMemoryRegistry::wasOpened(const std::string& subKey) const
{
    const std::string wanted = folded(subKey);
    return std::any_of(m_opens.begin(), m_opens.end(),
                       [&](const OpenCall& call) { return folded(call.subKey) == wanted; });
}

} // namespace platform
