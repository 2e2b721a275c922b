// SPDX-License-Identifier: MIT
#include "platform/NormalFileCheck.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

namespace {

class SystemNormalFileCheck final : public NormalFileCheck
{
public:
    bool isNormalFile(const std::string& path) override
    {
        if (path.empty() || path.find('\0') != std::string::npos)
            return false;
#ifdef _WIN32
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return false;
        constexpr DWORD notNormal =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
        return (attributes & notNormal) == 0;
#else
        struct stat status
        {
        };
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        const std::size_t slash = path.rfind('/');
        const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        return path.compare(nameStart, 1, ".") != 0;
#endif
    }
};

} // namespace

NormalFileCheck& systemNormalFileCheck()
{
    static SystemNormalFileCheck test;
    return test;
}

bool RecordingNormalFileCheck::isNormalFile(const std::string& path)
{
    asked.push_back(path);
    return normalFiles.count(path) != 0;
}

} // namespace platform
