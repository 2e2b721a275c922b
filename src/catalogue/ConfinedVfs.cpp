// SPDX-License-Identifier: MIT
#include "catalogue/ConfinedVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace catalogue {

namespace {

std::atomic<int> refusals{0};

// One shim over one base VFS. The files it opens are the base's own (the shim's file size
// is the base's), so every file method is the base's and only the calls that name a file
// pass through here.
struct Confined
{
    sqlite3_vfs vfs{};
    sqlite3_vfs* base = nullptr;
    std::string name;
    std::mutex mutex;
    // Every main database file opened through the shim, by full path. Only catalogues are
    // opened so, and a journal of one that is closed again is still no other file.
    std::set<std::string> databases;
};

Confined* confinedOf(sqlite3_vfs* vfs) { return static_cast<Confined*>(vfs->pAppData); }

bool endsWith(const std::string& text, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}

// Whether path is the -journal or -wal of a database file this shim has open.
bool isOwnJournal(Confined* confined, const std::string& path)
{
    for (const char* suffix : {"-journal", "-wal"}) {
        if (!endsWith(path, suffix))
            continue;
        const std::string database = path.substr(0, path.size() - std::strlen(suffix));
        const std::lock_guard<std::mutex> lock(confined->mutex);
        if (confined->databases.count(database))
            return true;
    }
    return false;
}

int refuse(int code)
{
    ++refusals;
    return code;
}

int confinedOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    Confined* confined = confinedOf(vfs);
    // A super-journal is only ever part of a transaction over attached databases, which
    // this program never makes: one named by a journal is a forgery, not a file of ours.
    if (flags & SQLITE_OPEN_SUPER_JOURNAL)
        return refuse(SQLITE_CANTOPEN);
    const bool writing =
        (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) != 0;
    const bool database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // Unnamed temporary files (sort space, statement journals) are made and removed by the
    // base itself; the main database is the file the program asked for by name.
    if (writing && name && !database && !isOwnJournal(confined, name))
        return refuse(SQLITE_CANTOPEN);
    if (database && name) {
        const std::lock_guard<std::mutex> lock(confined->mutex);
        confined->databases.insert(name);
    }
    // The base is given itself: the unix VFS finds its locking style through its own data.
    return confined->base->xOpen(confined->base, name, file, flags, outFlags);
}

int confinedDelete(sqlite3_vfs* vfs, const char* name, int syncDirectory)
{
    Confined* confined = confinedOf(vfs);
    if (!name || !isOwnJournal(confined, name))
        return refuse(SQLITE_IOERR_DELETE);
    return confined->base->xDelete(confined->base, name, syncDirectory);
}

int confinedAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xAccess(base, name, flags, result);
}

int confinedFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xFullPathname(base, name, size, out);
}

void* confinedDlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void confinedDlError(sqlite3_vfs*, int size, char* out)
{
    if (size > 0)
        std::strncpy(out, "extensions are not loaded", size_t(size - 1))[size - 1] = '\0';
}
void (*confinedDlSym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void confinedDlClose(sqlite3_vfs*, void*) {}

int confinedRandomness(sqlite3_vfs* vfs, int size, char* out)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xRandomness(base, size, out);
}

int confinedSleep(sqlite3_vfs* vfs, int microseconds)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xSleep(base, microseconds);
}

int confinedCurrentTime(sqlite3_vfs* vfs, double* now)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xCurrentTime(base, now);
}

int confinedGetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    return base->xGetLastError ? base->xGetLastError(base, size, out) : 0;
}

int confinedCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now)
{
    sqlite3_vfs* base = confinedOf(vfs)->base;
    if (base->iVersion >= 2 && base->xCurrentTimeInt64)
        return base->xCurrentTimeInt64(base, now);
    double days = 0;
    const int rc = base->xCurrentTime(base, &days);
    *now = sqlite3_int64(days * 86400000.0);
    return rc;
}

} // namespace

const char* confinedVfs(const char* baseName)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Confined>> shims;
    const std::lock_guard<std::mutex> lock(mutex);
    sqlite3_vfs* base = sqlite3_vfs_find(baseName);
    if (!base)
        return nullptr;
    std::unique_ptr<Confined>& shim = shims[base->zName];
    if (!shim) {
        shim = std::make_unique<Confined>();
        shim->base = base;
        shim->name = std::string("zelviro-confined-") + base->zName;
        sqlite3_vfs& vfs = shim->vfs;
        vfs.iVersion = 2;
        vfs.szOsFile = base->szOsFile;
        vfs.mxPathname = base->mxPathname;
        vfs.zName = shim->name.c_str();
        vfs.pAppData = shim.get();
        vfs.xOpen = confinedOpen;
        vfs.xDelete = confinedDelete;
        vfs.xAccess = confinedAccess;
        vfs.xFullPathname = confinedFullPathname;
        vfs.xDlOpen = confinedDlOpen;
        vfs.xDlError = confinedDlError;
        vfs.xDlSym = confinedDlSym;
        vfs.xDlClose = confinedDlClose;
        vfs.xRandomness = confinedRandomness;
        vfs.xSleep = confinedSleep;
        vfs.xCurrentTime = confinedCurrentTime;
        vfs.xGetLastError = confinedGetLastError;
        vfs.xCurrentTimeInt64 = confinedCurrentTimeInt64;
        if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
            shim.reset();
            return nullptr;
        }
    }
    return shim->name.c_str();
}

int confinedVfsRefusals() { return refusals; }

} // namespace catalogue
