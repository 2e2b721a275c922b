// SPDX-License-Identifier: MIT
#include "import/AccessFile.h"

#include "import/AccessDate.h"

#include <mdbtools.h>

#include <bit>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace access_import {

namespace {

constexpr int offsetMask = 0x1fff;
constexpr int memoHeaderSize = 12; // length and flags, page and row, reserved
// A long value (memo or OLE) is at most 16 MB in its header's length field; chains of
// pages are never followed further than that.
constexpr std::size_t longValueLimit = 0x00ffffff;

std::uint32_t le32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
        std::uint32_t(p[3]) << 24;
}

std::uint64_t le64(const unsigned char* p)
{
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

StoredAs storedAsFor(int type)
{
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return StoredAs::Integer;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return StoredAs::Real;
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_MONEY:
    case MDB_DATETIME:
    case MDB_REPID:
    case MDB_NUMERIC:
        return StoredAs::Text;
    default:
        return StoredAs::Blob;
    }
}

// Currency is a 64-bit count of ten-thousandths: written as exact decimal text with
// four places ("-12.3400"), never through a double.
std::string currencyText(std::int64_t units)
{
    const bool negative = units < 0;
    const std::uint64_t magnitude = negative ? ~std::uint64_t(units) + 1 : std::uint64_t(units);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%" PRIu64 ".%04" PRIu64, negative ? "-" : "", magnitude / 10000,
                  magnitude % 10000);
    return buffer;
}

std::string guidText(const unsigned char* k)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer,
                  "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", k[3], k[2], k[1],
                  k[0], k[5], k[4], k[7], k[6], k[8], k[9], k[10], k[11], k[12], k[13], k[14], k[15]);
    return buffer;
}

// The bytes a value of this type needs on its page: the whole value of a fixed-size type,
// the header of a memo or OLE field; 0 where any length will do.
int leastSize(int type)
{
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_DATETIME:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_NUMERIC:
        return 17;
    case MDB_MEMO:
    case MDB_OLE:
        return memoHeaderSize;
    default:
        return 0;
    }
}

std::string takeGString(char* text)
{
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

} // namespace

const char* declaredType(StoredAs storedAs)
{
    switch (storedAs) {
    case StoredAs::Integer:
        return "INTEGER";
    case StoredAs::Real:
        return "REAL";
    case StoredAs::Text:
        return "TEXT";
    case StoredAs::Blob:
        break;
    }
    return "BLOB";
}

struct AccessFile::Handle
{
    MdbHandle* mdb = nullptr;
    std::vector<MdbCatalogEntry*> tables;

    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

struct AccessTable::State
{
    MdbHandle* mdb = nullptr;
    MdbTableDef* table = nullptr;
    std::vector<MdbField> fields;

    ~State()
    {
        if (table)
            mdb_free_tabledef(table);
    }
};

AccessFile::~AccessFile() = default;
AccessTable::~AccessTable() = default;

std::unique_ptr<AccessFile> AccessFile::open(const std::string& path, Reason* error)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        *error = errno == ENOENT ? Reason(ReasonText::NoSuchFile)
                                 : Reason(ReasonText::FileUnreadable, {std::strerror(errno)});
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        *error = ReasonText::IsFolder;
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        *error = ReasonText::NotRegularFile;
        return nullptr;
    }
    // Checked with our own read first, so libmdb only ever sees a file that says it is
    // a Jet or ACE database and holds whole pages. Read-only: the source is never opened
    // for writing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = Reason(ReasonText::FileUnreadable, {std::strerror(errno)});
        return nullptr;
    }
    unsigned char head[32] = {};
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    const int readErrno = errno;
    ::close(fd);
    if (got < 0) {
        *error = Reason(ReasonText::FileUnreadable, {std::strerror(readErrno)});
        return nullptr;
    }
    if (status.st_size == 0) {
        *error = ReasonText::FileEmpty;
        return nullptr;
    }
    if (got < 0x15 ||
        (std::memcmp(head + 4, "Standard Jet DB", 15) != 0 &&
         std::memcmp(head + 4, "Standard ACE DB", 15) != 0)) {
        *error = ReasonText::NotAccessFile;
        return nullptr;
    }
    const off_t pageSize = head[0x14] == MDB_VER_JET3 ? 2048 : 4096;
    if (status.st_size < 2 * pageSize || status.st_size % pageSize != 0) {
        *error = Reason(ReasonText::FileTruncated, {status.st_size});
        return nullptr;
    }

    std::unique_ptr<AccessFile> file(new AccessFile);
    file->m_handle = std::make_unique<Handle>();
    file->m_handle->mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    MdbHandle* mdb = file->m_handle->mdb;
    if (!mdb) {
        *error = ReasonText::HeaderUnreadable;
        return nullptr;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        *error = ReasonText::TableListUnreadable;
        return nullptr;
    }
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry && mdb_is_user_table(entry)) {
            file->m_handle->tables.push_back(entry);
            file->m_tableNames.emplace_back(entry->object_name);
        }
    }
    return file;
}

