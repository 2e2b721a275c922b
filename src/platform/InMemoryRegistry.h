// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Registry.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A registry held in memory, for tests. It answers as advapi32 does (key and value names
// ignore letter case, a buffer too small gives ErrorMoreData with the size needed) and
// records every open, so a test can tell which places were looked at and with what rights.
class InMemoryRegistry final : public Registry
{
public:
    struct OpenCall
    {
        std::uint32_t root;
        std::string subKey;
        std::uint32_t options;
        std::uint32_t access;
    };

    // Creates the key (and any value in it later) if it is not there yet.
    void addKey(std::uint32_t root, const std::string& subKey);
    // Stores a value with exactly these data bytes.
    void setValue(std::uint32_t root, const std::string& subKey, const std::string& name, std::uint32_t type,
                  const std::string& data);
    // A string value as Windows stores one: the text and a final NUL.
    void setString(std::uint32_t root, const std::string& subKey, const std::string& name,
                   const std::string& text);
    // A key that the current user may read but not change: an open that asks for more
    // than reading rights is denied.
    void setReadOnly(std::uint32_t root, const std::string& subKey);
    // An environment variable for expandStrings (names ignore letter case).
    void setEnvironment(const std::string& name, const std::string& value);

    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 RegistryHandle& key) override;
    long queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    long closeKey(RegistryHandle key) override;
    std::string expandStrings(const std::string& text) override;

    // Every openKey call, in order.
    const std::vector<OpenCall>& opens() const { return m_opens; }
    // Whether subKey (under any root) was asked for.
    bool wasOpened(const std::string& subKey) const;
    // Handles opened and not yet closed.
    std::size_t openHandles() const { return m_handles.size(); }

private:
    struct Value
    {
        std::uint32_t type;
        std::string data;
    };
    using KeyId = std::pair<std::uint32_t, std::string>; // root, lower-case path

    static std::string folded(const std::string& text);
    static bool isPredefinedRoot(std::uint32_t root);

    std::map<KeyId, std::map<std::string, Value>> m_keys; // value names lower-case
    std::set<KeyId> m_readOnly;
    std::map<std::string, std::string> m_environment; // names lower-case
    std::map<RegistryHandle, KeyId> m_handles;
    RegistryHandle m_nextHandle = 0x100;
    std::vector<OpenCall> m_opens;
};

} // namespace platform
