// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the window tells the user when the edit of a card could not be written: after a
// leave that was cancelled, when closing (with a question of what to do), and when the
// program is told to end by a signal (no one may be there to answer); and when a card to
// go to could not be read.
namespace browser {

QString unsavedOnLeaveMessage(const QString& card, const QString& reason);
QString unsavedOnCloseQuestion(const QString& card, const QString& reason);
QString unsavedOnSignalMessage(const QString& card, const QString& reason, const QString& signalName);

// target is the card the user asked for when its name is known (a jump by the picker),
// else empty; shown is the card that stays on screen.
QString unreadableCardMessage(const QString& target, const QString& shown, const QString& reason);

} // namespace browser
