// SPDX-License-Identifier: MIT
// What one picture look-up costs when its stored path climbs in and out of a big system
// folder (a Z_PICTURE of 4,094 characters: /usr/lib/x86_64-linux-gnu, then /QT6/.. again
// and again), against one listing of that folder, in interleaved rounds; the ratio is the
// median of the rounds' ratios, the listings the look-up's own count.
//   bench_picture_lookup [ROUNDS]
#include "picture/PicturePath.h"
#include "RoundFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString folder = QStringLiteral("/usr/lib/x86_64-linux-gnu");
    QString stored = folder;
    while (stored.size() + 7 + 8 <= picture::kMaxPicturePathLength)
        stored += QStringLiteral("/QT6/..");
    stored += QStringLiteral("/Qt6/X.PNG");
    const QDir working = QDir::current();

    constexpr int perRound = 20;
    std::vector<double> lookups, listings;
    int listed = 0;
    int entries = 0;
    for (int round = -1; round < rounds; ++round) { // the first round warms up
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < perRound; ++i)
            listed = picture::lookUpPicturePath(stored, working).listings;
        const double lookup = clock.nsecsElapsed() / 1e6 / perRound;
        clock.start();
        for (int i = 0; i < perRound; ++i) {
            entries = 0;
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            while (it.hasNext()) {
                it.next();
                ++entries;
            }
        }
        const double listing = clock.nsecsElapsed() / 1e6 / perRound;
        if (round >= 0) {
            lookups.push_back(lookup);
            listings.push_back(listing);
        }
    }
    std::printf("picture look-up of a %lld-character path climbing in and out of %s (%d entries), %d "
                "interleaved rounds:\n",
                qlonglong(stored.size()), qPrintable(folder), entries, rounds);
    std::printf("  look-up %.3f ms (%d listings), one listing of the folder %.3f ms: %.2fx a listing\n",
                bench::median(lookups), listed, bench::median(listings),
                bench::medianRatio(lookups, listings));
    return 0;
}
