// The user's days off: the weekdays of the weekend and the holidays. A plain
// record; working_days.h lays it out for counting.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "workdays/holiday_rules.h"

// Weekdays as bits: bit d stands for DayOfWeek d (0 Sunday .. 6 Saturday).
inline constexpr uint8_t WeekdayBit(int16_t dayOfWeek) { return uint8_t(1u << dayOfWeek); }
inline constexpr uint8_t AllWeekdayBits = 0x7F;
inline constexpr uint8_t DefaultWeekend = WeekdayBit(6) | WeekdayBit(0);  // Saturday, Sunday

// A weekend of all seven days leaves nothing to count or step to.
inline constexpr bool IsUsableWeekend(uint8_t weekend) {
    return (weekend & AllWeekdayBits) != AllWeekdayBits;
}

// One day off, by its JDN.
struct Holiday {
    int32_t jdn = 0;
    std::string name;
};

// The first day of a holiday that has always held: every 32-bit day.
inline constexpr int32_t AlwaysHeld = INT32_MIN;
// The last day of a holiday that holds for ever.
inline constexpr int32_t NeverEnds = INT32_MAX;

// A day off every year on the same CE month and day, on the days from `from`
// on. 29 February is a day off in leap years only (in other years there is
// no such day; the day off does not move to 28 February or 1 March).
struct YearlyHoliday {
    int16_t month = 1;  // 1..12
    int16_t day = 1;    // 1..31, a day that the month has in a leap year
    std::string name;
    int32_t from = AlwaysHeld;  // the first day it can fall on
};

// A day off that follows a rule repeating every `cycles` times 400 years
// (the CE calendar, weekdays included, repeats after 146,097 days), such as
// "the last Monday of May", "every other Wednesday" or a yearly event of
// several days, on the days from `from` up to `until`. Periods of cycles * 146,097 days
// follow each other from 0000-01-01 CE in both directions; `days` are the
// rule's days as offsets from the start of a period (0 .. cycles * 146,097 - 1).
inline constexpr int32_t DaysPer400Years = 146'097;
inline constexpr int32_t MaxHolidayCycles = 400;  // a period of 160,000 years at most
struct CycleHoliday {
    std::vector<int32_t> days;
    std::string name;
    int32_t from = AlwaysHeld;  // the first day it can fall on
    int32_t cycles = 1;         // 1 .. MaxHolidayCycles
    int32_t until = NeverEnds;  // the last day it can fall on
};

// The periods of all yearly holidays and rules together repeat after the
// least common multiple of their cycles; the counting lays out one such
// period for each 400-year span in which a holiday begins or ends (and one
// for before and after them). These bound that layout: at most
// MaxHolidayCycles cycles, at most MaxHolidayLayoutDays days laid out.
inline constexpr int64_t MaxHolidayLayoutDays = int64_t(1) << 28;
struct HolidayList {
    std::vector<Holiday> days;          // by JDN, one entry a day
    std::vector<YearlyHoliday> yearly;  // by month and day, one entry a date
    std::vector<CycleHoliday> rules;    // each rule's days ascending, no rule empty
    // The rules of the holiday text format (holiday_rules.h): Easter, the
    // N-th weekday, substitutes for weekend holidays, make-up working days.
    // They count together with the lists above.
    HolidayRules ruleLines{};
    bool operator==(const HolidayList&) const = default;
};
inline bool operator==(const Holiday& a, const Holiday& b) { return a.jdn == b.jdn && a.name == b.name; }
inline bool operator==(const YearlyHoliday& a, const YearlyHoliday& b) {
    return a.month == b.month && a.day == b.day && a.name == b.name && a.from == b.from;
}
inline bool operator==(const CycleHoliday& a, const CycleHoliday& b) {
    return a.days == b.days && a.name == b.name && a.from == b.from && a.cycles == b.cycles &&
           a.until == b.until;
}

// Sorts the lists into the order above and keeps one entry a day (a yearly
// date with the same first day once): of entries for the same day the first
// name that is not empty stays. Yearly dates that no month has, rules with
// cycles outside 1 .. MaxHolidayCycles and rule days outside their period
// are dropped, and so is each rule that would take the layout beyond its
// bounds (HolidayLayoutFits), in the order of the list.
void NormalizeHolidays(HolidayList& list);

// How the counting lays out the yearly holidays and rules: one period of
// `cycles` 400-year cycles (the least common multiple of their cycles; 1
// without rules) for each change of the holidays in force (the periods,
// numbered from the one that begins 0000-01-01 CE, in which a first day
// other than AlwaysHeld or the day after a last day other than NeverEnds
// lies, and the periods after them), and one for the periods before the
// first change. `days` is what that takes: 0 without
// yearly holidays and rules.
struct HolidayLayoutPlan {
    int64_t cycles = 1;
    std::vector<int64_t> levels;  // ascending: the periods where a new layout begins
    int64_t days = 0;
};
HolidayLayoutPlan PlanHolidayLayout(const HolidayList& list);

// Drops the yearly holidays and rules that would take the plan beyond
// MaxHolidayCycles or MaxHolidayLayoutDays, taking them in the order of the
// lists (yearly holidays first) and keeping each that still fits. Returns
// the indexes, in the lists as they were, of the entries dropped.
struct DroppedHolidays {
    std::vector<size_t> yearly, rules;
};
DroppedHolidays KeepHolidayLayoutInBounds(HolidayList& list);

// Whether a rule holds on a day: from its first day to its last, on its offsets.
bool RuleHolds(const CycleHoliday& rule, int64_t jdn);

struct DaysOff {
    uint8_t weekend = DefaultWeekend;
    HolidayList holidays;
    bool operator==(const DaysOff&) const = default;
};

// The name of a holiday on this day: a one-off day first, then a yearly
// date, then a rule, each only from its first day on, then the rule lines
// (a substitute day has the name of its holiday; a make-up working day is
// no holiday). Empty when none (or the holiday has no name).
std::string HolidayName(const DaysOff& daysOff, int32_t jdn);

// Weekend days as text: English day names (three letters or whole, any
// case) separated by commas, e.g. "fri,sat", or "none" for no weekend.
// Blanks around the names are allowed. False (mask unchanged) for anything
// else, including an empty text. A text naming all seven days is read; the
// caller refuses it with IsUsableWeekend.
bool ParseWeekendDays(std::string_view text, uint8_t& weekend);
// The same form, Monday first: "sat,sun", "fri,sat", "none".
std::string FormatWeekendDays(uint8_t weekend);
