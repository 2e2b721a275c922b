// SPDX-License-Identifier: MIT
#include "platform/Fonts.h"

#include "platform/FontConfiguration.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace platform {

void registerFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The first fonts asked for: never while the configuration is still being read.
    waitForFontConfiguration();
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    for (const char* name : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
        const QString path = wineFonts.filePath(QString::fromLatin1(name));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace platform
