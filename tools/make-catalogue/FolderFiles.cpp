// SPDX-License-Identifier: MIT
#include "FolderFiles.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace makecatalogue {

bool writeFolderFile(const QString& folder, const QString& relativePath, const QByteArray& bytes,
                     QString* error)
{
    const QString path = QDir(folder).filePath(QDir::cleanPath(relativePath));
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) {
        *error =
            QCoreApplication::translate("zelviro-make-catalogue", "cannot make the folder %1").arg(parent);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QCoreApplication::translate("zelviro-make-catalogue", "cannot write %1: %2")
                     .arg(path, file.errorString());
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // zlib's middle setting: a file a tenth larger than its best, written in half the time.
    writer.setQuality(50);
    writer.write(picture);
    return bytes;
}

} // namespace makecatalogue
