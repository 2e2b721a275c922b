// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the window tells the user when the edit of a card could not be written: after a
// leave that was cancelled, and when closing (with a question of what to do).
namespace browser {

QString unsavedOnLeaveMessage(const QString& card, const QString& reason);
QString unsavedOnCloseQuestion(const QString& card, const QString& reason);

} // namespace browser
