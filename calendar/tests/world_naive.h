// Plain reference arithmetic for the world's calendars, written apart from
// the library's: signed floor division, years counted one by one inside
// their cycles, the epochs taken from the Julian and Gregorian dates that
// define them (through naive_calendar.h), and the Hebrew new year by the
// other usual formulation of its rules (the day count with the molad
// moved by 6 hours, the weekday test on the day after, and the two year
// length corrections), not by the postponements one by one.
#pragma once

#include <cstdint>

#include "naive_calendar.h"

namespace naive {

struct Ymd {
    int64_t y;
    int m;
    int d;
    bool operator==(const Ymd&) const = default;
};

// A calendar for the reference: its new year, months in the order of the
// year, and month lengths.
struct Calendar {
    int64_t (*newYear)(int64_t y);
    int (*monthLength)(int64_t y, int m);  // 0 for a month the year lacks
    int (*firstMonth)();                   // the month the year begins with
    int (*nextMonth)(int64_t y, int m);    // the month after m in year y, 0 after the last
};

// The next day in a calendar, knowing only its month lengths and order.
inline Ymd NextDay(const Calendar& c, Ymd v) {
    if (v.d < c.monthLength(v.y, v.m)) return {v.y, v.m, v.d + 1};
    const int next = c.nextMonth(v.y, v.m);
    if (next != 0) return {v.y, next, 1};
    return {v.y + 1, c.firstMonth(), 1};
}

// The date of jdn: the year found from an estimate by whole years, then the
// months walked.
inline Ymd FromJdn(const Calendar& c, int64_t jdn, double meanYear, int64_t epoch) {
    int64_t y = 1 + int64_t((double(jdn - epoch)) / meanYear);
    while (c.newYear(y) > jdn) --y;
    while (c.newYear(y + 1) <= jdn) ++y;
    int64_t rest = jdn - c.newYear(y);
    int m = c.firstMonth();
    while (rest >= c.monthLength(y, m)) {
        rest -= c.monthLength(y, m);
        m = c.nextMonth(y, m);
    }
    return {y, m, int(rest) + 1};
}

inline int64_t ToJdn(const Calendar& c, Ymd v) {
    int64_t jdn = c.newYear(v.y);
    for (int m = c.firstMonth(); m != v.m; m = c.nextMonth(v.y, m)) jdn += c.monthLength(v.y, m);
    return jdn + v.d - 1;
}

// ---- Hebrew
inline bool HebrewLeap(int64_t y) { return FloorMod(7 * y + 1, 19) < 7; }
inline int64_t HebrewElapsedDays(int64_t y) {
    const int64_t months = FloorDiv(235 * y - 234, 19);
    const int64_t parts = 12084 + 13753 * months;
    const int64_t days = 29 * months + FloorDiv(parts, 25920);
    return FloorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}
inline int64_t HebrewNewYear(int64_t y) {
    const int64_t ny0 = HebrewElapsedDays(y - 1), ny1 = HebrewElapsedDays(y), ny2 = HebrewElapsedDays(y + 1);
    const int64_t correction = ny2 - ny1 == 356 ? 2 : ny1 - ny0 == 382 ? 1 : 0;
    // 1 Tishri AM 1 is Monday 7 October 3761 BC in the Julian calendar.
    return Jdn(-3760, 10, 7, true) + ny1 + correction;
}
// Days of year y; the last year asked is kept, as a walk asks for the same
// year day after day.
inline int64_t HebrewYearLength(int64_t y) {
    thread_local int64_t year = INT64_MIN, length = 0;
    if (y != year) {
        length = HebrewNewYear(y + 1) - HebrewNewYear(y);
        year = y;
    }
    return length;
}
inline int HebrewMonthLength(int64_t y, int m) {
    const int64_t length = HebrewYearLength(y);
    switch (m) {
        case 2:
        case 4:
        case 6:
        case 10:
            return 29;
        case 8:
            return length % 10 == 5 ? 30 : 29;
        case 9:
            return length % 10 == 3 ? 29 : 30;
        case 12:
            return HebrewLeap(y) ? 30 : 29;
        case 13:
            return HebrewLeap(y) ? 29 : 0;
        default:
            return m >= 1 && m <= 13 ? 30 : 0;
    }
}
inline const Calendar kHebrew = {HebrewNewYear, HebrewMonthLength, [] { return 7; },
                                 [](int64_t y, int m) {
                                     if (m == 6) return 0;
                                     if (m == 12) return HebrewLeap(y) ? 13 : 1;
                                     if (m == 13) return 1;
                                     return m + 1;
                                 }};

// Twelve months in number order, the year beginning with month 1.
inline int FirstMonthOne() { return 1; }

// ---- Islamic: the leap years of each 30-year cycle, as listed.
inline bool IslamicLeap(int64_t y) {
    const int64_t place = FloorMod(y - 1, 30) + 1;
    for (int leap : {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29})
        if (place == leap) return true;
    return false;
}
inline int64_t IslamicNewYear(int64_t y) {
    const int64_t cycles = FloorDiv(y - 1, 30);
    int64_t jdn = Jdn(622, 7, 16, true) + 10631 * cycles;  // 1 Muharram 1 AH
    for (int64_t k = 30 * cycles + 1; k < y; ++k) jdn += IslamicLeap(k) ? 355 : 354;
    return jdn;
}
inline int IslamicMonthLength(int64_t y, int m) {
    if (m == 12) return IslamicLeap(y) ? 30 : 29;
    return m % 2 == 1 ? 30 : 29;
}
inline const Calendar kIslamic = {IslamicNewYear, IslamicMonthLength, FirstMonthOne,
                                  [](int64_t, int m) { return m < 12 ? m + 1 : 0; }};

// ---- Persian: the 33-year rule, years counted from 1403 (20 March 2024).
inline bool PersianLeap(int64_t y) { return FloorMod(25 * y + 11, 33) < 8; }
inline int64_t PersianNewYear(int64_t y) {
    const int64_t cycles = FloorDiv(y - 1403, 33);
    int64_t jdn = Jdn(2024, 3, 20, false) + 12053 * cycles;
    for (int64_t k = 1403 + 33 * cycles; k < y; ++k) jdn += PersianLeap(k) ? 366 : 365;
    return jdn;
}
inline int PersianMonthLength(int64_t y, int m) {
    if (m <= 6) return 31;
    if (m <= 11) return 30;
    return PersianLeap(y) ? 30 : 29;
}
inline const Calendar kPersian = {PersianNewYear, PersianMonthLength, FirstMonthOne,
                                  [](int64_t, int m) { return m < 12 ? m + 1 : 0; }};

// ---- Coptic and Ethiopian: twelve months of 30 days and the epagomenal
// days; a leap year when y mod 4 = 3.
inline bool AlexandrianLeap(int64_t y) { return FloorMod(y, 4) == 3; }
inline int64_t AlexandrianNewYear(int64_t y, int64_t epoch) {
    const int64_t cycles = FloorDiv(y - 1, 4);
    int64_t jdn = epoch + 1461 * cycles;
    for (int64_t k = 4 * cycles + 1; k < y; ++k) jdn += AlexandrianLeap(k) ? 366 : 365;
    return jdn;
}
inline int AlexandrianMonthLength(int64_t y, int m) { return m < 13 ? 30 : AlexandrianLeap(y) ? 6 : 5; }
inline int AlexandrianNextMonth(int64_t, int m) { return m < 13 ? m + 1 : 0; }
inline const Calendar kCoptic = {[](int64_t y) { return AlexandrianNewYear(y, Jdn(284, 8, 29, true)); },
                                 AlexandrianMonthLength, FirstMonthOne, AlexandrianNextMonth};
inline const Calendar kEthiopian = {[](int64_t y) { return AlexandrianNewYear(y, Jdn(8, 8, 29, true)); },
                                    AlexandrianMonthLength, FirstMonthOne, AlexandrianNextMonth};

// ---- Maya: places by floor division from 0.0.0.0.0, the day 1,872,000
// days (13 baktuns) before 21 December 2012.
struct LongCount {
    int64_t baktun;
    int katun, tun, uinal, kin;
};
inline int64_t MayaZero() { return Jdn(2012, 12, 21, false) - 13 * 144000; }
inline LongCount ToLongCount(int64_t jdn) {
    const int64_t n = jdn - MayaZero();
    const int64_t r = FloorMod(n, 144000);
    return {FloorDiv(n, 144000), int(r / 7200), int(r % 7200 / 360), int(r % 360 / 20), int(r % 20)};
}
// 0.0.0.0.0 is 4 Ajaw 8 Kumk'u: number 4, the 20th name, the 8th day of
// the 18th month.
struct Round {
    int number, name, haabDay, haabMonth;
};
inline Round ToRound(int64_t jdn) {
    const int64_t n = jdn - MayaZero();
    const int64_t haab = FloorMod(n + 17 * 20 + 8, 365);
    return {int(FloorMod(n + 3, 13)) + 1, int(FloorMod(n + 19, 20)) + 1, int(haab % 20), int(haab / 20) + 1};
}

}  // namespace naive
