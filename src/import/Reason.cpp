// SPDX-License-Identifier: MIT
#include "import/Reason.h"

#include "import/Netstrings.h"

#include <array>
#include <charconv>

// lupdate finds the texts to translate by this marker's name. The library has no Qt, so it
// is defined here, and does nothing: the tool translates a text where it says it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace access_import {

namespace {

struct Entry
{
    ReasonText text;
    const char* source;
};

// In the order of ReasonText.
constexpr std::array<Entry, std::size_t(ReasonText::Count)> entries = {{
    {ReasonText::Verbatim, "%1"},
    {ReasonText::NoSuchFile, QT_TRANSLATE_NOOP("ImportReason", "there is no file of that name")},
    {ReasonText::FileUnreadable, QT_TRANSLATE_NOOP("ImportReason", "the file cannot be read: %1")},
    {ReasonText::IsFolder, QT_TRANSLATE_NOOP("ImportReason", "that is a folder, not an Access file")},
    {ReasonText::NotRegularFile, QT_TRANSLATE_NOOP("ImportReason", "that is not a regular file")},
    {ReasonText::FileEmpty, QT_TRANSLATE_NOOP("ImportReason", "the file is empty")},
    {ReasonText::NotAccessFile,
     QT_TRANSLATE_NOOP("ImportReason", "it is not a Microsoft Access (Jet or ACE) database")},
    {ReasonText::FileTruncated,
     QT_TRANSLATE_NOOP("ImportReason", "the file is truncated: %1 bytes are not whole database pages")},
    {ReasonText::HeaderUnreadable, QT_TRANSLATE_NOOP("ImportReason", "the database header cannot be read")},
    {ReasonText::TableListUnreadable, QT_TRANSLATE_NOOP("ImportReason", "the list of tables cannot be read")},
    {ReasonText::NoSuchTable, QT_TRANSLATE_NOOP("ImportReason", "there is no table \"%1\"")},
    {ReasonText::ColumnsUnreadable,
     QT_TRANSLATE_NOOP("ImportReason", "the columns of table \"%1\" cannot be read")},
    {ReasonText::NoColumns, QT_TRANSLATE_NOOP("ImportReason", "table \"%1\" has no columns")},
    {ReasonText::RowNotFound,
     QT_TRANSLATE_NOOP("ImportReason", "a row of table \"%1\" cannot be found on its page")},
    {ReasonText::RowUnreadable, QT_TRANSLATE_NOOP("ImportReason", "a row of table \"%1\" cannot be read")},
    {ReasonText::RowNamesMissingColumn,
     QT_TRANSLATE_NOOP("ImportReason", "a row of table \"%1\" names a column that is not there")},
    {ReasonText::FieldUnreadable, QT_TRANSLATE_NOOP("ImportReason", "column \"%1\" of table \"%2\": %3")},
    {ReasonText::ValueOutsidePage, QT_TRANSLATE_NOOP("ImportReason", "the value lies outside its page")},
    {ReasonText::ValueCutShort, QT_TRANSLATE_NOOP("ImportReason", "the value is cut short")},
    {ReasonText::TextTooLong, QT_TRANSLATE_NOOP("ImportReason", "the text is longer than 16 MB")},
    {ReasonText::ObjectUnknownLayout,
     QT_TRANSLATE_NOOP("ImportReason", "the picture or object has an unknown layout")},
    {ReasonText::ObjectTooLong,
     QT_TRANSLATE_NOOP("ImportReason", "the picture or object is longer than 16 MB")},
    {ReasonText::ObjectPageUnreadable,
     QT_TRANSLATE_NOOP("ImportReason", "a page of the picture or object cannot be read")},
    {ReasonText::ObjectPageDamaged,
     QT_TRANSLATE_NOOP("ImportReason", "a page of the picture or object is damaged")},
    {ReasonText::ObjectPageEmpty,
     QT_TRANSLATE_NOOP("ImportReason", "a page of the picture or object is empty")},
    {ReasonText::ObjectPastLength,
     QT_TRANSLATE_NOOP("ImportReason", "the picture or object runs on past its length")},
    {ReasonText::ReaderNotStarted, QT_TRANSLATE_NOOP("ImportReason", "the reader cannot be started: %1")},
    {ReasonText::ReaderNotWaitedFor,
     QT_TRANSLATE_NOOP("ImportReason", "the reader cannot be waited for: %1")},
    {ReasonText::FileDamaged,
     QT_TRANSLATE_NOOP("ImportReason", "\"%1\" cannot be converted: the Access file is damaged: %2")},
    {ReasonText::ReaderOutOfMemory,
     QT_TRANSLATE_NOOP("ImportReason", "the reader needed more than its %1 MiB of memory and was stopped")},
    {ReasonText::ReaderOutOfClock,
     QT_TRANSLATE_NOOP("ImportReason", "the reader ran past its %1 seconds and was stopped")},
    {ReasonText::ReaderOutOfProcessorTime,
     QT_TRANSLATE_NOOP("ImportReason",
                       "the reader used up its %1 seconds of processor time and was stopped")},
    {ReasonText::ReaderSaidTooMuch,
     QT_TRANSLATE_NOOP("ImportReason", "the reader said more than it could have read")},
    {ReasonText::ReaderCrashedNamed, QT_TRANSLATE_NOOP("ImportReason", "the reader crashed (signal %1, %2)")},
    {ReasonText::ReaderCrashed, QT_TRANSLATE_NOOP("ImportReason", "the reader crashed (signal %1)")},
    {ReasonText::ReaderNoResult,
     QT_TRANSLATE_NOOP("ImportReason", "the reader ended without a result (exit status %1)")},
    {ReasonText::TargetUncheckable, QT_TRANSLATE_NOOP("ImportReason", "\"%1\" cannot be checked: %2")},
    {ReasonText::TargetIsFolder, QT_TRANSLATE_NOOP("ImportReason", "\"%1\" is a folder")},
    {ReasonText::TargetIsSource, QT_TRANSLATE_NOOP("ImportReason", "the target is the Access file itself")},
    {ReasonText::TargetExists,
     QT_TRANSLATE_NOOP("ImportReason", "\"%1\" already exists; give --force to replace it")},
    {ReasonText::TargetNotRegularFile, QT_TRANSLATE_NOOP("ImportReason", "\"%1\" is not a regular file")},
    {ReasonText::NewFileFailsCheck, QT_TRANSLATE_NOOP("ImportReason", "the new file does not check out: %1")},
    {ReasonText::OutOfMemory, QT_TRANSLATE_NOOP("ImportReason", "out of memory")},
    {ReasonText::TableHoldsOtherRows,
     QT_TRANSLATE_NOOP("ImportReason", "table \"%1\" holds %2 rows, not the %3 read")},
    {ReasonText::NotConverted, QT_TRANSLATE_NOOP("ImportReason", "\"%1\" cannot be converted: %2")},
    {ReasonText::NoTables, QT_TRANSLATE_NOOP("ImportReason", "\"%1\" holds no tables")},
    {ReasonText::RowNotWritten,
     QT_TRANSLATE_NOOP("ImportReason", "a row of table \"%1\" cannot be written: %2")},
    {ReasonText::RowsDifferFromHeader,
     QT_TRANSLATE_NOOP("ImportReason", "table \"%1\": %2 rows read, its header says %3")},
    {ReasonText::DatabaseNotMade, QT_TRANSLATE_NOOP("ImportReason", "the new database cannot be made: %1")},
    {ReasonText::TableNotMade, QT_TRANSLATE_NOOP("ImportReason", "table \"%1\" cannot be made: %2")},
    {ReasonText::TableNotFilled, QT_TRANSLATE_NOOP("ImportReason", "table \"%1\" cannot be filled: %2")},
    {ReasonText::IndexNotMade,
     QT_TRANSLATE_NOOP("ImportReason", "index \"%1\" of table \"%2\" cannot be made: %3")},
    {ReasonText::DatabaseNotHandedOver,
     QT_TRANSLATE_NOOP("ImportReason", "the new database cannot be handed over: %1")},
    {ReasonText::TimeLimitReached,
     QT_TRANSLATE_NOOP("ImportReason", "the conversion ran past its time limit")},
    {ReasonText::FolderRefusesFile,
     QT_TRANSLATE_NOOP("ImportReason", "the folder \"%1\" cannot take a new file: %2")},
    {ReasonText::TargetNameTooLong, QT_TRANSLATE_NOOP("ImportReason", "the target's name is too long")},
    {ReasonText::NewFileNotWritten, QT_TRANSLATE_NOOP("ImportReason", "the new file cannot be written: %1")},
    {ReasonText::NewFileNotSaved,
     QT_TRANSLATE_NOOP("ImportReason", "the new file cannot be saved to disk: %1")},
    {ReasonText::NewFileNotReadBack,
     QT_TRANSLATE_NOOP("ImportReason", "the new file cannot be read back: %1")},
    {ReasonText::NewFileNotNamed,
     QT_TRANSLATE_NOOP("ImportReason", "the new file cannot be given its name: %1")},
    {ReasonText::NewFileNotReplacing,
     QT_TRANSLATE_NOOP("ImportReason", "the new file cannot replace \"%1\": %2")},
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::size_t(entries[i].text) != i || !entries[i].source)
            return false;
    }
    return true;
}
static_assert(inOrder(), "every reason text has its English source, in the order of ReasonText");

