// The tabular Islamic calendar: anchors, the leap years of the 30-year
// cycle, which days exist, the texts, and the ends of the 32-bit range.
#include "calendar/islamic_calendar.h"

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

TEST(IslamicCalendar, Anchors) {
    struct Row {
        const char* name;
        int64_t jdn;
        int32_t year;
        int16_t month, day;
        const char* text;
        const char* english;
    };
    const Row rows[] = {
        {"1 Muharram 1446", Ce(2024, 7, 8), 1446, 1, 1, "1446-01-01 ISL", "1 Muharram 1446"},
        {"the epoch, 16 July 622 (Julian)", naive::Jdn(622, 7, 16, true), 1, 1, 1, "1-01-01 ISL",
         "1 Muharram 1"},
        {"the day before the epoch", naive::Jdn(622, 7, 15, true), 0, 12, 29, "0-12-29 ISL",
         "29 Dhu al-Hijja 0"},
        {"30 Dhu al-Hijja 1445, a leap year", Ce(2024, 7, 7), 1445, 12, 30, "1445-12-30 ISL",
         "30 Dhu al-Hijja 1445"},
        {"1 Ramadan 1445", Ce(2024, 3, 11), 1445, 9, 1, "1445-09-01 ISL", "1 Ramadan 1445"},
        {"year -1, a leap year, before year 0, a common one", IslamicEpoch - 354 - 355, -1, 1, 1,
         "-1-01-01 ISL", "1 Muharram -1"},
    };
    EXPECT_EQ(naive::Jdn(622, 7, 16, true), IslamicEpoch);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d;
        d.jdn = int32_t(r.jdn);
        JdnToIslamicDate(d);
        EXPECT_EQ(d.year, r.year);
        EXPECT_EQ(d.month, r.month);
        EXPECT_EQ(d.day, r.day);
        EXPECT_EQ(FormatIslamicDate(d, 1), r.text);
        EXPECT_EQ(FormatIslamicLongDate(d, 0), r.english);
        WorldDate back = Date(r.year, r.month, r.day);
        ASSERT_TRUE(IslamicDateToJdn(back));
        EXPECT_EQ(back.jdn, r.jdn);
        WorldDate read;
        EXPECT_EQ(ParseIslamicDate(r.text, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
        EXPECT_EQ(ParseIslamicDate(r.english, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
    }
}

// The leap years of a cycle are 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and
// 29, in every cycle, before the epoch too.
TEST(IslamicCalendar, LeapYearsOfTheCycle) {
    for (int32_t cycle : {-100'000, -1, 0, 1, 48, 100'000}) {
        int leaps = 0;
        for (int32_t place = 1; place <= 30; ++place) {
            const int32_t year = 30 * cycle + place;
            EXPECT_EQ(IsIslamicLeapYear(year), naive::IslamicLeap(year)) << year;
            EXPECT_EQ(DaysInIslamicYear(year), IsIslamicLeapYear(year) ? 355 : 354);
            leaps += IsIslamicLeapYear(year);
        }
        EXPECT_EQ(leaps, 11);
    }
    EXPECT_TRUE(IsIslamicLeapYear(1445));
    EXPECT_FALSE(IsIslamicLeapYear(1446));
}

TEST(IslamicCalendar, WhichDaysExist) {
    struct Row {
        const char* name;
        int32_t year;
        int16_t month, day;
        WorldDateStatus status;
    };
    const Row rows[] = {
        {"30 Dhu al-Hijja of a leap year", 1445, 12, 30, WorldDateStatus::Valid},
        {"30 Dhu al-Hijja of a common year", 1446, 12, 30, WorldDateStatus::DayOutOfRange},
        {"30 Muharram", 1446, 1, 30, WorldDateStatus::Valid},
        {"30 Safar", 1446, 2, 30, WorldDateStatus::DayOutOfRange},
        {"30 Dhu al-Qa'da", 1446, 11, 30, WorldDateStatus::Valid},
        {"31 Ramadan", 1446, 9, 31, WorldDateStatus::DayOutOfRange},
        {"month 13", 1446, 13, 1, WorldDateStatus::MonthOutOfRange},
        {"month 0", 1446, 0, 1, WorldDateStatus::MonthOutOfRange},
        {"day 0", 1446, 1, 0, WorldDateStatus::DayOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d = Date(r.year, r.month, r.day);
        EXPECT_EQ(ValidateIslamicDate(d), r.status);
        EXPECT_EQ(IslamicDateToJdn(d), r.status == WorldDateStatus::Valid);
        EXPECT_EQ(d.status, r.status);
    }
    for (int16_t m = 1; m <= 11; ++m) EXPECT_EQ(DaysInIslamicMonth(1446, m), m % 2 == 1 ? 30 : 29) << m;
}

TEST(IslamicCalendar, LongFormsInEachLanguage) {
    struct Row {
        int32_t year;
        int16_t month, day;
        const char* english;
        const char* german;
        const char* spanish;
    };
    const Row rows[] = {
        {1446, 1, 1, "1 Muharram 1446", "1. Muharram 1446", "1 de muharram de 1446"},
        {1445, 9, 27, "27 Ramadan 1445", "27. Ramadan 1445", "27 de ramadán de 1445"},
        {1445, 12, 30, "30 Dhu al-Hijja 1445", "30. Dhu l-Hiddscha 1445", "30 de du al-hiyya de 1445"},
        {1446, 3, 12, "12 Rabi al-Awwal 1446", "12. Rabi al-Awwal 1446", "12 de rabi al-awwal de 1446"},
        {1446, 8, 15, "15 Sha'ban 1446", "15. Schaban 1446", "15 de shabán de 1446"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        WorldDate d = Date(r.year, r.month, r.day);
        ASSERT_TRUE(IslamicDateToJdn(d));
        const char* texts[3] = {r.english, r.german, r.spanish};
        for (int16_t language = 0; language < 3; ++language) {
            EXPECT_EQ(FormatIslamicLongDate(d, language), texts[language]);
            WorldDate read;
            EXPECT_EQ(ParseIslamicDate(texts[language], read), ReadStatus::Read) << texts[language];
            EXPECT_EQ(read.jdn, d.jdn) << texts[language];
        }
    }
}

TEST(IslamicCalendar, ReadsCommonSpellingsAndRefusesWhatDoesNotExist) {
    struct Row {
        const char* text;
        ReadStatus status;
        int64_t jdn;
    };
    const Row rows[] = {
        {"1 Moharram 1446", ReadStatus::Read, Ce(2024, 7, 8)},
        {"1 al-Muharram 1446 ISL", ReadStatus::Read, Ce(2024, 7, 8)},
        {"1 Ramazan 1445", ReadStatus::Read, Ce(2024, 3, 11)},
        {"1 Ramadhan 1445", ReadStatus::Read, Ce(2024, 3, 11)},
        {"30 Dhul Hijjah 1445", ReadStatus::Read, Ce(2024, 7, 7)},
        {"30 Dhu al-Ḥijja 1445", ReadStatus::Read, Ce(2024, 7, 7)},
        {"1 Rabiʿ al-Awwal 1446", ReadStatus::Read, naive::ToJdn(naive::kIslamic, {1446, 3, 1})},
        {"1 Jumada II 1446", ReadStatus::Read, naive::ToJdn(naive::kIslamic, {1446, 6, 1})},
        {"1446-1-1 isl", ReadStatus::Read, Ce(2024, 7, 8)},
        {"30 Dhu al-Hijja 1446", ReadStatus::NotValid, 0},
        {"1446-12-30", ReadStatus::NotValid, 0},
        {"30 Safar 1446", ReadStatus::NotValid, 0},
        {"1 Tishri 1446", ReadStatus::NotValid, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        WorldDate d;
        EXPECT_EQ(ParseIslamicDate(r.text, d), r.status);
        if (r.status == ReadStatus::Read) {
            EXPECT_EQ(d.jdn, r.jdn);
        }
    }
}

// Years at the ends of the day-number range lie beyond 5,800,000 AH; they
// are written and read back like any other.
TEST(IslamicCalendar, EndsOfTheRange) {
    for (int64_t j : {int64_t(INT32_MIN), int64_t(MinJdn) - 1, int64_t(MinJdn), int64_t(MaxJdn),
                      int64_t(MaxJdn) + 1, int64_t(INT32_MAX)}) {
        SCOPED_TRACE(j);
        WorldDate d;
        d.jdn = int32_t(j);
        JdnToIslamicDate(d);
        const naive::Ymd expected = naive::FromJdn(naive::kIslamic, j, 354.3667, IslamicEpoch);
        EXPECT_EQ(d.year, expected.y);
        EXPECT_EQ(d.month, expected.m);
        EXPECT_EQ(d.day, expected.d);
        WorldDate back = Date(d.year, d.month, d.day);
        ASSERT_TRUE(IslamicDateToJdn(back));
        EXPECT_EQ(back.jdn, j);
        WorldDate read;
        EXPECT_EQ(ParseIslamicDate(FormatIslamicDate(d, 0), read),
                  j >= MinJdn && j <= MaxJdn ? ReadStatus::Read : ReadStatus::OutOfRange);
    }
    WorldDate d;
    d.jdn = MaxJdn;
    JdnToIslamicDate(d);
    EXPECT_GT(d.year, MaxAbsYear);
    for (int32_t year : {INT32_MIN, -7'000'000, 7'000'000, INT32_MAX}) {
        WorldDate far = Date(year, 1, 1);
        EXPECT_FALSE(IslamicDateToJdn(far)) << year;
        EXPECT_EQ(far.status, WorldDateStatus::BeyondLimits);
    }
}

}  // namespace
