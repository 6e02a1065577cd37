#include "workdays/recurrence.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "calendar/engine_core.h"

namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

int16_t WeekdayOf(int64_t jdn) { return int16_t(jdn - 7 * FloorDiv(jdn, 7)); }  // 0 Monday

int64_t JanuaryFirst(int64_t year) { return engine_core::JdnOfGregorian(int32_t(year), 1, 1); }

bool Leap(int64_t year) { return engine_core::IsLeapYear(year, false); }

// One day with what the filters ask of it.
struct Day {
    int64_t jdn;
    int64_t year;
    int32_t month, day, monthLength;
    int32_t dayOfYear, yearLength;  // from 1
    int16_t weekday;
};

Day DayOf(int64_t jdn) {
    const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(jdn));
    const int32_t yearLength = Leap(c.year) ? 366 : 365;
    const int32_t dayOfYear = int32_t(jdn - JanuaryFirst(c.year)) + 1;
    return {jdn, c.year, c.month, c.day, engine_core::MonthLength(c.year, c.month, false),
            dayOfYear, yearLength, WeekdayOf(jdn)};
}

// The rule's parts as lookup tables; index i of a "from the end" table is
// the value -i.
struct Filters {
    bool months = false, monthDays = false, yearDays = false, weekNumbers = false, weekdays = false;
    bool ordinalsInMonth = false;
    std::array<bool, 13> month{};
    std::array<bool, 32> monthDay{}, monthDayFromEnd{};
    std::array<bool, 367> yearDay{}, yearDayFromEnd{};
    std::array<bool, 54> weekNumber{}, weekNumberFromEnd{};
    std::array<bool, 7> plainWeekday{};
    std::array<std::array<bool, 54>, 7> nth{}, nthFromEnd{};
    int16_t weekStart = 0;
    // Only month days narrow the days of a month: those are its candidates.
    bool onlyMonthDays = false;
    std::vector<int16_t> monthDayList;

