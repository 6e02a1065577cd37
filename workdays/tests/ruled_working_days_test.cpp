// Counting and stepping with rule lines (Easter and weekday rules,
// substitutes and their clashes, first and last years, every N-th year,
// make-up working days, and the built-in regions) against walking their
// days one by one: at the middle and both ends of the range, far from the
// years the rules were made for, over spans of thousands of years and the
// whole range; the two directions giving the count back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "brute_rule_days.h"
#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/holiday_rules.h"
#include "workdays/rule_layer.h"
#include "workdays/working_days.h"

namespace {

namespace fs = std::filesystem;

int32_t Jdn(int32_t y, int32_t m, int32_t d) { return int32_t(engine_core::JdnOfGregorian(y, m, d)); }
int32_t YearOf(int64_t jdn) { return engine_core::GregorianFromJdn(int32_t(jdn)).year; }

constexpr uint8_t Sun = WeekdayBit(0), Mon = WeekdayBit(1), Fri = WeekdayBit(5), Sat = WeekdayBit(6);

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

DaysOff FromText(const std::string& text, uint8_t weekend) {
    DaysOff off;
    off.weekend = weekend;
    off.holidays.ruleLines = ReadHolidayRules(text).rules;
    return off;
}

std::string Region(const std::string& code) { return ReadAll(fs::path(QUORVEX_REGIONS_DIR) / (code + ".txt")); }

std::vector<std::string> RegionCodes() {
    std::vector<std::string> codes;
    for (const auto& e : fs::directory_iterator(QUORVEX_REGIONS_DIR))
        if (e.path().extension() == ".txt") codes.push_back(e.path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

const char* const kDayNames[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// A random rule file whose rules begin, end and meet around `year`.
std::string RandomRules(std::mt19937& random, int32_t year, int lines) {
    std::uniform_int_distribution<int> pick(0, 99), month(1, 12), day(1, 28), weekday(0, 6), nth(1, 5);
    std::uniform_int_distribution<int> offset(-70, 70), near(-6, 6), every(2, 7);
    std::string text;
    char buf[160];
    for (int i = 0; i < lines; ++i) {
        const int kind = pick(random);
        if (kind < 22) {
            std::snprintf(buf, sizeof buf, "easter%+d", pick(random) < 8 ? offset(random) * 14 : offset(random));
        } else if (kind < 30) {
            std::snprintf(buf, sizeof buf, "orthodox-easter%+d", offset(random));
        } else if (kind < 50) {
            std::snprintf(buf, sizeof buf, "--%02d-%02d", month(random), day(random));
        } else if (kind < 60) {
            std::snprintf(buf, sizeof buf, "--%02d-%s-%d", month(random), kDayNames[weekday(random)], nth(random));
        } else if (kind < 66) {
            std::snprintf(buf, sizeof buf, "--%02d-%s-last", month(random), kDayNames[weekday(random)]);
        } else if (kind < 74) {
            std::snprintf(buf, sizeof buf, "--%02d-%02d%c%s", month(random), day(random),
                          pick(random) < 50 ? '+' : '-', kDayNames[weekday(random)]);
        } else {
            // A one-off day around the year.
            const int64_t j = Jdn(year, 1, 1) + int64_t(pick(random)) * 7 + near(random) * 300 + pick(random);
            const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(j));
            std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", c.year < 0 ? "-" : "", std::abs(c.year), c.month, c.day);
        }
        std::string line = buf;
        const bool working = pick(random) < 8;
        if (pick(random) < 30) line += ";from=" + std::to_string(year + near(random));
        if (pick(random) < 20) line += ";until=" + std::to_string(year + near(random));
        if (pick(random) < 8 && line.find("from=") != std::string::npos) line += ";every=" + std::to_string(every(random));
        if (pick(random) < 6) line += std::string(";if=") + kDayNames[weekday(random)] + "," + kDayNames[weekday(random)];
        if (!working && pick(random) < 45) {
            const char* const shifts[] = {"monday", "nearest", "sunday"};
            line += std::string(";observed=") + shifts[pick(random) % 3];
            if (pick(random) < 30) line += ";clash=none";
        }
        if (working) line += ";kind=working";
        text += line + " rule " + std::to_string(i) + "\n";
    }
    return text;
}

// Every check of working_days_test.cpp against the walk, over a window of
// days around base.
void CheckAgainstWalk(const DaysOff& off, int32_t base, std::mt19937& random, int trials) {
    const WorkingDays w = PrepareWorkingDays(off);
    ASSERT_TRUE(w.ruled != nullptr || (off.holidays.ruleLines.rules.empty() && off.holidays.ruleLines.dates.empty()));
    const int64_t lo = std::max<int64_t>(int64_t{base} - 1'600, MinJdn), hi = std::min<int64_t>(int64_t{base} + 2'800, MaxJdn);
    const BruteWindow brute = BruteRuledWindow(off, lo, hi);
    for (int64_t j = lo; j <= hi; ++j) {
        ASSERT_EQ(IsWorkingDay(w, int32_t(j)), brute.Working(j)) << j;
        ASSERT_EQ(KindOfDay(w, int32_t(j)) == DayOffKind::Working, brute.Working(j)) << j;
    }
    std::uniform_int_distribution<int64_t> start(std::max<int64_t>(lo + 1'300, MinJdn), std::max<int64_t>(hi - 1'300, lo + 1'300));
    std::uniform_int_distribution<int32_t> span(-900, 900), count(-60, 60);
    for (int i = 0; i < trials; ++i) {
        const int64_t j1 = start(random);
        const int64_t j2 = std::clamp<int64_t>(j1 + span(random), lo, hi);
        for (bool first : {false, true})
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(j1), int32_t(j2), first), BruteCount(brute, j1, j2, first))
                << j1 << " to " << j2 << " first " << first;
        // The holidays among the days counted.
        int64_t off1 = 0;
        for (int64_t j = std::min(j1, j2) + 1; j <= std::max(j1, j2); ++j)
            if (!brute.Working(j) && !(off.weekend & WeekdayBit(DayOfWeek(int32_t(j))))) ++off1;
        ASSERT_EQ(HolidaysOnWorkingWeekdays(w, int32_t(std::min(j1, j2)), int32_t(std::max(j1, j2))), off1);
        const int32_t n = count(random);
        for (bool first : {false, true})
            for (bool forward : {true, false}) {
                SCOPED_TRACE(testing::Message() << j1 << (forward ? " plus " : " minus ") << n << " first " << first);
                int32_t result = 0;
                const WorkdayStatus st = forward ? WorkingDateAfter(w, int32_t(j1), n, first, result)
                                                 : WorkingDateBefore(w, int32_t(j1), n, first, result);
                const int64_t expected = BruteStep(brute, j1, n, first, forward);
                if (expected < MinJdn || expected > MaxJdn) {
                    EXPECT_EQ(st, WorkdayStatus::OutOfRange);
                    continue;
                }
                ASSERT_EQ(st, WorkdayStatus::Ok);
                ASSERT_EQ(result, expected);
                if (n > 0) {
                    const int64_t back = forward ? WorkingDaysBetween(w, int32_t(j1), result, first)
                                                 : WorkingDaysBetween(w, result, int32_t(j1), first);
                    ASSERT_EQ(back, n);
                }
            }
    }
}

TEST(RuledWorkingDays, RegionsMatchWalkingDayByDay) {
    std::mt19937 random(22);
    const struct {
        const char* name;
        int32_t base;
    } places[] = {{"1990s", Jdn(1994, 11, 1)}, {"2020s", Jdn(2021, 12, 1)}, {"year 40,000", Jdn(40'000, 3, 1)}};
    for (const std::string& code : RegionCodes())
        for (uint8_t weekend : {uint8_t(Sat | Sun), uint8_t(Fri | Sat)})
            for (const auto& place : places) {
                SCOPED_TRACE(testing::Message() << code << " weekend " << int(weekend) << " " << place.name);
                CheckAgainstWalk(FromText(Region(code), weekend), place.base, random, 60);
            }
}

TEST(RuledWorkingDays, RandomRulesMatchWalkingDayByDay) {
    const struct {
        const char* name;
        int32_t year;
    } places[] = {{"2020s", 2022},
                  {"year 0", 0},
                  {"bottom of the range", YearOf(MinJdn) + 2},
                  {"top of the range", YearOf(MaxJdn) - 2},
                  {"year 3,000,000", 3'000'000}};
    const uint8_t weekends[] = {Sat | Sun, Fri | Sat, Sun, 0, Sun | Mon};
    int files = 0;
    for (const auto& place : places)
        for (int k = 0; k < 24; ++k) {
            std::mt19937 random(uint32_t(k * 7919 + place.year));
            const std::string text = RandomRules(random, place.year, 4 + k % 20);
            SCOPED_TRACE(testing::Message() << place.name << "\n" << text);
            DaysOff off = FromText(text, weekends[k % 5]);
            if (k % 3 == 0) {
                // With the lists too: one-off days, yearly dates.
                off.holidays.days.push_back({Jdn(place.year, 5, 1), "list"});
                off.holidays.yearly.push_back({12, 24, "list"});
                NormalizeHolidays(off.holidays);
            }
            const int32_t base = int32_t(std::clamp<int64_t>(Jdn(place.year, 1, 1), MinJdn + 1'600, MaxJdn - 2'800));
            CheckAgainstWalk(off, base, random, 40);
            ++files;
        }
    EXPECT_EQ(files, 5 * 24);
}

// Working days of whole years, walked day by day over 12,000 years, against
// counting spans of them; and spans across the whole range adding up.
TEST(RuledWorkingDays, LongSpans) {
    for (const char* code : {"DE-BY", "GR", "GB-ENG", "US", "NZ"}) {
        SCOPED_TRACE(code);
        const DaysOff off = FromText(Region(code), Sat | Sun);
        const WorkingDays w = PrepareWorkingDays(off);
        const int32_t firstYear = -4'000, years = 12'000;
        std::vector<int64_t> before(size_t(years) + 1, 0);  // working days before each year
        for (int32_t k = 0; k < years; ++k) {
            const int64_t a = Jdn(firstYear + k, 1, 1), b = Jdn(firstYear + k + 1, 1, 1);
            const std::vector<char> days = BruteRuledDaysOff(off, a, b - 1);
            before[size_t(k) + 1] = before[size_t(k)] + std::count(days.begin(), days.end(), 0);
        }
        std::mt19937 random(5);
        std::uniform_int_distribution<int32_t> year(0, years);
        for (int i = 0; i < 300; ++i) {
            const int32_t a = year(random), b = i == 0 ? years : year(random);
            const int64_t expected = before[size_t(std::max(a, b))] - before[size_t(std::min(a, b))];
            const int32_t ja = Jdn(firstYear + a, 1, 1) - 1, jb = Jdn(firstYear + b, 1, 1) - 1;
            ASSERT_EQ(WorkingDaysBetween(w, ja, jb, false), a <= b ? expected : -expected) << a << " " << b;
            if (expected == 0 || a >= b) continue;
            int32_t r = 0;
            ASSERT_EQ(WorkingDateAfter(w, ja, int32_t(expected), false, r), WorkdayStatus::Ok);
            EXPECT_LE(r, jb);
            EXPECT_EQ(WorkingDaysBetween(w, r, jb, false), 0);
            EXPECT_TRUE(IsWorkingDay(w, r));
        }
        // Across the whole range once (the walked years' sums are worked
        // out then), else within 100,000 years.
        const bool whole = std::string(code) == "DE-BY" || std::string(code) == "GB-ENG";
        std::uniform_int_distribution<int32_t> anywhere(whole ? MinJdn : Jdn(-48'000, 1, 1),
                                                        whole ? MaxJdn : Jdn(52'000, 1, 1));
        std::uniform_int_distribution<int32_t> steps(whole ? INT32_MIN : -30'000'000, whole ? INT32_MAX : 30'000'000);
        for (int i = 0; i < 40; ++i) {
            int32_t a = anywhere(random), b = anywhere(random), c = anywhere(random);
            if (i == 0 && whole) a = MinJdn, c = MaxJdn;
            EXPECT_EQ(WorkingDaysBetween(w, a, c, false), WorkingDaysBetween(w, a, b, false) + WorkingDaysBetween(w, b, c, false));
            const int32_t n = steps(random);
            for (bool first : {false, true}) {
                int32_t r = 0;
                if (WorkingDateAfter(w, b, n, first, r) == WorkdayStatus::Ok && n > 0) {
                    EXPECT_EQ(WorkingDaysBetween(w, b, r, first), n);
                }
                if (WorkingDateBefore(w, b, n, first, r) == WorkdayStatus::Ok && n > 0) {
                    EXPECT_EQ(WorkingDaysBetween(w, r, b, first), n);
                }
            }
        }
    }
}

// Working days in first..last, a year at a time: the weekdays that are no
// weekend days, less the rule days off among them, and the make-up days on
// weekend days (the regions have no lists besides their rules).
int64_t WalkedWorkingDays(const DaysOff& off, int64_t first, int64_t last) {
    int64_t n = 0;
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
    auto weekendDay = [&](int64_t j) { return (off.weekend & WeekdayBit(DayOfWeek(int32_t(j)))) != 0; };
    for (int32_t y = YearOf(first); y <= YearOf(last); ++y) {
        const int64_t a = std::max<int64_t>(first, Jdn(y, 1, 1)), b = std::min<int64_t>(last, Jdn(y, 12, 31));
        for (int64_t j = a; j <= b && j < a + 7; ++j)
            if (!weekendDay(j)) n += (b - j) / 7 + 1;
        HolidayRuleDaysOfYear(off.holidays.ruleLines, y, scratch, days);
        for (const RuleDay& d : days) {
            if (d.jdn < a || d.jdn > b) continue;
            if (d.working && weekendDay(d.jdn)) ++n;
            if (!d.working && !weekendDay(d.jdn)) --n;
        }
    }
    return n;
}

// Every region, counted from a fresh layout (nothing worked out before)
// over random spans anywhere in the range, from a few hundred to 15,000
// years, against the year-by-year walk; and the whole range once, which
// must be the sum of its two parts counted from another fresh layout.
TEST(RuledWorkingDays, RegionsLongSpansMatchWalkingYearByYear) {
    std::mt19937 random(2027);
    constexpr int64_t kYear = 365;
    for (const std::string& code : RegionCodes()) {
        const uint8_t weekend = code.size() % 2 ? uint8_t(Fri | Sat) : uint8_t(Sat | Sun);
        const DaysOff off = FromText(Region(code), weekend);
        struct Span {
            int64_t first, days;
        };
        std::vector<Span> spans = {{MinJdn + 3, 9'000 * kYear},                // the bottom of the range
                                   {MaxJdn - 15'000 * kYear, 15'000 * kYear - 2},  // the top
                                   {Jdn(-2'000, 3, 5), 14'000 * kYear}};          // across the years of the rules
        for (int64_t years : {300, 3'000, 9'000, 15'000}) {
            std::uniform_int_distribution<int64_t> at(MinJdn, MaxJdn - years * kYear - 400);
            std::uniform_int_distribution<int64_t> more(0, 400);
            spans.push_back({at(random), years * kYear + more(random)});
        }
        for (const Span& s : spans) {
            SCOPED_TRACE(testing::Message() << code << " from JDN " << s.first << ", " << s.days << " days");
            const WorkingDays w = PrepareWorkingDays(off);
            const int64_t last = s.first + s.days;
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(s.first), int32_t(last), false),
                      WalkedWorkingDays(off, s.first + 1, last));
            // Again, now that part is known, from one end of the span and from the middle.
            const int64_t middle = s.first + s.days / 2;
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(s.first), int32_t(middle), false),
                      WalkedWorkingDays(off, s.first + 1, middle));
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(middle), int32_t(last), false),
                      WalkedWorkingDays(off, middle + 1, last));
        }
        SCOPED_TRACE(code);
        std::uniform_int_distribution<int32_t> anywhere(MinJdn, MaxJdn);
        const int32_t cut = anywhere(random);
        const WorkingDays whole = PrepareWorkingDays(off), parts = PrepareWorkingDays(off);
        EXPECT_EQ(WorkingDaysBetween(whole, MinJdn, MaxJdn, false),
                  WorkingDaysBetween(parts, MinJdn, cut, false) + WorkingDaysBetween(parts, cut, MaxJdn, false));
    }
}

// Random rule files (substitutes, make-up days, if=, every=, both
// computuses, rules beginning and ending around year 2000) over long spans
// far below, far above and across the years of the rules, each from a
// fresh layout, against the year-by-year walk.
TEST(RuledWorkingDays, RandomRulesOverLongSpans) {
    const uint8_t weekends[] = {Sat | Sun, Fri | Sat, Sun, Sun | Mon};
    for (int k = 0; k < 40; ++k) {
        std::mt19937 random(uint32_t(k * 104'729 + 11));
        const std::string text = RandomRules(random, 2000, 3 + k % 12);
        SCOPED_TRACE(testing::Message() << "file " << k << "\n" << text);
        const DaysOff off = FromText(text, weekends[k % 4]);
        std::uniform_int_distribution<int64_t> years(300, 12'000);
        const int64_t below = Jdn(-1'000'000 - 37 * k, 2, 10), above = Jdn(2'500'000 + 101 * k, 7, 1);
        for (const int64_t first : {below, above, int64_t{Jdn(2000 - 6'000 + 13 * k, 1, 1)}}) {
            const int64_t last = first + years(random) * 365;
            const WorkingDays w = PrepareWorkingDays(off);
            ASSERT_EQ(WorkingDaysBetween(w, int32_t(first), int32_t(last), false), WalkedWorkingDays(off, first + 1, last))
                << first;
        }
    }
}

TEST(RuledWorkingDays, NamedCases) {
    const DaysOff us = FromText(Region("US"), Sat | Sun);
    const DaysOff de = FromText(Region("DE-BY"), Sat | Sun);
    const DaysOff makeUp = FromText("--01-01 New Year\n2024-02-03;kind=working Make-up day\n2024-02-05 Bridge day\n", Sat | Sun);
    const struct {
        const char* name;
        const DaysOff& off;
        int32_t j1, j2;
        int64_t expected;
    } counts[] = {
        // Christmas 2021 is a Saturday: Friday 24 December is off.
        {"US, the week of Christmas 2021", us, Jdn(2021, 12, 19), Jdn(2021, 12, 26), 4},
        // 1 January 2022 is a Saturday: Friday 31 December 2021 is off.
        {"US, the week of New Year 2022", us, Jdn(2021, 12, 26), Jdn(2022, 1, 2), 4},
        // Ascension Day fell on 1 May in 2008: one day off, not two.
        {"Bavaria, the week of 1 May 2008", de, Jdn(2008, 4, 27), Jdn(2008, 5, 4), 4},
        {"a Saturday made a working day", makeUp, Jdn(2024, 2, 1), Jdn(2024, 2, 6), 3},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.name);
        const WorkingDays w = PrepareWorkingDays(c.off);
        EXPECT_EQ(WorkingDaysBetween(w, c.j1, c.j2, false), c.expected);
    }
    const WorkingDays w = PrepareWorkingDays(makeUp);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 2, 3)), DayOffKind::Working);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 2, 4)), DayOffKind::Weekend);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 2, 5)), DayOffKind::Holiday);
    // 1 to 6 February: Friday 2, Saturday 3 (made working), Monday 5 off,
    // Tuesday 6: 3 working days, 1 holiday on a weekday.
    EXPECT_EQ(HolidaysOnWorkingWeekdays(w, Jdn(2024, 2, 1), Jdn(2024, 2, 6)), 1);
    EXPECT_EQ(HolidayName(makeUp, Jdn(2024, 2, 5)), "Bridge day");
    EXPECT_EQ(HolidayName(makeUp, Jdn(2024, 2, 3)), "");
    EXPECT_EQ(HolidayName(us, Jdn(2021, 12, 24)), "Christmas Day");
    EXPECT_EQ(HolidayName(us, Jdn(2021, 12, 31)), "New Year's Day");
    int32_t r = 0;
    ASSERT_EQ(WorkingDateAfter(w, Jdn(2024, 2, 2), 1, false, r), WorkdayStatus::Ok);
    EXPECT_EQ(r, Jdn(2024, 2, 3));
    ASSERT_EQ(WorkingDateAfter(w, Jdn(2024, 2, 3), 1, false, r), WorkdayStatus::Ok);
    EXPECT_EQ(r, Jdn(2024, 2, 6));
}

// The same lines as plain lists and as rule lines count the same.
TEST(RuledWorkingDays, PlainLinesCountAsTheListsDo) {
    const std::string text = "2024-12-24 Eve\n--12-25 Christmas\n--02-29 Leap\n-0044-03-15 Ides\n--07-04\n";
    DaysOff lists;
    for (const HolidayRule& r : ReadHolidayRules(text).rules.dates) lists.holidays.days.push_back({r.jdn, r.name});
    for (const HolidayRule& r : ReadHolidayRules(text).rules.rules) lists.holidays.yearly.push_back({r.month, r.day, r.name});
    NormalizeHolidays(lists.holidays);
    const DaysOff ruled = FromText(text, DefaultWeekend);
    const WorkingDays a = PrepareWorkingDays(lists), b = PrepareWorkingDays(ruled);
    ASSERT_NE(b.ruled, nullptr);
    std::mt19937 random(9);
    std::uniform_int_distribution<int32_t> anywhere(MinJdn, MaxJdn), n(-5'000, 5'000);
    for (int i = 0; i < 3'000; ++i) {
        const int32_t j1 = i < 1'000 ? Jdn(2024, 1, 1) + i : anywhere(random);
        const int32_t j2 = i % 2 ? anywhere(random) : int32_t(std::clamp<int64_t>(int64_t{j1} + n(random), MinJdn, MaxJdn));
        ASSERT_EQ(WorkingDaysBetween(a, j1, j2, i % 3 == 0), WorkingDaysBetween(b, j1, j2, i % 3 == 0)) << j1 << " " << j2;
        const int32_t m = n(random);
        int32_t ra = 0, rb = 0;
        ASSERT_EQ(WorkingDateAfter(a, j1, m, i % 3 == 0, ra), WorkingDateAfter(b, j1, m, i % 3 == 0, rb));
        ASSERT_EQ(ra, rb) << j1 << " plus " << m;
        ASSERT_EQ(WorkingDateBefore(a, j1, m, i % 3 == 0, ra), WorkingDateBefore(b, j1, m, i % 3 == 0, rb));
        ASSERT_EQ(ra, rb) << j1 << " minus " << m;
    }
}

}  // namespace
