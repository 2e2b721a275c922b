// SPDX-License-Identifier: MIT
#pragma once

#include "kill_log.h"

#include <QMap>

// What the kill test knows the ledger of copies holds, from the writes the driver finished,
// and how it judges the write a kill cut short.
namespace killledger {

using Ledger = QMap<qint64, QByteArray>; // copy id -> its text (kill_log.h)

// Applies a finished write with the ids the driver was given; false, with why set, when
// they do not fit it.
bool applyFinished(Ledger* ledger, const killlog::LedgerWrite& write, QString* why);

// Whether stored is expected with the write under way at the kill either whole or not at
// all. A copy added has an id the driver never printed, so new copies are matched by text.
bool wholeOrNone(const Ledger& expected, const Ledger& stored, const killlog::LedgerWrite& write);

} // namespace killledger
