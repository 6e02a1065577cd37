// The Persian calendar by the 33-year rule: anchors, the epoch the rule
// and the anchors give, the leap years, which days exist, the texts, and
// the ends of the 32-bit range.
#include "calendar/persian_calendar.h"

#include <gtest/gtest.h>

#include <climits>

#include "world_naive.h"

namespace {

int64_t Ce(int64_t y, int m, int d) { return naive::Jdn(y, m, d, false); }

WorldDate Date(int32_t y, int16_t m, int16_t d) {
    WorldDate r;
    r.year = y;
    r.month = m;
    r.day = d;
    return r;
}

// The new years of the rule agree with the official astronomical calendar
// in these years.
TEST(PersianCalendar, Anchors) {
    struct Row {
        const char* name;
        int64_t jdn;
        int32_t year;
        int16_t month, day;
        const char* text;
        const char* english;
    };
    const Row rows[] = {
        {"1 Farvardin 1403", Ce(2024, 3, 20), 1403, 1, 1, "1403-01-01 PER", "1 Farvardin 1403"},
        {"1 Farvardin 1404", Ce(2025, 3, 21), 1404, 1, 1, "1404-01-01 PER", "1 Farvardin 1404"},
        {"30 Esfand 1403, a leap year", Ce(2025, 3, 20), 1403, 12, 30, "1403-12-30 PER", "30 Esfand 1403"},
        {"29 Esfand 1402", Ce(2024, 3, 19), 1402, 12, 29, "1402-12-29 PER", "29 Esfand 1402"},
        {"1 Farvardin 1300", Ce(1921, 3, 21), 1300, 1, 1, "1300-01-01 PER", "1 Farvardin 1300"},
        {"1 Farvardin 1357", Ce(1978, 3, 21), 1357, 1, 1, "1357-01-01 PER", "1 Farvardin 1357"},
        {"1 Farvardin 1399", Ce(2020, 3, 20), 1399, 1, 1, "1399-01-01 PER", "1 Farvardin 1399"},
        {"1 Mehr 1403", Ce(2024, 9, 22), 1403, 7, 1, "1403-07-01 PER", "1 Mehr 1403"},
        {"the epoch by the rule", PersianEpoch, 1, 1, 1, "1-01-01 PER", "1 Farvardin 1"},
    };
    EXPECT_EQ(naive::PersianNewYear(1), PersianEpoch);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d;
        d.jdn = int32_t(r.jdn);
        JdnToPersianDate(d);
        EXPECT_EQ(d.year, r.year);
        EXPECT_EQ(d.month, r.month);
        EXPECT_EQ(d.day, r.day);
        EXPECT_EQ(FormatPersianDate(d, 1), r.text);
        EXPECT_EQ(FormatPersianLongDate(d, 0), r.english);
        WorldDate back = Date(r.year, r.month, r.day);
        ASSERT_TRUE(PersianDateToJdn(back));
        EXPECT_EQ(back.jdn, r.jdn);
        WorldDate read;
        EXPECT_EQ(ParsePersianDate(r.text, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
        EXPECT_EQ(ParsePersianDate(r.english, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
    }
}

// Eight leap years in 33, at places 1, 5, 9, 13, 17, 22, 26 and 30.
TEST(PersianCalendar, LeapYearsOfTheCycle) {
    const int places[] = {1, 5, 9, 13, 17, 22, 26, 30};
    for (int32_t cycle : {-50'000, -1, 0, 42, 50'000}) {
        int leaps = 0;
        for (int32_t place = 1; place <= 33; ++place) {
            const int32_t year = 33 * cycle + place;
            bool listed = false;
            for (int p : places) listed = listed || p == place;
            EXPECT_EQ(IsPersianLeapYear(year), listed) << year;
            EXPECT_EQ(DaysInPersianYear(year), listed ? 366 : 365);
            leaps += listed;
        }
        EXPECT_EQ(leaps, 8);
    }
    EXPECT_TRUE(IsPersianLeapYear(1403));
    EXPECT_FALSE(IsPersianLeapYear(1404));
}

TEST(PersianCalendar, WhichDaysExist) {
    struct Row {
        const char* name;
        int32_t year;
        int16_t month, day;
        WorldDateStatus status;
    };
    const Row rows[] = {
        {"30 Esfand of a leap year", 1403, 12, 30, WorldDateStatus::Valid},
        {"30 Esfand of a common year", 1404, 12, 30, WorldDateStatus::DayOutOfRange},
        {"31 Shahrivar", 1404, 6, 31, WorldDateStatus::Valid},
        {"31 Mehr", 1404, 7, 31, WorldDateStatus::DayOutOfRange},
        {"30 Bahman", 1404, 11, 30, WorldDateStatus::Valid},
        {"month 13", 1404, 13, 1, WorldDateStatus::MonthOutOfRange},
        {"month 0", 1404, 0, 1, WorldDateStatus::MonthOutOfRange},
        {"day 0", 1404, 1, 0, WorldDateStatus::DayOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d = Date(r.year, r.month, r.day);
        EXPECT_EQ(ValidatePersianDate(d), r.status);
        EXPECT_EQ(PersianDateToJdn(d), r.status == WorldDateStatus::Valid);
        EXPECT_EQ(d.status, r.status);
    }
}

TEST(PersianCalendar, LongFormsAndSpellings) {
    WorldDate d = Date(1403, 1, 1);
    ASSERT_TRUE(PersianDateToJdn(d));
    EXPECT_EQ(FormatPersianLongDate(d, 0), "1 Farvardin 1403");
    EXPECT_EQ(FormatPersianLongDate(d, 1), "1. Farwardin 1403");
    EXPECT_EQ(FormatPersianLongDate(d, 2), "1 de farvardín de 1403");
    d = Date(1403, 6, 31);
    ASSERT_TRUE(PersianDateToJdn(d));
    EXPECT_EQ(FormatPersianLongDate(d, 1), "31. Schahriwar 1403");
    struct Row {
        const char* text;
        ReadStatus status;
        int64_t jdn;
    };
    const Row rows[] = {
        {"1 Farwardin 1403", ReadStatus::Read, Ce(2024, 3, 20)},
        {"1. Farwardin 1403 PER", ReadStatus::Read, Ce(2024, 3, 20)},
        {"1 de farvardín de 1403", ReadStatus::Read, Ce(2024, 3, 20)},
        {"30 Esfand 1403", ReadStatus::Read, Ce(2025, 3, 20)},
        {"30 Isfand 1403", ReadStatus::Read, Ce(2025, 3, 20)},
        {"1 Khordad 1403", ReadStatus::Read, Ce(2024, 3, 20) + 62},
        {"1 Chordad 1403", ReadStatus::Read, Ce(2024, 3, 20) + 62},
        {"30 Esfand 1404", ReadStatus::NotValid, 0},
        {"31 Mehr 1404", ReadStatus::NotValid, 0},
        {"1404-12-30", ReadStatus::NotValid, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        WorldDate read;
        EXPECT_EQ(ParsePersianDate(r.text, read), r.status);
        if (r.status == ReadStatus::Read) {
            EXPECT_EQ(read.jdn, r.jdn);
        }
    }
}

TEST(PersianCalendar, EndsOfTheRange) {
    for (int64_t j : {int64_t(INT32_MIN), int64_t(MinJdn), int64_t(MaxJdn), int64_t(INT32_MAX)}) {
        SCOPED_TRACE(j);
        WorldDate d;
        d.jdn = int32_t(j);
        JdnToPersianDate(d);
        const naive::Ymd expected = naive::FromJdn(naive::kPersian, j, 365.2424, PersianEpoch);
        EXPECT_EQ(d.year, expected.y);
        EXPECT_EQ(d.month, expected.m);
        EXPECT_EQ(d.day, expected.d);
        WorldDate back = Date(d.year, d.month, d.day);
        ASSERT_TRUE(PersianDateToJdn(back));
        EXPECT_EQ(back.jdn, j);
    }
    for (int32_t year : {INT32_MIN, INT32_MAX}) {
        WorldDate far = Date(year, 12, 29);
        EXPECT_FALSE(PersianDateToJdn(far));
        EXPECT_EQ(far.status, WorldDateStatus::BeyondLimits);
    }
}

}  // namespace