std::string AccessFile::formatName() const
{
    switch (m_handle->mdb->f->jet_version) {
    case MDB_VER_JET3:
        return "Jet 3";
    case MDB_VER_JET4:
        return "Jet 4";
    default:
        return "ACE";
    }
}

std::unique_ptr<AccessTable> AccessFile::openTable(const std::string& name, Reason* error)
{
    MdbCatalogEntry* entry = nullptr;
    for (std::size_t i = 0; i < m_tableNames.size(); ++i) {
        if (m_tableNames[i] == name)
            entry = m_handle->tables[i];
    }
    if (!entry) {
        *error = Reason(ReasonText::NoSuchTable, {name});
        return nullptr;
    }
    std::unique_ptr<AccessTable> table(new AccessTable);
    table->m_state = std::make_unique<AccessTable::State>();
    AccessTable::State& state = *table->m_state;
    state.mdb = m_handle->mdb;
    state.table = mdb_read_table(entry);
    if (!state.table || !mdb_read_columns(state.table) || !state.table->columns ||
        state.table->columns->len != state.table->num_cols) {
        *error = Reason(ReasonText::ColumnsUnreadable, {name});
        return nullptr;
    }
    MdbTableDef* def = state.table;
    if (def->num_cols == 0) {
        *error = Reason(ReasonText::NoColumns, {name});
        return nullptr;
    }
    TableInfo& info = table->m_info;
    info.name = name;
    info.declaredRows = def->num_rows;
    for (unsigned i = 0; i < def->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        info.columns.push_back({col->name, col->col_type, storedAsFor(col->col_type)});
    }
    // libmdb keeps what it read in def->indices; its return value says nothing.
    mdb_read_indices(def);
    if (def->indices) {
        for (unsigned i = 0; i < def->indices->len; ++i) {
            auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(def->indices, i));
            // Type 2 is the other side of a relationship, not an index of this table.
            if (!idx || idx->index_type == 2 || idx->num_keys == 0 || idx->num_keys > MDB_MAX_IDX_COLS)
                continue;
            IndexInfo index;
            index.name = idx->name;
            index.primaryKey = idx->index_type == 1;
            index.unique = index.primaryKey || (idx->flags & MDB_IDX_UNIQUE);
            bool valid = true;
            for (unsigned k = 0; k < idx->num_keys; ++k) {
                const int column = idx->key_col_num[k] - 1;
                if (column < 0 || column >= int(def->num_cols)) {
                    valid = false;
                    break;
                }
                index.columns.push_back(column);
                index.descending.push_back(idx->key_col_order[k] == MDB_DESC);
            }
            if (valid)
                info.indexes.push_back(std::move(index));
        }
    }
    state.fields.resize(def->num_cols);
    mdb_rewind_table(def);
    return table;
}

bool AccessTable::next(std::vector<Value>* values, Reason* error)
{
    *error = Reason();
    State& state = *m_state;
    MdbTableDef* def = state.table;
    if (!mdb_fetch_row(def))
        return false;
    // mdb_fetch_row has read the row at cur_row - 1 of the page in pg_buf and skipped
    // deleted rows; crack it again for each field's place and null bit.
    int start = 0;
    size_t size = 0;
    if (mdb_find_row(state.mdb, int(def->cur_row) - 1, &start, &size) != 0) {
        *error = Reason(ReasonText::RowNotFound, {m_info.name});
        return false;
    }
    start &= offsetMask;
    const int count = mdb_crack_row(def, start, size, state.fields.data());
    if (count < 0) {
        *error = Reason(ReasonText::RowUnreadable, {m_info.name});
        return false;
    }
    values->assign(m_info.columns.size(), Value{});
    for (unsigned i = 0; i < def->num_cols; ++i) {
        const MdbField& field = state.fields[i];
        if (field.colnum < 0 || field.colnum >= int(def->num_cols)) {
            *error = Reason(ReasonText::RowNamesMissingColumn, {m_info.name});
            return false;
        }
        if (!readField(field.colnum, &field, &(*values)[field.colnum], error))
            return false;
    }
    return true;
}

