// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// What a screen reader hears of the main window: every control's accessible name, and a
// description where it helps, from one table keyed by the controls' object names.
namespace browser {

// Makes the selection toolbar's buttons read as toggle-like buttons with their pressed
// state, and the navigation bars as bars named by their current caption. Call it before
// the window's controls are made: an accessible interface, once made for a control, is
// kept for the control's life. Harmless when called again.
void installAccessibleFactory();

// Names and describes the controls of the built main window, and keeps the card picture's
// description on the current card's name, telling assistive tools of every change.
void applyAccessibleNames(QWidget* window);

// The name the card picture is described by after a move: the Name value box's text.
QString currentCardName(const QWidget* window);

} // namespace browser
