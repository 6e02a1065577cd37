// The day counting rules against counting day by day, the identity of the
// two directions, the working-day mends, and month arithmetic.
#include <random>

#include "compute_test_support.h"

namespace {

bool Weekday(int64_t jdn) { return IsWeekday(static_cast<int32_t>(jdn)); }

// Days from j1 to j2 counted one at a time: the days after j1 up to j2
// (weekdays only when weekends do not count), negative when j2 is before
// j1, one further from zero with the first date.
int64_t CountByStepping(int32_t j1, int32_t j2, int16_t includeFirst, int16_t weekends) {
    int64_t n = 0;
    if (j2 >= j1) {
        for (int64_t j = int64_t{j1} + 1; j <= j2; ++j)
            if (weekends == 1 || Weekday(j)) ++n;
    } else {
        for (int64_t j = int64_t{j2} + 1; j <= j1; ++j)
            if (weekends == 1 || Weekday(j)) --n;
    }
    if (includeFirst == 1 && (weekends == 1 || Weekday(j1))) n += n < 0 ? -1 : 1;
    return n;
}

// Jdn of a CE date for readable test cases.
int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

class ArithmeticTest : public ComputeTest {};

TEST_F(ArithmeticTest, CountingMatchesSteppingOverRandomSpans) {
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int32_t> start(-3'000'000, 6'000'000);
    std::uniform_int_distribution<int32_t> span(-400, 400);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const int32_t j1 = start(random);
        const int32_t j2 = j1 + span(random);
        for (int16_t first = 0; first <= 1; ++first)
            for (int16_t weekends = 0; weekends <= 1; ++weekends) {
                int32_t n = 0;
                ASSERT_TRUE(CountDaysBetween(j1, j2, first, weekends, n));
                ASSERT_EQ(n, CountByStepping(j1, j2, first, weekends))
                    << j1 << " " << j2 << " first " << first << " weekends " << weekends;
                ++checked;
            }
    }
    EXPECT_EQ(checked, 80000);
}

TEST_F(ArithmeticTest, BothDirectionsGiveThePositiveCountBack) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> start(-3'000'000, 6'000'000);
    std::uniform_int_distribution<int32_t> count(1, 60);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const int32_t j = start(random);
        const int32_t n = i < 10000 ? count(random) : count(random) * 97;
        for (int16_t first = 0; first <= 1; ++first)
            for (int16_t weekends = 0; weekends <= 1; ++weekends) {
                SCOPED_TRACE(testing::Message()
                             << j << " n " << n << " first " << first << " weekends " << weekends);
                int32_t j2 = 0;
                int32_t back = 0;
                ASSERT_TRUE(DateAfterDays(j, n, first, weekends, j2));
                ASSERT_TRUE(CountDaysBetween(j, j2, first, weekends, back));
                EXPECT_EQ(back, n);
                int32_t j1 = 0;
                ASSERT_TRUE(DateBeforeDays(j, n, first, weekends, j1));
                ASSERT_TRUE(CountDaysBetween(j1, j, first, weekends, back));
                EXPECT_EQ(back, n);
                ++checked;
            }
    }
    EXPECT_EQ(checked, 80000);
}

