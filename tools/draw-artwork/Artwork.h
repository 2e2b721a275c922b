// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The program's own pictures: the icon and the nine selection-toolbar pictures. Each is
// drawn with QPainter in a 32 x 32 coordinate space, so the icon can be drawn larger too.
namespace artwork {

struct PictureDesign
{
    QString fileName; // relative to the resources folder
    int size = 32; // width and height in pixels
    bool transparent = false; // transparent background; otherwise opaque on white
    int maxColours = 256; // palette size of the saved file; 0 saves full colour
    void (*draw)(class QPainter&) = nullptr;
};

// Everything the generator writes, the toolbar pictures in button order.
QList<PictureDesign> allPictures();

// Draws one picture as its picture says and reduces it to its palette.
QImage render(const PictureDesign& picture);

} // namespace artwork