// The highest %n of a source.
constexpr int placeholders(const char* source)
{
    int highest = 0;
    for (const char* p = source; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && p[1] - '0' > highest)
            highest = p[1] - '0';
    }
    return highest;
}

bool known(ReasonText text) { return int(text) >= 0 && int(text) < int(ReasonText::Count); }

constexpr int deepest = 8; // causes within causes; the converter nests three at most

bool decodeAt(const std::string& bytes, int depth, Reason* reason)
{
    if (depth > deepest)
        return false;
    FieldReader reader(bytes);
    std::string field;
    int which = -1;
    if (!reader.next(&field) || field.empty() || field.size() > 3 ||
        std::from_chars(field.data(), field.data() + field.size(), which).ptr != field.data() + field.size())
        return false;
    const auto text = ReasonText(which);
    if (!known(text))
        return false;
    *reason = Reason(text);
    const int count = reasonValueCount(text);
    for (int i = 0; i < count; ++i) {
        std::string kind, value;
        if (!reader.next(&kind) || !reader.next(&value))
            return false;
        if (kind == "t") {
            reason->values.emplace_back(std::move(value));
        } else if (kind == "n") {
            long long number = 0;
            const char* end = value.data() + value.size();
            const auto [at, fault] = std::from_chars(value.data(), end, number);
            if (value.empty() || fault != std::errc() || at != end)
                return false;
            reason->values.emplace_back(number);
        } else if (kind == "r") {
            Reason cause;
            if (!decodeAt(value, depth + 1, &cause))
                return false;
            reason->values.emplace_back(std::move(cause));
        } else {
            return false;
        }
    }
    return reader.atEnd();
}

} // namespace