TEST_F(ArithmeticTest, WorkingDayResultsAreWeekdaysOnTheRightSide) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int32_t> start(-3'000'000, 6'000'000);
    std::uniform_int_distribution<int32_t> count(-80, 80);
    int checked = 0;
    for (int i = 0; i < 40000; ++i) {
        const int32_t j = start(random);
        const int32_t n = count(random);
        if (n == 0) continue;
        for (int16_t first = 0; first <= 1; ++first) {
            SCOPED_TRACE(testing::Message() << j << " n " << n << " first " << first);
            int32_t after = 0;
            ASSERT_TRUE(DateAfterDays(j, n, first, 0, after));
            EXPECT_TRUE(IsWeekday(after));
            EXPECT_TRUE(n > 0 ? after >= j : after <= j);
            int32_t before = 0;
            ASSERT_TRUE(DateBeforeDays(j, n, first, 0, before));
            EXPECT_TRUE(IsWeekday(before));
            EXPECT_TRUE(n > 0 ? before <= j : before >= j);
            // A plus line means the same in either field.
            if (n < 0) {
                int32_t plus = 0;
                ASSERT_TRUE(DateAfterDays(j, -n, first, 0, plus));
                EXPECT_EQ(before, plus);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 70000);
}

struct StepCase {
    const char* name;
    int32_t start;
    int32_t n;
    int16_t includeFirst;
    int16_t weekends;
    bool forward;  // DateAfterDays, else DateBeforeDays
    int32_t expected;
};

TEST_F(ArithmeticTest, NamedCases) {
    const int32_t sat = Jdn(2024, 5, 18);
    const int32_t mon = Jdn(2024, 5, 13);
    const int32_t fri = Jdn(2024, 5, 17);
    const int32_t sun = Jdn(2024, 5, 19);
    const StepCase cases[] = {
        {"Friday plus 1 without weekends: Monday", fri, 1, 0, 0, true, fri + 3},
        {"Saturday plus 1: Monday", sat, 1, 0, 0, true, sat + 2},
        {"Friday plus 1 with the first date: Friday", fri, 1, 1, 0, true, fri},
        {"Monday plus 5: next Monday", mon, 5, 0, 0, true, mon + 7},
        {"Monday plus 10: the Monday after", mon, 10, 0, 0, true, mon + 14},
        {"Saturday plus 4: Thursday", sat, 4, 0, 0, true, Jdn(2024, 5, 23)},
        {"Saturday plus 5: Friday (mend)", sat, 5, 0, 0, true, Jdn(2024, 5, 24)},
        {"Saturday plus 6: Monday", sat, 6, 0, 0, true, Jdn(2024, 5, 27)},
        {"Saturday minus 5: Monday (mend)", sat, -5, 0, 0, true, Jdn(2024, 5, 13)},
        {"Sunday plus 10: Friday (mend)", sun, 10, 0, 0, true, Jdn(2024, 5, 31)},
        {"weekends and first date: plus 1 is the start", fri, 1, 1, 1, true, fri},
        {"weekends and first date: plus -1 is the start", fri, -1, 1, 1, true, fri},
        {"Sunday minus 1: Thursday", sun, 1, 0, 0, false, Jdn(2024, 5, 16)},
        {"Monday minus 1: Friday before", Jdn(2024, 5, 20), 1, 0, 0, false, fri},
        {"second Saturday plus 1 with the first date: Monday (mend)", sat, -1, 1, 0, false, Jdn(2024, 5, 20)},
        {"second Saturday plus 6 with the first date: Monday (mend)", sat, -6, 1, 0, false, Jdn(2024, 5, 27)},
        {"second Saturday plus 5: Friday", sat, -5, 0, 0, false, Jdn(2024, 5, 24)},
        {"zero days from a weekend stays", sat, 0, 0, 0, true, sat},
        {"zero days before a weekend stays", sun, 0, 1, 0, false, sun},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t result = 0;
        const bool ok = c.forward ? DateAfterDays(c.start, c.n, c.includeFirst, c.weekends, result)
                                  : DateBeforeDays(c.start, c.n, c.includeFirst, c.weekends, result);
        ASSERT_TRUE(ok);
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(ArithmeticTest, CountCases) {
    const int32_t mon = Jdn(2024, 5, 13);
    const struct {
        const char* name;
        int32_t j1, j2;
        int16_t includeFirst, weekends;
        int32_t expected;
    } cases[] = {
        {"Monday to Monday", mon, mon + 7, 0, 1, 7},
        {"without weekends", mon, mon + 7, 0, 0, 5},
        {"without weekends, with the first date", mon, mon + 7, 1, 0, 6},
        {"with both", mon, mon + 7, 1, 1, 8},
        {"Friday to Monday without weekends", mon + 4, mon + 7, 0, 0, 1},
        {"Saturday to Sunday without weekends", mon + 5, mon + 6, 0, 0, 0},
        {"same date", mon, mon, 0, 1, 0},
        {"same date with the first date", mon, mon, 1, 1, 1},
        {"Monday back to Friday without weekends", mon + 7, mon + 4, 0, 0, -1},
        {"-3 with the first date", mon + 3, mon, 1, 1, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t n = 0;
        ASSERT_TRUE(CountDaysBetween(c.j1, c.j2, c.includeFirst, c.weekends, n));
        EXPECT_EQ(n, c.expected);
    }
}

TEST_F(ArithmeticTest, LimitsAreReportedNotWrapped) {
    int32_t r = 0;
    EXPECT_FALSE(DateAfterDays(2'000'000'000, 120'000'000, 0, 1, r));
    EXPECT_FALSE(DateAfterDays(2'000'000'000, 200'000'000, 0, 0, r));
    EXPECT_FALSE(DateAfterDays(-2'000'000'000, -2'100'000'000, 1, 0, r));
    EXPECT_FALSE(DateBeforeDays(-2'000'000'000, 2'100'000'000, 1, 0, r));
    EXPECT_FALSE(DateBeforeDays(2'000'000'000, -2'100'000'000, 0, 1, r));
    EXPECT_FALSE(CountDaysBetween(-2'100'000'000, 2'100'000'000, 0, 1, r));
    EXPECT_FALSE(CountDaysBetween(INT32_MIN, INT32_MAX, 1, 0, r));
    // The largest count that fits, then one more with the first date.
    ASSERT_TRUE(CountDaysBetween(-47'483'647, 2'100'000'000, 0, 1, r));
    EXPECT_EQ(r, INT32_MAX);
    EXPECT_FALSE(CountDaysBetween(-47'483'647, 2'100'000'000, 1, 1, r));
    ASSERT_TRUE(DateAfterDays(2'099'999'990, 10, 0, 1, r));
    EXPECT_EQ(r, MaxJdn);
}

TEST_F(ArithmeticTest, AddMonths) {
    struct Case {
        const char* name;
        EuroDate source;
        int32_t months;
        bool lpm;
        bool ok;
        int32_t year, month, day;
    };
    const EuroDate jan31{2024, 1, 31, LetterGregorian, 0, 0};
    const Case cases[] = {
        {"plus 1 to February", jan31, 1, false, true, 2024, 2, 29},
        {"plus 13", jan31, 13, false, true, 2025, 2, 28},
        {"minus 1", jan31, -1, false, true, 2023, 12, 31},
        {"minus 12", jan31, -12, false, true, 2023, 1, 31},
        {"March minus 1", {2023, 3, 31, LetterGregorian, 0, 0}, -1, false, true, 2023, 2, 28},
        {"Julian February 1900", {1900, 1, 31, LetterJulian, 0, 0}, 1, false, true, 1900, 2, 29},
        {"negative years", {-1, 3, 15, LetterGregorian, 0, 0}, -15, false, true, -3, 12, 15},
        {"minus a million years", jan31, -12'000'000, false, true, -997'976, 1, 31},
        {"LPM day 35 into four weeks", {2020, 12, 35, 0, 0, 0}, 2, true, true, 2021, 2, 28},
        {"LPM minus one", {2020, 12, 35, 0, 0, 0}, -1, true, true, 2020, 11, 28},
        {"beyond the years", jan31, 2'100'000'000, false, false, 0, 0, 0},
        {"before the years", jan31, -2'100'000'000, false, false, 0, 0, 0},
        {"LPM beyond the years", {2020, 12, 35, 0, 0, 0}, 2'100'000'000, true, false, 0, 0, 0},
        {"past the last day number", {5'799'999, 12, 1, LetterGregorian, 0, 0}, 12, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryWindow w;
        EuroDate dest;
        EXPECT_EQ(AddMonths(w, c.source, c.months, dest, c.lpm), c.ok);
        if (!c.ok) {
            EXPECT_EQ(w.output, "Out of Range\r\n");
            ASSERT_EQ(w.messages.size(), 1u);
            EXPECT_EQ(w.messages[0].text, "Result is out of range.");
            continue;
        }
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(dest.Year, c.year);
        EXPECT_EQ(dest.Month, c.month);
        EXPECT_EQ(dest.Day, c.day);
        if (!c.lpm) {
            EuroDate check{c.year, c.month, c.day, c.source.Calendar, 0, 0};
            EXPECT_EQ(dest.Jdn, EuroDateToJdn(check));
        }
    }
}

TEST_F(ArithmeticTest, AddMonthsByZeroCopiesTheRecordUntouched) {
    MemoryWindow w;
    const EuroDate odd{2024, 2, 30, LetterGregorian, 12345, 0};
    EuroDate dest;
    ASSERT_TRUE(AddMonths(w, odd, 0, dest, false));
    EXPECT_EQ(dest.Jdn, 12345);
    EXPECT_EQ(dest.Day, 30);
}

TEST_F(ArithmeticTest, MonthsAgreeWithStepping) {
    // A month count applied at once equals the same count applied one month
    // at a time to the year and month (the day is clamped only at the end).
    std::mt19937 random(3);
    std::uniform_int_distribution<int32_t> year(-3000, 3000);
    std::uniform_int_distribution<int32_t> month(1, 12);
    std::uniform_int_distribution<int32_t> count(-400, 400);
    for (int i = 0; i < 5000; ++i) {
        EuroDate source{year(random), month(random), 1, LetterGregorian, 0, 0};
        const int32_t n = count(random);
        int32_t y = source.Year, m = source.Month;
        for (int32_t k = 0; k < (n < 0 ? -n : n); ++k) {
            m += n < 0 ? -1 : 1;
            if (m < 1) m = 12, --y;
            if (m > 12) m = 1, ++y;
        }
        MemoryWindow w;
        EuroDate dest;
        ASSERT_TRUE(AddMonths(w, source, n, dest, false));
        ASSERT_EQ(dest.Year, y) << source.Year << "-" << source.Month << " " << n;
        ASSERT_EQ(dest.Month, m);
    }
}

TEST_F(ArithmeticTest, FailuresReportAndMoveTheFocus) {
    MemoryWindow w;
    w.field[0] = "2,000,000,000";
    w.field[1] = "200,000,000";
    w.focus = FocusTarget::FirstDate;
    ComputeState s;
    s.recFirstDate.Jdn = 2'000'000'000;
    s.lngDateDiff = 200'000'000;
    EXPECT_FALSE(SecondDateFromFirst(w, s));
    EXPECT_EQ(w.output, "Out of Range\r\n");
    EXPECT_EQ(w.insertionPoint, static_cast<int64_t>(w.output.size()));
    EXPECT_EQ(w.focus, FocusTarget::Compute);
}

}  // namespace
