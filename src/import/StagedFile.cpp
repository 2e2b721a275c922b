// SPDX-License-Identifier: MIT
#include "import/StagedFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace access_import {

namespace {

// The named temporary file of the conversion under way, for the stop handler.
char g_tempPath[4096];
int g_messageFd = 2;
char g_timeLimitLine[1024];
std::size_t g_timeLimitLength = 0;

void stopHandler(int signal)
{
    if (g_tempPath[0])
        ::unlink(g_tempPath);
    if (signal == SIGALRM) {
        [[maybe_unused]] ssize_t n = ::write(g_messageFd, g_timeLimitLine, g_timeLimitLength);
        _exit(3);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ReasonValue errnoText(int number) { return std::strerror(number); }

// A named temporary file is locked by its conversion for as long as that runs; one that
// can be locked is left from a conversion that was killed, and goes.
void removeAbandoned(const std::string& folder, const std::string& prefix)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened
        {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(listing);
}

} // namespace

void installStopHandlers(int messageFd, const std::string& timeLimitLine)
{
    g_messageFd = messageFd;
    const std::string line = timeLimitLine.empty()
        ? "zelviro-import: " + englishText(Reason(ReasonText::TimeLimitReached)) + "\n"
        : timeLimitLine;
    g_timeLimitLength = std::min(line.size(), sizeof g_timeLimitLine);
    std::memcpy(g_timeLimitLine, line.data(), g_timeLimitLength);
    struct sigaction action
    {
    };
    action.sa_handler = stopHandler;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGALRM})
        sigaction(signal, &action, nullptr);
}

StagedFile::~StagedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_tempPath.empty() && !m_published) {
        ::unlink(m_tempPath.c_str());
        g_tempPath[0] = '\0';
    }
}

bool StagedFile::create(const std::string& target, Reason* error)
{
    m_target = target;
    m_folder = folderOf(target);
    const std::string prefix = "." + baseOf(target) + ".converting-";
    removeAbandoned(m_folder, prefix);
    m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        return true;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        *error = Reason(ReasonText::FolderRefusesFile, {m_folder, errnoText(errno)});
        return false;
    }
    std::string pattern = m_folder + "/" + prefix + "XXXXXX";
    if (pattern.size() >= sizeof g_tempPath) {
        *error = ReasonText::TargetNameTooLong;
        return false;
    }
    std::strcpy(g_tempPath, pattern.c_str());
    m_fd = ::mkstemp(g_tempPath);
    if (m_fd < 0) {
        g_tempPath[0] = '\0';
        *error = Reason(ReasonText::FolderRefusesFile, {m_folder, errnoText(errno)});
        return false;
    }
    m_tempPath = g_tempPath;
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    // mkstemp makes the file for its owner only; give it the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    return true;
}

bool StagedFile::write(const unsigned char* data, long long size, Reason* error)
{
    long long done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = Reason(ReasonText::NewFileNotWritten, {errnoText(n < 0 ? errno : ENOSPC)});
            return false;
        }
        done += n;
    }
    return true;
}

bool StagedFile::sync(Reason* error)
{
    if (::fsync(m_fd) != 0) {
        *error = Reason(ReasonText::NewFileNotSaved, {errnoText(errno)});
        return false;
    }
    return true;
}

std::string StagedFile::descriptorPath() const { return "/proc/self/fd/" + std::to_string(m_fd); }

bool StagedFile::readBack(unsigned char** data, long long* size, Reason* error)
{
    *data = nullptr;
    struct stat status
    {
    };
    if (::fstat(m_fd, &status) != 0) {
        *error = Reason(ReasonText::NewFileNotReadBack, {errnoText(errno)});
        return false;
    }
    *size = status.st_size;
    *data = static_cast<unsigned char*>(sqlite3_malloc64(std::uint64_t(status.st_size ? status.st_size : 1)));
    if (!*data) {
        *error = Reason(ReasonText::NewFileNotReadBack, {Reason(ReasonText::OutOfMemory)});
        return false;
    }
    long long done = 0;
    while (done < *size) {
        const ssize_t n = ::pread(m_fd, *data + done, std::size_t(*size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = Reason(ReasonText::NewFileNotReadBack, {errnoText(n < 0 ? errno : EIO)});
            sqlite3_free(*data);
            *data = nullptr;
            return false;
        }
        done += n;
    }
    return true;
}

bool StagedFile::linkTo(const std::string& name, int* savedErrno)
{
    const int rc = m_tempPath.empty()
        ? ::linkat(AT_FDCWD, descriptorPath().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW)
        : ::link(m_tempPath.c_str(), name.c_str());
    *savedErrno = errno;
    return rc == 0;
}

bool StagedFile::publish(bool overwrite, Reason* error)
{
    int number = 0;
    if (!overwrite) {
        if (!linkTo(m_target, &number)) {
            *error = number == EEXIST ? Reason(ReasonText::TargetExists, {m_target})
                                      : Reason(ReasonText::NewFileNotNamed, {errnoText(number)});
            return false;
        }
    } else {
        // Linked under a fresh name first, then renamed over the old file in one step.
        std::string staged;
        for (int attempt = 0;; ++attempt) {
            staged = m_folder + "/." + baseOf(m_target) + ".new-" + std::to_string(::getpid()) + "-" +
                std::to_string(attempt);
            if (linkTo(staged, &number))
                break;
            if (number != EEXIST || attempt > 100) {
                *error = Reason(ReasonText::NewFileNotNamed, {errnoText(number)});
                return false;
            }
        }
        if (::rename(staged.c_str(), m_target.c_str()) != 0) {
            number = errno;
            ::unlink(staged.c_str());
            *error = Reason(ReasonText::NewFileNotReplacing, {m_target, errnoText(number)});
            return false;
        }
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        g_tempPath[0] = '\0';
    }
    m_published = true;
    // The new name itself must survive a power cut.
    const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace access_import
