// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string>

namespace access_import {

// Netstrings ("5:Jet 3,"): how the reader's child process reports to the process that
// started it. Each field says its length, so no byte of a name needs escaping, and a
// reader of them checks every length against what is there.
inline void putField(std::string* out, const std::string& field)
{
    *out += std::to_string(field.size()) + ":" + field + ",";
}

class FieldReader
{
public:
    explicit FieldReader(const std::string& text) : m_text(text) {}
    bool next(std::string* field)
    {
        const auto colon = m_text.find(':', m_at);
        if (colon == std::string::npos || colon == m_at || colon - m_at > 10)
            return false;
        std::size_t length = 0;
        for (std::size_t i = m_at; i < colon; ++i) {
            if (m_text[i] < '0' || m_text[i] > '9')
                return false;
            length = length * 10 + std::size_t(m_text[i] - '0');
        }
        if (length > m_text.size() - colon - 1 || m_text.size() - colon - 1 - length < 1 ||
            m_text[colon + 1 + length] != ',')
            return false;
        *field = m_text.substr(colon + 1, length);
        m_at = colon + 2 + length;
        return true;
    }
    // A field that is a number from 0 up, of at most 18 digits.
    bool number(long long* value)
    {
        std::string field;
        if (!next(&field) || field.empty() || field.size() > 18)
            return false;
        char* end = nullptr;
        *value = std::strtoll(field.c_str(), &end, 10);
        return *end == '\0' && *value >= 0;
    }
    bool atEnd() const { return m_at == m_text.size(); }

private:
    const std::string& m_text;
    std::size_t m_at = 0;
};

} // namespace access_import