bool AccessTable::readField(int column, const void* fieldPointer, Value* value, Reason* error)
{
    const MdbField& field = *static_cast<const MdbField*>(fieldPointer);
    State& state = *m_state;
    MdbHandle* mdb = state.mdb;
    const ColumnInfo& info = m_info.columns[column];
    auto fail = [&](ReasonText what) {
        *error = Reason(ReasonText::FieldUnreadable, {info.name, m_info.name, Reason(what)});
        return false;
    };

    if (info.accessType == MDB_BOOL) {
        // A yes/no field lives in the null mask: the bit set is yes.
        value->kind = Value::Integer;
        value->integer = field.is_null ? 0 : 1;
        return true;
    }
    if (field.is_null) {
        value->kind = Value::Null;
        return true;
    }
    const int pageSize = int(mdb->fmt->pg_size);
    if (field.start < 0 || field.siz < 0 || field.start + field.siz > pageSize)
        return fail(ReasonText::ValueOutsidePage);
    const auto* p = mdb->pg_buf + field.start;
    const int size = field.siz;
    if (size < leastSize(info.accessType))
        return fail(ReasonText::ValueCutShort);
    auto integer = [&](std::int64_t number) {
        value->kind = Value::Integer;
        value->integer = number;
        return true;
    };
    auto real = [&](double number) {
        value->kind = Value::Real;
        value->real = number;
        return true;
    };
    auto text = [&](std::string bytes) {
        value->kind = Value::Text;
        value->bytes = std::move(bytes);
        return true;
    };

    switch (info.accessType) {
    case MDB_BYTE:
        return integer(p[0]);
    case MDB_INT:
        return integer(std::int16_t(std::uint16_t(p[0] | p[1] << 8)));
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return integer(std::int32_t(le32(p)));
    case MDB_FLOAT:
        return real(std::bit_cast<float>(le32(p)));
    case MDB_DOUBLE:
        return real(std::bit_cast<double>(le64(p)));
    case MDB_MONEY:
        return text(currencyText(std::int64_t(le64(p))));
    case MDB_DATETIME: {
        const double stored = std::bit_cast<double>(le64(p));
        std::string date;
        if (accessDateText(stored, &date))
            return text(std::move(date));
        // Outside the years Access can hold: the stored number is kept as it was.
        return real(stored);
    }
    case MDB_REPID:
        return text(guidText(p));
    case MDB_NUMERIC: {
        const auto* col = static_cast<MdbColumn*>(g_ptr_array_index(state.table->columns, column));
        return text(takeGString(mdb_numeric_to_string(mdb, field.start, col->col_scale, col->col_prec)));
    }
    case MDB_TEXT:
        // UTF-8 takes at most three bytes for each stored byte (a one-byte code page or
        // compressed Unicode).
        mdb_set_bind_size(mdb, std::size_t(size) * 3 + 16);
        return text(takeGString(mdb_col_to_string(mdb, mdb->pg_buf, field.start, MDB_TEXT, size)));
    case MDB_MEMO: {
        const std::uint32_t header = le32(p);
        std::size_t stored = header & 0x3fffffff;
        if (header & 0x80000000)
            stored = std::size_t(size - memoHeaderSize);
        else if (header & 0x40000000)
            stored = std::size_t(pageSize);
        if (stored > longValueLimit)
            return fail(ReasonText::TextTooLong);
        mdb_set_bind_size(mdb, stored * 3 + 16);
        return text(takeGString(mdb_col_to_string(mdb, mdb->pg_buf, field.start, MDB_MEMO, size)));
    }
    case MDB_OLE: {
        // Read here rather than through libmdb's OLE reader, which grows its buffer for as
        // long as a (damaged, circular) chain of pages goes on.
        const std::uint32_t header = le32(p);
        const std::size_t length = header & 0x3fffffff;
        value->kind = Value::Blob;
        value->bytes.clear();
        if (header & 0x80000000) {
            value->bytes.assign(reinterpret_cast<const char*>(p + memoHeaderSize), size - memoHeaderSize);
            return true;
        }
        std::uint32_t pageRow = le32(p + 4);
        const bool singlePage = header & 0x40000000;
        if (!singlePage && (header & 0xff000000) != 0)
            return fail(ReasonText::ObjectUnknownLayout);
        if (length > longValueLimit)
            return fail(ReasonText::ObjectTooLong);
        while (pageRow != 0) {
            void* buffer = nullptr;
            int rowStart = 0;
            size_t rowLength = 0;
            if (mdb_find_pg_row(mdb, int(pageRow), &buffer, &rowStart, &rowLength) != 0)
                return fail(ReasonText::ObjectPageUnreadable);
            const auto* row = static_cast<const unsigned char*>(buffer) + rowStart;
            if (rowStart < 0 || rowStart + int(rowLength) > pageSize)
                return fail(ReasonText::ObjectPageDamaged);
            if (singlePage) {
                value->bytes.assign(reinterpret_cast<const char*>(row), rowLength);
                break;
            }
            // Every link of a chain carries data; an empty one is damage (and could lead
            // round a circle for ever).
            if (rowLength <= 4)
                return fail(ReasonText::ObjectPageEmpty);
            value->bytes.append(reinterpret_cast<const char*>(row + 4), rowLength - 4);
            if (value->bytes.size() > length)
                return fail(ReasonText::ObjectPastLength);
            pageRow = le32(row);
        }
        return true;
    }
    default:
        // Binary and any type without a reading of its own: the stored bytes.
        value->kind = Value::Blob;
        value->bytes.assign(reinterpret_cast<const char*>(p), size);
        return true;
    }
}

} // namespace access_import
