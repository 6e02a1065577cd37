// Plain reference arithmetic for the tests: the calendars as a person would
// write them down, with signed floor division and no tricks, so the engine's
// shifted unsigned arithmetic is checked against something independent.
#pragma once

#include <cstdint>

namespace naive {

inline int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
inline int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

inline bool IsLeap(int64_t y, bool julian) {
    if (julian) return FloorMod(y, 4) == 0;
    return FloorMod(y, 4) == 0 && (FloorMod(y, 100) != 0 || FloorMod(y, 400) == 0);
}

inline int MonthLength(int64_t y, int m, bool julian) {
    static const int kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y, julian) ? 29 : kLen[m - 1];
}

// Days before the first of month m in a year of the given kind.
inline int64_t DaysBeforeMonth(int64_t y, int m, bool julian) {
    int64_t days = 0;
    for (int i = 1; i < m; ++i) days += MonthLength(y, i, julian);
    return days;
}

// JDN of 1 January of year y: count whole years from the anchors
// 2000-01-01 CE = 2451545 and 2000-01-01 JC = 2451558.
inline int64_t NewYearJdn(int64_t y, bool julian) {
    const int64_t k = y - 2000;  // years since 2000
    int64_t days;
    if (julian) {
        days = 365 * k + FloorDiv(k + 3, 4);  // leap years 2000 .. y-1
    } else {
        days = 365 * k + FloorDiv(k + 3, 4) - FloorDiv(k + 99, 100) + FloorDiv(k + 399, 400);
    }
    return (julian ? 2451558 : 2451545) + days;
}

inline int64_t Jdn(int64_t y, int m, int d, bool julian) {
    return NewYearJdn(y, julian) + DaysBeforeMonth(y, m, julian) + d - 1;
}

struct Civil {
    int64_t y;
    int m;
    int d;
};

// The civil date of a JDN: estimate the year, correct it, then walk months.
inline Civil FromJdn(int64_t jdn, bool julian) {
    int64_t y = 2000 + FloorDiv((jdn - 2451545) * 400, 146097);
    while (NewYearJdn(y, julian) > jdn) --y;
    while (NewYearJdn(y + 1, julian) <= jdn) ++y;
    int64_t rest = jdn - NewYearJdn(y, julian);
    int m = 1;
    while (rest >= MonthLength(y, m, julian)) {
        rest -= MonthLength(y, m, julian);
        ++m;
    }
    return {y, m, int(rest) + 1};
}

// 1 Monday .. 7 Sunday (JDN 0 is a Monday).
inline int IsoWeekday(int64_t jdn) { return int(FloorMod(jdn, 7)) + 1; }

struct IsoWeek {
    int64_t year;
    int week;
    int weekday;
};

// ISO 8601: week 1 is the week with 4 January; the ISO year is the year of
// the week's Thursday.
inline int64_t IsoWeek1Monday(int64_t y) {
    const int64_t jan4 = Jdn(y, 1, 4, false);
    return jan4 - (IsoWeekday(jan4) - 1);
}
inline IsoWeek ToIsoWeek(int64_t jdn) {
    const int wd = IsoWeekday(jdn);
    const int64_t year = FromJdn(jdn - wd + 4, false).y;
    return {year, int((jdn - IsoWeek1Monday(year)) / 7) + 1, wd};
}

// The leap week calendar by its definition: a year is a leap year (53
// weeks) when (71 y + 203) mod 400 is below 71; year 1 begins on JDN
// 1721419, every 400 years on 146097 days later, and the years of an era
// are walked one by one. Months have 5, 4, 4 weeks by quarters; a leap
// year's December has 5.
inline bool IsLeapWeekYear(int64_t y) { return FloorMod(71 * y + 203, 400) < 71; }

struct LeapWeek {
    int64_t year;
    int week, weekday;  // week date
    int month, day;     // month date
};

inline LeapWeek ToLeapWeek(int64_t jdn) {
    const int64_t era = FloorDiv(jdn - 1721419, 146097);
    int64_t year = 400 * era + 1;
    int64_t first = 1721419 + 146097 * era;
    while (first + (IsLeapWeekYear(year) ? 371 : 364) <= jdn) {
        first += IsLeapWeekYear(year) ? 371 : 364;
        ++year;
    }
    const int n = int(jdn - first);
    LeapWeek w{year, n / 7 + 1, n % 7 + 1, 1, 0};
    int weeks = w.week;
    for (;;) {
        const int inMonth = (w.month % 3 == 1 || (w.month == 12 && IsLeapWeekYear(year))) ? 5 : 4;
        if (weeks <= inMonth) break;
        weeks -= inMonth;
        ++w.month;
    }
    w.day = (weeks - 1) * 7 + w.weekday;
    return w;
}

}  // namespace naive
