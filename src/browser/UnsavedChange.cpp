// SPDX-License-Identifier: MIT
#include "browser/UnsavedChange.h"

#include <QCoreApplication>

namespace browser {
namespace {

// A card whose row has gone from the file since it was listed has no name to give.
QString theCard(const QString& card)
{
    return card.isEmpty() ? QCoreApplication::translate("UnsavedChange", "a card no longer in the catalogue")
                          : QCoreApplication::translate("UnsavedChange", "the card \"%1\"").arg(card);
}

QString unsavedChangeText(const QString& card, const QString& reason, const QString& whatNext)
{
    return QCoreApplication::translate("UnsavedChange", "Your change to %1 could not be saved:\n%2\n\n%3")
        .arg(theCard(card), reason, whatNext);
}

} // namespace

QString unsavedOnLeaveMessage(const QString& card, const QString& reason)
{
    return unsavedChangeText(
        card, reason,
        QCoreApplication::translate("UnsavedChange",
                                    "It stays on screen and is saved when you leave the card."));
}

QString unsavedOnCloseQuestion(const QString& card, const QString& reason)
{
    return unsavedChangeText(
        card, reason,
        QCoreApplication::translate("UnsavedChange",
                                    "Try again, discard the change, or cancel to keep the window open?"));
}

QString unsavedOnSignalMessage(const QString& card, const QString& reason, const QString& signalName)
{
    return QCoreApplication::translate(
               "UnsavedChange", "zelviro: ending on %1: your change to %2 could not be saved and is lost: %3")
        .arg(signalName, theCard(card), reason);
}

QString unreadableCardMessage(const QString& target, const QString& shown, const QString& reason)
{
    const QString what = target.isEmpty() || target == shown
        ? QCoreApplication::translate("UnsavedChange", "The card you went to")
        : QCoreApplication::translate("UnsavedChange", "The card \"%1\"").arg(target);
    const QString stays = shown.isEmpty()
        ? QCoreApplication::translate("UnsavedChange", "The card shown before stays on screen.")
        : QCoreApplication::translate("UnsavedChange", "The card \"%1\" stays on screen.").arg(shown);
    return QCoreApplication::translate("UnsavedChange",
                                       "%1 could not be read:\n%2\n\n%3 Try again in a moment.")
        .arg(what, reason, stays);
}

} // namespace browser
