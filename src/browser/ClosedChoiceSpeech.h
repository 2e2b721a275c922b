// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAccessibleInterface;
class QComboBox;

namespace browser {

// Makes a screen reader say the new choice when the user changes a closed list box from the
// keyboard (the arrow keys, Page Up and Page Down, Home and End, or a typed first letter).
//
// A screen reader hears a desktop combo box's change as its selection: the combo box tells
// that its selection changed and offers the chosen item as its selected child, which the
// reader then reads as the item the user is on. Qt 6.4 offers no selection to read, and a
// screen reader drops the change of the closed box's name as a repeat of what the selection
// would say, so the change went unheard. Here the chosen item of the box's list is told as
// the item the user is on once the key is handled, as Qt tells it while the list is open.
// Nothing is told while the list is open (it tells of its items itself), for a change that
// is not the user's key, or while no assistive tool listens.
//
// A list of many entries tells an item of its own instead (asOwnItem): a screen reader
// entering a list from its box first counts the list's items one by one, which for millions
// of names would make an accessible object for every one. That item stands for the one
// choice alone, as the box's child beside its list, and is made afresh for each key.
void speakClosedChoices(QComboBox* box, bool asOwnItem = false);

// The item last told for box when it tells items of its own, or nullptr: the box's
// accessible offers it as its child after its list, so a screen reader finds it in its place.
QAccessibleInterface* toldChoiceItem(const QComboBox* box);

// For tests, which run with no assistive tool to tell: each item is handed to told instead,
// as if a tool listened. An empty function tells assistive tools again.
void tellClosedChoicesTo(std::function<void(QAccessibleInterface* item)> told);

} // namespace browser
