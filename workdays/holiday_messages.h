// What reading a holiday file found wrong, as plain records: the line (0 for
// the whole file) and the kind, so that the caller can word it in the
// interface language. The English wording is here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "workdays/days_off.h"

// Bounds that keep any file safe to read.
inline constexpr size_t MaxHolidayFileBytes = size_t{16} << 20;  // 16 MiB
inline constexpr size_t MaxHolidayLineBytes = 1000;
inline constexpr size_t MaxHolidayMessages = 100;       // then one MoreMessages
inline constexpr size_t MaxHolidayEntries = 1'000'000;  // days, dates and rule days together

enum class HolidayMessageKind : int16_t {
    // The file as a whole (line 0).
    FileMissing,
    FileUnreadable,
    FileTooLarge,
    NoHolidays,
    TooManyHolidays,  // at this line; the rest was left out
    MoreMessages,     // at the first line not reported
    // A line of a text file.
    LineTooLong,
    NotADate,
    NoSuchDay,
    DateOutOfRange,
    // An iCalendar file; the line is where the event begins.
    NotACalendar,
    CalendarError,
    TimedEvent,
    NoStartDate,
    RuleNotSupported,
    ExceptionsNotApplied,  // no longer given: every rule applies its exceptions
    RuleCut,               // no longer given: rules are followed to their end
    RuleTooLong,           // following the rule took too much work
    TooMuchWork,           // at this line; the rest was left out
    // The shape of an iCalendar file (ics_scan.h): the whole file (line 0),
    CalendarTooDeep,
    TooManyComponents,
    TooManyProperties,
    // an event (its BEGIN line), a line, a component (its BEGIN line).
    EventTooLarge,
    ParametersTooLong,  // a line's values would each copy too long parameters
    TooManySemicolons,
    TooManyValues,
    StrayEnd,
    MissingEnd,
    CalendarCutOff,
    // The whole file: libical (ical_library.h) cannot be loaded.
    CalendarLibraryMissing,
    // A rule line of a text file (holiday_rules.h).
    EasterOffsetTooLarge,
    UnknownKey,
    BadValue,
    RepeatedKey,
    NoYears,
    EveryWithoutFrom,
    WorkingDayMoves,
    NotARule,         // begins like a rule but is none
    RuleTooMuchWork,  // counting with it would go beyond the bounds (rule_layer.h): left out
};

struct HolidayMessage {
    int32_t line = 0;
    HolidayMessageKind kind = HolidayMessageKind::FileMissing;
    bool operator==(const HolidayMessage&) const = default;
};

struct HolidayReadResult {
    HolidayList holidays;
    std::vector<HolidayMessage> messages;
};

// What the program says of each kind, one row a kind: its English text (a
// sentence ending with a full stop; the translation table knows the other
// languages by it), and whether the file as a whole gives no holidays then
// (qvx computes nothing rather than count without them). A new kind is one
// row here and its texts in the translation table.
struct HolidayMessageRow {
    HolidayMessageKind kind;
    bool fileNotUsed;
    const char* english;
};
// Every row.
std::span<const HolidayMessageRow> HolidayMessageRows();

// The English text of a kind; "" for a value that is no kind.
const char* EnglishHolidayMessage(HolidayMessageKind kind);
// Whether a message of this kind means that no holiday of the file is used.
bool HolidayFileNotUsed(HolidayMessageKind kind);

// Adds a message unless MaxHolidayMessages are there already; the first one
// over the bound becomes a MoreMessages at its line.
void AddHolidayMessage(std::vector<HolidayMessage>& messages, int32_t line, HolidayMessageKind kind);
