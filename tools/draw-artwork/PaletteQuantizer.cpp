// SPDX-License-Identifier: MIT
#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace artwork {
namespace {

struct ColourCount
{
    QRgb colour;
    qint64 count;
};

using Box = std::vector<ColourCount>;

// Channel 0 alpha, 1 red, 2 green, 3 blue.
int channel(QRgb colour, int which)
{
    switch (which) {
    case 0:
        return qAlpha(colour);
    case 1:
        return qRed(colour);
    case 2:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

struct Spread
{
    int channel = 0;
    int range = -1;
};

Spread widestChannel(const Box& box)
{
    Spread widest;
    for (int c = 0; c < 4; ++c) {
        int low = 255;
        int high = 0;
        for (const ColourCount& entry : box) {
            low = std::min(low, channel(entry.colour, c));
            high = std::max(high, channel(entry.colour, c));
        }
        if (high - low > widest.range)
            widest = {c, high - low};
    }
    return widest;
}

// Splits the box with the widest channel at its weighted median; false when every box
// holds a single colour.
bool splitWidestBox(std::vector<Box>& boxes)
{
    int chosen = -1;
    Spread chosenSpread;
    for (int i = 0; i < int(boxes.size()); ++i) {
        if (boxes[i].size() < 2)
            continue;
        const Spread spread = widestChannel(boxes[i]);
        if (spread.range > chosenSpread.range) {
            chosen = i;
            chosenSpread = spread;
        }
    }
    if (chosen < 0)
        return false;

    Box box = std::move(boxes[chosen]);
    const int c = chosenSpread.channel;
    std::sort(box.begin(), box.end(), [c](const ColourCount& a, const ColourCount& b) {
        const int ka = channel(a.colour, c);
        const int kb = channel(b.colour, c);
        return ka != kb ? ka < kb : a.colour < b.colour;
    });
    qint64 total = 0;
    for (const ColourCount& entry : box)
        total += entry.count;
    qint64 running = 0;
    std::size_t cut = 1;
    for (std::size_t i = 0; i + 1 < box.size(); ++i) {
        running += box[i].count;
        cut = i + 1;
        if (2 * running >= total)
            break;
    }
    boxes[chosen] = Box(box.begin(), box.begin() + qsizetype(cut));
    boxes.emplace_back(box.begin() + qsizetype(cut), box.end());
    return true;
}

QRgb weightedMean(const Box& box)
{
    std::array<qint64, 4> sums{};
    qint64 total = 0;
    for (const ColourCount& entry : box) {
        for (int c = 0; c < 4; ++c)
            sums[c] += channel(entry.colour, c) * entry.count;
        total += entry.count;
    }
    auto mean = [&](int c) { return int((sums[c] + total / 2) / total); };
    return qRgba(mean(1), mean(2), mean(3), mean(0));
}

QRgb normalised(QRgb colour) { return qAlpha(colour) == 0 ? 0u : colour; }

} // namespace

QImage quantizeToPalette(const QImage& picture, int maxColours)
{
    maxColours = std::clamp(maxColours, 2, 256);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);

    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ++histogram[normalised(line[x])];
    }

    const bool hasTransparent = histogram.count(0) != 0;
    Box colours;
    for (const auto& [colour, count] : histogram) {
        if (colour != 0)
            colours.push_back({colour, count});
    }

    std::vector<Box> boxes;
    const std::size_t budget = std::size_t(maxColours - (hasTransparent ? 1 : 0));
    if (colours.size() <= budget) {
        for (const ColourCount& entry : colours)
            boxes.push_back(Box{entry});
    } else {
        // The commonest colour, the background of an opaque picture, stays exact: merged
        // with its anti-aliased neighbours it would turn off-white.
        const auto commonest =
            std::max_element(colours.begin(), colours.end(),
                             [](const ColourCount& a, const ColourCount& b) { return a.count < b.count; });
        boxes.push_back(Box{*commonest});
        colours.erase(commonest);
        boxes.push_back(colours);
        while (boxes.size() < budget && splitWidestBox(boxes)) {}
    }

    QList<QRgb> palette;
    std::map<QRgb, int> indexOf;
    if (hasTransparent) {
        palette << 0u;
        indexOf[0] = 0;
    }
    for (const Box& box : boxes) {
        const int index = int(palette.size());
        palette << (box.size() == 1 ? box.front().colour : weightedMean(box));
        for (const ColourCount& entry : box)
            indexOf[entry.colour] = index;
    }

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar(indexOf.at(normalised(in[x])));
    }
    return result;
}

int distinctColourCount(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> seen;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        seen.insert(line, line + source.width());
    }
    return int(seen.size());
}

} // namespace artwork
