// SPDX-License-Identifier: MIT
// The Windows side of the About box, on the real Windows calls: the advapi32 registry
// reader, the file-attribute test, CreateProcess, and the System Info look-up over them.
// Built with MinGW and run under Wine by run-wine-test.sh, which writes part of the
// registry values with Wine's own `reg add` and places copies of StubTool.exe first:
//   C:\zelviro\a b\tool.exe        the tool under a path with a space
//   C:\zelviro\a.exe               what a command line split at the space would run
//   C:\zelviro\tools\MSINFO32.EXE  the tool in the folder that MSINFO names
// Prints one line a check and closes with "N passed, N failed, N skipped".
#include "platform/NormalFileCheck.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"
#include "RegistryCases.h"
#include "about/SystemInfoLauncher.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace reg = platform::reg;
using registrycases::Outcome;

namespace {

int passed = 0;
int failed = 0;
int skipped = 0;

void check(bool ok, const std::string& what, const std::string& detail = {})
{
    if (ok) {
        ++passed;
        std::printf("ok     %s\n", what.c_str());
    } else {
        ++failed;
        std::printf("FAILED %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    }
}

void skip(const std::string& what, const std::string& why)
{
    ++skipped;
    std::printf("SKIP   %s: %s\n", what.c_str(), why.c_str());
}

std::string printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return '"' + out + '"';
}

HKEY localMachine() { return HKEY_LOCAL_MACHINE; }

bool setValue(const std::string& key, const std::string& name, DWORD type, const std::string& data)
{
    HKEY handle = nullptr;
    if (RegCreateKeyExA(localMachine(), key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return false;
    // The data are followed by a byte that is not NUL: for a string whose counted bytes
    // lack a final NUL, Windows counts one in when the next byte in memory happens to be
    // NUL, and the case of a string stored without one would not be written.
    const std::string buffer = data + 'X';
    const LONG result = RegSetValueExA(handle, name.c_str(), 0, type,
                                       reinterpret_cast<const BYTE*>(buffer.data()), DWORD(data.size()));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

void deleteValue(const std::string& key, const std::string& name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(localMachine(), key.c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(handle, name.c_str());
    RegCloseKey(handle);
}

// The registry as the look-up sees it, with a record of the keys it opened.
class RecordingRegistry final : public platform::Registry
{
public:
    explicit RecordingRegistry(platform::Registry& real) : m_real(real) {}
    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 platform::RegistryHandle& key) override
    {
        opened.push_back(subKey);
        accesses.push_back(access);
        return m_real.openKey(root, subKey, options, access, key);
    }
    long queryValue(platform::RegistryHandle key, const std::string& name, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        return m_real.queryValue(key, name, type, data, size);
    }
    long closeKey(platform::RegistryHandle key) override
    {
        ++closed;
        return m_real.closeKey(key);
    }
    std::string expandStrings(const std::string& text) override { return m_real.expandStrings(text); }

    bool opens(const std::string& subKey) const
    {
        for (const std::string& name : opened)
            if (name == subKey)
                return true;
        return false;
    }

    std::vector<std::string> opened;
    std::vector<std::uint32_t> accesses;
    int closed = 0;

private:
    platform::Registry& m_real;
};

// The real starter, with a record of what it was asked to start.
class RecordingStarter final : public platform::ProcessStarter
{
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override
    {
        programs.push_back(program);
        return platform::systemProcessStarter().startDetached(program, arguments);
    }
    std::vector<std::string> programs;
};

// A fresh marker file for the next start; the stub writes it when it runs.
std::string newMarker()
{
    static int count = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string marker = std::string(temp) + "zelviro-marker-" + std::to_string(GetCurrentProcessId()) +
        "-" + std::to_string(++count) + ".txt";
    DeleteFileA(marker.c_str());
    SetEnvironmentVariableA("ZELVIRO_MARKER", marker.c_str());
    return marker;
}

// What the stub wrote, once it has; empty when it did not run. A started stub writes at
// once; the wait only bounds a start that never happened.
std::string awaitMarker(const std::string& marker, DWORD patienceMs = 30000)
{
    for (DWORD waited = 0; waited <= patienceMs; waited += 50) {
        std::ifstream file(marker, std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            return text.str();
        }
        Sleep(50);
    }
    return {};
}

// Whether a stub that was not expected to run wrote the marker after all.
bool markerAppears(const std::string& marker) { return !awaitMarker(marker, 1500).empty(); }

std::string fieldOf(const std::string& record, const std::string& field)
{
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(field + "=", 0) == 0)
            return line.substr(field.size() + 1);
    return "<none>";
}

bool sameText(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

void writeProgramCases()
{
    for (const auto& value : registrycases::valueCases()) {
        if (!value.stored || value.writtenByRegAdd)
            continue;
        check(setValue(value.key, value.name, value.type, value.data), "write " + value.name);
    }
}

// advapi32 answers as the in-memory registry of the Qt tests is made to answer.
void registryReads()
{
    platform::Registry& registry = platform::systemRegistry();
    for (const auto& value : registrycases::valueCases()) {
        const std::string what = "read " + value.name;
        platform::RegistryHandle key = 0;
        const long opened = registry.openKey(reg::HKeyLocalMachine, value.key, 0, reg::KeyRead, key);
        if (value.key == registrycases::missingKey) {
            check(opened == reg::ErrorFileNotFound, what + ": open fails",
                  "result " + std::to_string(opened));
            continue;
        }
        if (opened != reg::ErrorSuccess) {
            check(false, what, "open gave " + std::to_string(opened));
            continue;
        }
        unsigned char buffer[1024] = {};
        std::uint32_t size = sizeof buffer;
        std::uint32_t type = 0;
        const long result = registry.queryValue(key, value.name, type, buffer, size);
        registry.closeKey(key);
        std::string detail = "result " + std::to_string(result) + " type " + std::to_string(type) + " size " +
            std::to_string(size);
        if (!value.stored) {
            check(result == value.result, what, detail);
            continue;
        }
        bool ok = result == value.result && type == value.type && size == value.size;
        if (ok && result == reg::ErrorSuccess) {
            const std::string data(reinterpret_cast<const char*>(buffer), size);
            ok = data == value.data;
            detail += " data " + printable(data);
        }
        check(ok, what, detail);
    }
}

// getKeyValue's outcomes over the real registry.
void keyValues()
{
    RecordingRegistry registry(platform::systemRegistry());
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    about::SystemInfoLauncher launcher(registry, files, starter, [](const std::string&) {});
    for (const auto& value : registrycases::valueCases()) {
        std::uint32_t root = reg::HKeyLocalMachine;
        std::string key = value.key;
        std::string name = value.name;
        std::string text = "before";
        Outcome outcome = Outcome::NotRead;
        try {
            outcome = launcher.getKeyValue(root, key, name, text) ? Outcome::Read : Outcome::NotRead;
        } catch (const about::EmptyRegistryData&) {
            outcome = Outcome::Fault;
        }
        const std::string expected = value.outcome == Outcome::Read ? value.keyVal
            : value.outcome == Outcome::Fault                       ? "before"
                                                                    : "";
        check(outcome == value.outcome && text == expected && key == value.key && name == value.name,
              "getKeyValue " + value.name,
              "outcome " + std::to_string(int(outcome)) + " text " + printable(text));
    }
    bool readOnly = true;
    for (std::uint32_t access : registry.accesses)
        readOnly = readOnly && access == reg::KeyRead;
    check(readOnly, "getKeyValue opens with reading rights only");
}

// Sets a file attribute and tells whether Wine could keep it on this file system.
bool setAttribute(const std::string& path, DWORD attribute)
{
    if (!SetFileAttributesA(path.c_str(), attribute))
        return false;
    const DWORD now = GetFileAttributesA(path.c_str());
    return now != INVALID_FILE_ATTRIBUTES && (now & attribute) != 0;
}

struct Folders
{
    bool hiddenKept = false;
    bool systemKept = false;
};

Folders prepareFolders()
{
    Folders folders;
    const std::string tool = "C:\\zelviro\\tools\\MSINFO32.EXE";
    CreateDirectoryA("C:\\zelviro\\hidden", nullptr);
    CopyFileA(tool.c_str(), "C:\\zelviro\\hidden\\MSINFO32.EXE", FALSE);
    folders.hiddenKept = setAttribute("C:\\zelviro\\hidden\\MSINFO32.EXE", FILE_ATTRIBUTE_HIDDEN);
    CreateDirectoryA("C:\\zelviro\\system", nullptr);
    CopyFileA(tool.c_str(), "C:\\zelviro\\system\\MSINFO32.EXE", FALSE);
    folders.systemKept = setAttribute("C:\\zelviro\\system\\MSINFO32.EXE", FILE_ATTRIBUTE_SYSTEM);
    CreateDirectoryA("C:\\zelviro\\dir", nullptr);
    CreateDirectoryA("C:\\zelviro\\dir\\MSINFO32.EXE", nullptr);
    CreateDirectoryA("C:\\zelviro\\readonly", nullptr);
    CopyFileA(tool.c_str(), "C:\\zelviro\\readonly\\MSINFO32.EXE", FALSE);
    SetFileAttributesA("C:\\zelviro\\readonly\\MSINFO32.EXE", FILE_ATTRIBUTE_READONLY);
    return folders;
}

void fileTests(const Folders& folders)
{
    platform::NormalFileCheck& files = platform::systemNormalFileCheck();
    struct Row
    {
        const char* what;
        std::string path;
        bool normal;
    };
    const std::vector<Row> rows = {
        {"a normal file", "C:\\zelviro\\tools\\MSINFO32.EXE", true},
        {"a doubled backslash", "C:\\zelviro\\tools\\\\MSINFO32.EXE", true},
        {"letter case ignored", "c:\\ZELVIRO\\tools\\msinfo32.exe", true},
        {"a read-only file", "C:\\zelviro\\readonly\\MSINFO32.EXE", true},
        {"a directory", "C:\\zelviro\\dir\\MSINFO32.EXE", false},
        {"a missing file", "C:\\zelviro\\tools\\NOTHERE.EXE", false},
        {"a missing folder", "C:\\zelviro\\nowhere\\MSINFO32.EXE", false},
        {"a wildcard", "C:\\zelviro\\tools\\MSINFO32.*", false},
        {"an empty path", "", false},
        {"a NUL inside", std::string("C:\\zelviro\\tools\\MSINFO32.EXE\0x", 32), false},
    };
    for (const Row& row : rows)
        check(files.isNormalFile(row.path) == row.normal, std::string("file test: ") + row.what,
              printable(row.path));
    if (folders.hiddenKept)
        check(!files.isNormalFile("C:\\zelviro\\hidden\\MSINFO32.EXE"), "file test: a hidden file");
    else
        skip("file test: a hidden file", "Wine cannot keep the hidden attribute on this file system");
    if (folders.systemKept)
        check(!files.isNormalFile("C:\\zelviro\\system\\MSINFO32.EXE"), "file test: a system file");
    else
        skip("file test: a system file", "Wine cannot keep the system attribute on this file system");
}

void processStarts()
{
    platform::ProcessStarter& starter = platform::systemProcessStarter();
    {
        const std::string marker = newMarker();
        const std::string tool = "C:\\zelviro\\a b\\tool.exe";
        const bool started = starter.startDetached(tool, {"two words", "quote\"d", "trailing\\"});
        const std::string record = awaitMarker(marker);
        check(started && sameText(fieldOf(record, "module"), tool),
              "start: a path with a space runs that program", "ran " + fieldOf(record, "module"));
        check(fieldOf(record, "argc") == "4", "start: arguments arrive one by one", record);
        std::istringstream lines(record);
        std::vector<std::string> arguments;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("arg=", 0) == 0)
                arguments.push_back(line.substr(4));
        check(arguments == std::vector<std::string>{"two words", "quote\"d", "trailing\\"},
              "start: arguments arrive as given", record);
        check(fieldOf(record, "show") == std::to_string(SW_SHOWNORMAL), "start: the window opens normally",
              "show " + fieldOf(record, "show"));
    }
    struct Row
    {
        const char* what;
        std::string program;
    };
    const std::vector<Row> failures = {
        {"an empty path", ""},
        {"a path that names nothing", "C:\\zelviro\\nothing.exe"},
        {"a directory", "C:\\zelviro\\tools"},
        {"a NUL inside", std::string("C:\\zelviro\\a b\\tool.exe\0x", 26)},
    };
    for (const Row& row : failures) {
        const std::string marker = newMarker();
        check(!starter.startDetached(row.program, {}) && !markerAppears(marker),
              std::string("start fails: ") + row.what);
    }
}

// The System Info look-up over the real places of HKEY_LOCAL_MACHINE.
void startSysInfo(const Folders& folders)
{
    const std::string pathKey = about::SystemInfoLauncher::pathKey;
    const std::string folderKey = about::SystemInfoLauncher::folderKey;
    const std::string message = about::SystemInfoLauncher::unavailableMessage;

    struct Scenario
    {
        const char* what;
        bool keepRegAdd; // the values as `reg add` wrote them
        int pathType; // -1: no PATH value
        std::string path;
        int folderType; // -1: no MSINFO value
        std::string folder;
        std::string started; // the program text started, or empty for the message
        bool folderTried;
        bool needs = true; // false: skipped (attribute not kept)
    };
    const std::string tool = "C:\\zelviro\\a b\\tool.exe";
    const std::string msinfo = "C:\\zelviro\\tools\\MSINFO32.EXE";
    const std::vector<Scenario> scenarios = {
        {"PATH names the tool", true, 0, "", 0, "", tool, false},
        {"PATH missing, MSINFO's folder holds the tool", false, -1, "", reg::RegSz,
         registrycases::toolsFolder + '\0', msinfo, true},
        {"MSINFO's folder ends in a backslash", false, -1, "", reg::RegSz,
         registrycases::toolsFolder + "\\" + '\0', "C:\\zelviro\\tools\\\\MSINFO32.EXE", true},
        {"PATH an expandable string", false, reg::RegExpandSz,
         "%" + registrycases::toolsVariable + "%\\MSINFO32.EXE", -1, "", msinfo, false},
        {"PATH names nothing", false, reg::RegSz, std::string("C:\\zelviro\\nothing.exe") + '\0', reg::RegSz,
         registrycases::toolsFolder + '\0', "", false},
        {"PATH of data size 0", false, reg::RegSz, "", reg::RegSz, registrycases::toolsFolder + '\0', "",
         false},
        {"PATH a string list", false, reg::RegMultiSz, std::string("a\0\0", 3), reg::RegSz,
         registrycases::toolsFolder + '\0', msinfo, true},
        {"MSINFO's folder has a directory of that name", false, -1, "", reg::RegSz,
         std::string("C:\\zelviro\\dir") + '\0', "", true},
        {"MSINFO's folder has a hidden file of that name", false, -1, "", reg::RegSz,
         std::string("C:\\zelviro\\hidden") + '\0', "", true, folders.hiddenKept},
        {"MSINFO's folder has a system file of that name", false, -1, "", reg::RegSz,
         std::string("C:\\zelviro\\system") + '\0', "", true, folders.systemKept},
        {"both values missing", false, -1, "", -1, "", "", true},
    };

    for (const Scenario& scenario : scenarios) {
        const std::string what = std::string("StartSysInfo: ") + scenario.what;
        if (!scenario.needs) {
            skip(what, "Wine cannot keep that file attribute on this file system");
            continue;
        }
        if (!scenario.keepRegAdd) {
            deleteValue(pathKey, "PATH");
            deleteValue(folderKey, "MSINFO");
            if (scenario.pathType >= 0)
                setValue(pathKey, "PATH", DWORD(scenario.pathType), scenario.path);
            if (scenario.folderType >= 0)
                setValue(folderKey, "MSINFO", DWORD(scenario.folderType), scenario.folder);
        }
        RecordingRegistry registry(platform::systemRegistry());
        RecordingStarter starter;
        std::vector<std::string> told;
        about::SystemInfoLauncher launcher(registry, platform::systemNormalFileCheck(), starter,
                                           [&told](const std::string& text) { told.push_back(text); });
        const std::string marker = newMarker();
        launcher.startSysInfo();

        const bool folderTried = registry.opens(folderKey);
        std::string detail = "told " + std::to_string(told.size()) + ", folder " +
            (folderTried ? "tried" : "not tried") + ", started";
        for (const std::string& program : starter.programs)
            detail += " " + printable(program);
        bool ok = folderTried == scenario.folderTried && int(registry.opened.size()) == registry.closed;
        if (scenario.started.empty()) {
            ok = ok && told == std::vector<std::string>{message} && !markerAppears(marker);
        } else {
            const std::string record = awaitMarker(marker);
            detail += ", ran " + fieldOf(record, "module");
            ok = ok && told.empty() && starter.programs == std::vector<std::string>{scenario.started} &&
                !record.empty() && fieldOf(record, "argc") == "1";
        }
        check(ok, what, detail);
    }
}

} // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    SetEnvironmentVariableA(registrycases::toolsVariable.c_str(), registrycases::toolsFolder.c_str());
    SetEnvironmentVariableA("ZELVIRO_NOT_SET", nullptr);

    writeProgramCases();
    registryReads();
    keyValues();
    const Folders folders = prepareFolders();
    fileTests(folders);
    processStarts();
    startSysInfo(folders);

    std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    return failed == 0 ? 0 : 1;
}
