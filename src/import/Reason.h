// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace access_import {

// Why a conversion failed, or what it noted: one of the texts below and the values that go
// into it. This library speaks no language but English (it has no Qt, so that the reader's
// child process runs libmdb and SQLite alone); a reason is kept as its text and values, so
// that the tool can say it in the desktop's language, and englishText() says it as the tool
// always has.
enum class ReasonText : int {
    Verbatim, // "%1": words that come as they are (SQLite's, the system's)
    NoSuchFile,
    FileUnreadable,
    IsFolder,
    NotRegularFile,
    FileEmpty,
    NotAccessFile,
    FileTruncated,
    HeaderUnreadable,
    TableListUnreadable,
    NoSuchTable,
    ColumnsUnreadable,
    NoColumns,
    RowNotFound,
    RowUnreadable,
    RowNamesMissingColumn,
    FieldUnreadable,
    ValueOutsidePage,
    ValueCutShort,
    TextTooLong,
    ObjectUnknownLayout,
    ObjectTooLong,
    ObjectPageUnreadable,
    ObjectPageDamaged,
    ObjectPageEmpty,
    ObjectPastLength,
    ReaderNotStarted,
    ReaderNotWaitedFor,
    FileDamaged,
    ReaderOutOfMemory,
    ReaderOutOfClock,
    ReaderOutOfProcessorTime,
    ReaderSaidTooMuch,
    ReaderCrashedNamed,
    ReaderCrashed,
    ReaderNoResult,
    TargetUncheckable,
    TargetIsFolder,
    TargetIsSource,
    TargetExists,
    TargetNotRegularFile,
    NewFileFailsCheck,
    OutOfMemory,
    TableHoldsOtherRows,
    NotConverted,
    NoTables,
    RowNotWritten,
    RowsDifferFromHeader,
    DatabaseNotMade,
    TableNotMade,
    TableNotFilled,
    IndexNotMade,
    DatabaseNotHandedOver,
    TimeLimitReached,
    FolderRefusesFile,
    TargetNameTooLong,
    NewFileNotWritten,
    NewFileNotSaved,
    NewFileNotReadBack,
    NewFileNotNamed,
    NewFileNotReplacing,
    Count // not a text: how many there are
};

struct Reason;

// One value of a reason: a name, a path or another program's words, as bytes; a number
// (said in the locale's form where the reason is translated); or a reason of its own
// (the cause in "... cannot be converted: <cause>").
struct ReasonValue
{
    enum Kind { Text, Number, Cause };

    // Defined below Reason: every constructor makes the vector of causes, which needs the
    // whole of Reason (clang's libstdc++ checks refuse an incomplete one).
    ReasonValue(std::string words);
    ReasonValue(const char* words);
    template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer>>>
    ReasonValue(Integer value);
    ReasonValue(Reason cause);

    Kind kind = Text;
    std::string text;
    long long number = 0;
    std::vector<Reason> cause; // one reason, for Cause
};

struct Reason
{
    Reason() = default;
    Reason(ReasonText which, std::vector<ReasonValue> filling = {}) : text(which), values(std::move(filling))
    {}

    // Other words as they come, as a reason ("disk I/O error").
    static Reason verbatim(std::string words) { return Reason(ReasonText::Verbatim, {std::move(words)}); }

    bool empty() const { return text == ReasonText::Verbatim && values.empty(); }

    ReasonText text = ReasonText::Verbatim;
    std::vector<ReasonValue> values;
};

inline ReasonValue::ReasonValue(std::string words) : kind(Text), text(std::move(words)) {}
inline ReasonValue::ReasonValue(const char* words) : kind(Text), text(words) {}
template <typename Integer, typename>
ReasonValue::ReasonValue(Integer value) : kind(Number), number(static_cast<long long>(value))
{}
inline ReasonValue::ReasonValue(Reason reason) : kind(Cause), cause{std::move(reason)} {}

// The English text of a reason text, with %1, %2 ... where its values go; the text a
// translation is looked up by (context "ImportReason").
const char* reasonSource(ReasonText text);
// How many values the text takes.
int reasonValueCount(ReasonText text);

// source with each %1 ... %9 replaced by values[0] ... in one pass (a % in a value stays
// as it is); a placeholder without a value stays too.
std::string fillReason(const std::string& source, const std::vector<std::string>& values);

// The reason in English: the words the tool says under an English or C locale.
std::string englishText(const Reason& reason);

// A reason as bytes, for the reader's report to the process that started it, and back.
// decodeReason takes only what encodeReason makes: known texts with their number of
// values, nested a few deep at most.
std::string encodeReason(const Reason& reason);
bool decodeReason(const std::string& bytes, Reason* reason);

} // namespace access_import
