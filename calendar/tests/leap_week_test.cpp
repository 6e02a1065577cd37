#include "calendar/leap_week.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_record.h"
#include "calendar/locale_digits.h"

namespace {

// Direct transcription of the counting loops that define the calendar; the
// closed form in the library must agree with it exactly.
namespace loops {

void JdnToLpw(int32_t jdn, int32_t& year, int16_t& week, int16_t& weekday) {
    int64_t j = jdn;
    int64_t era = 0;
    while (j < 1721419) {
        j += 146097;
        era -= 1;
    }
    while (j >= 1867516) {
        j -= 146097;
        era += 1;
    }
    int64_t first = 1721419;
    int32_t y = 1;
    while (first + DaysInLeapWeekYear(y) <= j) {
        first += DaysInLeapWeekYear(y);
        y += 1;
    }
    year = int32_t(era * 400 + y);
    const int64_t n = j - first;
    week = int16_t(n / 7 + 1);
    weekday = int16_t(n % 7 + 1);
}

int64_t LpwToJdn(int32_t year, int16_t week, int16_t weekday) {
    int64_t y = year;
    int64_t era = 0;
    while (y < 1) {
        y += 400;
        era -= 1;
    }
    while (y >= 401) {
        y -= 400;
        era += 1;
    }
    int64_t days = 0;
    for (int32_t i = 1; i <= y - 1; ++i) days += DaysInLeapWeekYear(i);
    return (int64_t(week) - 1) * 7 + days + weekday - 1 + 1721419 + era * 146097;
}

}  // namespace loops

int32_t CeJdn(int32_t y, int32_t m, int32_t d) {
    EuroDate r;
    r.Year = y;
    r.Month = m;
    r.Day = d;
    r.Calendar = LetterGregorian;
    return EuroDateToJdn(r);
}

LeapWeekDate Lpw(int32_t year, int16_t week, int16_t weekday) {
    LeapWeekDate d;
    d.Year = year;
    d.Week = week;
    d.Weekday = weekday;
    return d;
}

LeapWeekDate Lpm(int32_t year, int16_t month, int16_t day) {
    LeapWeekDate d;
    d.Year = year;
    d.Month = month;
    d.Day = day;
    return d;
}

// Pins the digit grouping of the texts and restores the user's afterwards.
class LeapWeekText : public ::testing::Test {
protected:
    void TearDown() override { SetGroupingLocale(""); }
};

TEST(LeapWeekYears, LeapRuleAndLengths) {
    int leaps = 0;
    for (int32_t y = 1990; y <= 2040; ++y)
        if (IsLeapWeekYear(y)) ++leaps;
    EXPECT_EQ(leaps, 9);
    for (int32_t y : {1992, 1998, 2003, 2009, 2015, 2020, 2026, 2031, 2037}) {
        EXPECT_TRUE(IsLeapWeekYear(y)) << y;
        EXPECT_EQ(WeeksInLeapWeekYear(y), 53);
        EXPECT_EQ(DaysInLeapWeekYear(y), 371);
    }
    EXPECT_FALSE(IsLeapWeekYear(2024));
    EXPECT_EQ(WeeksInLeapWeekYear(2024), 52);
    EXPECT_EQ(DaysInLeapWeekYear(2024), 364);
    // 71 leap years in every 400, negative years and the 32-bit ends included.
    for (int64_t base : {int64_t(INT32_MIN), int64_t(-400), int64_t(0), int64_t(INT32_MAX) - 400}) {
        int count = 0;
        for (int64_t y = base; y < base + 400; ++y) count += IsLeapWeekYear(int32_t(y));
        EXPECT_EQ(count, 71) << base;
    }
}

TEST(LeapWeekYears, MonthLengths) {
    const int16_t common[12] = {5, 4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4};
    int weeks = 0;
    for (int16_t m = 1; m <= 12; ++m) {
        EXPECT_EQ(WeeksInLeapWeekMonth(m, false), common[m - 1]) << m;
        EXPECT_EQ(WeeksInLeapWeekMonth(m, true), m == 12 ? 5 : common[m - 1]) << m;
        weeks += WeeksInLeapWeekMonth(m, false);
    }
    EXPECT_EQ(weeks, 52);
}

TEST(LeapWeekConversions, KnownDays) {
    struct Row {
        const char* name;
        int32_t jdn;
        int32_t year;
        int16_t week, weekday, month, day;
    };
    const Row rows[] = {
        {"epoch", 1721419, 1, 1, 1, 1, 1},
        {"day before the epoch", 1721418, 0, 52, 7, 12, 28},
        {"2024-01-01 CE", 2460311, 2024, 2, 1, 1, 8},
        {"2024-05-17 CE", CeJdn(2024, 5, 17), 2024, 21, 5, 5, 19},
        {"2020-12-27 CE, the leap week", CeJdn(2020, 12, 27), 2020, 53, 7, 12, 35},
        {"2026-12-28 CE", CeJdn(2026, 12, 28), 2027, 1, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LeapWeekDate d;
        d.Jdn = r.jdn;
        d.Status = LeapWeekStatus(9);
        ASSERT_TRUE(JdnToLpm(d));
        EXPECT_EQ(d.Year, r.year);
        EXPECT_EQ(d.Week, r.week);
        EXPECT_EQ(d.Weekday, r.weekday);
        EXPECT_EQ(d.Month, r.month);
        EXPECT_EQ(d.Day, r.day);
        EXPECT_EQ(d.Status, LeapWeekStatus::Valid);
        LeapWeekDate w = Lpw(r.year, r.week, r.weekday);
        ASSERT_TRUE(LpwToJdn(w));
        EXPECT_EQ(w.Jdn, r.jdn);
        LeapWeekDate m = Lpm(r.year, r.month, r.day);
        ASSERT_TRUE(LpmToJdn(m));
        EXPECT_EQ(m.Jdn, r.jdn);
        EXPECT_EQ(m.Week, r.week);
        EXPECT_EQ(m.Weekday, r.weekday);
    }
}

// Every JDN of CE years -10,000 .. 10,000 against a day-by-day stepper, and
// every 101st of them against the loops; then a strided sample of the whole
// 32-bit range against the loops; each converted back both ways.
TEST(LeapWeekConversions, ClosedFormAgreesWithTheLoops) {
    const int32_t from = CeJdn(-10000, 1, 1), to = CeJdn(10000, 12, 31);
    // Stepper state starts from the loops' answer for the first day.
    int32_t year;
    int16_t week, weekday;
    loops::JdnToLpw(from, year, week, weekday);
    int64_t dense = 0, looped = 0;
    for (int32_t j = from; j <= to; ++j) {
        LeapWeekDate d;
        d.Jdn = j;
        JdnToLpw(d);
        ASSERT_TRUE(d.Year == year && d.Week == week && d.Weekday == weekday) << j;
        LeapWeekDate back = Lpw(d.Year, d.Week, d.Weekday);
        ASSERT_TRUE(LpwToJdn(back));
        ASSERT_EQ(back.Jdn, j);
        // and through the month date
        ASSERT_TRUE(LpwToLpm(back));
        LeapWeekDate month_date = Lpm(back.Year, back.Month, back.Day);
        ASSERT_TRUE(LpmToJdn(month_date));
        ASSERT_EQ(month_date.Jdn, j);
        ASSERT_TRUE(month_date.Week == d.Week && month_date.Weekday == d.Weekday);
        if ((j - from) % 101 == 0) {
            int32_t ly;
            int16_t lw, ld;
            loops::JdnToLpw(j, ly, lw, ld);
            ASSERT_TRUE(ly == d.Year && lw == d.Week && ld == d.Weekday) << j;
            ASSERT_EQ(loops::LpwToJdn(d.Year, d.Week, d.Weekday), j);
            ++looped;
        }
        // step one day
        if (++weekday > 7) {
            weekday = 1;
            if (++week > WeeksInLeapWeekYear(year)) {
                week = 1;
                ++year;
            }
        }
        ++dense;
    }
    EXPECT_EQ(dense, int64_t(to) - from + 1);
    EXPECT_GT(looped, 72'000);

    int64_t sampled = 0;
    auto check = [&](int32_t j) {
        LeapWeekDate d;
        d.Jdn = j;
        JdnToLpw(d);
        int32_t ly;
        int16_t lw, ld;
        loops::JdnToLpw(j, ly, lw, ld);
        ASSERT_TRUE(ly == d.Year && lw == d.Week && ld == d.Weekday) << j;
        ASSERT_EQ(loops::LpwToJdn(d.Year, d.Week, d.Weekday), j);
        LeapWeekDate back = Lpw(d.Year, d.Week, d.Weekday);
        ASSERT_TRUE(LpwToJdn(back));
        ASSERT_EQ(back.Jdn, j);
        ASSERT_TRUE(LpwToLpm(back));
        LeapWeekDate m = Lpm(back.Year, back.Month, back.Day);
        ASSERT_TRUE(LpmToJdn(m));
        ASSERT_EQ(m.Jdn, j);
        ++sampled;
    };
    for (int64_t j = INT32_MIN; j <= INT32_MAX; j += 104'729) check(int32_t(j));
    for (int32_t j : {INT32_MIN, MinJdn, MinJdn + 1, MaxJdn - 1, MaxJdn, INT32_MAX}) check(j);
    EXPECT_EQ(sampled, (int64_t(INT32_MAX) - INT32_MIN) / 104'729 + 1 + 6);
}

// Week dates of years up to MaxAbsYear: the closed form against the loops.
TEST(LeapWeekConversions, YearsUpToMaxAbsYear) {
    int64_t count = 0;
    auto check = [&](int32_t y) {
        for (int16_t week : {int16_t(1), WeeksInLeapWeekYear(y)}) {
            LeapWeekDate d = Lpw(y, week, 7);
            ASSERT_TRUE(LpwToJdn(d)) << y;
            ASSERT_EQ(d.Jdn, loops::LpwToJdn(y, week, 7)) << y;
        }
        ++count;
    };
    for (int32_t y = -MaxAbsYear; y <= MaxAbsYear; y += 7919) check(y);
    for (int32_t y : {-MaxAbsYear, -1, 0, 1, 400, 401, MaxAbsYear}) check(y);
    EXPECT_EQ(count, 2 * int64_t(MaxAbsYear) / 7919 + 1 + 7);
}

TEST(LeapWeekConversions, InvalidDatesFailWithTheirStatus) {
    struct Row {
        const char* name;
        LeapWeekDate d;
        bool month_form;
        LeapWeekStatus status;
    };
    using enum LeapWeekStatus;
    const Row rows[] = {
        {"LPM month 13", Lpm(2024, 13, 1), true, MonthOutOfRange},
        {"LPM month 0", Lpm(2024, 0, 1), true, MonthOutOfRange},
        {"LPM day 0", Lpm(2024, 1, 0), true, DayOutOfRange},
        {"LPM day 29 of a 4-week month", Lpm(2024, 2, 29), true, DayOutOfRange},
        {"LPM day 35 of December, common year", Lpm(2024, 12, 35), true, DayOutOfRange},
        {"LPW weekday 0", Lpw(2024, 1, 0), false, DayOutOfRange},
        {"LPW weekday 8", Lpw(2024, 1, 8), false, DayOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LeapWeekDate d = r.d;
        EXPECT_FALSE(r.month_form ? LpmToJdn(d) : LpwToJdn(d));
        EXPECT_EQ(d.Status, r.status);
        EXPECT_EQ(d.Jdn, 0);
    }
    LeapWeekDate ok = Lpm(2020, 12, 35);
    EXPECT_TRUE(LpmToJdn(ok));
    LeapWeekDate outside = Lpw(2024, 53, 1);  // 2024 has 52 weeks: no month
    EXPECT_FALSE(LpwToLpm(outside));
    LeapWeekDate v = Lpw(1, 1, 7);
    EXPECT_EQ(ValidateLeapWeekDate(v), LeapWeekStatus::Valid);
    v.Weekday = 9;
    EXPECT_EQ(ValidateLeapWeekDate(v), LeapWeekStatus::DayOutOfRange);
}

TEST(LeapWeekConversions, LpwToJdnBeyond32BitsFails) {
    LeapWeekDate d = Lpw(INT32_MAX, 1, 1);
    EXPECT_FALSE(LpwToJdn(d));
    EXPECT_EQ(d.Status, LeapWeekStatus::BeyondLimits);
    LeapWeekDate e = Lpw(INT32_MIN, 1, 1);
    EXPECT_FALSE(LpwToJdn(e));
}

TEST_F(LeapWeekText, FormatPlainAndGroupedYears) {
    LeapWeekDate d = Lpw(2024, 21, 5);
    d.Month = 5;
    d.Day = 19;
    EXPECT_EQ(FormatLpw(d, 1), "2024-21-5 LPW");
    EXPECT_EQ(FormatLpw(d, 0), "2024-21-5");
    EXPECT_EQ(FormatLpm(d, 0), "2024-05-19");
    EXPECT_EQ(FormatLpm(d, 1), "2024-05-19 LPM");
    struct Row {
        const char* locale;
        int32_t year;
        const char* lpw;
    };
    const Row rows[] = {
        {"en_US.UTF-8", 12345, "12,345-01-1"},
        {"de_DE.UTF-8", 12345, "12.345-01-1"},
        {"C", 12345, "12345-01-1"},
        {"POSIX", 5800000, "5800000-01-1"},
        {"en_US.UTF-8", 9999, "9999-01-1"},
        {"en_US.UTF-8", -9999, "-9999-01-1"},
        {"en_US.UTF-8", 10000, "10,000-01-1"},
        {"en_US.UTF-8", -10000, "-10,000-01-1"},
        {"de_DE.UTF-8", -5800000, "-5.800.000-01-1"},
        {"en_US.UTF-8", INT32_MIN, "-2,147,483,648-01-1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.locale) + " " + std::to_string(r.year));
        ASSERT_TRUE(SetGroupingLocale(r.locale));
        EXPECT_EQ(FormatLpw(Lpw(r.year, 1, 1), 0), r.lpw);
    }
    // A locale that does not exist gives plain digits, no exception.
    EXPECT_FALSE(SetGroupingLocale("xx_NOWHERE.UTF-8"));
    EXPECT_EQ(FormatLpw(Lpw(12345, 1, 1), 0), "12345-01-1");
    ASSERT_TRUE(SetGroupingLocale("en_US.UTF-8"));
    EXPECT_EQ(GroupDigitsByLocale(-1234567), "-1,234,567");
}

struct ReadRow {
    const char* text;
    bool month_form;
    ReadStatus status;
    int32_t year;
    int16_t second, third;
};
using enum ReadStatus;
const ReadRow kReadRows[] = {
    {"2024-21-5", false, Read, 2024, 21, 5},
    {"2024-21-5 LPW", false, Read, 2024, 21, 5},
    {"2024-05-19 LPM", true, Read, 2024, 5, 19},
    {"0-52-7", false, Read, 0, 52, 7},
    {"-12,345-05-1", false, Read, -12345, 5, 1},
    {"12.345-05-01", true, Read, 12345, 5, 1},
    {"5800000-01-1", false, Read, 5800000, 1, 1},
    {"-5800000-12-28", true, Read, -5800000, 12, 28},
    {"2020-53-7", false, Read, 2020, 53, 7},
    {"2020-12-35", true, Read, 2020, 12, 35},
    {"5800001-01-1", false, OutOfRange, 0, 0, 0},
    {"-5800001-01-01", true, OutOfRange, 0, 0, 0},
    {"9999999999999999999999999999999999999999-01-1", false, OutOfRange, 0, 0, 0},
    {"2024-21", false, NotValid, 0, 0, 0},      // one "-"
    {"2024-21-5-1", false, NotValid, 0, 0, 0},  // three "-"
    {"-2024-21", false, NotValid, 0, 0, 0},
    {"2024--5-1", false, NotValid, 0, 0, 0},  // an empty number
    {"--5-3", false, NotValid, 0, 0, 0},
    {"2024-21-", false, NotValid, 0, 0, 0},
    {"2024-21-0", false, NotValid, 0, 0, 0},
    {"2024-21-8", false, NotValid, 0, 0, 0},
    {"2024-53-1", false, NotValid, 0, 0, 0},  // 2024 has 52 weeks
    {"2024-00-1", false, NotValid, 0, 0, 0},
    {"2024-13-01", true, NotValid, 0, 0, 0},
    {"2024-00-01", true, NotValid, 0, 0, 0},
    {"2024-02-29", true, NotValid, 0, 0, 0},
    {"2024-01-99999999999999999999", true, NotValid, 0, 0, 0},
    {"2024-99999-1", false, NotValid, 0, 0, 0},
    {"", false, NotValid, 0, 0, 0},
    {"-", true, NotValid, 0, 0, 0},
    {"LPW", false, NotValid, 0, 0, 0},
};

TEST_F(LeapWeekText, ReadTable) {
    for (const ReadRow& r : kReadRows) {
        SCOPED_TRACE(r.text);
        LeapWeekDate d;
        const ReadStatus status = r.month_form ? ParseLpm(r.text, d) : ParseLpw(r.text, d);
        EXPECT_EQ(status, r.status);
        if (status != Read) continue;
        EXPECT_EQ(d.Year, r.year);
        EXPECT_EQ(r.month_form ? d.Month : d.Week, r.second);
        EXPECT_EQ(r.month_form ? d.Day : d.Weekday, r.third);
        LeapWeekDate check;
        check.Jdn = d.Jdn;
        ASSERT_TRUE(JdnToLpm(check));
        EXPECT_EQ(check.Year, r.year);
    }
}

// Written texts read back in every grouping, with and without the suffix.
TEST_F(LeapWeekText, WriteThenRead) {
    int count = 0;
    for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8"}) {
        ASSERT_TRUE(SetGroupingLocale(locale));
        for (int64_t j = MinJdn; j <= MaxJdn; j += 1'000'003) {
            LeapWeekDate d;
            d.Jdn = int32_t(j);
            ASSERT_TRUE(JdnToLpm(d));
            for (int16_t suffix : {0, 1}) {
                LeapWeekDate w, m;
                ASSERT_EQ(ParseLpw(FormatLpw(d, suffix), w), Read) << FormatLpw(d, suffix);
                ASSERT_EQ(w.Jdn, d.Jdn);
                ASSERT_EQ(ParseLpm(FormatLpm(d, suffix), m), Read) << FormatLpm(d, suffix);
                ASSERT_EQ(m.Jdn, d.Jdn);
            }
            ++count;
        }
    }
    EXPECT_EQ(count, 3 * ((int64_t(MaxJdn) - MinJdn) / 1'000'003 + 1));
}

}  // namespace
