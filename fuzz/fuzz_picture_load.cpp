// SPDX-License-Identifier: MIT
// The card picture's load on any bytes: written to a file and loaded through the program's
// own path, at the picture area's size and at a few others (the first byte picks one).
#include "picture/CardPicture.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image format plugins (JPEG, GIF, ICO, SVG) are found through the application; an
    // SVG's text needs the fonts of a GUI application, as the program has (the offscreen
    // platform is enough).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const QSize sizes[] = {{231, 305}, {1, 1}, {640, 480}, {17, 3}};
    const QSize area = sizes[data[0] % 4];
    {
        QFile file(folder->filePath(QStringLiteral("card.img")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    const QImage image = picture::loadCardPicture(QStringLiteral("card.img"), QDir(folder->path()), area);
    // A picture is shown at the area's size or not at all.
    if (!image.isNull() && image.size() != area)
        abort();
    return 0;
}
