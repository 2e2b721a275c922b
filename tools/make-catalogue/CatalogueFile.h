// SPDX-License-Identifier: MIT
#pragma once

#include "CardRows.h"

#include <QList>
#include <QString>

namespace makecatalogue {

enum class WriteOutcome {
    Written, // the catalogue file is in place
    AlreadyExists, // replace was false and a catalogue file is there; nothing changed
    Failed, // see the error; no catalogue file was left behind
};

// Writes folder/Zelviro2.mdb with count cards: the rows in order, repeated when count is
// larger, the names of the second copy on numbered "Name 2", of the third "Name 3", and so
// on. The file is built in a temporary file in the same folder inside one transaction and
// then renamed into place, so a failure never leaves half a catalogue under the real
// name. Without replace an existing file is never overwritten, not even one that appears
// while this runs.
//
// Values go in as the rows hold them, as UTF-8 text. An empty field is NULL in every
// column, as a blank field is in an Access table, except Caught, which is never NULL:
// empty is 0, any other whole number is 0 or 1 by its truth. C_COUNT is stored as an
// integer.
WriteOutcome writeCatalogueFile(const QString& folder, const QList<CardRow>& rows, qint64 count, bool replace,
                                QString* error);

} // namespace makecatalogue
