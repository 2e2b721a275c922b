// SPDX-License-Identifier: MIT
#include "picture/PictureFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace picture {
namespace {

#ifdef Q_OS_UNIX
FileIdentity identityFrom(const struct stat& status)
{
    FileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    identity.changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    return identity;
}
#endif

} // namespace

FileIdentity identityOf(const QString& path)
{
    if (path.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    struct stat status;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return identityFrom(status);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    FileIdentity identity;
    identity.size = info.size();
    identity.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    identity.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    return identity;
#endif
}

bool isRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat status;
    const QByteArray native = QFile::encodeName(path);
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    const QFileInfo info(path);
    return info.isFile();
#endif
}

std::optional<QByteArray> readPictureFile(const QString& path, FileIdentity* identity)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        status.st_size <= kMaxPictureFileBytes) {
        QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        // A file that shrank while it was read is judged on what it still holds.
        if (done > 0) {
            bytes.truncate(done);
            content = std::move(bytes);
            if (identity)
                *identity = identityFrom(status);
        }
    }
    ::close(fd);
    return content;
#else
    if (!isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > kMaxPictureFileBytes)
        return std::nullopt;
    QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes)
        return std::nullopt;
    if (identity)
        *identity = identityOf(path);
    return bytes;
#endif
}

} // namespace picture