const char* reasonSource(ReasonText text) { return known(text) ? entries[std::size_t(text)].source : ""; }

int reasonValueCount(ReasonText text) { return placeholders(reasonSource(text)); }

std::string fillReason(const std::string& source, const std::vector<std::string>& values)
{
    std::string result;
    result.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        const std::size_t n = std::size_t(next - '1');
        if (source[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            result += values[n];
            ++i;
        } else {
            result += source[i];
        }
    }
    return result;
}

std::string englishText(const Reason& reason)
{
    std::vector<std::string> values;
    for (const ReasonValue& value : reason.values) {
        switch (value.kind) {
        case ReasonValue::Text:
            values.push_back(value.text);
            break;
        case ReasonValue::Number:
            values.push_back(std::to_string(value.number));
            break;
        case ReasonValue::Cause:
            values.push_back(value.cause.empty() ? std::string() : englishText(value.cause.front()));
            break;
        }
    }
    return fillReason(reasonSource(reason.text), values);
}

std::string encodeReason(const Reason& reason)
{
    std::string out;
    putField(&out, std::to_string(int(reason.text)));
    const int count = reasonValueCount(reason.text);
    for (int i = 0; i < count; ++i) {
        if (std::size_t(i) >= reason.values.size()) {
            putField(&out, "t");
            putField(&out, std::string());
            continue;
        }
        const ReasonValue& value = reason.values[std::size_t(i)];
        switch (value.kind) {
        case ReasonValue::Text:
            putField(&out, "t");
            putField(&out, value.text);
            break;
        case ReasonValue::Number:
            putField(&out, "n");
            putField(&out, std::to_string(value.number));
            break;
        case ReasonValue::Cause:
            putField(&out, "r");
            putField(&out, encodeReason(value.cause.empty() ? Reason() : value.cause.front()));
            break;
        }
    }
    return out;
}

bool decodeReason(const std::string& bytes, Reason* reason) { return decodeAt(bytes, 0, reason); }

} // namespace access_import
