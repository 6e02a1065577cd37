// Holiday rules: the lines of the holiday text format read into plain
// records, and the days off those records give in one CE year.
//
// A line is a date rule, optionally followed (with no blank) by qualifiers
// "; key=value", then blanks and the name:
//   2024-12-24 Christmas Eve        one day (CE; the year may have more
//                                   digits and a sign: -0044-03-15)
//   --12-25 Christmas               every year; --02-29 in leap years only
//   --11-thu-4 Thanksgiving         the 4th Thursday of November (1 to 5)
//   --05-mon-last Memorial Day      the last Monday of May
//   --06-19+fri Midsummer Eve       the first Friday on or after 19 June
//   --05-24-mon Victoria Day        the last Monday on or before 24 May
//   easter+1 Easter Monday          days from Western Easter Sunday
//   easter-2 Good Friday            (easter alone: the Sunday; 0 to 999 days)
//   orthodox-easter+1 Easter Monday from Easter by the Julian computus
//   --12-25;observed=monday;from=1971 Christmas Day
//   2024-02-04;kind=working Make-up day
//   # a comment                     and blank lines are skipped
// Weekdays are mon tue wed thu fri sat sun; words and keys in any case.
// Qualifiers:
//   from=YEAR, until=YEAR   the first and last year the rule holds; the
//                           year of a rule is the year whose date it takes
//                           (the CE year of the date, of the month and day
//                           named, of Easter Sunday; the Julian year of an
//                           orthodox Easter)
//   every=N                 the rule holds every N-th year (1 to 999),
//                           counted from the year of from=, which it needs:
//                           --12-01;from=1934;every=6
//   if=DAY,DAY...           the rule holds only in the years when its day
//                           falls on one of these weekdays; for a rule
//                           --MM-DD+DAY or --MM-DD-DAY, when MM-DD does:
//                           --02-01+mon;if=sat,sun,mon,tue,wed,thu is the
//                           first Monday of February unless 1 February is
//                           a Friday; --04-26;if=sat is 26 April when 27
//                           April is a Sunday
//   observed=monday         on Saturday or Sunday: also the Monday after
//   observed=nearest        on Saturday: also the Friday before; on Sunday:
//                           also the Monday after
//   observed=sunday         on Sunday: also the Monday after
//   clash=next (the default) when that day is a holiday already, or the
//                           substitute of an earlier holiday: the next day
//                           on (back, for a Friday) that is none of these
//                           and no Saturday or Sunday, at most 7 days from
//                           the holiday; clash=none: no substitute then
//   kind=working            the day is a working day (a make-up day on a
//                           weekend day), whatever else falls on it;
//                           kind=holiday is the default
// Every line that the plain holiday reader takes keeps its meaning: the
// qualifiers hang on the date without a blank, where that reader sees no
// date. A line that is none of these, or has an unknown key or value, gives
// a message with its number and is left out; the rest of the file is read.
// Lines end with LF, CR LF or CR; a UTF-8 byte order mark at the start is
// skipped. The bounds are those of the plain reader: 1000 bytes a line,
// 1,000,000 rules and days, 100 messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_record.h"

enum class HolidayRuleKind : int16_t {
    Date,               // YYYY-MM-DD
    Yearly,             // --MM-DD
    NthWeekday,         // --MM-DAY-N
    LastWeekday,        // --MM-DAY-last
    WeekdayOnOrAfter,   // --MM-DD+DAY
    WeekdayOnOrBefore,  // --MM-DD-DAY
    Easter,             // easter+N
    OrthodoxEaster,     // orthodox-easter+N
};

// A second day off for a holiday on Saturday or Sunday.
enum class WeekendShift : int16_t {
    None,
    NextMonday,      // observed=monday
    Nearest,         // observed=nearest
    SundayToMonday,  // observed=sunday
};

// When the day a holiday would move to is taken.
enum class ShiftClash : int16_t {
    Next,  // clash=next
    Drop,  // clash=none
};

inline constexpr int32_t MaxEasterOffset = 999;
inline constexpr int32_t MaxEveryYears = 999;
// How far a substitute may lie from its holiday.
inline constexpr int32_t MaxShiftDays = 7;

