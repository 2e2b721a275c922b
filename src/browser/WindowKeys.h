// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The keys that work from anywhere in the main window, whichever control has the focus:
// the navigation bar's moves and Help Contents. None of them is shown in a menu. While a
// dialog of the program is up they do nothing, as the window's buttons and menus then take
// no click.
namespace browser {

class DataControl;

// First, previous, next and last card: Alt+Home, Alt+Left, Alt+Right and Alt+End, the keys
// the desktop's image viewers and browsers go to either end, back and forward by. No
// control of the window does anything of its own with them: the name picker takes Alt+Home
// and Alt+End for Home and End, the buttons and the check box Alt+Left and Alt+Right for
// Left and Right, which they keep, and the text areas would scroll sideways by Alt+Left and
// Alt+Right, which their wrapped lines never need. Plain arrows, Home, End and the page keys,
// and their Ctrl forms, stay with the control that has the focus.
struct NavigationKey
{
    QString arrow; // the arrow button's name in the bar
    QString action; // what its tool tip says it does
    QKeySequence key;
};

QList<NavigationKey> navigationKeys();

// Puts the keys on window, each clicking its arrow button of bar, so a key does all that
// the click does; the arrow's tool tip names the key.
void installNavigationKeys(QWidget* window, DataControl* bar);

} // namespace browser
