// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// What a copy of a card can be: the editions a set was printed in and the conditions a
// copy is in. The ledger stores these English words whatever the language of the window
// (a catalogue's contents are never translated); the display names are translated.
namespace catalogue {

// One copy of a card as the ledger holds it.
struct CardCopy
{
    qint64 id = 0; // the ledger's own key; 0 for a copy not recorded yet
    qint64 card = 0; // the card's rowid in the card table
    QString edition;
    QString condition;
    QString gradingCompany; // with grade, or both empty: PSA and 9
    QString grade;
    QDate acquired; // null when not known
    QString paid; // a decimal number in C notation ("12.5"), empty when not known
    QString note;

    bool operator==(const CardCopy&) const = default;
};

// The editions offered for a card of storedSet (the card table's C_SET), in the order a
// list offers them. Base Set, Jungle and Fossil offer theirs only; any other set offers
// Unlimited and takes a text of the user's own (editionTakesFreeText).
QStringList editionsOffered(const QString& storedSet);
bool editionTakesFreeText(const QString& storedSet);

// The conditions, best first.
const QStringList& copyConditions();

// The translated names of a stored edition or condition; a text the program does not know
// (a free-text edition) is shown as stored.
QString editionDisplayName(const QString& edition);
QString conditionDisplayName(const QString& condition);

// Why copy cannot be recorded for a card of storedSet, or an empty string: an edition not
// offered for the set, a condition not in the list, a grade without its company or the
// other way round, a paid amount that is not a number of zero or more, a text too long.
QString refusedCopy(const CardCopy& copy, const QString& storedSet);

// Reads an amount paid as the user typed it in locale ("12,50" in German): the stored
// form (C notation, as many decimals as typed, at most four) or, with ok false, nothing.
// An empty text is no amount, and fine.
QString paidFromText(const QString& typed, const QLocale& locale, bool* ok);
// The stored amount as locale writes it.
QString paidToText(const QString& stored, const QLocale& locale);
// The stored amount in ten-thousandths, for adding up exactly; false when it is not one.
bool paidInTenThousandths(const QString& stored, qint64* amount);

// The longest text of a copy's field that the ledger takes, in characters.
inline constexpr int maxCopyTextLength = 2000;

} // namespace catalogue
