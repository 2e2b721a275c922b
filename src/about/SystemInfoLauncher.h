// SPDX-License-Identifier: MIT
#pragma once

#include "platform/NormalFileCheck.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

// The About box's System Info button: find the Windows system-information tool through
// the two registry places that name it and start it, or tell the user that it is
// unavailable. Texts are bytes in the system's 8-bit code page (ANSI on Windows), as the
// registry's ANSI calls give them.
//
// Standard library only, so that a console program built with MinGW runs these very steps
// under Wine against the real advapi32 registry, file test and process start.
namespace about {

// A registry value whose data size is 0. It is a fault, not an absent value: it ends every
// look-up at once.
class EmptyRegistryData : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class SystemInfoLauncher
{
public:
    using Tell = std::function<void(const std::string& message)>;

    static constexpr const char* unavailableMessage = "System Information Is Unavailable At This Time";
    static constexpr const char* pathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* pathValue = "PATH";
    static constexpr const char* folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
    static constexpr const char* folderValue = "MSINFO";
    static constexpr const char* programName = "\\MSINFO32.EXE";
    static constexpr std::uint32_t bufferSize = 1024;

    // tell shows a message to the user and returns once it has been read.
    SystemInfoLauncher(platform::Registry& registry, platform::NormalFileCheck& files,
                       platform::ProcessStarter& starter, Tell tell);

    // Starts the tool, or tells unavailableMessage. Nothing leaves it.
    void startSysInfo();

    // Reads the value subKeyRef of the key keyName under keyRoot into keyVal. False, with
    // keyVal empty, when the key cannot be opened or the value cannot be read (missing,
    // longer than the buffer, of a type not read here). Throws EmptyRegistryData, with
    // keyVal untouched, for a value of data size 0. keyName and subKeyRef are not changed.
    bool getKeyValue(std::uint32_t& keyRoot, std::string& keyName, std::string& subKeyRef,
                     std::string& keyVal);

private:
    bool tryToStart();

    platform::Registry& m_registry;
    platform::NormalFileCheck& m_files;
    platform::ProcessStarter& m_starter;
    Tell m_tell;
};

// A number-typed value's text: the data bytes, last to first, read as one hexadecimal
// numeral, written in decimal. Data longer than eight bytes give the numeral itself,
// "&h" and two hexadecimal digits a byte. No data give "0".
std::string numberText(const std::string& data);

} // namespace about
