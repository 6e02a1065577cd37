// The tabular Islamic calendar (civil epoch): 1 Muharram 1 AH is 16 July
// 622 in the Julian calendar; 30-year cycles with leap years 2, 5, 7, 10,
// 13, 16, 18, 21, 24, 26 and 29, whose Dhu al-Hijja has 30 days. Months
// Muharram = 1 .. Dhu al-Hijja = 12, of 30 and 29 days by turns. The
// calendar as observed (by sighting of the moon, or the Umm al-Qura
// tables) may differ from it by a day or two.
//
// Exact for every 32-bit day number and year: unsigned 64-bit counts
// moved forward by whole 30-year cycles of 10,631 days.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

inline constexpr int32_t IslamicEpoch = 1'948'440;  // JDN of 1 Muharram 1 AH

inline bool IsIslamicLeapYear(int32_t year);
// 354 or 355.
inline int16_t DaysInIslamicYear(int32_t year);
// 29 or 30; 0 for a month outside 1..12.
inline int16_t DaysInIslamicMonth(int32_t year, int16_t month);

// jdn set; fills year, month, day, and status (Valid).
inline void JdnToIslamicDate(WorldDate& d);
// year, month, day set; sets jdn and returns true for a valid date;
// otherwise false with status MonthOutOfRange, DayOutOfRange or
// BeyondLimits.
inline bool IslamicDateToJdn(WorldDate& d);
WorldDateStatus ValidateIslamicDate(const WorldDate& d);

// "1446-01-01"; a nonzero suffix appends " ISL".
std::string FormatIslamicDate(const WorldDate& d, int16_t suffix);
// "1 Muharram 1446" in language (0 English, 1 German, 2 Spanish).
std::string FormatIslamicLongDate(const WorldDate& d, int16_t language);
// Numeric or long form, with or without " ISL": Read, NotValid or OutOfRange.
ReadStatus ParseIslamicDate(std::string_view text, WorldDate& d);

std::span<const CalendarMonthName> IslamicMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the numeric form or the long form read, the numeric form written (no
// suffix), the long form of a day.
inline constexpr CalendarKind ISL = 11;
ReadStatus ReadIslForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WriteIslForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string IslLongForm(int32_t jdn, int16_t language);

namespace islamic_core {

using u64 = uint64_t;

inline constexpr u64 kDaysPerCycle = 10'631;  // 30 years
inline constexpr u64 kShiftCycles = 72'000'000;
inline constexpr u64 kYearShift = 30 * kShiftCycles;
inline constexpr u64 kDayShift = kShiftCycles * kDaysPerCycle;
static_assert(kYearShift > u64(1) << 31 && kDayShift > (u64(1) << 31) + IslamicEpoch);

constexpr bool IsLeap(u64 y) { return (11 * y + 14) % 30 < 11; }

// Days before the shifted year y >= 1: 354 each and the leap days.
constexpr u64 DaysBefore(u64 y) { return 354 * (y - 1) + (11 * y + 3) / 30; }
// Days of the year before month m (1..12): 30 and 29 by turns.
constexpr u64 DaysBeforeMonth(u64 m) { return (59 * (m - 1) + 1) / 2; }
static_assert(DaysBeforeMonth(2) == 30 && DaysBeforeMonth(3) == 59 && DaysBeforeMonth(12) == 325);
static_assert(DaysBefore(31) - DaysBefore(1) == kDaysPerCycle);

constexpr u64 Shifted(int32_t year) { return u64(int64_t(year) + int64_t(kYearShift)); }

}  // namespace islamic_core

inline bool IsIslamicLeapYear(int32_t year) { return islamic_core::IsLeap(islamic_core::Shifted(year)); }

inline int16_t DaysInIslamicYear(int32_t year) { return IsIslamicLeapYear(year) ? 355 : 354; }

inline int16_t DaysInIslamicMonth(int32_t year, int16_t month) {
    if (month < 1 || month > 12) return 0;
    if (month == 12) return IsIslamicLeapYear(year) ? 30 : 29;
    return month % 2 == 1 ? 30 : 29;
}

inline void JdnToIslamicDate(WorldDate& d) {
    using namespace islamic_core;
    const u64 n = u64(int64_t(d.jdn) - IslamicEpoch + int64_t(kDayShift));  // days since the shifted epoch
    const u64 k = (30 * n + 15) / kDaysPerCycle;                            // whole years before the day
    const u64 doy = n - (354 * k + (11 * k + 14) / 30);                     // [0, 354]
    const u64 m0 = 2 * doy / 59;  // [0, 12]; 12 only for 30 Dhu al-Hijja
    const u64 month0 = m0 < 11 ? m0 : 11;
    d.year = int32_t(int64_t(k + 1) - int64_t(kYearShift));
    d.month = int16_t(month0 + 1);
    d.day = int16_t(doy - DaysBeforeMonth(month0 + 1) + 1);
    d.status = WorldDateStatus::Valid;
}

inline bool IslamicDateToJdn(WorldDate& d) {
    using namespace islamic_core;
    if (d.month < 1 || d.month > 12) {
        d.status = WorldDateStatus::MonthOutOfRange;
        return false;
    }
    if (d.day < 1 || d.day > DaysInIslamicMonth(d.year, d.month)) {
        d.status = WorldDateStatus::DayOutOfRange;
        return false;
    }
    const int64_t jdn = int64_t(DaysBefore(Shifted(d.year)) + DaysBeforeMonth(u64(d.month)) - kDayShift) +
                        IslamicEpoch + d.day - 1;
    if (jdn != int64_t(int32_t(jdn))) {
        d.status = WorldDateStatus::BeyondLimits;
        return false;
    }
    d.jdn = int32_t(jdn);
    d.status = WorldDateStatus::Valid;
    return true;
}
