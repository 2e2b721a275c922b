// SPDX-License-Identifier: MIT
#include "about/SystemInfoLauncher.h"

#include <array>
#include <utility>

namespace about {

namespace reg = platform::reg;

namespace {

// Closes an opened key on every way out of a look-up, an exception included.
class OpenKey
{
public:
    OpenKey(platform::Registry& registry, platform::RegistryHandle key) : m_registry(registry), m_key(key) {}
    ~OpenKey() { m_registry.closeKey(m_key); } // its result is not examined
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    platform::Registry& m_registry;
    platform::RegistryHandle m_key;
};

} // namespace

std::string numberText(const std::string& data)
{
    if (data.size() > 8) {
        static const char digits[] = "0123456789ABCDEF";
        std::string numeral = "&h";
        for (auto byte = data.rbegin(); byte != data.rend(); ++byte) {
            const auto value = static_cast<unsigned char>(*byte);
            numeral += digits[value >> 4];
            numeral += digits[value & 0x0F];
        }
        return numeral;
    }
    std::uint64_t number = 0;
    for (auto byte = data.rbegin(); byte != data.rend(); ++byte)
        number = (number << 8) | static_cast<unsigned char>(*byte);
    return std::to_string(number);
}

SystemInfoLauncher::SystemInfoLauncher(platform::Registry& registry, platform::NormalFileCheck& files,
                                       platform::ProcessStarter& starter, Tell tell)
    : m_registry(registry), m_files(files), m_starter(starter), m_tell(std::move(tell))
{}

void SystemInfoLauncher::startSysInfo()
{
    if (!tryToStart())
        m_tell(unavailableMessage);
}

// Steps 1 to 5 of the look-up; false sends the caller to the message.
bool SystemInfoLauncher::tryToStart()
{
    // Any failure in the steps (an empty value, a file test or a start that raises) ends
    // them at once; the second place is then not tried.
    try {
        std::string path;
        std::uint32_t root = reg::HKeyLocalMachine;

        // The full path of the tool. It is started as read, without a file test.
        std::string key = pathKey;
        std::string value = pathValue;
        if (!getKeyValue(root, key, value, path)) {
            // The folder that holds MSINFO32.EXE (path is empty again after a False).
            key = folderKey;
            value = folderValue;
            if (!getKeyValue(root, key, value, path))
                return false;
            // Joined as it stands: a folder that ends in a backslash gives two of them,
            // and that text is tested and started unaltered.
            const std::string joined = path + programName;
            if (!m_files.isNormalFile(joined))
                return false;
            path = joined;
        }

        // A program path, not a command line: a path with spaces names one program.
        return m_starter.startDetached(path, {});
    } catch (...) {
        return false;
    }
}

bool SystemInfoLauncher::getKeyValue(std::uint32_t& keyRoot, std::string& keyName, std::string& subKeyRef,
                                     std::string& keyVal)
{
    // 1. Open the key with reading rights only: a user who may read the key but not
    //    change it must still find the tool.
    platform::RegistryHandle key = 0;
    if (m_registry.openKey(keyRoot, keyName, 0, reg::KeyRead, key) != reg::ErrorSuccess) {
        keyVal.clear();
        return false;
    }
    const OpenKey closeOnReturn(m_registry, key); // 5. closed on every way out

    // 2. Read the value into a zeroed buffer of 1024 bytes; longer data count as absent.
    std::array<unsigned char, bufferSize> buffer{};
    std::uint32_t size = bufferSize;
    std::uint32_t type = reg::RegNone;
    if (m_registry.queryValue(key, subKeyRef, type, buffer.data(), size) != reg::ErrorSuccess ||
        size > bufferSize) {
        keyVal.clear();
        return false;
    }

    // 3. Cut the data to their size, less one final NUL byte (only the last one).
    if (size == 0)
        throw EmptyRegistryData("registry value of data size 0");
    std::string data(reinterpret_cast<const char*>(buffer.data()), size);
    if (data.back() == '\0')
        data.pop_back();

    // 4. Act on the type. An expandable string is expanded and then read as a string; a
    //    type not read here (a string list, binary data) is not read, so that the next
    //    place is tried.
    switch (type) {
    case reg::RegSz:
        keyVal = data;
        break;
    case reg::RegExpandSz:
        keyVal = m_registry.expandStrings(data);
        break;
    case reg::RegDword:
        keyVal = numberText(data);
        break;
    default:
        keyVal.clear();
        return false;
    }
    return true;
}

} // namespace about
