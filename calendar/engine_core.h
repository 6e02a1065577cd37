// The arithmetic of the day-number engine, inline so that the small record
// operations compile down to it. Every conversion runs on unsigned 64-bit
// counts shifted so far into the positive range that any 32-bit input stays
// non-negative; that keeps all divisions exact floor divisions and rules out
// signed overflow. Days are counted from 1 March of year 0 of each calendar
// (the leap day ends its computational year), so month lengths follow one
// affine rule: month m (3 = March .. 14 = next February) starts
// floor((979 m - 2919) / 32) days after 1 March, and day n of the year lies
// in month (2141 n + 197913) >> 16, at day ((2141 n + 197913) & 0xFFFF) / 2141.
#pragma once

#include <cstdint>

namespace engine_core {

using u32 = uint32_t;
using u64 = uint64_t;

// The leap rule, written once. Gregorian: every fourth year, but of the
// century years only every fourth, read from the year within its century
// (0..99) and the number of centuries modulo 4 (floor division, so that
// negative years follow the same 400-year cycle).
constexpr bool IsGregorianLeap(u32 year_of_century, u32 centuries_mod4) {
    return ((year_of_century & 3) == 0) & ((year_of_century != 0) | (centuries_mod4 == 0));
}

constexpr bool IsLeapYear(int64_t year, bool julian) {
    if (julian) return (year & 3) == 0;
    const int64_t centuries = (year >= 0 ? year : year - 99) / 100;  // floor
    return IsGregorianLeap(u32(year - 100 * centuries), u32(centuries & 3));
}

// Days of the months before month m (1..12) in a common year, and the
// month lengths that follow from them.
inline constexpr int16_t kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

constexpr int32_t MonthLength(int64_t year, int32_t month, bool julian) {  // month 1..12
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] +
           (month == 2 && IsLeapYear(year, julian) ? 1 : 0);
}

static_assert(IsLeapYear(2000, false) && !IsLeapYear(1900, false) && IsLeapYear(1900, true));
static_assert(IsLeapYear(0, false) && IsLeapYear(-400, false) && !IsLeapYear(-100, false));
static_assert(IsLeapYear(-4, false) && !IsLeapYear(-1, false) && IsLeapYear(-1, true) == false);
static_assert(MonthLength(2024, 2, false) == 29 && MonthLength(2023, 2, false) == 28);
static_assert(MonthLength(2024, 12, false) == 31 && MonthLength(2024, 4, false) == 30);

// JDN of 0000-03-01 in the proleptic Gregorian and in the Julian calendar.
inline constexpr int64_t kGregorianMarch0 = 1'721'120;
inline constexpr int64_t kJulianMarch0 = 1'721'118;
inline constexpr int64_t kDaysPer400Years = 146'097;
inline constexpr int64_t kDaysPer4Years = 1'461;

