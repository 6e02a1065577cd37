// The 400-year cycle of the CE calendar that yearly days off repeat in:
// 146,097 days, a whole number of weeks, so a year's dates fall on the same
// weekdays as those of the year 400 years before. Offsets count from
// 1 January of a year divisible by 400; floor division keeps them in
// 0 .. 146,096 for every JDN.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/engine_core.h"

namespace workdays_cycle {

inline constexpr int64_t kDays = engine_core::kDaysPer400Years;
// JDN of 0000-01-01 CE, the start of a cycle.
inline constexpr int64_t kStartJdn = engine_core::JdnOfGregorian(0, 1, 1);
static_assert(kStartJdn == 1'721'060);
static_assert(kDays % 7 == 0);

constexpr int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// Days from the start of the cycle to 1 January of each of its years
// (index 400: the end of the cycle).
inline constexpr std::array<int32_t, 401> kYearStart = [] {
    std::array<int32_t, 401> t{};
    for (int32_t y = 0; y <= 400; ++y)
        t[size_t(y)] = int32_t(engine_core::JdnOfGregorian(y, 1, 1) - kStartJdn);
    return t;
}();
static_assert(kYearStart[400] == kDays && kYearStart[1] == 366 && kYearStart[101] == 36'890);

constexpr int32_t DaysInYear(int32_t yearOfCycle) {
    return kYearStart[size_t(yearOfCycle) + 1] - kYearStart[size_t(yearOfCycle)];
}

// Day of the year (0 = 1 January) of a month and day in a year of the
// cycle, -1 when that year's month has no such day.
constexpr int32_t DayOfYear(int32_t yearOfCycle, int32_t month, int32_t day) {
    const int64_t first = engine_core::JdnOfGregorian(yearOfCycle, month, 1);
    const int64_t next = engine_core::JdnOfGregorian(yearOfCycle, month + 1, 1);
    if (month < 1 || month > 12 || day < 1 || day > next - first) return -1;
    return int32_t(first + day - 1 - kStartJdn - kYearStart[size_t(yearOfCycle)]);
}

constexpr int32_t DaysInMonthOfLeapYear(int32_t month) {
    return int32_t(engine_core::JdnOfGregorian(0, month + 1, 1) - engine_core::JdnOfGregorian(0, month, 1));
}
static_assert(DaysInMonthOfLeapYear(2) == 29 && DaysInMonthOfLeapYear(12) == 31);

// A day as its cycle and its offset in that cycle.
struct CycleDay {
    int64_t cycle;
    int32_t offset;  // 0 .. kDays - 1
};
constexpr CycleDay SplitDay(int64_t jdn) {
    const int64_t n = jdn - kStartJdn;
    const int64_t c = FloorDiv(n, kDays);
    return {c, int32_t(n - c * kDays)};
}
constexpr int32_t DayOfCycle(int64_t jdn) { return SplitDay(jdn).offset; }

}  // namespace workdays_cycle
