// The year shared by the Coptic and the Ethiopian calendar, which differ
// only in their epochs and month names: twelve months of 30 days and a
// thirteenth of 5 epagomenal days, 6 in a leap year; year y is a leap year
// when y mod 4 = 3, so that the sixth epagomenal day falls just before a
// Julian leap day. Arithmetic on unsigned 64-bit counts moved forward by
// whole 4-year cycles of 1461 days: exact for every 32-bit day number and
// year.
#pragma once

#include <cstdint>

#include "calendar/world_date.h"

namespace alexandrian_core {

using u64 = uint64_t;

inline constexpr u64 kDaysPerCycle = 1'461;  // 4 years
inline constexpr u64 kShiftCycles = 540'000'000;
inline constexpr u64 kYearShift = 4 * kShiftCycles;
inline constexpr u64 kDayShift = kShiftCycles * kDaysPerCycle;
static_assert(kYearShift > u64(1) << 31 && kDayShift > (u64(1) << 32));

constexpr bool IsLeap(int32_t year) { return (uint32_t(year) & 3) == 3; }  // two's complement: -1 is leap

// Days before the shifted year y >= 1: the leap years before y number
// floor(y / 4).
constexpr u64 DaysBefore(u64 y) { return 365 * (y - 1) + y / 4; }
static_assert(DaysBefore(5) - DaysBefore(1) == kDaysPerCycle && DaysBefore(4) - DaysBefore(3) == 366);

constexpr int16_t DaysInMonth(int32_t year, int16_t month) {
    if (month < 1 || month > 13) return 0;
    if (month < 13) return 30;
    return IsLeap(year) ? 6 : 5;
}

inline void FromJdn(int32_t epoch, WorldDate& d) {
    const u64 n = u64(int64_t(d.jdn) - epoch + int64_t(kDayShift));
    const u64 k = (4 * n + 2) / kDaysPerCycle;                   // whole years before the day
    const uint32_t doy = uint32_t(n - (365 * k + (k + 1) / 4));  // [0, 365]
    d.year = int32_t(int64_t(k + 1) - int64_t(kYearShift));
    d.month = int16_t(doy / 30 + 1);
    d.day = int16_t(doy % 30 + 1);
    d.status = WorldDateStatus::Valid;
}

inline bool ToJdn(int32_t epoch, WorldDate& d) {
    if (d.month < 1 || d.month > 13) {
        d.status = WorldDateStatus::MonthOutOfRange;
        return false;
    }
    if (d.day < 1 || d.day > DaysInMonth(d.year, d.month)) {
        d.status = WorldDateStatus::DayOutOfRange;
        return false;
    }
    const u64 y = u64(int64_t(d.year) + int64_t(kYearShift));
    const int64_t jdn = int64_t(DaysBefore(y) - kDayShift) + epoch + 30 * (d.month - 1) + d.day - 1;
    if (jdn != int64_t(int32_t(jdn))) {
        d.status = WorldDateStatus::BeyondLimits;
        return false;
    }
    d.jdn = int32_t(jdn);
    d.status = WorldDateStatus::Valid;
    return true;
}

inline WorldDateStatus Validate(const WorldDate& d) {
    if (d.month < 1 || d.month > 13) return WorldDateStatus::MonthOutOfRange;
    if (d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return WorldDateStatus::DayOutOfRange;
    return WorldDateStatus::Valid;
}

}  // namespace alexandrian_core
