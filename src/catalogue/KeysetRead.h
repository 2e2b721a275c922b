// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "catalogue/Keyset.h"

#include <QString>

struct sqlite3;

namespace catalogue {

class CatalogueDatabase;

// Runs one of the key statements of CatalogueDatabase::keyStatements on connection and
// sets keys to the rowids it yields; with sort, puts them in rowid order first, which
// costs far less than an ORDER BY that would make SQLite walk the whole table instead of
// the smallest index that answers. Without sort, the statement yields them in rowid order.
bool readKeys(sqlite3* connection, const QString& sql, const CardQuery& query, bool sort, Keyset* keys,
              QString* error);

// Every rowid query selects, in rowid order, read on db's own connection on this thread:
// for a snapshot asked for its keys, and for a selection whose keyset loader cannot read.
bool selectKeys(CatalogueDatabase& db, const CardQuery& query, Keyset* keys, QString* error);

} // namespace catalogue
