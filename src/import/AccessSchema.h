// SPDX-License-Identifier: MIT
#pragma once

#include "import/AccessValue.h"

#include <string>
#include <vector>

namespace access_import {

struct ColumnInfo
{
    std::string name; // as stored, UTF-8
    int accessType = 0; // libmdb's MDB_* type number
    StoredAs storedAs = StoredAs::Blob;
};

struct IndexInfo
{
    std::string name;
    bool primaryKey = false;
    bool unique = false;
    std::vector<int> columns; // indexes into TableInfo::columns
    std::vector<bool> descending; // one per column
};

struct TableInfo
{
    std::string name;
    std::vector<ColumnInfo> columns; // in the table's column order
    std::vector<IndexInfo> indexes;
    long long declaredRows = 0; // the row count the table's header gives
};

} // namespace access_import
