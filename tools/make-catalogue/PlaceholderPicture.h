// SPDX-License-Identifier: MIT
#pragma once

#include "CardRows.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace makecatalogue {

// The size of every placeholder picture, in the proportions of a printed card.
inline constexpr QSize placeholderPictureSize(246, 342);

// The font faces the pictures are drawn with, loaded from their files so that the same
// rows draw the same pixels on every run, whatever fonts the desktop would pick.
struct PlaceholderFonts
{
    QString family;
};

// Registers DejaVu Sans (Debian fonts-dejavu-core) with the running QGuiApplication.
std::optional<PlaceholderFonts> loadPlaceholderFonts(QString* error);

// A placeholder picture of the card: a card face in the colour of its element with the
// name, hit points, stage, set and card index, the element's emblem and the card's
// attacks. Opaque, placeholderPictureSize.
QImage drawPlaceholderPicture(const CardRow& row, const PlaceholderFonts& fonts);

} // namespace makecatalogue
