// The user's days off: the weekdays of the weekend and the holidays. A plain
// record; working_days.h lays it out for counting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A day off every year on the same CE month and day. 29 February is a day
// off in leap years only (in other years there is no such day; the day off
// does not move to 28 February or 1 March).
struct YearlyHoliday {
    int16_t month = 1;  // 1..12
    int16_t day = 1;    // 1..31, a day that the month has in a leap year
    std::string name;
};

// A day off that follows a rule repeating every 400 years (the CE calendar,
// weekdays included, repeats after 146,097 days), such as "the last Monday of
// May" or a yearly event of several days: its days as offsets from 1 January
// of a year divisible by 400 (0 .. 146,096).
inline constexpr int32_t DaysPer400Years = 146'097;
struct CycleHoliday {
    std::vector<int32_t> days;
    std::string name;
};

struct HolidayList {
    std::vector<Holiday> days;          // by JDN, one entry a day
    std::vector<YearlyHoliday> yearly;  // by month and day, one entry a date
    std::vector<CycleHoliday> rules;    // each rule's days ascending, no rule empty
    bool operator==(const HolidayList&) const = default;
};
inline bool operator==(const Holiday& a, const Holiday& b) { return a.jdn == b.jdn && a.name == b.name; }
inline bool operator==(const YearlyHoliday& a, const YearlyHoliday& b) {
    return a.month == b.month && a.day == b.day && a.name == b.name;
}
inline bool operator==(const CycleHoliday& a, const CycleHoliday& b) {
    return a.days == b.days && a.name == b.name;
}

// Sorts the lists into the order above and keeps one entry a day (a yearly
// date once): of entries for the same day the first name that is not empty
// stays. Cycle days outside 0 .. 146,096 and yearly dates that no month has
// are dropped.
void NormalizeHolidays(HolidayList& list);

struct DaysOff {
    uint8_t weekend = DefaultWeekend;
    HolidayList holidays;
    bool operator==(const DaysOff&) const = default;
};

// Saturday and Sunday and no holidays: what counting without weekend days
// has always meant.
bool IsDefaultDaysOff(const DaysOff& daysOff);

// The name of a holiday on this day: a one-off day first, then a yearly
// date, then a rule. Empty when none (or the holiday has no name).
std::string HolidayName(const DaysOff& daysOff, int32_t jdn);

// Weekend days as text: English day names (three letters or whole, any
// case) separated by commas, e.g. "fri,sat", or "none" for no weekend.
// Blanks around the names are allowed. False (mask unchanged) for anything
// else, including an empty text. A text naming all seven days is read; the
// caller refuses it with IsUsableWeekend.
bool ParseWeekendDays(std::string_view text, uint8_t& weekend);
// The same form, Monday first: "sat,sun", "fri,sat", "none".
std::string FormatWeekendDays(uint8_t weekend);
