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

// A regular file, or a link to one. Judged from the file's status alone: a FIFO or a
// device is never opened to find out.
bool isRegularFile(const QString& path);

// The whole content of a regular file of at most kMaxPictureFileBytes, or nothing. The file
// is opened without waiting and its type checked again on the open descriptor, so a file
// swapped for a FIFO after it was found cannot block the window.
std::optional<QByteArray> readPictureFile(const QString& path);

} // namespace picture
