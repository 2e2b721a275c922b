// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QRgb>
#include <QString>
#include <QtGlobal>

#include <span>

class QWidget;

// The one table of the main window's fields: every control that shows a column of the
// current card, with its caption above it. The layout makes the controls from it, the
// navigation bar binds them from it and a screen reader hears them by it, so a new column
// on screen is one row here (and the hand-written row of tests/browser/tst_mainwindow.cpp
// that states the window independently).
namespace browser {

// The translation contexts of the fields' captions and of their accessible names: apart,
// since a caption may have to be shortened to fit its box and a name never does.
inline constexpr char cardFieldsContext[] = "CardFields";
inline constexpr char cardFieldNamesContext[] = "CardFieldNames";

struct CardField
{
    // How the field is shown and whether the user edits it.
    enum class Kind {
        ValueBox, // a label that shows the column's text
        TextArea, // a locked multi-line text box, scrolled and copied but never changed
        CaughtBox, // the collector's tick; written back
        CountBox, // the collector's count; written back after the count check
    };
    // Which part of the window holds the field.
    enum class Side {
        Creature, // Frame1, "Pokemon Info"
        Card, // Frame2, "TCG Card Info"
        Client, // the client area itself
    };
    // Colours of a value box's own; 0 keeps the look all value boxes share.
    struct Colours
    {
        QRgb background = 0;
        QRgb text = 0;
    };

    const char* objectName;
    Side side;
    Kind kind;
    platform::TwipsRect place;
    const QString& column;
    // The caption that stands above the control: its object name, text (for the
    // translator: use caption()) and place.
    const char* captionName;
    const char* captionText;
    platform::TwipsRect captionPlace;
    // What a screen reader calls the control (use accessibleName()).
    const char* accessibleText;
    Qt::Alignment alignment = Qt::AlignHCenter;
    Colours colours = {};

    QString caption() const;
    QString accessibleName() const;
};

// Every field, in the order the window makes them; the text areas in it are also in the
// focus order's.
std::span<const CardField> cardFields();

// A field of the table and the control the window made for it.
struct FieldControl
{
    const CardField* field = nullptr;
    QWidget* control = nullptr;
};

} // namespace browser
