// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a card picture's file without ever blocking the window.
namespace picture {

// A picture file larger than this is refused unread: a card scan at 1200 dpi is a few
// megabytes.
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// Which file was read, and as it was then: a file changed since (written again, replaced,
// touched) no longer has the same identity.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool isValid() const { return size >= 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the regular file at path now, found from its status alone (invalid when
// it is not one).
FileIdentity identityOf(const QString& path);

// A regular file, or a link to one. Judged from the file's status alone: a FIFO or a
// device is never opened to find out.
bool isRegularFile(const QString& path);

// The whole content of a regular file of at most kMaxPictureFileBytes, or nothing. The file
// is opened without waiting and its type checked again on the open descriptor, so a file
// swapped for a FIFO after it was found cannot block the window. identity, when given, is set
// to the identity of the file read, as its open descriptor tells it.
std::optional<QByteArray> readPictureFile(const QString& path, FileIdentity* identity = nullptr);

} // namespace picture