// JDN -> date: whole cycles added so that every 32-bit JDN gives a
// non-negative count (INT32_MIN - 1721120 is about -2.149e9).
inline constexpr u64 kGregorianCyclesJ = 14'800;  // 2.162e9 days
inline constexpr u64 kJulianCyclesJ = 1'472'000;  // 2.151e9 days
inline constexpr u64 kGregorianDayShift = kGregorianCyclesJ * kDaysPer400Years;
inline constexpr u64 kJulianDayShift = kJulianCyclesJ * kDaysPer4Years;
static_assert(kGregorianDayShift > u64(2'147'483'648) + kGregorianMarch0);
static_assert(kJulianDayShift > u64(2'147'483'648) + kJulianMarch0);

// Date -> JDN: every 32-bit year, moved by a normalised month (at most
// +-179 million years), stays non-negative; the days of the shifted years
// stay far below 2^63.
inline constexpr int64_t kYearShift = 400 * int64_t(6'000'000);
static_assert(kYearShift > int64_t(2'147'483'648) + 178'956'971);
static_assert(kYearShift * 3 < (int64_t(1) << 62) / 1461);

constexpr u64 DaysBeforeMonth(u64 m) { return (979 * m - 2919) / 32; }
static_assert(DaysBeforeMonth(3) == 0 && DaysBeforeMonth(4) == 31 && DaysBeforeMonth(14) == 337);

struct Civil {
    int32_t year;
    int32_t month;
    int32_t day;
};

// Computational year and day of that year (0 = 1 March .. 365) to the date.
inline Civil FinishCivil(int64_t comp_year, u32 doy) {
    const u32 n = 2141 * doy + 197'913;
    const u32 month = n >> 16;             // [3, 14]
    const u32 day0 = (n & 0xFFFF) / 2141;  // [0, 30]
    const u32 next_year = doy >= 306;      // January or February
    return {int32_t(comp_year + next_year), int32_t(month - 12 * next_year), int32_t(day0 + 1)};
}

// A JDN as computational year and day of that year, with the year's place
// in its century.
struct GregorianParts {
    int64_t comp_year;
    u32 doy;              // [0, 365], 0 = 1 March
    u32 year_of_century;  // [0, 99]
    u64 centuries;        // shifted; a multiple of 4 starts a 400-year cycle
};

inline GregorianParts GregorianPartsOf(int32_t jdn) {
    const u64 n = u64(int64_t(jdn) - kGregorianMarch0 + int64_t(kGregorianDayShift));
    const u64 n1 = 4 * n + 3;
    const u64 centuries = n1 / u64(kDaysPer400Years);
    const u32 r = u32(n1 % u64(kDaysPer400Years)) | 3;  // 4 * day of century + 3, [3, 146099]
    // One multiply gives the year of the century (high half) and, scaled,
    // the day of the year (low half).
    const u64 p = u64(2'939'745) * r;
    const u32 year_of_century = u32(p >> 32);
    const u32 doy = u32(p) / 2'939'745 / 4;
    const int64_t comp_year = int64_t(100 * centuries + year_of_century) - 400 * int64_t(kGregorianCyclesJ);
    return {comp_year, doy, year_of_century, centuries};
}

inline Civil GregorianFromJdn(int32_t jdn) {
    const GregorianParts g = GregorianPartsOf(jdn);
    return FinishCivil(g.comp_year, g.doy);
}

// The CE year of a JDN and its day of the year (1 = 1 January).
inline void GregorianOrdinalFromJdn(int32_t jdn, int32_t& year, int32_t& day_of_year) {
    const GregorianParts g = GregorianPartsOf(jdn);
    // March to December lie in the civil year comp_year; its leap rule read
    // from the century (the shift is whole 400-year cycles) and the year in it.
    const u32 leap = IsGregorianLeap(u32(g.year_of_century), u32(g.centuries & 3));
    const u32 next_year = g.doy >= 306;  // January or February
    year = int32_t(g.comp_year + next_year);
    // March 1 is day 60 + leap; January and February follow the year's 365 + leap.
    day_of_year = int32_t(g.doy + 60 + leap - next_year * (365 + leap));
}

inline Civil JulianFromJdn(int32_t jdn) {
    const u64 n = u64(int64_t(jdn) - kJulianMarch0 + int64_t(kJulianDayShift));
    const u64 n1 = 4 * n + 3;
    const u64 years = n1 / u64(kDaysPer4Years);
    const u32 doy = u32(n1 % u64(kDaysPer4Years)) / 4;  // [0, 365]
    return FinishCivil(int64_t(years) - 4 * int64_t(kJulianCyclesJ), doy);
}

inline Civil CivilFromJdn(int32_t jdn, bool julian) {
    return julian ? JulianFromJdn(jdn) : GregorianFromJdn(jdn);
}

// Year and month moved so that the month lies in 1..12 (floor division).
constexpr void NormaliseMonth(int64_t& y, int64_t& m) {
    if (m < 1 || m > 12) [[unlikely]] {
        const int64_t m0 = m - 1;
        const int64_t q = (m0 >= 0 ? m0 : m0 - 11) / 12;
        y += q;
        m -= 12 * q;
    }
}

// Exact JDN of any year, month and day as a 64-bit value; a month outside
// 1..12 moves the year, a day outside its month counts on from the month's
// first day.
constexpr int64_t JdnOfGregorian(int32_t year, int32_t month, int32_t day) {
    int64_t y = year;
    int64_t m = month;
    NormaliseMonth(y, m);
    // January and February count as months 13 and 14 of the year before;
    // done in arithmetic, since a branch on a random month mispredicts.
    const u32 jan_feb = u32(m) <= 2;
    const u32 cm = u32(m) + 12 * jan_feb;  // [3, 14]
    const u64 cy = u64(y + kYearShift) - jan_feb;
    const u64 centuries = cy / 100;
    const u64 days = u64(kDaysPer4Years) * cy / 4 - centuries + centuries / 4 + DaysBeforeMonth(cm);
    return int64_t(days) + (int64_t(day) - 1) + kGregorianMarch0 - (kYearShift / 400) * kDaysPer400Years;
}

constexpr int64_t JdnOfJulian(int32_t year, int32_t month, int32_t day) {
    int64_t y = year;
    int64_t m = month;
    NormaliseMonth(y, m);
    // January and February count as months 13 and 14 of the year before;
    // done in arithmetic, since a branch on a random month mispredicts.
    const u32 jan_feb = u32(m) <= 2;
    const u32 cm = u32(m) + 12 * jan_feb;  // [3, 14]
    const u64 cy = u64(y + kYearShift) - jan_feb;
    const u64 days = u64(kDaysPer4Years) * cy / 4 + DaysBeforeMonth(cm);
    return int64_t(days) + (int64_t(day) - 1) + kJulianMarch0 - (kYearShift / 4) * kDaysPer4Years;
}

inline int64_t JdnOfCivil(int32_t year, int32_t month, int32_t day, bool julian) {
    if (julian) return JdnOfJulian(year, month, day);
    return JdnOfGregorian(year, month, day);
}

constexpr int32_t SaturateToInt32(int64_t v) {
    if (u64(v) - u64(int64_t(INT32_MIN)) > u64(UINT32_MAX)) [[unlikely]]
        return v < 0 ? INT32_MIN : INT32_MAX;
    return int32_t(v);
}

// Date -> JDN saturated to 32 bits, the same value as
// SaturateToInt32(JdnOfCivil(..)) for every input. Nearly every date has a
// month in 1..12; then the whole conversion runs in exact 64-bit arithmetic
// on the shifted year y, with no branch on the month: for March to December
// 365 y + floor(y / 4) + days before the month is floor((1461 y + 4 b) / 4)
// with b = DaysBeforeMonth(month), and for January and February, which
// belong to the computational year y - 1, floor(1461 (y - 1) / 4) + b' is
// floor((1461 y + 3 - 4 * 366 + 4 b') / 4) with b' = DaysBeforeMonth(month + 12),
// so one table term per month (kMonthTerm) carries both the month and the
// year it belongs to. Any 32-bit year and day give a value far inside 64
// bits, so only the final saturation remains.
inline constexpr int64_t kMonthTerm[12] = {3 + 4 * (int64_t(DaysBeforeMonth(13)) - 366),
                                           3 + 4 * (int64_t(DaysBeforeMonth(14)) - 366),
                                           4 * int64_t(DaysBeforeMonth(3)),
                                           4 * int64_t(DaysBeforeMonth(4)),
                                           4 * int64_t(DaysBeforeMonth(5)),
                                           4 * int64_t(DaysBeforeMonth(6)),
                                           4 * int64_t(DaysBeforeMonth(7)),
                                           4 * int64_t(DaysBeforeMonth(8)),
                                           4 * int64_t(DaysBeforeMonth(9)),
                                           4 * int64_t(DaysBeforeMonth(10)),
                                           4 * int64_t(DaysBeforeMonth(11)),
                                           4 * int64_t(DaysBeforeMonth(12))};
// JDN of the day before 1 March of shifted year 0, in each calendar.
inline constexpr int64_t kJulianDayZero = kJulianMarch0 - 1 - (kYearShift / 4) * kDaysPer4Years;
inline constexpr int64_t kGregorianDayZero = kGregorianMarch0 - 1 - (kYearShift / 400) * kDaysPer400Years;
// The shifted year, less one for January and February, divided by 4 fits
// in 32 bits for every 32-bit year: the century count needs no 64-bit divide.
static_assert((u64(INT32_MAX) + kYearShift) / 4 <= UINT32_MAX);
static_assert(kYearShift + int64_t(INT32_MIN) - 1 >= 0);

// Months outside 1..12: the exact 64-bit value, saturated.
[[gnu::noinline]] constexpr int32_t JdnOfCivilGeneral(int32_t year, int32_t month, int32_t day, bool julian) {
    return SaturateToInt32(julian ? JdnOfJulian(year, month, day) : JdnOfGregorian(year, month, day));
}

constexpr int32_t JdnOfCivilSaturated(int32_t year, int32_t month, int32_t day, bool julian) {
    const u32 m0 = u32(month) - 1;
    if (m0 >= 12) [[unlikely]]
        return JdnOfCivilGeneral(year, month, day, julian);
    const u64 y = u64(int64_t(year) + kYearShift);  // a multiple of 400 added: same leap years
    // 1461 y < 2^43, and the term keeps the sum positive.
    int64_t jdn = int64_t((u64(kDaysPer4Years) * y + u64(kMonthTerm[m0])) >> 2) + day;
    if (julian) {
        jdn += kJulianDayZero;
    } else {
        // Centuries of the computational year (y - 1 for January and February).
        const u32 centuries = u32((y - (m0 < 2)) >> 2) / 25;
        jdn += int64_t(centuries / 4) - int64_t(centuries) + kGregorianDayZero;
    }
    if (jdn != int64_t(int32_t(jdn))) [[unlikely]]
        return jdn < 0 ? INT32_MIN : INT32_MAX;
    return int32_t(jdn);
}
static_assert(JdnOfCivilSaturated(1, 1, 1, false) == 1'721'426);
static_assert(JdnOfCivilSaturated(9999, 12, 31, false) == 5'373'484);
static_assert(JdnOfCivilSaturated(-4712, 1, 1, true) == 0);
static_assert(JdnOfCivilSaturated(2000, 2, 29, false) == JdnOfGregorian(2000, 2, 29));
// Both month terms and the century count at the turns of the years and
// centuries, and the saturation at both ends of the year range.
static_assert(JdnOfCivilSaturated(1900, 3, 1, false) == JdnOfGregorian(1900, 3, 1));
static_assert(JdnOfCivilSaturated(2000, 1, 1, false) == JdnOfGregorian(2000, 1, 1));
static_assert(JdnOfCivilSaturated(-100, 2, 29, true) == JdnOfJulian(-100, 2, 29));
static_assert(JdnOfCivilSaturated(-401, 12, 31, false) == JdnOfGregorian(-401, 12, 31));
static_assert(JdnOfCivilSaturated(INT32_MIN, 1, INT32_MIN, false) == INT32_MIN);
static_assert(JdnOfCivilSaturated(INT32_MAX, 12, INT32_MAX, true) == INT32_MAX);
static_assert(JdnOfCivilSaturated(5'879'610, 7, 11, true) == SaturateToInt32(JdnOfJulian(5'879'610, 7, 11)));
static_assert(JdnOfCivilSaturated(-6'000'000, 1, 2'000'000'000, false) ==
              SaturateToInt32(JdnOfGregorian(-6'000'000, 1, 2'000'000'000)));

// x mod 7 for x below 2^40 with two multiplies instead of a divide. With
// x = 7q + r, the low 64 bits of x * ceil(2^64 / 7) are r * ceil(2^64 / 7)
// + 5q: the fraction r / 7 scaled by 2^64, a little too large. Its top 32
// bits, one more, times 7, shifted down, give r.
constexpr u32 Mod7(u64 x) {
    constexpr u64 kSeventh = UINT64_MAX / 7 + 1;  // ceil(2^64 / 7), as 2^64 = 7k + 2
    const u64 fraction = (x * kSeventh) >> 32;
    return u32(((fraction + 1) * 7) >> 32);
}
static_assert(Mod7(0) == 0 && Mod7(6) == 6 && Mod7(7) == 0 && Mod7(u64(UINT32_MAX)) == UINT32_MAX % 7);
static_assert(Mod7((u64(1) << 40) - 1) == ((u64(1) << 40) - 1) % 7 && Mod7(7 * u64(400'000'000) - 1) == 6);

// n / 7 for n below 13107 (a day of the year) with one multiply: 9363 / 2^16
// exceeds 1/7 by 5 / (7 * 2^16), which moves no such n past a multiple of 7.
constexpr u32 DivideSmallBy7(u32 n) { return n * 9363 >> 16; }
static_assert([] {
    for (u32 n = 0; n < 13107; ++n)
        if (DivideSmallBy7(n) != n / 7) return false;
    return true;
}());

// 0 Sunday .. 6 Saturday; JDN 0 is a Monday. The shift is a multiple of 7
// that makes any 32-bit JDN positive.
inline int32_t WeekdayOfJdn(int32_t jdn) {
    return int32_t(Mod7(u64(int64_t(jdn) + 1 + 7 * int64_t(400'000'000))));
}

}  // namespace engine_core
