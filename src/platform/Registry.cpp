// SPDX-License-Identifier: MIT
#include "platform/Registry.h"

namespace platform {

std::string expandPercentNames(const std::string& text,
                               const std::function<std::optional<std::string>(const std::string&)>& lookup)
{
    const std::string source = text.substr(0, text.find('\0'));
    std::string result;
    std::size_t at = 0;
    while (at < source.size()) {
        const std::size_t open = source.find('%', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = source.find('%', open + 1);
        if (close == std::string::npos)
            break;
        const std::string name = source.substr(open + 1, close - open - 1);
        const std::optional<std::string> value = name.empty() ? std::nullopt : lookup(name);
        result += source.substr(at, open - at);
        // Not a variable: the text stays as it is, closing sign included, and the search
        // goes on after it.
        result += value ? *value : source.substr(open, close - open + 1);
        at = close + 1;
    }
    result += source.substr(at);
    return result;
}

} // namespace platform
