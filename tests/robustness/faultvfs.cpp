// SPDX-License-Identifier: MIT
#include "faultvfs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace faultvfs {

namespace {

struct State
{
    std::array<int, operationCount> counts{};
    bool armed = false;
    Operation operation = Operation::Write;
    int n = 0;
    int code = SQLITE_OK;
    bool persistent = false;
    int dealt = 0;
};

State state;
sqlite3_vfs* realVfs = nullptr;

// What a power cut would leave of a file.
struct Durable
{
    bool exists = false;
    std::string bytes;
};
bool tracking = false;
std::map<std::string, Durable> durable; // by full path

bool readWholeFile(const std::string& path, std::string* bytes)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bytes->clear();
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, n);
    std::fclose(file);
    return true;
}

void trackOpen(const char* name)
{
    if (!tracking || !name || durable.count(name))
        return;
    Durable entry;
    entry.exists = readWholeFile(name, &entry.bytes);
    durable[name] = entry;
}
sqlite3_vfs faultVfs;

// Counts one operation; the result code to give instead of doing it, or SQLITE_OK.
int fault(Operation operation)
{
    const int seen = ++state.counts[int(operation)];
    if (!state.armed || operation != state.operation)
        return SQLITE_OK;
    if (seen == state.n || (state.persistent && seen > state.n)) {
        ++state.dealt;
        return state.code;
    }
    return SQLITE_OK;
}

// A file of the fault VFS: our header, then the real file that does the work.
struct FaultFile
{
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path; // full path, for power cuts; null for temporary files
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int fileClose(sqlite3_file* file)
{
    auto* wrapper = reinterpret_cast<FaultFile*>(file);
    delete wrapper->path;
    wrapper->path = nullptr;
    return real(file)->pMethods->xClose(real(file));
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int rc = fault(Operation::Write))
        return rc;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int rc = fault(Operation::Truncate))
        return rc;
    return real(file)->pMethods->xTruncate(real(file), size);
}

int fileSync(sqlite3_file* file, int flags)
{
    if (const int rc = fault(Operation::Sync))
        return rc;
    const int rc = real(file)->pMethods->xSync(real(file), flags);
    const std::string* path = reinterpret_cast<FaultFile*>(file)->path;
    if (rc == SQLITE_OK && tracking && path) {
        Durable& entry = durable[*path];
        entry.exists = readWholeFile(*path, &entry.bytes);
    }
    return rc;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}

int fileLock(sqlite3_file* file, int level)
{
    if (const int rc = fault(Operation::Lock))
        return rc;
    return real(file)->pMethods->xLock(real(file), level);
}

int fileUnlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }

int fileCheckReservedLock(sqlite3_file* file, int* result)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), result);
}

int fileControl(sqlite3_file* file, int op, void* argument)
{
    return real(file)->pMethods->xFileControl(real(file), op, argument);
}

int fileSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }

int fileDeviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
}

int fileShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}

void fileShmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }

int fileShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer)
{
    return real(file)->pMethods->xFetch(real(file), offset, amount, pointer);
}

int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer)
{
    return real(file)->pMethods->xUnfetch(real(file), offset, pointer);
}

const sqlite3_io_methods faultIoMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapper = reinterpret_cast<FaultFile*>(file);
    wrapper->base.pMethods = nullptr;
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->path = nullptr;
    if (const int rc = fault(Operation::Open))
        return rc;
    trackOpen(name);
    const int rc = realVfs->xOpen(realVfs, name, wrapper->real, flags, outFlags);
    // SQLite closes a file whose methods are set even when the open failed.
    if (wrapper->real->pMethods) {
        wrapper->base.pMethods = &faultIoMethods;
        if (name)
            wrapper->path = new std::string(name);
    }
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (const int rc = fault(Operation::Delete)) {
        // A failed sync of the folder comes after the name is gone.
        if (rc == SQLITE_IOERR_DIR_FSYNC)
            realVfs->xDelete(realVfs, name, 0);
        return rc;
    }
    const int rc = realVfs->xDelete(realVfs, name, syncDir);
    // Without a sync of the folder the name may come back after a power cut.
    if (rc == SQLITE_OK && tracking && syncDir)
        durable[name] = Durable{};
    return rc;
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return realVfs->xAccess(realVfs, name, flags, result);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }

