// The days off with rule lines, looked at one day at a time: a year's rule
// days straight from HolidayRuleDaysOfYear (a make-up day works whatever
// else falls on it, a holiday or substitute is off), the rest from the
// lists as brute_days_off.h has them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "brute_days_off.h"
#include "calendar/engine_core.h"
#include "workdays/holiday_rules.h"

// Whether each day of first..last is off, year by year.
inline std::vector<char> BruteRuledDaysOff(const DaysOff& off, int64_t first, int64_t last) {
    DaysOff lists = off;
    lists.holidays.ruleLines = {};
    std::vector<char> out;
    out.reserve(size_t(last - first + 1));
    int32_t year = INT32_MIN;
    std::vector<RuleDay> days;
    for (int64_t j = first; j <= last; ++j) {
        const int32_t y = engine_core::GregorianFromJdn(int32_t(j)).year;
        if (y != year) {
            year = y;
            days = HolidayRuleDaysOfYear(off.holidays.ruleLines, y);
        }
        const auto it = std::lower_bound(days.begin(), days.end(), j,
                                         [](const RuleDay& d, int64_t x) { return d.jdn < x; });
        if (it != days.end() && it->jdn == j) {
            out.push_back(it->working ? 0 : 1);
        } else {
            out.push_back(BruteDayOff(lists, j) ? 1 : 0);
        }
    }
    return out;
}

// A BruteWindow whose days come from the rule lines too.
inline BruteWindow BruteRuledWindow(const DaysOff& off, int64_t first, int64_t last) {
    BruteWindow w(DaysOff{0, {}}, first, first);
    w.lo = first;
    w.off = BruteRuledDaysOff(off, first, last);
    return w;
}
