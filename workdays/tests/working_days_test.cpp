// Counting and stepping by working days against walking day by day, over
// weekend sets and random holiday lists, at the middle and both ends of the
// JDN range; the two directions giving the count back; the default days off
// against today's weekend-free counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "brute_days_off.h"
#include "calendar/date_record.h"
#include "compute/compute.h"
#include "workdays/cycle.h"
#include "workdays/working_days.h"

namespace {

int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

constexpr uint8_t Sun = WeekdayBit(0), Mon = WeekdayBit(1), Thu = WeekdayBit(4), Fri = WeekdayBit(5),
                  Sat = WeekdayBit(6);

struct DaysOffSetup {
    const char* name;
    uint8_t weekend;
    int oneOffs;   // random one-off holidays in the window
    int yearly;    // random yearly dates
    int ruleDays;  // days of the window also given as a 400-year rule
    bool leapDay;  // 29 February yearly
    bool farAway;  // one-offs a billion days away too
    int run = 0;   // days in a row off, from the 400th day of the window
    int32_t cycles = 1;         // the rules repeat every this many 400-year cycles
    bool starts = false;        // rules and some yearly dates hold from a day in the window on
    bool farStarts = false;     // and rules from days near both ends of the range
    bool everyDayFrom = false;  // a rule on every day from the 900th day of the window on
};

const DaysOffSetup kSetups[] = {
    {"Saturday and Sunday, no holidays", Sat | Sun, 0, 0, 0, false, false},
    {"Saturday and Sunday with holidays", Sat | Sun, 60, 8, 10, true, false},
    {"Sunday only", Sun, 40, 5, 5, false, false},
    {"Friday and Saturday", Fri | Sat, 60, 6, 8, true, false},
    {"no weekend", 0, 80, 10, 10, true, false},
    {"Thursday and Friday, one-offs only", Thu | Fri, 120, 0, 0, false, false, 300},
    {"yearly only", Sat | Sun, 0, 30, 0, true, false},
    {"rules only", Sun | Mon, 0, 0, 40, false, false},
    {"one working day a week", AllWeekdayBits & ~WeekdayBit(3), 30, 5, 5, false, false},
    {"one-offs spread over the range", Sat | Sun, 60, 0, 0, false, true},
    {"Friday and Saturday, all kinds, spread", Fri | Sat, 60, 6, 8, true, true, 200},
    {"rules from their first days", Sat | Sun, 40, 6, 12, true, false, 0, 1, true},
    {"rules every 800 years from their first days", Sat | Sun, 40, 6, 12, true, false, 0, 2, true},
    {"rules every 1,200 years, first days across the range", Fri | Sat, 30, 4, 12, true, true, 0, 3, true,
     true},
    {"first days across the range, no weekend", 0, 30, 4, 12, false, false, 0, 1, true, true},
    {"every day off from a day on", Sat | Sun, 30, 4, 6, false, false, 0, 1, true, false, true},
};

// Where the window of holidays lies: its first day. The walks reach
// 1,600 days before and 2,800 after it.
const struct {
    const char* name;
    int32_t base;
} kPlaces[] = {
    {"2020s", Jdn(2022, 3, 1)},
    {"year 0", Jdn(-1, 6, 1)},
    {"bottom of the range", MinJdn + 1'500},
    {"top of the range", MaxJdn - 1'500},
};

DaysOff MakeDaysOff(const DaysOffSetup& s, int32_t base, std::mt19937& random) {
    DaysOff off;
    off.weekend = s.weekend;
    std::uniform_int_distribution<int32_t> inWindow(base, base + 1'100);
    HolidayList& h = off.holidays;
    for (int i = 0; i < s.oneOffs; ++i) {
        const int32_t j = inWindow(random);
        h.days.push_back({j, "day " + std::to_string(i)});
        if (i % 7 == 0) h.days.push_back({j, "again"});  // the same day twice
    }
    // A one-off that is a yearly date as well, and one on a weekend day.
    if (s.oneOffs > 0) {
        int32_t weekendDay = base;
        while (s.weekend != 0 && !(s.weekend & WeekdayBit(DayOfWeek(weekendDay)))) ++weekendDay;
        h.days.push_back({weekendDay, "on the weekend"});
    }
    std::uniform_int_distribution<int32_t> month(1, 12);
    for (int i = 0; i < s.yearly; ++i) {
        const int16_t m = int16_t(month(random));
        std::uniform_int_distribution<int32_t> day(1, workdays_cycle::DaysInMonthOfLeapYear(m));
        h.yearly.push_back({m, int16_t(day(random)), "yearly"});
    }
    for (int i = 0; i < s.run; ++i) h.days.push_back({base + 400 + i, "run"});
    if (s.farAway) {
        // Far enough that the holidays are kept as lists, not as bits.
        h.days.push_back({base > 0 ? base - 1'000'000'000 : base + 1'000'000'000, "far"});
        h.days.push_back({base > 0 ? MinJdn : MaxJdn, "at the other end"});
    }
    if (s.yearly > 0 && !h.days.empty()) {
        EuroDate d;
        d.Jdn = h.days.front().jdn;
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        h.yearly.push_back({int16_t(d.Month), int16_t(d.Day), "also a one-off"});
    }
    if (s.leapDay) h.yearly.push_back({2, 29, "leap day"});
    const int64_t period = int64_t{s.cycles} * DaysPer400Years;
    auto offsetOf = [period](int64_t jdn) {
        const int64_t n = jdn - workdays_cycle::kStartJdn;
        return int32_t(n - workdays_cycle::FloorDiv(n, period) * period);
    };
    std::uniform_int_distribution<int32_t> firstDay(base + 100, base + 1'000);
    if (s.ruleDays > 0) {
        // Several rules when they have first days: each from its own on.
        for (int k = 0; k < (s.starts ? 3 : 1); ++k) {
            CycleHoliday rule{{}, "rule " + std::to_string(k), AlwaysHeld, s.cycles};
            for (int i = 0; i < s.ruleDays; ++i) rule.days.push_back(offsetOf(inWindow(random)));
            std::uniform_int_distribution<int32_t> anywhere(0, int32_t(period - 1));
            for (int i = 0; i < 50; ++i) rule.days.push_back(anywhere(random));
            if (s.starts && k > 0) rule.from = firstDay(random);
            h.rules.push_back(rule);
        }
    }
    if (s.starts) {
        for (size_t i = 0; i < h.yearly.size(); i += 2) h.yearly[i].from = firstDay(random);
        // The same date again from another day.
        if (!h.yearly.empty()) h.yearly.push_back({h.yearly[1 % h.yearly.size()].month,
                                                   h.yearly[1 % h.yearly.size()].day, "again", firstDay(random)});
    }
    if (s.farStarts) {
        std::uniform_int_distribution<int32_t> anywhere(0, int32_t(period - 1));
        for (int32_t from : {MinJdn + 10, MaxJdn - 10, INT32_MIN + 1}) {
            CycleHoliday rule{{}, "far", from, s.cycles};
            for (int i = 0; i < 40; ++i) rule.days.push_back(anywhere(random));
            h.rules.push_back(rule);
        }
    }
    if (s.everyDayFrom) {
        CycleHoliday all{{}, "every day", base + 900, 1};
        for (int32_t d = 0; d < DaysPer400Years; ++d) all.days.push_back(d);
        h.rules.push_back(all);
    }
    NormalizeHolidays(h);
    return off;
}

TEST(WorkingDaysCycle, OffsetsAndDaysOfTheYear) {
    EXPECT_EQ(workdays_cycle::DayOfCycle(Jdn(2000, 1, 1)), 0);
    EXPECT_EQ(workdays_cycle::DayOfCycle(Jdn(1999, 12, 31)), 146'096);
    EXPECT_EQ(workdays_cycle::DayOfCycle(Jdn(-400, 1, 2)), 1);
    EXPECT_EQ(workdays_cycle::DayOfYear(100, 2, 29), -1);
    EXPECT_EQ(workdays_cycle::DayOfYear(0, 3, 1), 60);
    EXPECT_EQ(workdays_cycle::DayOfYear(1, 3, 1), 59);
}

TEST(WorkingDays, CountsAndStepsMatchWalkingDayByDay) {
    int64_t counts = 0, steps = 0;
    for (const auto& place : kPlaces)
        for (const DaysOffSetup& s : kSetups) {
            SCOPED_TRACE(testing::Message() << s.name << ", " << place.name);
            std::mt19937 random(uint32_t(place.base) ^ s.weekend);
            const DaysOff off = MakeDaysOff(s, place.base, random);
            const WorkingDays w = PrepareWorkingDays(off);
            ASSERT_TRUE(w.hasWorkingDays);
            EXPECT_EQ(w.offRanked, !s.farAway);
            BruteWindow brute(off, int64_t{place.base} - 1'600, int64_t{place.base} + 2'800);
            brute.offBeyondTop = s.everyDayFrom;

            for (int64_t j = brute.lo; j < brute.lo + int64_t(brute.off.size()); ++j) {
                ASSERT_EQ(IsWorkingDay(w, int32_t(j)), brute.Working(j)) << j;
                ASSERT_EQ(KindOfDay(w, int32_t(j)) == DayOffKind::Working, brute.Working(j)) << j;
            }

            std::uniform_int_distribution<int32_t> start(place.base - 300, place.base + 1'400);
            std::uniform_int_distribution<int32_t> span(-800, 800);
            std::uniform_int_distribution<int32_t> count(-60, 60);
            for (int i = 0; i < 600; ++i) {
                const int32_t j1 = start(random);
                const int32_t j2 = j1 + span(random);
                for (bool first : {false, true}) {
                    ASSERT_EQ(WorkingDaysBetween(w, j1, j2, first), BruteCount(brute, j1, j2, first))
                        << j1 << " to " << j2 << " first " << first;
                    ++counts;
                }
                const int32_t n = count(random);
                for (bool first : {false, true})
                    for (bool forward : {true, false}) {
                        SCOPED_TRACE(testing::Message()
                                     << j1 << (forward ? " plus " : " minus ") << n << " first " << first);
                        int32_t result = 0;
                        const WorkdayStatus st = forward ? WorkingDateAfter(w, j1, n, first, result)
                                                         : WorkingDateBefore(w, j1, n, first, result);
                        const int64_t expected = BruteStep(brute, j1, n, first, forward);
                        if (expected < MinJdn || expected > MaxJdn) {
                            EXPECT_EQ(st, WorkdayStatus::OutOfRange);
                            continue;
                        }
                        ASSERT_EQ(st, WorkdayStatus::Ok);
                        ASSERT_EQ(result, expected);
                        if (n > 0) {
                            // The count gives n back, whatever the start.
                            const int64_t back = forward ? WorkingDaysBetween(w, j1, result, first)
                                                         : WorkingDaysBetween(w, result, j1, first);
                            ASSERT_EQ(back, n);
                        }
                        ++steps;
                    }
            }
        }
    const int64_t runs = int64_t(std::size(kPlaces) * std::size(kSetups)) * 600;
    EXPECT_EQ(counts, runs * 2);
    EXPECT_GT(steps, runs * 4 * 9 / 10);
}

TEST(WorkingDays, DefaultDaysOffCountAndStepAsWithoutWeekends) {
    const WorkingDays w = PrepareWorkingDays(DaysOff{});
    std::mt19937 random(17);
    std::uniform_int_distribution<int32_t> anywhere(MinJdn, MaxJdn);
    std::uniform_int_distribution<int32_t> near(-3'000, 3'000);
    std::uniform_int_distribution<int32_t> small(-40, 40);
    std::uniform_int_distribution<int32_t> large(INT32_MIN, INT32_MAX);
    int checked = 0;
    for (int i = 0; i < 40'000; ++i) {
        const int32_t j1 = i % 4 == 0 ? MinJdn + int32_t(i % 50) : anywhere(random);
        const int32_t j2 = i % 3 == 0
                               ? anywhere(random)
                               : int32_t(std::clamp<int64_t>(int64_t{j1} + near(random), MinJdn, MaxJdn));
        const int32_t n = i % 2 == 0 ? small(random) : large(random);
        for (int16_t first = 0; first <= 1; ++first) {
            SCOPED_TRACE(testing::Message() << j1 << " " << j2 << " n " << n << " first " << first);
            int32_t old = 0;
            if (CountDaysBetween(j1, j2, first, 0, old)) {
                EXPECT_EQ(WorkingDaysBetween(w, j1, j2, first == 1), old);
            }
            int32_t mine = 0;
            bool ok = DateAfterDays(j1, n, first, 0, old);
            WorkdayStatus st = WorkingDateAfter(w, j1, n, first == 1, mine);
            ASSERT_EQ(st == WorkdayStatus::Ok, ok);
            if (ok) {
                EXPECT_EQ(mine, old);
            }
            ok = DateBeforeDays(j1, n, first, 0, old);
            st = WorkingDateBefore(w, j1, n, first == 1, mine);
            ASSERT_EQ(st == WorkdayStatus::Ok, ok);
            if (ok) {
                EXPECT_EQ(mine, old);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 80'000);
}

// Without one-off holidays the days off repeat every 146,097 days, so a span
// of whole cycles holds whole cycles' working days, counted here day by day
// once; the one-off holidays in a span come off one each unless the day was
// off anyway.
TEST(WorkingDays, SpansOfTheWholeRangeMatchWholeCycles) {
    for (const DaysOffSetup& s : kSetups) {
        if (s.starts) continue;  // not the same in every cycle
        SCOPED_TRACE(s.name);
        std::mt19937 random(s.weekend + 5);
        const DaysOff off = MakeDaysOff(s, Jdn(2022, 3, 1), random);
        DaysOff pattern = off;
        pattern.holidays.days.clear();
        const WorkingDays w = PrepareWorkingDays(off);
        const int64_t lo = MinJdn;
        const BruteWindow cycle(pattern, lo, lo + DaysPer400Years - 1);
        int64_t perCycle = 0;
        for (char c : cycle.off) perCycle += c ? 0 : 1;
        auto oneOffsIn = [&](int64_t a, int64_t b) {  // listed one-offs in (a, b] that count
            int64_t n = 0;
            for (const Holiday& h : off.holidays.days)
                if (h.jdn > a && h.jdn <= b && !BruteDayOff(pattern, h.jdn)) ++n;
            return n;
        };
        // Every start in the first cycle days of the range, spans of 1 to
        // the most whole cycles that fit.
        std::uniform_int_distribution<int32_t> offset(0, 146'096);
        const int64_t most = (int64_t{MaxJdn} - MinJdn) / DaysPer400Years - 1;
        std::uniform_int_distribution<int64_t> cycles(1, most);
        for (int i = 0; i < 200; ++i) {
            const int64_t a = lo + offset(random);
            const int64_t k = i == 0 ? most : cycles(random);
            const int64_t b = a + k * DaysPer400Years;
            const int64_t expected = k * perCycle - oneOffsIn(a, b);
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(a), int32_t(b), false), expected) << a << " " << k;
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(b), int32_t(a), false), -expected);
            // Stepping the same count from a lands on the last working day up to b.
            if (expected <= 0 || expected > INT32_MAX) continue;
            int32_t to = 0;
            ASSERT_EQ(WorkingDateAfter(w, int32_t(a), int32_t(expected), false, to), WorkdayStatus::Ok);
            EXPECT_LE(to, b);
            EXPECT_EQ(WorkingDaysBetween(w, to, int32_t(b), false), 0);
            EXPECT_TRUE(IsWorkingDay(w, to));
        }
    }
}

TEST(WorkingDays, StepsOfBillionsCountBackOrReportTheRange) {
    std::mt19937 random(3);
    for (const DaysOffSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        const DaysOff off = MakeDaysOff(s, Jdn(2022, 3, 1), random);
        const WorkingDays w = PrepareWorkingDays(off);
        std::uniform_int_distribution<int32_t> anywhere(MinJdn, MaxJdn);
        std::uniform_int_distribution<int32_t> n(INT32_MIN, INT32_MAX);
        int ok = 0, out = 0;
        for (int i = 0; i < 4'000; ++i) {
            const int32_t j = anywhere(random);
            const int32_t steps = i == 0 ? INT32_MIN : i == 1 ? INT32_MAX : n(random);
            for (bool first : {false, true})
                for (bool forward : {true, false}) {
                    int32_t r = 0;
                    const WorkdayStatus st = forward ? WorkingDateAfter(w, j, steps, first, r)
                                                     : WorkingDateBefore(w, j, steps, first, r);
                    if (st == WorkdayStatus::OutOfRange) {
                        ++out;
                        continue;
                    }
                    ASSERT_EQ(st, WorkdayStatus::Ok);
                    ++ok;
                    EXPECT_TRUE(IsWorkingDay(w, r));
                    if (steps > 0) {
                        EXPECT_EQ(
                            forward ? WorkingDaysBetween(w, j, r, first) : WorkingDaysBetween(w, r, j, first),
                            steps)
                            << j << " " << steps;
                    }
                }
        }
        EXPECT_GT(ok, 1'000);
        EXPECT_GT(out, 1'000);
    }
}

TEST(WorkingDays, TheLastWorkingDaysOfTheRange) {
    DaysOff off;
    off.holidays.days = {{MaxJdn, ""}, {MinJdn, ""}, {MinJdn + 3, ""}};
    const WorkingDays w = PrepareWorkingDays(off);
    int32_t last = MaxJdn;
    while (!IsWorkingDay(w, last)) --last;
    int32_t firstDay = MinJdn;
    while (!IsWorkingDay(w, firstDay)) ++firstDay;
    const int32_t mid = Jdn(2024, 1, 1);
    const int64_t up = WorkingDaysBetween(w, mid, MaxJdn, false);
    const int64_t down = WorkingDaysBetween(w, firstDay, mid, false);
    ASSERT_LT(up, INT32_MAX);
    ASSERT_LT(down, INT32_MAX);
    int32_t r = 0;
    ASSERT_EQ(WorkingDateAfter(w, mid, int32_t(up), false, r), WorkdayStatus::Ok);
    EXPECT_EQ(r, last);
    EXPECT_EQ(WorkingDateAfter(w, mid, int32_t(up + 1), false, r), WorkdayStatus::OutOfRange);
    EXPECT_EQ(WorkingDateBefore(w, mid, -int32_t(up + 1), false, r), WorkdayStatus::OutOfRange);
    ASSERT_EQ(WorkingDateBefore(w, mid, int32_t(down), false, r), WorkdayStatus::Ok);
    EXPECT_EQ(r, firstDay);
    EXPECT_EQ(WorkingDateBefore(w, mid, int32_t(down + 1), false, r), WorkdayStatus::OutOfRange);
    EXPECT_EQ(WorkingDateAfter(w, mid, -int32_t(down + 2), false, r), WorkdayStatus::OutOfRange);
    // The count over every 32-bit day, from both ends at once.
    EXPECT_EQ(WorkingDaysBetween(w, INT32_MIN, INT32_MAX, false),
              WorkingDaysBetween(w, INT32_MIN, mid, false) + WorkingDaysBetween(w, mid, INT32_MAX, false));
    EXPECT_EQ(WorkingDaysBetween(w, INT32_MIN, INT32_MAX, true) -
                  WorkingDaysBetween(w, INT32_MIN, INT32_MAX, false),
              IsWorkingDay(w, INT32_MIN) ? 1 : 0);
}

TEST(WorkingDays, NamedCases) {
    const int32_t fri = Jdn(2024, 12, 20);
    DaysOff christmas;
    christmas.holidays.days = {{Jdn(2024, 12, 24), "Christmas Eve"}};
    christmas.holidays.yearly = {{12, 25, "Christmas"}, {12, 26, "Boxing Day"}, {1, 1, "New Year"}};
    NormalizeHolidays(christmas.holidays);
    DaysOff friSat;
    friSat.weekend = Fri | Sat;
    DaysOff leapDay;
    leapDay.holidays.yearly = {{2, 29, "leap day"}};
    DaysOff none;
    none.weekend = 0;
    // Holidays right after the end of a 400-year cycle.
    DaysOff newYear;
    newYear.holidays.yearly = {{1, 1, ""}, {1, 2, ""}, {1, 3, ""}};
    // Every other Wednesday from 2024-12-04 on (a period of 800 years).
    DaysOff otherWednesdays;
    {
        CycleHoliday rule{{}, "every other Wednesday", Jdn(2024, 12, 4), 2};
        for (int32_t j = Jdn(2024, 12, 4); j < Jdn(2024, 12, 4) + 2 * DaysPer400Years; j += 14)
            rule.days.push_back(int32_t((j - workdays_cycle::kStartJdn) % (2 * DaysPer400Years)));
        otherWednesdays.holidays.rules = {rule};
        NormalizeHolidays(otherWednesdays.holidays);
    }
    const struct {
        const char* name;
        const DaysOff& off;
        int32_t start;
        int32_t n;
        bool first;
        bool forward;
        int32_t expected;
    } steps[] = {
        {"Friday plus 3 over Christmas", christmas, fri, 3, false, true, Jdn(2024, 12, 30)},
        {"Friday plus 5 over Christmas and New Year", christmas, fri, 5, false, true, Jdn(2025, 1, 2)},
        {"Christmas Day plus 1 (a holiday start)", christmas, Jdn(2024, 12, 25), 1, false, true,
         Jdn(2024, 12, 27)},
        {"Christmas Day plus 1 with the first date", christmas, Jdn(2024, 12, 25), 1, true, true,
         Jdn(2024, 12, 27)},
        {"Boxing Day minus 1 moves back over the holidays", christmas, Jdn(2024, 12, 26), 1, false, false,
         Jdn(2024, 12, 20)},
        {"Boxing Day minus 1 with the first date: the last working day", christmas, Jdn(2024, 12, 26), 1,
         true, false, Jdn(2024, 12, 23)},
        {"Thursday plus 1, Friday-Saturday weekend: Sunday", friSat, Jdn(2024, 5, 16), 1, false, true,
         Jdn(2024, 5, 19)},
        {"Sunday minus 1, Friday-Saturday weekend: Thursday", friSat, Jdn(2024, 5, 19), 1, false, false,
         Jdn(2024, 5, 16)},
        {"Wednesday 2024-02-28 plus 1 over the leap day", leapDay, Jdn(2024, 2, 28), 1, false, true,
         Jdn(2024, 3, 1)},
        {"Monday 2027-03-01 minus 1 in a common year", leapDay, Jdn(2027, 3, 1), 1, false, false,
         Jdn(2027, 2, 26)},
        {"no weekend: Saturday plus 1 is Sunday", none, Jdn(2024, 5, 18), 1, false, true, Jdn(2024, 5, 19)},
        {"no weekend: plus 1 with the first date is the start", none, Jdn(2024, 5, 18), 1, true, true,
         Jdn(2024, 5, 18)},
        {"399-12-31 plus 1 over the first days of 400", newYear, Jdn(399, 12, 31), 1, false, true,
         Jdn(400, 1, 4)},
        {"799-12-31 plus 1 over the first days of 800", newYear, Jdn(799, 12, 31), 1, false, true,
         Jdn(800, 1, 4)},
        {"1599-12-31 plus 1 over the first days of 1600", newYear, Jdn(1599, 12, 31), 1, false, true,
         Jdn(1600, 1, 4)},
        {"400-01-04 minus 1 back over them", newYear, Jdn(400, 1, 4), 1, false, false, Jdn(399, 12, 31)},
        {"Tuesday 2024-12-03 plus 1: the rule's first Wednesday", otherWednesdays, Jdn(2024, 12, 3), 1, false,
         true, Jdn(2024, 12, 5)},
        {"Tuesday 2024-11-26 plus 1: before the rule's first day", otherWednesdays, Jdn(2024, 11, 26), 1,
         false, true, Jdn(2024, 11, 27)},
        {"Tuesday 2824-12-03 plus 1: 800 years on, a Wednesday off again", otherWednesdays,
         Jdn(2824, 12, 3), 1, false, true, Jdn(2824, 12, 5)},
        {"Tuesday 2424-12-03 plus 1: 400 years on, the other Wednesdays", otherWednesdays, Jdn(2424, 12, 3),
         1, false, true, Jdn(2424, 12, 4)},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(c.name);
        const WorkingDays w = PrepareWorkingDays(c.off);
        int32_t r = 0;
        const WorkdayStatus st = c.forward ? WorkingDateAfter(w, c.start, c.n, c.first, r)
                                           : WorkingDateBefore(w, c.start, c.n, c.first, r);
        ASSERT_EQ(st, WorkdayStatus::Ok);
        EXPECT_EQ(r, c.expected);
    }
    const struct {
        const char* name;
        const DaysOff& off;
        int32_t j1, j2;
        bool first;
        int64_t expected;
    } counts[] = {
        {"Friday to Monday over Christmas", christmas, fri, Jdn(2024, 12, 30), false, 3},
        {"the year 2025, Christmas days and New Year off", christmas, Jdn(2024, 12, 31), Jdn(2025, 12, 31),
         false, 261 - 3},
        {"Christmas Eve to Boxing Day with the first date", christmas, Jdn(2024, 12, 24), Jdn(2024, 12, 26),
         true, 0},
        {"backward over Christmas", christmas, Jdn(2024, 12, 30), fri, false, -3},
        {"Friday-Saturday weekend, Sunday to Sunday", friSat, Jdn(2024, 5, 19), Jdn(2024, 5, 26), false, 5},
        {"leap day on a Thursday", leapDay, Jdn(2024, 2, 28), Jdn(2024, 3, 1), false, 1},
        {"no 29 February in 2100", leapDay, Jdn(2100, 2, 26), Jdn(2100, 3, 1), false, 1},
        {"no weekend: a week", none, Jdn(2024, 5, 13), Jdn(2024, 5, 20), false, 7},
        {"every other Wednesday of December 2024", otherWednesdays, Jdn(2024, 11, 30), Jdn(2024, 12, 31),
         false, 22 - 2},  // 4 and 18 December
        {"no Wednesday off in 2019", otherWednesdays, Jdn(2018, 12, 31), Jdn(2019, 12, 31), false, 261},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorkingDaysBetween(PrepareWorkingDays(c.off), c.j1, c.j2, c.first), c.expected);
    }
}

TEST(WorkingDays, NoWorkingDayAtAll) {
    DaysOff seven;
    seven.weekend = AllWeekdayBits;
    DaysOff sixAndEveryDate;
    sixAndEveryDate.weekend = AllWeekdayBits & ~WeekdayBit(1);  // Mondays only
    for (int16_t m = 1; m <= 12; ++m)
        for (int16_t d = 1; d <= workdays_cycle::DaysInMonthOfLeapYear(m); ++d)
            sixAndEveryDate.holidays.yearly.push_back({m, d, ""});
    DaysOff sixAndAllButOne = sixAndEveryDate;
    sixAndAllButOne.holidays.yearly.erase(sixAndAllButOne.holidays.yearly.begin() + 59);  // 29 Feb
    for (const DaysOff* off : {&seven, &sixAndEveryDate}) {
        const WorkingDays w = PrepareWorkingDays(*off);
        EXPECT_FALSE(w.hasWorkingDays);
        int32_t r = 7;
        EXPECT_EQ(WorkingDateAfter(w, 2'460'000, 1, false, r), WorkdayStatus::NoWorkingDays);
        EXPECT_EQ(WorkingDateBefore(w, 2'460'000, -3, true, r), WorkdayStatus::NoWorkingDays);
        EXPECT_EQ(r, 7);
        EXPECT_EQ(WorkingDateAfter(w, 2'460'000, 0, false, r), WorkdayStatus::Ok);
        EXPECT_EQ(WorkingDaysBetween(w, MinJdn, MaxJdn, true), 0);
    }
    EXPECT_FALSE(IsUsableWeekend(AllWeekdayBits));
    // A Monday 29 February comes 15 times in 400 years.
    const WorkingDays rare = PrepareWorkingDays(sixAndAllButOne);
    ASSERT_TRUE(rare.hasWorkingDays);
    int32_t r = 0;
    ASSERT_EQ(WorkingDateAfter(rare, Jdn(2024, 1, 1), 1, false, r), WorkdayStatus::Ok);
    EXPECT_EQ(r, Jdn(2044, 2, 29));
    EXPECT_EQ(WorkingDaysBetween(rare, Jdn(2000, 1, 1), Jdn(2399, 12, 31), false), 15);
}

}  // namespace