void vfsDlError(sqlite3_vfs*, int size, char* message) { realVfs->xDlError(realVfs, size, message); }

void (*vfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void)
{
    return realVfs->xDlSym(realVfs, library, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* library) { realVfs->xDlClose(realVfs, library); }

int vfsRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }

int vfsSleep(sqlite3_vfs*, int microseconds) { return realVfs->xSleep(realVfs, microseconds); }

int vfsCurrentTime(sqlite3_vfs*, double* now) { return realVfs->xCurrentTime(realVfs, now); }

int vfsGetLastError(sqlite3_vfs*, int size, char* out) { return realVfs->xGetLastError(realVfs, size, out); }

int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return realVfs->xCurrentTimeInt64(realVfs, now); }

} // namespace

const char* name()
{
    static const char* const registered = [] {
        realVfs = sqlite3_vfs_find(nullptr);
        std::memset(&faultVfs, 0, sizeof faultVfs);
        faultVfs.iVersion = 2;
        faultVfs.szOsFile = int(sizeof(FaultFile)) + realVfs->szOsFile;
        faultVfs.mxPathname = realVfs->mxPathname;
        faultVfs.zName = "zelviro-fault";
        faultVfs.xOpen = vfsOpen;
        faultVfs.xDelete = vfsDelete;
        faultVfs.xAccess = vfsAccess;
        faultVfs.xFullPathname = vfsFullPathname;
        faultVfs.xDlOpen = vfsDlOpen;
        faultVfs.xDlError = vfsDlError;
        faultVfs.xDlSym = vfsDlSym;
        faultVfs.xDlClose = vfsDlClose;
        faultVfs.xRandomness = vfsRandomness;
        faultVfs.xSleep = vfsSleep;
        faultVfs.xCurrentTime = vfsCurrentTime;
        faultVfs.xGetLastError = vfsGetLastError;
        faultVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        sqlite3_vfs_register(&faultVfs, 0);
        return faultVfs.zName;
    }();
    return registered;
}

void reset() { state = State{}; }

void failNth(Operation operation, int n, int code, bool persistent)
{
    state = State{};
    state.armed = true;
    state.operation = operation;
    state.n = n;
    state.code = code;
    state.persistent = persistent;
}

void disarm() { state.armed = false; }

int count(Operation operation) { return state.counts[int(operation)]; }

int faultsDealt() { return state.dealt; }

void startTracking(const char* existingFile)
{
    durable.clear();
    tracking = true;
    // SQLite names files by their full path with links resolved.
    char resolved[PATH_MAX];
    trackOpen(::realpath(existingFile, resolved) ? resolved : existingFile);
}

void stopTracking()
{
    tracking = false;
    durable.clear();
}

bool writeAfterPowerCut(const char* folder)
{
    for (const auto& [path, entry] : durable) {
        if (!entry.exists)
            continue;
        const std::string target = std::string(folder) + path.substr(path.rfind('/'));
        FILE* file = std::fopen(target.c_str(), "wb");
        if (!file)
            return false;
        const bool written =
            std::fwrite(entry.bytes.data(), 1, entry.bytes.size(), file) == entry.bytes.size();
        if (std::fclose(file) != 0 || !written)
            return false;
    }
    return true;
}

const char* operationName(Operation operation)
{
    switch (operation) {
    case Operation::Write:
        return "write";
    case Operation::Sync:
        return "sync";
    case Operation::Lock:
        return "lock";
    case Operation::Open:
        return "open";
    case Operation::Delete:
        return "delete";
    case Operation::Truncate:
        return "truncate";
    }
    return "?";
}

} // namespace faultvfs