    // The days of a month (of `length` days) that may hold, ascending.
    void MonthCandidates(int32_t length, std::vector<int32_t>& out) const {
        out.clear();
        if (!onlyMonthDays) {
            for (int32_t d = 1; d <= length; ++d) out.push_back(d);
            return;
        }
        for (int16_t v : monthDayList) {
            const int32_t d = v > 0 ? v : length + 1 + v;
            if (d >= 1 && d <= length) out.push_back(d);
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    // The first day of week 1 of a year: the week (from weekStart) that
    // holds at least four days of the year.
    int64_t FirstWeekStart(int64_t year) const {
        const int64_t jan1 = JanuaryFirst(year);
        const int32_t back = (WeekdayOf(jan1) - weekStart + 7) % 7;
        return back >= 4 ? jan1 + 7 - back : jan1 - back;
    }

    bool WeekNumberHolds(const Day& d) const {
        int64_t year = d.year;
        int64_t first = FirstWeekStart(year);
        if (d.jdn < first) {
            --year;
            first = FirstWeekStart(year);
        } else if (d.jdn >= FirstWeekStart(year + 1)) {
            ++year;
            first = FirstWeekStart(year);
        }
        const int64_t week = (d.jdn - first) / 7 + 1;
        const int64_t weeks = (FirstWeekStart(year + 1) - first) / 7;
        return weekNumber[size_t(week)] || weekNumberFromEnd[size_t(weeks - week + 1)];
    }

    bool Holds(const Day& d) const {
        if (months && !month[size_t(d.month)]) return false;
        if (weekNumbers && !WeekNumberHolds(d)) return false;
        if (yearDays && !yearDay[size_t(d.dayOfYear)] && !yearDayFromEnd[size_t(d.yearLength - d.dayOfYear + 1)])
            return false;
        if (monthDays && !monthDay[size_t(d.day)] && !monthDayFromEnd[size_t(d.monthLength - d.day + 1)])
            return false;
        if (weekdays && !plainWeekday[size_t(d.weekday)]) {
            const int32_t at = ordinalsInMonth ? d.day : d.dayOfYear;
            const int32_t length = ordinalsInMonth ? d.monthLength : d.yearLength;
            const auto& from = nth[size_t(d.weekday)];
            const auto& back = nthFromEnd[size_t(d.weekday)];
            if (!from[size_t((at - 1) / 7 + 1)] && !back[size_t((length - at) / 7 + 1)]) return false;
        }
        return true;
    }
};

template <size_t N>
void Mark(const std::vector<int16_t>& values, std::array<bool, N>& fromStart, std::array<bool, N>& fromEnd) {
    for (int16_t v : values) {
        if (v > 0 && size_t(v) < N) fromStart[size_t(v)] = true;
        if (v < 0 && size_t(-v) < N) fromEnd[size_t(-v)] = true;
    }
}

// The rule with the parts a rule without day parts takes from its first day
// (the month and day of a yearly rule, the day of a monthly one, the
// weekday of a weekly one).
Filters MakeFilters(const DayRule& rule, const Day& start) {
    Filters f;
    std::vector<int16_t> months = rule.months, monthDays = rule.monthDays;
    std::vector<WeekdayOrdinal> weekdays = rule.weekdays;
    if (rule.weekNumbers.empty() && rule.yearDays.empty() && rule.monthDays.empty() && rule.weekdays.empty()) {
        if (rule.freq == Frequency::Yearly) {
            if (months.empty()) months.push_back(int16_t(start.month));
            monthDays.push_back(int16_t(start.day));
        } else if (rule.freq == Frequency::Monthly) {
            monthDays.push_back(int16_t(start.day));
        } else if (rule.freq == Frequency::Weekly) {
            weekdays.push_back({start.weekday, 0});
        }
    }
    f.weekStart = rule.weekStart;
    f.months = !months.empty();
    for (int16_t m : months)
        if (m >= 1 && m <= 12) f.month[size_t(m)] = true;
    f.monthDays = !monthDays.empty();
    Mark(monthDays, f.monthDay, f.monthDayFromEnd);
    f.yearDays = !rule.yearDays.empty();
    Mark(rule.yearDays, f.yearDay, f.yearDayFromEnd);
    f.weekNumbers = !rule.weekNumbers.empty();
    Mark(rule.weekNumbers, f.weekNumber, f.weekNumberFromEnd);
    f.weekdays = !weekdays.empty();
    f.onlyMonthDays = f.monthDays && !f.yearDays && !f.weekNumbers && !f.weekdays;
    f.monthDayList = monthDays;
    const bool ordinals = rule.freq == Frequency::Yearly || rule.freq == Frequency::Monthly;
    f.ordinalsInMonth = rule.freq == Frequency::Monthly || !months.empty();
    for (const WeekdayOrdinal& w : weekdays) {
        if (w.weekday < 0 || w.weekday > 6) continue;
        if (w.ordinal == 0 || !ordinals) {
            f.plainWeekday[size_t(w.weekday)] = true;
        } else if (w.ordinal > 0 && w.ordinal < 54) {
            f.nth[size_t(w.weekday)][size_t(w.ordinal)] = true;
        } else if (w.ordinal < 0 && w.ordinal > -54) {
            f.nthFromEnd[size_t(w.weekday)][size_t(-w.ordinal)] = true;
        }
    }
    return f;
}

// BYSETPOS on the days of a period, ascending.
void PickPositions(const std::vector<int16_t>& positions, std::vector<int64_t>& days,
                   std::vector<int64_t>& picked) {
    if (positions.empty()) return;
    picked.clear();
    const int64_t n = int64_t(days.size());
    for (int16_t p : positions) {
        const int64_t i = p > 0 ? p - 1 : n + p;
        if (p != 0 && i >= 0 && i < n) picked.push_back(days[size_t(i)]);
    }
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    days.swap(picked);
}

constexpr int64_t StepsPerDay(Frequency f) {
    return f == Frequency::Hourly ? 24 : f == Frequency::Minutely ? 1'440 : 86'400;
}

}  // namespace

bool ValidDayRule(const DayRule& r) {
    auto within = [](const std::vector<int16_t>& v, int16_t lo, int16_t hi, bool signedRange) {
        return std::all_of(v.begin(), v.end(), [&](int16_t x) {
            return (x >= lo && x <= hi) || (signedRange && x <= -lo && x >= -hi);
        });
    };
    if (r.interval < 1 || r.count < 0 || r.weekStart < 0 || r.weekStart > 6) return false;
    if (!within(r.months, 1, 12, false) || !within(r.monthDays, 1, 31, true) ||
        !within(r.yearDays, 1, 366, true) || !within(r.weekNumbers, 1, 53, true) ||
        !within(r.setPositions, 1, 366, true))
        return false;
    return std::all_of(r.weekdays.begin(), r.weekdays.end(), [](const WeekdayOrdinal& w) {
        return w.weekday >= 0 && w.weekday <= 6 && w.ordinal >= -53 && w.ordinal <= 53;
    });
}

int64_t RuleCycles(const DayRule& rule, int64_t bound) {
    // Periods of the frequency in one 400-year cycle.
    int64_t perCycle = 0;
    int64_t interval = rule.interval < 1 ? 1 : rule.interval;
    switch (rule.freq) {
        case Frequency::Yearly:
            perCycle = 400;
            break;
        case Frequency::Monthly:
            perCycle = 4'800;
            break;
        case Frequency::Weekly:
            perCycle = 146'097 / 7;
            break;
        case Frequency::Daily:
            perCycle = 146'097;
            break;
        default:
            // The steps that fall on each day repeat after this many days.
            interval = interval / std::gcd(interval, StepsPerDay(rule.freq));
            perCycle = 146'097;
            break;
    }
    const int64_t cycles = interval / std::gcd(interval, perCycle);
    return std::min(cycles, bound + 1);
}

ExpandEnd ExpandRule(const DayRule& rule, int64_t start, int64_t lastDay, int64_t& budget,
                     const std::function<bool(int64_t day, bool first)>& each) {
    const Day first = DayOf(start);
    const Filters f = MakeFilters(rule, first);
    const int64_t n = rule.interval < 1 ? 1 : rule.interval;
    const int64_t end = std::min({lastDay, rule.until, int64_t(INT32_MAX)});
    // Occurrences come at least once a period of the rule's days after the
    // last one, or never again.
    const int64_t period = RuleCycles(rule, INT32_MAX / 146'097) * 146'097;
    int64_t lastHit = start;
    int64_t counted = 0;
    bool startGiven = false, firstPeriod = true;

    std::vector<int64_t> days, picked;
    std::vector<int32_t> candidates;
    // The days of one period, ascending: their instances from the first day
    // on. Nothing when the expansion goes on.
    auto finish = [&](int64_t steps, bool pick) -> std::optional<ExpandEnd> {
        if (pick) PickPositions(rule.setPositions, days, picked);
        if (firstPeriod) {
            firstPeriod = false;
            startGiven = std::binary_search(days.begin(), days.end(), start);
            if (!startGiven) {
                ++counted;
                if (!each(start, true)) return ExpandEnd::Stopped;
                if (rule.count > 0 && counted >= rule.count) return ExpandEnd::Done;
            }
        }
        for (int64_t d : days) {
            if (d < start) continue;
            if (d > end) return ExpandEnd::Done;
            lastHit = d;
            counted += steps;
            if (!each(d, false)) return ExpandEnd::Stopped;
            if (rule.count > 0 && counted >= rule.count) return ExpandEnd::Done;
        }
        return std::nullopt;
    };
    auto spend = [&](int64_t units) {
        budget -= units;
        return budget >= 0;
    };
    auto consider = [&](const Day& d) {
        if (f.Holds(d)) days.push_back(d.jdn);
    };

    for (int64_t k = 0;; ++k) {
        days.clear();
        int64_t periodStart = 0;
        int64_t steps = 1;  // occurrences on each day of this period
        switch (rule.freq) {
            case Frequency::Yearly: {
                const int64_t year = first.year + k * n;
                periodStart = JanuaryFirst(year);
                if (periodStart > end || periodStart > lastHit + period) return ExpandEnd::Done;
                const int32_t yearLength = Leap(year) ? 366 : 365;
                int64_t monthStart = periodStart;
                int32_t dayOfYear = 1;
                for (int32_t m = 1; m <= 12; ++m) {
                    const int32_t length = engine_core::MonthLength(year, m, false);
                    if (!f.months || f.month[size_t(m)]) {
                        f.MonthCandidates(length, candidates);
                        if (!spend(int64_t(candidates.size()))) return ExpandEnd::OverBudget;
                        for (int32_t d : candidates)
                            consider({monthStart + d - 1, year, m, d, length, dayOfYear + d - 1, yearLength,
                                      WeekdayOf(monthStart + d - 1)});
                    }
                    monthStart += length;
                    dayOfYear += length;
                }
                break;
            }
            case Frequency::Monthly: {
                const int64_t index = first.year * 12 + (first.month - 1) + k * n;
                const int64_t year = FloorDiv(index, 12);
                const int32_t month = int32_t(index - 12 * year) + 1;
                periodStart = engine_core::JdnOfGregorian(int32_t(year), month, 1);
                if (periodStart > end || periodStart > lastHit + period) return ExpandEnd::Done;
                const int32_t length = engine_core::MonthLength(year, month, false);
                const int32_t yearLength = Leap(year) ? 366 : 365;
                const int32_t dayOfYear = int32_t(periodStart - JanuaryFirst(year)) + 1;
                f.MonthCandidates(length, candidates);
                if (!spend(int64_t(candidates.size()))) return ExpandEnd::OverBudget;
                for (int32_t d : candidates)
                    consider({periodStart + d - 1, year, month, d, length, dayOfYear + d - 1, yearLength,
                              WeekdayOf(periodStart + d - 1)});
                break;
            }
            case Frequency::Weekly: {
                periodStart = start - (first.weekday - f.weekStart + 7) % 7 + 7 * k * n;
                if (periodStart > end || periodStart > lastHit + period) return ExpandEnd::Done;
                if (!spend(7)) return ExpandEnd::OverBudget;
                for (int64_t d = periodStart; d < periodStart + 7; ++d)
                    if (d <= INT32_MAX) consider(DayOf(d));
                break;
            }
            case Frequency::Daily: {
                periodStart = start + k * n;
                if (periodStart > end || periodStart > lastHit + period) return ExpandEnd::Done;
                if (!spend(1)) return ExpandEnd::OverBudget;
                consider(DayOf(periodStart));
                break;
            }
            default: {
                // The next day from k on (days after the first) with a step on it.
                const int64_t perDay = StepsPerDay(rule.freq);
                const int64_t step = FloorDiv(k * perDay + n - 1, n);  // the first step not before day k
                k = FloorDiv(step * n, perDay);
                periodStart = start + k;
                if (periodStart > end || periodStart > lastHit + period) return ExpandEnd::Done;
                if (!spend(1)) return ExpandEnd::OverBudget;
                // Each step is a period of its own: BYSETPOS keeps it at position 1 or -1.
                const bool kept = rule.setPositions.empty() ||
                                  std::any_of(rule.setPositions.begin(), rule.setPositions.end(),
                                              [](int16_t p) { return p == 1 || p == -1; });
                steps = FloorDiv((k + 1) * perDay - 1, n) - step + 1;
                if (kept) consider(DayOf(periodStart));
                if (const std::optional<ExpandEnd> e = finish(steps, false)) return *e;
                continue;
            }
        }
        if (!spend(1)) return ExpandEnd::OverBudget;
        if (const std::optional<ExpandEnd> e = finish(steps, true)) return *e;
    }
}
