// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace makecatalogue {

// Writes bytes to folder/relativePath, making the folders on the way. The file is written
// under a temporary name and renamed, so a file that was there stays whole until the new
// one is complete. False and the error when it cannot be written.
bool writeFolderFile(const QString& folder, const QString& relativePath, const QByteArray& bytes,
                     QString* error);

// The PNG encoding of a picture, always the same bytes for the same pixels.
QByteArray pngBytes(const QImage& picture);

} // namespace makecatalogue
