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
                           Reason* error)
{
    struct stat targetStatus
    {
    };
    if (::stat(target.c_str(), &targetStatus) != 0) {
        if (errno == ENOENT)
            return true;
        *error = Reason(ReasonText::TargetUncheckable, {target, std::strerror(errno)});
        return false;
    }
    if (S_ISDIR(targetStatus.st_mode)) {
        *error = Reason(ReasonText::TargetIsFolder, {target});
        return false;
    }
    struct stat sourceStatus
    {
    };
    if (::stat(source.c_str(), &sourceStatus) == 0 && sourceStatus.st_dev == targetStatus.st_dev &&
        sourceStatus.st_ino == targetStatus.st_ino) {
        *error = ReasonText::TargetIsSource;
        return false;
    }
    if (!overwrite) {
        *error = Reason(ReasonText::TargetExists, {target});
        return false;
    }
    if (!S_ISREG(targetStatus.st_mode)) {
        *error = Reason(ReasonText::TargetNotRegularFile, {target});
        return false;
    }
    return true;
}

namespace {

// Opens the written bytes as SQLite and checks them: the engine's integrity check, and
// each table holding exactly the rows that were read.
bool verify(unsigned char* image, long long size, const ConversionReport& report, Reason* error)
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
    auto fail = [&](ReasonValue what) {
        *error = Reason(ReasonText::NewFileFailsCheck, {std::move(what)});
        ok = false;
    };
    if (!ok)
        fail(db ? ReasonValue(sqlite3_errmsg(db)) : ReasonValue(Reason(ReasonText::OutOfMemory)));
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
            fail(Reason(ReasonText::TableHoldsOtherRows,
                        {table.name, sqlite3_column_int64(statement, 0), table.rowsRead}));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return ok;
}

} // namespace

bool readAccessFile(const std::string& source, const ConversionOptions& options, SqliteBuilder* builder,
                    ConversionReport* report, Reason* error)
{
    *report = ConversionReport{};
    Reason why;
    const auto file = AccessFile::open(source, &why);
    if (!file) {
        *error = Reason(ReasonText::NotConverted, {source, why});
        return false;
    }
    report->format = file->formatName();
    if (file->tableNames().empty()) {
        *error = Reason(ReasonText::NoTables, {source});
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
            *error = Reason(ReasonText::NotConverted, {source, why});
            return false;
        }
        TableReport entry{name, 0, table->info().declaredRows, 0};
        if (!builder->createTable(table->info(), error))
            return false;
        while (table->next(&values, &why)) {
            if (!builder->insertRow(values, error)) {
                *error = Reason(ReasonText::RowNotWritten, {name, *error});
                return false;
            }
            ++entry.rowsRead;
        }
        if (!why.empty()) {
            *error = Reason(ReasonText::NotConverted, {source, why});
            return false;
        }
        if (!builder->createIndexes(table->info(), &entry.indexes, error))
            return false;
        if (entry.rowsRead != entry.declaredRows) {
            report->warnings.push_back(
                Reason(ReasonText::RowsDifferFromHeader, {name, entry.rowsRead, entry.declaredRows}));
        }
        report->tables.push_back(entry);
    }
    return builder->commit(error);
}

bool verifyAndPublish(StagedFile* staged, const ConversionReport& report, bool overwrite, Reason* error)
{
    if (!staged->sync(error))
        return false;
    unsigned char* written = nullptr;
    long long size = 0;
    return staged->readBack(&written, &size, error) && verify(written, size, report, error) &&
        staged->publish(overwrite, error);
}

bool convertAccessFile(const std::string& source, const std::string& target, const ConversionOptions& options,
                       ConversionReport* report, Reason* error)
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
