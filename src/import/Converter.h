// SPDX-License-Identifier: MIT
#pragma once

#include "import/Reason.h"

#include <functional>
#include <string>
#include <vector>

namespace access_import {

struct TableReport
{
    std::string name;
    long long rowsRead = 0; // rows read from the Access file and written
    long long declaredRows = 0; // the count the table's header gives
    int indexes = 0; // indexes recreated (a primary key counts)
};

struct ConversionReport
{
    std::string format; // "Jet 3", "Jet 4", "ACE"
    std::vector<TableReport> tables;
    std::vector<Reason> warnings;
};

struct ConversionOptions
{
    bool overwrite = false; // replace an existing target (only when asked for in so many words)
    // Called before each table is read, with its name.
    std::function<void(const std::string&)> onTable;
};

// Converts every user table of the Access file source into a new SQLite file target.
// The new file is built in memory in one transaction, checked (integrity_check, each
// table's row count against the rows read), written to an unnamed file in the target's
// folder, synced and only then given the target's name. On any failure nothing is left
// under the target's name or beside it, and the source is only ever read.
bool convertAccessFile(const std::string& source, const std::string& target, const ConversionOptions& options,
                       ConversionReport* report, Reason* error);

// The steps of a conversion, for running the reading apart from the rest (see
// ChildConversion.h).
class SqliteBuilder;
class StagedFile;
// The target may be new, or (with overwrite) an existing regular file that is not source.
bool checkConversionTarget(const std::string& source, const std::string& target, bool overwrite,
                           Reason* error);
// Reads every user table of source into builder, committed; this is all the part that
// runs libmdb.
bool readAccessFile(const std::string& source, const ConversionOptions& options, SqliteBuilder* builder,
                    ConversionReport* report, Reason* error);
// Syncs the staged file, reads it back, checks it against report and gives it its name.
bool verifyAndPublish(StagedFile* staged, const ConversionReport& report, bool overwrite, Reason* error);

} // namespace access_import
