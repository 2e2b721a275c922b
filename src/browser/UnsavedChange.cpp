// SPDX-License-Identifier: MIT
#include "UnsavedChange.h"

namespace browser {
namespace {

QString unsavedChangeText(const QString& card, const QString& reason, const QString& whatNext)
{
    return QStringLiteral("Your change to the card \"%1\" could not be saved:\n%2\n\n%3")
        .arg(card, reason, whatNext);
}

} // namespace

QString unsavedOnLeaveMessage(const QString& card, const QString& reason)
{
    return unsavedChangeText(card, reason,
                             QStringLiteral("It stays on screen and is saved when you leave the card."));
}

QString unsavedOnCloseQuestion(const QString& card, const QString& reason)
{
    return unsavedChangeText(
        card, reason, QStringLiteral("Try again, discard the change, or cancel to keep the window open?"));
}

} // namespace browser
