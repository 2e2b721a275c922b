// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// Damaged and strange picture files of every format this Qt reads, and paths that are not
// regular files, made in one folder from a fixed seed.
namespace hostile {

struct HostilePicture
{
    QString name; // unique: "<format>-<kind>-<detail>"
    QString kind; // valid, empty, truncate, magic, huge, bitflip, animation, svg-reference,
        // special
    QString stored; // the path as a catalogue row would store it, relative to the folder
    // What the picture area must show: "shown", "empty" or "" (either).
    QString expected;
};

// Writes the files into folder and lists them, in a fixed order.
QList<HostilePicture> makeHostilePictures(const QString& folder, quint32 seed);

} // namespace hostile
