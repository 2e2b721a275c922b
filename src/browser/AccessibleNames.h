// SPDX-License-Identifier: MIT
#pragma once

#include "browser/CardFields.h"

#include <QList>

class QComboBox;
class QWidget;

// What a screen reader hears of the main window: every control's accessible name, and a
// description where it helps: the card's fields from the table of CardFields, the other
// controls from a table keyed by their object names.
namespace browser {

// Makes the selection toolbar's buttons read as buttons with their pressed state, the
// navigation bars as bars named by their current caption, the name picker by its caption
// with the card's name as its value, and the card picture as a picture even when it is
// empty. Call it before
// the window's controls are made: an accessible interface, once made for a control, is
// kept for the control's life. Harmless when called again.
void installAccessibleFactory();

// Names and describes the controls of the built main window (fields: the table's fields with
// the controls made for them), and keeps the value boxes' and the card picture's
// descriptions on the current card, telling assistive tools of every change.
void applyAccessibleNames(QWidget* window, const QList<FieldControl>& fields);

// Makes a list box that takes no text of its own read as the name picker reads: labelled by
// its label, named by the item it shows, which a screen reader then says while the box is
// closed. Call it before anything asks for the box's accessible interface.
void readAsShownChoice(QComboBox* box);

} // namespace browser
