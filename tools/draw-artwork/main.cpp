// SPDX-License-Identifier: MIT
// zelviro-draw-artwork RESOURCES_FOLDER
//
// Draws the program icon and the nine toolbar pictures into RESOURCES_FOLDER (icons/ and
// toolbar/). Run by hand when the artwork changes; the build uses the PNG files as they
// are committed and never runs this program.
#include "Artwork.h"
#include "PaletteQuantizer.h"
#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

const char* const command = "zelviro-draw-artwork";
const char* const boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const QString usageText =
    QStringLiteral("usage: zelviro-draw-artwork RESOURCES_FOLDER\n"
                   "\n"
                   "Draws the program icon and the nine toolbar pictures into RESOURCES_FOLDER\n"
                   "(icons/ and toolbar/), replacing the files there.\n"
                   "\n"
                   "  --help          show this text\n"
                   "  --version       show the program's version\n"
                   "\n"
                   "Exit status: 0 drawn, 1 a font or a picture failed, 2 wrong arguments.\n");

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
    QCommandLineParser parser;
    QString error;
    if (!commandline::parse(&parser, app.arguments().mid(1), &error))
        return commandline::usageError(command, error);
    if (const commandline::Asked asked = commandline::asked(parser); asked != commandline::Asked::Work)
        return commandline::answer(asked, command, usageText);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 1 || folders.front().isEmpty())
        return commandline::usageError(command, QStringLiteral("give one RESOURCES_FOLDER"));
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(boldFontFile)) < 0) {
        std::fprintf(stderr, "zelviro-draw-artwork: cannot load %s (Debian package fonts-dejavu-core)\n",
                     boldFontFile);
        return 1;
    }

    const QDir folder(folders.front());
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
