// SPDX-License-Identifier: MIT
#include "import/Converter.h"

#include "import/AccessFile.h"
#include "import/SqliteBuilder.h"
#include "import/StagedFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace access_import {

bool checkConversionTarget(const std::string& source, const std::string& target, bool overwrite,
                           std::string* error)
{
    struct stat targetStatus
    {
    };
    if (::stat(target.c_str(), &targetStatus) != 0) {
        if (errno == ENOENT)
            return true;
        *error = "\"" + target + "\" cannot be checked: " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(targetStatus.st_mode)) {
        *error = "\"" + target + "\" is a folder";
        return false;
    }
    struct stat sourceStatus
    {
    };
    if (::stat(source.c_str(), &sourceStatus) == 0 && sourceStatus.st_dev == targetStatus.st_dev &&
        sourceStatus.st_ino == targetStatus.st_ino) {
        *error = "the target is the Access file itself";
        return false;
    }
    if (!overwrite) {
        *error = "\"" + target + "\" already exists; give --force to replace it";
        return false;
    }
    if (!S_ISREG(targetStatus.st_mode)) {
        *error = "\"" + target + "\" is not a regular file";
        return false;
    }
    return true;
}

namespace {

// Opens the written bytes as SQLite and checks them: the engine's integrity check, and
// each table holding exactly the rows that were read.
bool verify(unsigned char* image, long long size, const ConversionReport& report, std::string* error)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        // The connection owns the buffer from here on, whether or not this succeeds.
        ok = sqlite3_deserialize(db, "main", image, size, size,
                                 SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    } else {
        sqlite3_free(image);
    }
    auto fail = [&](const std::string& what) {
        *error = "the new file does not check out: " + what;
        ok = false;
    };
    if (!ok)
        fail(db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_stmt* statement = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) != SQLITE_ROW ||
            std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") != 0)
            fail(sqlite3_errmsg(db));
    } else if (ok) {
        fail(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    for (const TableReport& table : report.tables) {
        if (!ok)
            break;
        const std::string sql = "SELECT count(*) FROM " + quoteIdentifier(table.name);
        statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK ||
            sqlite3_step(statement) != SQLITE_ROW) {
            fail(sqlite3_errmsg(db));
        } else if (sqlite3_column_int64(statement, 0) != table.rowsRead) {
            fail("table \"" + table.name + "\" holds " + std::to_string(sqlite3_column_int64(statement, 0)) +
                 " rows, not the " + std::to_string(table.rowsRead) + " read");
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return ok;
}

} // namespace

bool readAccessFile(const std::string& source, const ConversionOptions& options, SqliteBuilder* builder,
                    ConversionReport* report, std::string* error)
{
    *report = ConversionReport{};
    std::string why;
    const auto file = AccessFile::open(source, &why);
    if (!file) {
        *error = "\"" + source + "\" cannot be converted: " + why;
        return false;
    }
    report->format = file->formatName();
    if (file->tableNames().empty()) {
        *error = "\"" + source + "\" holds no tables";
        return false;
    }

    if (!builder->open(error) || !builder->begin(error))
        return false;
    std::vector<Value> values;
    for (const std::string& name : file->tableNames()) {
        if (options.onTable)
            options.onTable(name);
        const auto table = file->openTable(name, &why);
        if (!table) {
            *error = "\"" + source + "\" cannot be converted: " + why;
            return false;
        }
        TableReport entry{name, 0, table->info().declaredRows, 0};
        if (!builder->createTable(table->info(), error))
            return false;
        while (table->next(&values, &why)) {
            if (!builder->insertRow(values, error)) {
                *error = "a row of table \"" + name + "\" cannot be written: " + *error;
                return false;
            }
            ++entry.rowsRead;
        }
        if (!why.empty()) {
            *error = "\"" + source + "\" cannot be converted: " + why;
            return false;
        }
        if (!builder->createIndexes(table->info(), &entry.indexes, error))
            return false;
        if (entry.rowsRead != entry.declaredRows) {
            report->warnings.push_back("table \"" + name + "\": " + std::to_string(entry.rowsRead) +
                                       " rows read, its header says " + std::to_string(entry.declaredRows));
        }
        report->tables.push_back(entry);
    }
    return builder->commit(error);
}

bool verifyAndPublish(StagedFile* staged, const ConversionReport& report, bool overwrite, std::string* error)
{
    if (!staged->sync(error))
        return false;
    unsigned char* written = nullptr;
    long long size = 0;
    return staged->readBack(&written, &size, error) && verify(written, size, report, error) &&
        staged->publish(overwrite, error);
}

bool convertAccessFile(const std::string& source, const std::string& target, const ConversionOptions& options,
                       ConversionReport* report, std::string* error)
{
    *report = ConversionReport{};
    if (!checkConversionTarget(source, target, options.overwrite, error))
        return false;
    SqliteBuilder builder;
    if (!readAccessFile(source, options, &builder, report, error))
        return false;
    const unsigned char* data = nullptr;
    long long size = 0;
    StagedFile staged;
    if (!builder.image(&data, &size, error) || !staged.create(target, error) ||
        !staged.write(data, size, error))
        return false;
    builder.close();
    return verifyAndPublish(&staged, *report, options.overwrite, error);
}

} // namespace access_import
