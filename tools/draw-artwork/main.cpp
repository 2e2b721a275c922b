// SPDX-License-Identifier: MIT
// zelviro-draw-artwork RESOURCES_FOLDER
//
// Draws the program icon and the nine toolbar pictures into RESOURCES_FOLDER (icons/ and
// toolbar/). Run by hand when the artwork changes; the build uses the PNG files as they
// are committed and never runs this program.
#include "Artwork.h"
#include "PaletteQuantizer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

const char* const boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures are drawn into images only; no window system is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 || arguments[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: zelviro-draw-artwork RESOURCES_FOLDER\n");
        return 2;
    }
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(boldFontFile)) < 0) {
        std::fprintf(stderr, "zelviro-draw-artwork: cannot load %s (Debian package fonts-dejavu-core)\n",
                     boldFontFile);
        return 1;
    }

    const QDir folder(arguments[1]);
    for (const artwork::PictureDesign& picture : artwork::allPictures()) {
        const QImage image = artwork::render(picture);
        const QString path = folder.filePath(picture.fileName);
        if (!save(image, path)) {
            std::fprintf(stderr, "zelviro-draw-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %d x %d, %d colours\n", qPrintable(path), image.width(), image.height(),
                    artwork::distinctColourCount(image));
    }
    return 0;
}
