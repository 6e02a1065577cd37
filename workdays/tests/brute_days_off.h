// The days off looked at one day at a time, straight from the DaysOff
// record (the calendar's own date conversion, plain searches), and counting
// and stepping day by day by the rules of working_days.h: the reference the
// fast functions are checked against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calendar/date_record.h"
#include "workdays/days_off.h"

inline bool BruteDayOff(const DaysOff& off, int64_t jdn) {
    if (off.weekend & WeekdayBit(DayOfWeek(int32_t(jdn)))) return true;
    for (const Holiday& h : off.holidays.days)
        if (h.jdn == jdn) return true;
    EuroDate d;
    d.Jdn = int32_t(jdn);
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    for (const YearlyHoliday& y : off.holidays.yearly)
        if (y.month == d.Month && y.day == d.Day && jdn >= y.from) return true;
    // 0000-01-01 CE starts a period of every length.
    for (const CycleHoliday& r : off.holidays.rules) {
        const int64_t period = int64_t{r.cycles} * 146'097;
        int64_t offset = (jdn - 1'721'060) % period;
        if (offset < 0) offset += period;
        if (jdn >= r.from && jdn <= r.until && std::find(r.days.begin(), r.days.end(), offset) != r.days.end())
            return true;
    }
    return false;
}

// Every day of lo..hi looked up once, for the day-by-day walks below.
struct BruteWindow {
    int64_t lo = 0;
    std::vector<char> off;
    // Every day from the window's end on is a day off: a walk that gets
    // there finds no working day.
    bool offBeyondTop = false;
    BruteWindow(const DaysOff& d, int64_t first, int64_t last) : lo(first) {
        for (int64_t j = first; j <= last; ++j) off.push_back(BruteDayOff(d, j) ? 1 : 0);
    }
    bool Working(int64_t j) const {
        if (j < lo || j >= lo + int64_t(off.size())) {
            // A walk beyond the window is a fault of the test itself.
            std::fprintf(stderr, "walked out of the window: %lld\n", (long long)j);
            std::abort();
        }
        return !off[size_t(j - lo)];
    }
};

inline int64_t BruteCount(const BruteWindow& w, int64_t j1, int64_t j2, bool includeFirst) {
    int64_t n = 0;
    if (j2 >= j1) {
        for (int64_t j = j1 + 1; j <= j2; ++j)
            if (w.Working(j)) ++n;
    } else {
        for (int64_t j = j2 + 1; j <= j1; ++j)
            if (w.Working(j)) --n;
    }
    if (includeFirst && w.Working(j1)) n += n < 0 ? -1 : 1;
    return n;
}

// Steps as counting without weekend days did, with "weekday" read as
// "working day": j1 plus n, and j2 minus n (forward false).
// INT64_MAX when the walk runs into the days off beyond the window's end.
inline int64_t BruteStep(const BruteWindow& w, int64_t start, int64_t n, bool includeFirst, bool forward) {
    if (n == 0) return start;
    const int64_t top = w.lo + int64_t(w.off.size()) - 1;
    if (!forward && n > 0) {
        int64_t j = start;
        while (!w.Working(j)) --j;
        for (int64_t r = n; r > 0;)
            if (w.Working(--j)) --r;
        if (includeFirst)
            while (!w.Working(++j)) {}
        return j;
    }
    // j1 plus n, or j2 minus -n (the same day as j2 plus n).
    int64_t count = n < 0 ? -n : n;
    const int64_t step = (forward ? n : -n) > 0 ? 1 : -1;
    if (w.Working(start) && includeFirst) --count;
    int64_t j = start;
    while (count > 0) {
        if (w.offBeyondTop && j + step > top) return INT64_MAX;
        if (w.Working(j += step)) --count;
    }
    return j;
}
