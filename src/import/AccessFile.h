// SPDX-License-Identifier: MIT
#pragma once

#include "import/AccessSchema.h"
#include "import/NonCopyable.h"
#include "import/Reason.h"

#include <memory>
#include <string>
#include <vector>

namespace access_import {

class AccessTable;

// A Jet 3, Jet 4 or ACE file opened read-only through libmdb. libmdb trusts the file it
// reads, so this layer checks what it can (a regular, readable file with the Jet or ACE
// mark and whole pages) and bounds every offset it reads itself; a file can still crash
// or stall the reader, which is why the window runs conversions in a child process.
class AccessFile : NonCopyable
{
public:
    ~AccessFile();

    // Opens path for reading only; nullptr with a one-line reason on failure.
    static std::unique_ptr<AccessFile> open(const std::string& path, Reason* error);

    // "Jet 3", "Jet 4" or "ACE".
    std::string formatName() const;

    // The names of the user tables (no system or linked tables), in catalogue order.
    const std::vector<std::string>& tableNames() const { return m_tableNames; }

    // Opens one table for reading its rows; nullptr with a reason on failure.
    std::unique_ptr<AccessTable> openTable(const std::string& name, Reason* error);

private:
    AccessFile() = default;

    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::vector<std::string> m_tableNames;
};

// One table's columns, indexes and rows, read front to back.
class AccessTable : NonCopyable
{
public:
    ~AccessTable();

    const TableInfo& info() const { return m_info; }

    // Reads the next row into values (one per column). False at the end (error empty)
    // or when a field cannot be read (error says which).
    bool next(std::vector<Value>* values, Reason* error);

private:
    friend class AccessFile;
    AccessTable() = default;
    bool readField(int column, const void* field, Value* value, Reason* error);

    struct State;
    std::unique_ptr<State> m_state;
    TableInfo m_info;
};

} // namespace access_import
