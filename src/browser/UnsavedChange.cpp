// SPDX-License-Identifier: MIT
#include "browser/UnsavedChange.h"

namespace browser {
namespace {

// A card whose row has gone from the file since it was listed has no name to give.
QString theCard(const QString& card)
{
    return card.isEmpty() ? QStringLiteral("a card no longer in the catalogue")
                          : QStringLiteral("the card \"%1\"").arg(card);
}

QString unsavedChangeText(const QString& card, const QString& reason, const QString& whatNext)
{
    return QStringLiteral("Your change to %1 could not be saved:\n%2\n\n%3")
        .arg(theCard(card), reason, whatNext);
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

QString unsavedOnSignalMessage(const QString& card, const QString& reason, const QString& signalName)
{
    return QStringLiteral("zelviro: ending on %1: your change to %2 could not be saved and is lost: %3")
        .arg(signalName, theCard(card), reason);
}

QString unreadableCardMessage(const QString& target, const QString& shown, const QString& reason)
{
    const QString what = target.isEmpty() || target == shown ? QStringLiteral("The card you went to")
                                                             : QStringLiteral("The card \"%1\"").arg(target);
    const QString stays = shown.isEmpty() ? QStringLiteral("The card shown before stays on screen.")
                                          : QStringLiteral("The card \"%1\" stays on screen.").arg(shown);
    return QStringLiteral("%1 could not be read:\n%2\n\n%3 Try again in a moment.").arg(what, reason, stays);
}

} // namespace browser
