// SPDX-License-Identifier: MIT
// Loads each stored picture path given on the command line through the program's picture
// path, at the picture area's size, under a memory bound, and says whether anything would
// show: the line protocol of hostile_child_runner.h. The first argument is the folder the
// paths are relative to.
#include "hostile_child_runner.h"

#include "picture/CardPicture.h"

#include <QGuiApplication>
#include <QDir>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_UNDER_ASAN 1
#endif
#endif

int main(int argc, char** argv)
{
#ifndef HOSTILE_UNDER_ASAN
    // The sanitizer keeps its own bound (ASAN_OPTIONS, set by the test); elsewhere the
    // address space is bounded here.
    const rlimit bound{1536ULL << 20, 1536ULL << 20};
    setrlimit(RLIMIT_AS, &bound);
#endif
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QDir folder(arguments.value(1));
    const QStringList paths = arguments.mid(2);
    const QSize area(229, 303); // the inside of Image1
    for (int i = 0; i < paths.size(); ++i) {
        hostile::beginItem(i);
        const QImage image = picture::loadCardPicture(paths[i], folder, area);
        if (!image.isNull() && image.size() != area)
            hostile::itemLine(i, QStringLiteral("wrong size %1x%2").arg(image.width()).arg(image.height()));
        hostile::endItem(i, image.isNull() ? QStringLiteral("empty") : QStringLiteral("shown"));
    }
    return 0;
}
