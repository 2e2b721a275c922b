// SPDX-License-Identifier: MIT
#include "catalogue/MemoryVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace catalogue {

namespace {

using Bytes = std::shared_ptr<QByteArray>;

// Every file of every folder, by its full path, and the folders there are.
struct Store
{
    std::mutex mutex;
    std::map<std::string, Bytes> files;
    std::map<std::string, qint64> folders; // each prefix, ending in '/', and its size limit
    std::atomic<quint64> nextFolder{1};
};

Store& store()
{
    static Store* instance = new Store; // left to the end of the process, as the VFS is
    return *instance;
}

// The size limit of the folder that holds path; -1 when no folder does.
qint64 folderLimit(const Store& s, const std::string& path)
{
    for (const auto& [prefix, limit] : s.folders) {
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
            return limit;
    }
    return -1;
}

// What a temporary file of SQLite's own may hold: far more than a catalogue's trial needs.
constexpr qint64 temporaryFileLimit = qint64(1) << 30;

// A file as SQLite holds it: its bytes are shared with the store, so one deleted while
// open stays readable until it is closed, as on a disk.
struct MemoryFile
{
    sqlite3_file base;
    Bytes* bytes; // owned; null once closed
    std::string* path; // owned; the store's key, or null for a temporary file
    bool deleteOnClose;
    qint64 limit; // the most bytes the file may hold
};

MemoryFile* memoryFile(sqlite3_file* file) { return reinterpret_cast<MemoryFile*>(file); }

int fileClose(sqlite3_file* file)
{
    MemoryFile* f = memoryFile(file);
    if (f->deleteOnClose && f->path) {
        Store& s = store();
        const std::lock_guard<std::mutex> lock(s.mutex);
        const auto found = s.files.find(*f->path);
        if (found != s.files.end() && found->second == *f->bytes)
            s.files.erase(found);
    }
    delete f->bytes;
    delete f->path;
    f->bytes = nullptr;
    f->path = nullptr;
    return SQLITE_OK;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    const QByteArray& bytes = **memoryFile(file)->bytes;
    const sqlite3_int64 available = std::max<sqlite3_int64>(0, sqlite3_int64(bytes.size()) - offset);
    const int copied = int(std::min<sqlite3_int64>(amount, available));
    if (copied > 0)
        std::memcpy(buffer, bytes.constData() + offset, size_t(copied));
    if (copied == amount)
        return SQLITE_OK;
    // SQLite wants the rest zeroed on a short read.
    std::memset(static_cast<char*>(buffer) + copied, 0, size_t(amount - copied));
    return SQLITE_IOERR_SHORT_READ;
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    MemoryFile* f = memoryFile(file);
    QByteArray& bytes = **f->bytes;
    const sqlite3_int64 end = offset + amount;
    if (offset < 0 || end > f->limit)
        return SQLITE_FULL;
    if (end > bytes.size())
        bytes.resize(qsizetype(end), '\0');
    std::memcpy(bytes.data() + offset, buffer, size_t(amount));
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    MemoryFile* f = memoryFile(file);
    QByteArray& bytes = **f->bytes;
    if (size > f->limit)
        return SQLITE_FULL;
    if (size < bytes.size())
        bytes.truncate(qsizetype(size));
    return SQLITE_OK;
}

int fileSync(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    *size = (*memoryFile(file)->bytes)->size();
    return SQLITE_OK;
}

// One connection a file: every lock is granted, and no other connection holds one.
int fileLock(sqlite3_file*, int) { return SQLITE_OK; }
int fileUnlock(sqlite3_file*, int) { return SQLITE_OK; }
int fileCheckReservedLock(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
// As the system's VFS says of a file on a disk: the playback of a journal reads its headers by
// the sector size these imply, so the trial must answer as the real file does.
int fileSectorSize(sqlite3_file*) { return 4096; }
int fileDeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

const sqlite3_io_methods memoryMethods = {
    1,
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
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    MemoryFile* f = memoryFile(file);
    f->base.pMethods = nullptr;
    f->bytes = nullptr;
    f->path = nullptr;
    f->deleteOnClose = (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
    f->limit = temporaryFileLimit;
    Bytes bytes;
    if (!name) {
        // A temporary file of SQLite's own.
        bytes = std::make_shared<QByteArray>();
    } else {
        Store& s = store();
        const std::string path(name);
        const std::lock_guard<std::mutex> lock(s.mutex);
        f->limit = folderLimit(s, path);
        if (f->limit < 0)
            return SQLITE_CANTOPEN;
        const auto found = s.files.find(path);
        if (found != s.files.end()) {
            if ((flags & SQLITE_OPEN_EXCLUSIVE) != 0)
                return SQLITE_CANTOPEN;
            bytes = found->second;
        } else {
            if ((flags & SQLITE_OPEN_CREATE) == 0)
                return SQLITE_CANTOPEN;
            bytes = std::make_shared<QByteArray>();
            s.files.emplace(path, bytes);
        }
        f->path = new std::string(path);
    }
    f->bytes = new Bytes(std::move(bytes));
    f->base.pMethods = &memoryMethods;
    if (outFlags)
        *outFlags = flags;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int)
{
    Store& s = store();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto found = s.files.find(std::string(name));
    if (found == s.files.end())
        return SQLITE_IOERR_DELETE_NOENT;
    s.files.erase(found);
    return SQLITE_OK;
}

int vfsAccess(sqlite3_vfs*, const char* name, int, int* result)
{
    Store& s = store();
    const std::lock_guard<std::mutex> lock(s.mutex);
    *result = s.files.count(std::string(name)) ? 1 : 0;
    return SQLITE_OK;
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    const size_t length = std::strlen(name);
    if (length + 1 > size_t(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

// Time, sleep and randomness as the system's VFS gives them.
sqlite3_vfs* systemVfs() { return sqlite3_vfs_find(nullptr); }
int vfsRandomness(sqlite3_vfs*, int size, char* out)
{
    return systemVfs()->xRandomness(systemVfs(), size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) { return systemVfs()->xSleep(systemVfs(), microseconds); }
int vfsCurrentTime(sqlite3_vfs*, double* now) { return systemVfs()->xCurrentTime(systemVfs(), now); }
int vfsGetLastError(sqlite3_vfs*, int, char*) { return 0; }

} // namespace

MemoryFolder::MemoryFolder(qint64 mostFileBytes)
{
    Store& s = store();
    m_prefix = QByteArrayLiteral("/zelviro-memory-") + QByteArray::number(s.nextFolder++) + '/';
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.folders.emplace(m_prefix.toStdString(), std::max<qint64>(0, mostFileBytes));
}

MemoryFolder::~MemoryFolder()
{
    Store& s = store();
    const std::string prefix = m_prefix.toStdString();
    const std::lock_guard<std::mutex> lock(s.mutex);
    for (auto file = s.files.lower_bound(prefix); file != s.files.end() && file->first.rfind(prefix, 0) == 0;)
        file = s.files.erase(file);
    s.folders.erase(prefix);
}

QByteArray MemoryFolder::path(const QByteArray& name) const { return m_prefix + name; }

void MemoryFolder::write(const QByteArray& name, QByteArray bytes)
{
    Store& s = store();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.files[path(name).toStdString()] = std::make_shared<QByteArray>(std::move(bytes));
}

bool MemoryFolder::holdsBytes(const QByteArray& name) const
{
    Store& s = store();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto found = s.files.find(path(name).toStdString());
    return found != s.files.end() && !found->second->isEmpty();
}

int MemoryFolder::fileCount() const
{
    Store& s = store();
    const std::string prefix = m_prefix.toStdString();
    const std::lock_guard<std::mutex> lock(s.mutex);
    int count = 0;
    for (auto file = s.files.lower_bound(prefix); file != s.files.end() && file->first.rfind(prefix, 0) == 0;
         ++file)
        ++count;
    return count;
}

const char* memoryVfs()
{
    static sqlite3_vfs* const registered = [] {
        auto* vfs = new sqlite3_vfs{};
        vfs->iVersion = 1;
        vfs->szOsFile = int(sizeof(MemoryFile));
        vfs->mxPathname = 1024;
        vfs->zName = "zelviro-memory";
        vfs->xOpen = vfsOpen;
        vfs->xDelete = vfsDelete;
        vfs->xAccess = vfsAccess;
        vfs->xFullPathname = vfsFullPathname;
        vfs->xRandomness = vfsRandomness;
        vfs->xSleep = vfsSleep;
        vfs->xCurrentTime = vfsCurrentTime;
        vfs->xGetLastError = vfsGetLastError;
        sqlite3_vfs_register(vfs, 0);
        return vfs;
    }();
    return registered->zName;
}

} // namespace catalogue