struct HolidayRule {
    HolidayRuleKind kind = HolidayRuleKind::Yearly;
    int32_t jdn = 0;      // Date
    int16_t month = 1;    // the yearly and weekday rules, 1..12
    int16_t day = 1;      // Yearly, WeekdayOnOrAfter, WeekdayOnOrBefore: a day of the month in a leap year
    int16_t weekday = 0;  // the weekday rules: 0 Sunday .. 6 Saturday
    int16_t nth = 1;      // NthWeekday, 1..5
    int16_t offset = 0;   // Easter, OrthodoxEaster: days from Easter Sunday, +-MaxEasterOffset
    uint8_t weekdays = 0x7F;  // if=: bit d for weekday d; the rule holds when its tested day is one
    int16_t every = 1;        // every=: the rule holds every N-th year from fromYear, 1..MaxEveryYears
    int32_t fromYear = -MaxAbsYear;
    int32_t untilYear = MaxAbsYear;
    WeekendShift shift = WeekendShift::None;
    ShiftClash clash = ShiftClash::Next;
    bool working = false;
    int32_t line = 0;  // in the file, from 1; the order of the rules
    std::string name;
    bool operator==(const HolidayRule&) const = default;
};

// A holiday's name as the lists hold it, from either kind of file: each
// control character a blank, no blanks at either end, so that it is one
// line of plain text wherever it is shown.
std::string CleanHolidayName(std::string_view text);

struct HolidayRules {
    std::vector<HolidayRule> dates;  // the Date rules, by JDN, then by line
    std::vector<HolidayRule> rules;  // every other rule, by line
    bool operator==(const HolidayRules&) const = default;
};

// What reading found wrong, by line (0 for the whole file). The first seven
// kinds mean what the plain reader's messages of the same names mean.
enum class HolidayRuleMessageKind : int16_t {
    NoHolidays,
    TooManyHolidays,  // at this line; the rest was left out
    MoreMessages,     // at the first line not reported
    LineTooLong,
    NotADate,  // not a date or a rule
    NoSuchDay,
    DateOutOfRange,
    EasterOffsetTooLarge,
    UnknownKey,
    BadValue,
    RepeatedKey,
    NoYears,  // from= after until=
    EveryWithoutFrom,
    WorkingDayMoves,  // observed= with kind=working
    NotARule,         // begins like a rule (easter, --MM-DAY) but is none
};

struct HolidayRuleMessage {
    int32_t line = 0;
    HolidayRuleMessageKind kind = HolidayRuleMessageKind::NoHolidays;
    bool operator==(const HolidayRuleMessage&) const = default;
};

struct HolidayRulesReadResult {
    HolidayRules rules;
    std::vector<HolidayRuleMessage> messages;
};

HolidayRulesReadResult ReadHolidayRules(std::string_view text);

// The kind of the program's holiday messages (holiday_messages.h) that
// says the same, and its English text, a sentence ending with a full stop.
enum class HolidayMessageKind : int16_t;
HolidayMessageKind HolidayMessageKindOf(HolidayRuleMessageKind kind);
const char* EnglishHolidayRuleMessage(HolidayRuleMessageKind kind);

// The day a rule gives in rule year `year` (see from= above), before any
// weekend shift; false when it gives none (outside its years, not on a
// weekday of if=, not an N-th year of every=, no 5th Monday that month,
// 29 February of a common year).
// A Date rule gives its day in the CE year of that day.
bool RuleDayInYear(const HolidayRule& rule, int32_t year, int64_t& jdn);

// One day of a year that the rules name.
struct RuleDay {
    int32_t jdn = 0;
    bool working = false;     // a working day (kind=working); otherwise a day off
    bool substitute = false;  // a day off for a holiday on a weekend day
    std::string_view name;    // into the rules; valid while they are
    bool operator==(const RuleDay&) const = default;
};

// The days of CE year `year` that the rules name, by JDN, one entry a day:
// a working day before a holiday before a substitute, and of several the
// first name that is not empty, in the order of the file. Substitutes are
// given in the order of their holidays' days (then lines), from 40 days
// before the year on, so a Saturday 1 January may give Friday 31 December
// of the year before. Empty for a year beyond +-MaxAbsYear. The days may
// lie outside MinJdn..MaxJdn at the ends of the year range.
std::vector<RuleDay> HolidayRuleDaysOfYear(const HolidayRules& rules, int32_t year);

// What the expansion of a year keeps between calls, so that year after
// year takes no new memory.
struct RuleYearScratch {
    struct Found {
        int64_t jdn;
        int16_t rank;  // 0 a working day, 1 a holiday, 2 a substitute
        int32_t line;
        const HolidayRule* rule;
    };
    std::vector<Found> found;
    struct Easter {
        int32_t year = 0;
        int64_t jdn = 0;
        bool known = false;
    };
    Easter easter[2][8];  // Western and Julian, by the year's last three bits
};
// The same into `days`.
void HolidayRuleDaysOfYear(const HolidayRules& rules, int32_t year, RuleYearScratch& scratch,
                           std::vector<RuleDay>& days);
