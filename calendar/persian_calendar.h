// The Persian calendar (Solar Hijri) by the 33-year arithmetic rule: year
// y is a leap year when (25 y + 11) mod 33 is below 8. Months Farvardin =
// 1 .. Shahrivar = 6 of 31 days, Mehr = 7 .. Bahman = 11 of 30, Esfand =
// 12 of 29, 30 in a leap year. The epoch follows from the rule and the
// new years 1403 (20 March 2024) and 1404 (21 March 2025). The official
// calendar is astronomical (the new year is the day of the March equinox
// at Tehran, or the day after when it falls after noon); the rule agrees
// with it for centuries around today: over 1277 to 1502 AP with the
// astronomical reckoning of python3-convertdate, with days apart in 1177
// and 1243 to 1276 AP.
//
// Exact for every 32-bit day number and year: unsigned 64-bit counts
// moved forward by whole 33-year cycles of 12,053 days.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

inline constexpr int32_t PersianEpoch = 1'948'320;  // JDN of 1 Farvardin 1 AP by the rule

inline bool IsPersianLeapYear(int32_t year);
// 365 or 366.
inline int16_t DaysInPersianYear(int32_t year);
// 29, 30 or 31; 0 for a month outside 1..12.
inline int16_t DaysInPersianMonth(int32_t year, int16_t month);

// jdn set; fills year, month, day, and status (Valid).
inline void JdnToPersianDate(WorldDate& d);
// year, month, day set; sets jdn and returns true for a valid date;
// otherwise false with status MonthOutOfRange, DayOutOfRange or
// BeyondLimits.
inline bool PersianDateToJdn(WorldDate& d);
WorldDateStatus ValidatePersianDate(const WorldDate& d);

// "1403-01-01"; a nonzero suffix appends " PER".
std::string FormatPersianDate(const WorldDate& d, int16_t suffix);
// "1 Farvardin 1403" in language (0 English, 1 German, 2 Spanish).
std::string FormatPersianLongDate(const WorldDate& d, int16_t language);
// Numeric or long form, with or without " PER": Read, NotValid or OutOfRange.
ReadStatus ParsePersianDate(std::string_view text, WorldDate& d);

std::span<const CalendarMonthName> PersianMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the numeric form or the long form read, the numeric form written (no
// suffix), the long form of a day.
inline constexpr CalendarKind PER = 12;
ReadStatus ReadPerForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WritePerForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string PerLongForm(int32_t jdn, int16_t language);

namespace persian_core {

using u64 = uint64_t;

inline constexpr u64 kDaysPerCycle = 12'053;  // 33 years, 8 of them leap years
inline constexpr u64 kShiftCycles = 66'000'000;
inline constexpr u64 kYearShift = 33 * kShiftCycles;
inline constexpr u64 kDayShift = kShiftCycles * kDaysPerCycle;
static_assert(kYearShift > u64(1) << 31 && kDayShift > (u64(1) << 31) + PersianEpoch);

constexpr bool IsLeap(u64 y) { return (25 * y + 11) % 33 < 8; }

// Days before the shifted year y >= 1: the leap years before y number
// floor((8 y + 21) / 33).
constexpr u64 DaysBefore(u64 y) { return 365 * (y - 1) + (8 * y + 21) / 33; }
static_assert(DaysBefore(34) - DaysBefore(1) == kDaysPerCycle);
static_assert([] {
    for (u64 y = 1; y < 100; ++y)
        if (DaysBefore(y + 1) - DaysBefore(y) != (IsLeap(y) ? 366u : 365u)) return false;
    return true;
}());

// Six months of 31 days, then five of 30 and Esfand of 29 (30 in a leap
// year), as tables: a branch on a random month would mispredict.
inline constexpr uint16_t kDaysBeforeMonth[13] = {0, 0, 31, 62, 93, 124, 155, 186, 216, 246, 276, 306, 336};
inline constexpr uint8_t kMonthLength[13] = {0, 31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};

// Day of the year (0 = 1 Farvardin) -> month << 8 | day.
struct DayTable {
    uint16_t monthDay[366];
};
constexpr DayTable MakeDayTable() {
    DayTable t{};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kMonthLength[m] + (m == 12); ++d)
            t.monthDay[kDaysBeforeMonth[m] + d - 1] = uint16_t(m << 8 | d);
    return t;
}
inline constexpr DayTable kDayTable = MakeDayTable();
static_assert(kDayTable.monthDay[185] == (6 << 8 | 31) && kDayTable.monthDay[186] == (7 << 8 | 1) &&
              kDayTable.monthDay[365] == (12 << 8 | 30));

constexpr u64 Shifted(int32_t year) { return u64(int64_t(year) + int64_t(kYearShift)); }

}  // namespace persian_core

inline bool IsPersianLeapYear(int32_t year) { return persian_core::IsLeap(persian_core::Shifted(year)); }

inline int16_t DaysInPersianYear(int32_t year) { return IsPersianLeapYear(year) ? 366 : 365; }

inline int16_t DaysInPersianMonth(int32_t year, int16_t month) {
    if (month < 1 || month > 12) return 0;
    return int16_t(persian_core::kMonthLength[month] + (month == 12 && IsPersianLeapYear(year)));
}

inline void JdnToPersianDate(WorldDate& d) {
    using namespace persian_core;
    const u64 n = u64(int64_t(d.jdn) - PersianEpoch + int64_t(kDayShift));
    const u64 k = (33 * n + 3) / kDaysPerCycle;         // whole years before the day
    const u64 doy = n - (365 * k + (8 * k + 29) / 33);  // [0, 365]
    const uint16_t md = kDayTable.monthDay[doy];
    d.year = int32_t(int64_t(k + 1) - int64_t(kYearShift));
    d.month = int16_t(md >> 8);
    d.day = int16_t(md & 0xFF);
    d.status = WorldDateStatus::Valid;
}

inline bool PersianDateToJdn(WorldDate& d) {
    using namespace persian_core;
    if (d.month < 1 || d.month > 12) {
        d.status = WorldDateStatus::MonthOutOfRange;
        return false;
    }
    if (d.day < 1 || d.day > DaysInPersianMonth(d.year, d.month)) {
        d.status = WorldDateStatus::DayOutOfRange;
        return false;
    }
    const int64_t jdn = int64_t(DaysBefore(Shifted(d.year)) + kDaysBeforeMonth[d.month] - kDayShift) +
                        PersianEpoch + d.day - 1;
    if (jdn != int64_t(int32_t(jdn))) {
        d.status = WorldDateStatus::BeyondLimits;
        return false;
    }
    d.jdn = int32_t(jdn);
    d.status = WorldDateStatus::Valid;
    return true;
}
