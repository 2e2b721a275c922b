// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>

namespace makecatalogue {

// How a card's element shows on its placeholder picture: the colour of the card face and
// an emblem. Cards without an element (trainers) and elements the game does not know get
// a neutral grey and a plain ring.
struct ElementStyle
{
    QColor face;
    QPainterPath emblem; // drawn in a box from -1 to 1 on both axes
};

// Looks the element up without regard to case ("Psychic", "FIRE").
ElementStyle elementStyle(const QString& element);

} // namespace makecatalogue
