/*
 * Checks month and year lengths, days elapsed and the three breakdowns of a span: years with
 * months and days, years with weeks and days, years with days. Fixed tables pin down the borrowing
 * rules and the refusals, and the random tests rebuild one date from the other and the result. The
 * breakdowns return their numbers through reference parameters next to a status, and the numbers
 * are compared only where the status is DaysCounted. In the random tests a day number is drawn
 * first and converted to calendar fields, so both dates of a pair exist.
 */
#include "calendar/day_count.h"

#include <gtest/gtest.h>

#include "calendar/tests/record.h"

#include <random>
#include <string>

namespace {

// Jdn is not assigned here, so rows built this way give their dates by year, week and weekday
// alone.
IsoWeekDate Iso(int32_t y, int32_t w, int32_t d) {
    IsoWeekDate r;
    r.Year = y;
    r.Week = w;
    r.Weekday = d;
    return r;
}

TEST(DayCount, LengthsOfMonthsAndYears) {
    int32_t status = 0;
    // 1900 divides by 100 but not by 400, so its February has 28 days in the Gregorian calendar,
    // while the Julian rule of a leap year every fourth year gives 29.
    EXPECT_EQ(DaysInMonth(Record(1900, 2, 10, 'G'), status), 28);
    EXPECT_EQ(DaysInMonth(Record(1900, 2, 10, 'J'), status), 29);
    EXPECT_EQ(DaysInMonth(Record(2024, 12, 31, 'G'), status), 31);
    EXPECT_EQ(DaysInMonth(Record(2024, 4, 1, 0), status), 30);
    EXPECT_EQ(DaysInMonth(Record(-5800000, 2, 1, 'G'), status), 29);  // a multiple of 400
    EXPECT_EQ(DaysInMonth(Record(-5799999, 2, 1, 'G'), status), 28);
    EXPECT_EQ(status, DaysCounted);
    // Years are counted with a year 0, which divides by 400 and is therefore a leap year; -1 is a
    // common year.
    int32_t y2000 = 2000, y1900 = 1900, y0 = 0, ym1 = -1;
    EXPECT_EQ(DaysInYear(y2000, status), 366);
    EXPECT_EQ(DaysInYear(y1900, status), 365);
    EXPECT_EQ(DaysInYear(y0, status), 366);
    EXPECT_EQ(DaysInYear(ym1, status), 365);
    EXPECT_EQ(status, DaysCounted);
    // The later date is the first argument. From 1 February to 1 March 2024 is 29 days because
    // that February has a leap day.
    EuroDate later = Record(2024, 3, 1, 'G'), earlier = Record(2024, 2, 1, 'G');
    EXPECT_EQ(DaysElapsed(later, earlier, status), 29);
    EXPECT_EQ(status, DaysCounted);

    // Each refusal gets its own status starting at 0, so a nonzero value can only have been
    // written by the call under test.
    int32_t bad = 0;
    DaysInMonth(Record(2024, 13, 1, 'G'), bad);
    EXPECT_NE(bad, 0);
    int32_t bad2 = 0;
    int32_t ymax = INT32_MAX;
    DaysInYear(ymax, bad2);
    EXPECT_NE(bad2, 0);
}

TEST(DayCount, YearsMonthsDays) {
    struct Row {
        const char* name;
        EuroDate a, b;
        int32_t years;
        int16_t months, days;
        bool ok;
    };
    // A negative day difference borrows the length of the month before the second date. 15 January
    // to 10 March 2024 starts as 2 months and -5 days; February lends 29, which leaves 1 month and
    // 24 days. In the Julian row 1 - 30 + 29 is exactly 0 days.
    const Row rows[] = {
        {"borrowing February 2024", Record(2024, 1, 15, 'G'), Record(2024, 3, 10, 'G'), 0, 1, 24, true},
        {"a whole year", Record(2023, 5, 17, 'G'), Record(2024, 5, 17, 'G'), 1, 0, 0, true},
        {"a day short of a year", Record(2023, 5, 17, 'G'), Record(2024, 5, 16, 'G'), 0, 11, 29, true},
        {"borrowing December", Record(2023, 12, 20, 'G'), Record(2024, 1, 5, 'G'), 0, 0, 16, true},
        {"Julian February 1900", Record(1900, 1, 30, 'J'), Record(1900, 3, 1, 'J'), 0, 1, 0, true},
        {"across year 0", Record(-1, 6, 1, 'G'), Record(1, 6, 1, 'G'), 2, 0, 0, true},
        {"same day", Record(2024, 5, 17, 'G'), Record(2024, 5, 17, 'G'), 0, 0, 0, true},
        // The borrowed February is shorter than the first date's day.
        {"31 January to 1 March", Record(2024, 1, 31, 'G'), Record(2024, 3, 1, 'G'), 0, 1, -1, false},
        {"dates in the wrong order", Record(2024, 5, 17, 'G'), Record(2023, 5, 17, 'G'), -1, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // No row expects 99, so an output the call failed to write shows up as a mismatch in the
        // rows marked ok.
        int32_t years = 99, status = 99;
        int16_t months = 99, days = 99;
        YearsMonthsDaysBetween(r.a, r.b, years, months, days, status);
        EXPECT_EQ(status == DaysCounted, r.ok);
        if (r.ok) {
            EXPECT_EQ(years, r.years);
            EXPECT_EQ(months, r.months);
            EXPECT_EQ(days, r.days);
        }
    }
}

// A good breakdown adds up: first + years + months + days is the second
// date, on random pairs over a wide span.
TEST(DayCount, YearsMonthsDaysAddUp) {
    std::mt19937 rng(12345);
    // The range is centred on 1 January of year 1, day number 1721426, and reaches over 8000 years
    // to each side, so negative years and year 0 are drawn too.
    std::uniform_int_distribution<int32_t> day(1721426 - 3'000'000, 1721426 + 3'000'000);
    // The gap is never negative, so no pair is refused for being in the wrong order.
    std::uniform_int_distribution<int32_t> gap(0, 4000);
    int good = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        for (int32_t letter : {'G', 'J'}) {
            EuroDate a, b;
            // The letter and the day number must be set before the conversion, which derives year,
            // month and day from them.
            a.Calendar = b.Calendar = letter;
            a.Jdn = day(rng);
            b.Jdn = a.Jdn + gap(rng);
            JdnToEuroDate(a);
            JdnToEuroDate(b);
            int32_t years, status;
            int16_t months, days;
            YearsMonthsDaysBetween(a, b, years, months, days, status);
            if (status != DaysCounted) {
                ++refused;
                continue;
            }
            ASSERT_TRUE(years >= 0 && months >= 0 && months < 12 && days >= 0);
            // Step forward: years and months keep the day of the month.
            EuroDate c = a;
            // Months are counted from 0 so that / and % split them cleanly: November plus 3 months
            // is 10 + 3 = 13, which is one year on and month 2. The assertion above keeps the
            // added parts from being negative, so the division never has to round a negative
            // number.
            int64_t m = int64_t(c.Month) - 1 + months + int64_t(years) * 12;
            c.Year = int32_t(a.Year + m / 12);
            c.Month = int32_t(m % 12 + 1);
            // The stepped date may name a day its month lacks. 31 January to 2 March 2024 is 1
            // month and 0 days, so c is 31 February, which has to count on to 2 March for the sum
            // to hold.
            ASSERT_EQ(EuroDateToJdn(c) + days, b.Jdn) << a.Year << "-" << a.Month << "-" << a.Day << " to "
                                                      << b.Year << "-" << b.Month << "-" << b.Day;
            ++good;
        }
    }
    EXPECT_GT(good, 38000);
    EXPECT_GT(refused, 0);  // end-of-month pairs like 31 January to 1 March
}

TEST(DayCount, YearsWeeksDays) {
    struct Row {
        const char* name;
        IsoWeekDate a, b;
        int32_t years;
        int16_t weeks, days;
        bool ok;
    };
    // Days borrow 7 from a week, and weeks borrow the length of an ISO year. 2020-W10-5 to
    // 2021-W10-3 gives -2 + 7 = 5 days, then -1 + 53 = 52 weeks, and the one year is used up.
    const Row rows[] = {
        {"across a 53-week year", Iso(2020, 50, 1), Iso(2021, 2, 1), 0, 5, 0, true},
        {"borrowing a 53-week year", Iso(2020, 10, 5), Iso(2021, 10, 3), 0, 52, 5, true},
        {"days borrowed from a week", Iso(2024, 1, 5), Iso(2024, 3, 2), 0, 1, 4, true},
        {"a whole year", Iso(2023, 10, 1), Iso(2024, 10, 1), 1, 0, 0, true},
        {"weeks and days borrowed", Iso(2023, 50, 5), Iso(2024, 2, 3), 0, 3, 5, true},
        // Whole years count back from the second date, so the weeks borrowed
        // are those of the first date's year (2019: 52, 2020: 53).
        {"two years, 52-week first year", Iso(2019, 10, 5), Iso(2021, 10, 3), 1, 51, 5, true},
        {"from week 53 into a 52-week year", Iso(2020, 53, 1), Iso(2022, 1, 1), 1, 1, 0, true},
        {"two years, weeks borrowed from 2019", Iso(2019, 50, 1), Iso(2021, 2, 1), 1, 4, 0, true},
        {"two years, 53-week first year", Iso(2020, 10, 5), Iso(2022, 10, 3), 1, 52, 5, true},
        {"wrong order", Iso(2024, 10, 1), Iso(2023, 10, 1), -1, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        int32_t years = 99, status = 99;
        int16_t weeks = 99, days = 99;
        YearsWeeksDaysBetween(r.a, r.b, years, weeks, days, status);
        EXPECT_EQ(status == DaysCounted, r.ok);
        if (r.ok) {
            EXPECT_EQ(years, r.years);
            EXPECT_EQ(weeks, r.weeks);
            EXPECT_EQ(days, r.days);
        }
    }
}

// The ISO breakdown adds up too, counted back from the second date: where
// "second date less the years" exists in ISO weeks, it lies 7 weeks + days
// after the first date, and the whole ISO years between it and the second
// date make up the rest of the day count.
TEST(DayCount, YearsWeeksDaysAddUp) {
    std::mt19937 rng(777);
    std::uniform_int_distribution<int32_t> day(2000000, 3000000);
    std::uniform_int_distribution<int32_t> gap(0, 3000);
    int good = 0, no_such_week = 0;
    for (int i = 0; i < 40000; ++i) {
        IsoWeekDate a, b;
        a.Jdn = day(rng);
        b.Jdn = a.Jdn + gap(rng);
        JdnToIsoWeekDate(a);
        JdnToIsoWeekDate(b);
        int32_t years, status;
        int16_t weeks, days;
        YearsWeeksDaysBetween(a, b, years, weeks, days, status);
        // No pair may be refused here: a borrowed week has 7 days whatever the date, unlike a
        // borrowed month.
        ASSERT_EQ(status, DaysCounted);
        ASSERT_TRUE(years >= 0 && weeks >= 0 && weeks <= 52 && days >= 0 && days < 7);
        IsoWeekDate c = b;
        c.Year -= years;
        // Going back from week 53 of 2020 by one year lands on week 53 of 2019, which has only 52.
        // Such a date has no day number to compare, so the pair is only counted.
        if (c.Week == 53 && !IsLongIsoYear(c.Year)) {
            ++no_such_week;
            continue;
        }
        // c was copied from b and still carries b's day number until this call replaces it.
        IsoWeekDateToJdn(c);
        int64_t whole_years = 0;
        // A long ISO year is 53 * 7 = 371 days and a short one 52 * 7 = 364.
        for (int32_t y = c.Year; y < b.Year; ++y) whole_years += IsLongIsoYear(y) ? 371 : 364;
        const std::string pair = std::to_string(a.Year) + "-W" + std::to_string(a.Week) + "-" +
                                 std::to_string(a.Weekday) + " to " + std::to_string(b.Year) + "-W" +
                                 std::to_string(b.Week) + "-" + std::to_string(b.Weekday);
        ASSERT_EQ(int64_t(a.Jdn) + 7 * weeks + days, c.Jdn) << pair;
        ASSERT_EQ(int64_t(c.Jdn) + whole_years, b.Jdn) << pair;
        ++good;
    }
    EXPECT_GT(good, 39000);
    EXPECT_GT(no_such_week, 0);  // a week 53 counted back into a 52-week year
}

TEST(DayCount, YearsDays) {
    struct Row {
        const char* name;
        EuroDate a, b;
        int32_t years;
        int16_t days;
        bool ok;
    };
    // Days are differences of the day of the year, not of the month and day. Day 200 of 2023 to
    // day 100 of 2024 is -100 + 365 = 265. 19 July 2023 and 18 July 2024 are both day 200, so they
    // are exactly one year apart.
    const Row rows[] = {
        {"ordinal 2023-200 to 2024-100", Record(2023, 7, 19, 'G'), Record(2024, 4, 9, 'G'), 0, 265, true},
        {"a whole year", Record(2023, 7, 19, 'G'), Record(2024, 7, 18, 'G'), 1, 0, true},
        {"within a year", Record(2024, 1, 1, 'G'), Record(2024, 12, 31, 'G'), 0, 365, true},
        {"borrowing a leap year", Record(2024, 12, 31, 'G'), Record(2025, 1, 1, 'G'), 0, 1, true},
        {"wrong order", Record(2024, 1, 1, 'G'), Record(2023, 1, 1, 'G'), -1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        int32_t years = 99, status = 99;
        int16_t days = 99;
        YearsDaysBetween(r.a, r.b, years, days, status);
        EXPECT_EQ(status == DaysCounted, r.ok);
        if (r.ok) {
            EXPECT_EQ(years, r.years);
            EXPECT_EQ(days, r.days);
        }
    }
}

}  // namespace
