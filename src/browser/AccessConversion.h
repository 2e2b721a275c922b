// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QDir;
class QWidget;

// The program's side of converting an old Access catalogue: it asks first, runs the
// converter zelviro-import as a child process under a time limit (libmdb is not written
// for hostile files, so a crash or a hang there ends in a message, never in a crashed
// window), checks the result as a catalogue, and only then moves the original aside and
// puts the converted file in its place. Without a yes, nothing in the folder changes.
namespace browser {

// Offers to convert the Access catalogue at cataloguePath. True when a converted, checked
// catalogue now has that name (the original sits beside it under accessOriginalName());
// false when the user said no or the conversion failed, after saying why.
bool offerAccessConversion(QWidget* parent, const QString& cataloguePath);

// The name the original is kept under: "Zelviro2 (Access).mdb", or "Zelviro2 (Access 2).mdb"
// and onwards when that is taken.
QString accessOriginalName(const QDir& folder, const QString& catalogueFileName);

// The converter program; empty (the default) for zelviro-import beside the running
// program. For tests.
void setAccessConverterProgram(const QString& program);
// How long a conversion may take before it is stopped, and how soon the progress dialog
// shows. For tests.
void setAccessConversionLimits(int timeLimitMs, int progressDelayMs);

} // namespace browser
