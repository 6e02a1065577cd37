// The days of a recurrence rule (RFC 5545, 3.3.10 and 3.8.5.3) of an
// all-day event, worked out one period of the rule at a time in the
// proleptic Gregorian calendar: the rule's occurrences begin at the event's
// first day, which is always the first instance (and counts toward COUNT)
// whether the rule gives it or not. A date has no time of day: BYHOUR,
// BYMINUTE and BYSECOND are ignored, and a rule of hours, minutes or
// seconds steps from the first day's midnight, each day holding the steps
// that fall on it. An ordinal BYDAY counts within the month (MONTHLY, or
// YEARLY with BYMONTH) or the year (YEARLY), and is a plain weekday in the
// other frequencies; BYSETPOS picks from the whole period (the year, month
// or week, from WKST), before the days ahead of the first day are dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

enum class Frequency : int16_t { Secondly, Minutely, Hourly, Daily, Weekly, Monthly, Yearly };

struct WeekdayOrdinal {
    int16_t weekday = 0;  // 0 Monday .. 6 Sunday
    int16_t ordinal = 0;  // 0: every such weekday; 1 the first, -1 the last, ...
};

struct DayRule {
    Frequency freq = Frequency::Yearly;
    int64_t interval = 1;
    int64_t count = 0;             // 0: no COUNT
    int64_t until = INT64_MAX;     // the last day an occurrence may fall on (JDN)
    std::vector<int16_t> months;   // 1..12
    std::vector<int16_t> monthDays;  // +-1..31
    std::vector<int16_t> yearDays;   // +-1..366
    std::vector<int16_t> weekNumbers;  // +-1..53
    std::vector<int16_t> setPositions;  // +-1..366
    std::vector<WeekdayOrdinal> weekdays;
    int16_t weekStart = 0;  // 0 Monday .. 6 Sunday
};

// False when a value lies outside the ranges above (or interval < 1,
// count < 0).
bool ValidDayRule(const DayRule& rule);

// The 400-year cycles after which the rule's days repeat: one period of
// the rule's frequency that is a whole number of cycles (lcm of the
// interval and the cycle). Saturates above the bound.
int64_t RuleCycles(const DayRule& rule, int64_t bound);

enum class ExpandEnd : int16_t {
    Done,       // COUNT or UNTIL reached, lastDay passed, or no more occurrences
    Stopped,    // `each` asked to stop
    OverBudget, // the budget ran out first
};

// Calls each(day, first) for every instance day from `start` (a JDN) up to
// lastDay, ascending, one call a day; first is true for the first day when
// the rule does not give it itself. Each day examined costs one unit of
// `budget`, which is reduced by what was spent. A rule that gives no
// occurrence in a whole period of its days after the last one has no more.
ExpandEnd ExpandRule(const DayRule& rule, int64_t start, int64_t lastDay, int64_t& budget,
                     const std::function<bool(int64_t day, bool first)>& each);
