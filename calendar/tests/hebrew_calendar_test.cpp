// The Hebrew calendar: anchors, the postponements of the new year, the six
// kinds of year, which months and days exist, the texts, and the ends of
// the 32-bit range, against world_naive.h's other formulation of the rules.
#include "calendar/hebrew_calendar.h"

#include <gtest/gtest.h>

#include <climits>

#include "calendar/locale_digits.h"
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

TEST(HebrewCalendar, Anchors) {
    struct Row {
        const char* name;
        int64_t jdn;
        int32_t year;
        int16_t month, day;
        const char* text;
        const char* english;
    };
    const Row rows[] = {
        {"1 Tishri 5785", Ce(2024, 10, 3), 5785, 7, 1, "5785-07-01 HEB", "1 Tishri 5785"},
        {"10 Adar II 5784", Ce(2024, 3, 20), 5784, 13, 10, "5784-13-10 HEB", "10 Adar II 5784"},
        {"the epoch, 7 October 3761 BC (Julian)", naive::Jdn(-3760, 10, 7, true), 1, 7, 1, "1-07-01 HEB",
         "1 Tishri 1"},
        {"1 January 2000", Ce(2000, 1, 1), 5760, 10, 23, "5760-10-23 HEB", "23 Tevet 5760"},
        {"15 Nisan 5784", Ce(2024, 4, 23), 5784, 1, 15, "5784-01-15 HEB", "15 Nisan 5784"},
        {"1 Adar I 5784", Ce(2024, 2, 10), 5784, 12, 1, "5784-12-01 HEB", "1 Adar I 5784"},
        {"1 Adar 5785", Ce(2025, 3, 1), 5785, 12, 1, "5785-12-01 HEB", "1 Adar 5785"},
        {"29 Elul 5785", Ce(2025, 9, 22), 5785, 6, 29, "5785-06-29 HEB", "29 Elul 5785"},
        {"year 0", HebrewEpoch - 1, 0, 6, 29, "0-06-29 HEB", "29 Elul 0"},
        {"a negative year", HebrewNewYear(-3760), -3760, 7, 1, "-3760-07-01 HEB", "1 Tishri -3760"},
    };
    EXPECT_EQ(naive::Jdn(-3760, 10, 7, true), HebrewEpoch);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d;
        d.jdn = int32_t(r.jdn);
        JdnToHebrewDate(d);
        EXPECT_EQ(d.year, r.year);
        EXPECT_EQ(d.month, r.month);
        EXPECT_EQ(d.day, r.day);
        EXPECT_EQ(d.status, WorldDateStatus::Valid);
        EXPECT_EQ(FormatHebrewDate(d, 1), r.text);
        EXPECT_EQ(FormatHebrewLongDate(d, 0), r.english);
        WorldDate back = Date(r.year, r.month, r.day);
        ASSERT_TRUE(HebrewDateToJdn(back));
        EXPECT_EQ(back.jdn, r.jdn);
        WorldDate read;
        EXPECT_EQ(ParseHebrewDate(r.text, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
        EXPECT_EQ(ParseHebrewDate(r.english, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
    }
}

// Each postponement, and the new years it leaves alone; the weekdays are
// 0 Sunday .. 6 Saturday.
TEST(HebrewCalendar, PostponementsOfTheNewYear) {
    struct Row {
        const char* name;
        int32_t year;
        int64_t newYear;
        int16_t weekday;
    };
    const Row rows[] = {
        {"no postponement: molad Thursday 9 h 391 p", 5785, Ce(2024, 10, 3), 4},
        {"no postponement: molad Monday 3 h 6 p", 5783, Ce(2022, 9, 26), 1},
        {"molad at or after noon: Monday 18 h 187 p", 5786, Ce(2025, 9, 23), 2},
        {"not on a Friday: molad Friday 11 h 882 p", 5784, Ce(2023, 9, 16), 6},
        {"not on a Sunday: molad Sunday 11 h 905 p", 5780, Ce(2019, 9, 30), 1},
        {"after noon, then not on a Friday: Thursday 20 h 701 p", 5781, Ce(2020, 9, 19), 6},
        {"Tuesday molad of a common year at 9 h 368 p", 5789, Ce(2028, 9, 21), 4},
        {"Tuesday molad before 9 h 204 p stays", 5782, Ce(2021, 9, 7), 2},
        {"Monday molad after a leap year at 16 h 876 p", 5766, Ce(2005, 10, 4), 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(HebrewNewYear(r.year), r.newYear);
        EXPECT_EQ(DayOfWeek(int32_t(r.newYear)), r.weekday);
        EXPECT_EQ(naive::HebrewNewYear(r.year), r.newYear);
    }
}

TEST(HebrewCalendar, TheSixKindsOfYear) {
    struct Row {
        int32_t year;
        int16_t days;
        bool leap;
        int16_t heshvan, kislev, adar;
    };
    const Row rows[] = {
        {5781, 353, false, 29, 29, 29}, {5786, 354, false, 29, 30, 29}, {5783, 355, false, 30, 30, 29},
        {5784, 383, true, 29, 29, 30},  {5782, 384, true, 29, 30, 30},  {5787, 385, true, 30, 30, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        EXPECT_EQ(DaysInHebrewYear(r.year), r.days);
        EXPECT_EQ(IsHebrewLeapYear(r.year), r.leap);
        EXPECT_EQ(DaysInHebrewMonth(r.year, HebrewHeshvan), r.heshvan);
        EXPECT_EQ(DaysInHebrewMonth(r.year, HebrewKislev), r.kislev);
        EXPECT_EQ(DaysInHebrewMonth(r.year, HebrewAdar), r.adar);
        EXPECT_EQ(DaysInHebrewMonth(r.year, HebrewAdarII), r.leap ? 29 : 0);
        int total = 0;
        for (int16_t m = 1; m <= 13; ++m) total += DaysInHebrewMonth(r.year, m);
        EXPECT_EQ(total, r.days);
    }
}

// Every year of one whole cycle of 689,472 years (after which the calendar
// repeats), against the other formulation; the leap years are those of
// 13 months and 383 to 385 days.
TEST(HebrewCalendar, EveryYearOfAWholeCycle) {
    int64_t kinds[386] = {};
    int64_t expected = naive::HebrewNewYear(1);
    int32_t years = 0;
    for (int32_t y = 1; y <= 689'472; ++y, ++years) {
        const int64_t ny = HebrewNewYear(y);
        if (ny != expected) {
            ADD_FAILURE() << "year " << y << " begins on " << ny << ", not " << expected;
            return;
        }
        const int16_t length = DaysInHebrewYear(y);
        ASSERT_TRUE(length == 353 || length == 354 || length == 355 || length == 383 || length == 384 ||
                    length == 385)
            << y;
        ASSERT_EQ(IsHebrewLeapYear(y), length > 380) << y;
        ++kinds[length];
        expected = naive::HebrewNewYear(int64_t(y) + 1);
        ASSERT_EQ(ny + length, expected) << y;
    }
    EXPECT_EQ(years, 689'472);
    EXPECT_EQ(HebrewNewYear(689'473) - HebrewNewYear(1), 251'827'457);
    // 7 leap years in 19.
    EXPECT_EQ(kinds[383] + kinds[384] + kinds[385], 689'472 / 19 * 7);
    for (int length : {353, 354, 355, 383, 384, 385}) EXPECT_GT(kinds[length], 0) << length;
}

TEST(HebrewCalendar, WhichMonthsAndDaysExist) {
    struct Row {
        const char* name;
        int32_t year;
        int16_t month, day;
        WorldDateStatus status;
    };
    const Row rows[] = {
        {"29 Adar II of a leap year", 5784, 13, 29, WorldDateStatus::Valid},
        {"Adar II of a common year", 5785, 13, 1, WorldDateStatus::MonthOutOfRange},
        {"30 Adar II", 5784, 13, 30, WorldDateStatus::DayOutOfRange},
        {"30 Adar I of a leap year", 5784, 12, 30, WorldDateStatus::Valid},
        {"30 Adar of a common year", 5785, 12, 30, WorldDateStatus::DayOutOfRange},
        {"30 Heshvan of a complete year", 5783, 8, 30, WorldDateStatus::Valid},
        {"30 Heshvan of a regular year", 5786, 8, 30, WorldDateStatus::DayOutOfRange},
        {"30 Kislev of a regular year", 5786, 9, 30, WorldDateStatus::Valid},
        {"30 Kislev of a deficient year", 5781, 9, 30, WorldDateStatus::DayOutOfRange},
        {"30 Iyyar", 5785, 2, 30, WorldDateStatus::DayOutOfRange},
        {"30 Elul", 5785, 6, 30, WorldDateStatus::DayOutOfRange},
        {"30 Tishri", 5785, 7, 30, WorldDateStatus::Valid},
        {"month 0", 5785, 0, 1, WorldDateStatus::MonthOutOfRange},
        {"month 14", 5785, 14, 1, WorldDateStatus::MonthOutOfRange},
        {"day 0", 5785, 7, 0, WorldDateStatus::DayOutOfRange},
        {"a negative day", 5785, 7, -1, WorldDateStatus::DayOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d = Date(r.year, r.month, r.day);
        EXPECT_EQ(ValidateHebrewDate(d), r.status);
        EXPECT_EQ(HebrewDateToJdn(d), r.status == WorldDateStatus::Valid);
        EXPECT_EQ(d.status, r.status);
        if (r.month >= 1 && r.day >= 1) {
            WorldDate read;
            EXPECT_EQ(ParseHebrewDate(FormatHebrewDate(Date(r.year, r.month, r.day), 0), read),
                      r.status == WorldDateStatus::Valid ? ReadStatus::Read : ReadStatus::NotValid);
        }
    }
}

TEST(HebrewCalendar, LongFormsInEachLanguage) {
    struct Row {
        int32_t year;
        int16_t month, day;
        const char* english;
        const char* german;
        const char* spanish;
    };
    const Row rows[] = {
        {5785, 7, 1, "1 Tishri 5785", "1. Tischri 5785", "1 de tishrei de 5785"},
        {5784, 12, 30, "30 Adar I 5784", "30. Adar I 5784", "30 de adar I de 5784"},
        {5784, 13, 10, "10 Adar II 5784", "10. Adar II 5784", "10 de adar II de 5784"},
        {5785, 12, 29, "29 Adar 5785", "29. Adar 5785", "29 de adar de 5785"},
        {5785, 8, 5, "5 Heshvan 5785", "5. Cheschwan 5785", "5 de jeshván de 5785"},
        {5784, 1, 15, "15 Nisan 5784", "15. Nisan 5784", "15 de nisán de 5784"},
        {5785, 5, 9, "9 Av 5785", "9. Aw 5785", "9 de av de 5785"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        WorldDate d = Date(r.year, r.month, r.day);
        ASSERT_TRUE(HebrewDateToJdn(d));
        const char* texts[3] = {r.english, r.german, r.spanish};
        for (int16_t language = 0; language < 3; ++language) {
            EXPECT_EQ(FormatHebrewLongDate(d, language), texts[language]);
            WorldDate read;
            EXPECT_EQ(ParseHebrewDate(texts[language], read), ReadStatus::Read) << texts[language];
            EXPECT_EQ(read.jdn, d.jdn) << texts[language];
        }
        EXPECT_EQ(FormatHebrewLongDate(d, 3), "");
        EXPECT_EQ(FormatHebrewLongDate(d, -1), "");
    }
}

TEST(HebrewCalendar, ReadsCommonSpellingsAndRefusesWhatDoesNotExist) {
    struct Row {
        const char* text;
        ReadStatus status;
        int64_t jdn;
    };
    const Row rows[] = {
        {"1 Tishrei 5785", ReadStatus::Read, Ce(2024, 10, 3)},
        {"1 TISHRI 5785 HEB", ReadStatus::Read, Ce(2024, 10, 3)},
        {"  1 tisri 5785\r\n", ReadStatus::Read, Ce(2024, 10, 3)},
        {"10 Veadar 5784", ReadStatus::Read, Ce(2024, 3, 20)},
        {"10 Adar Sheni 5784", ReadStatus::Read, Ce(2024, 3, 20)},
        {"10 Adar 2 5784", ReadStatus::Read, Ce(2024, 3, 20)},
        {"1 Adar Rishon 5784", ReadStatus::Read, Ce(2024, 2, 10)},
        {"1 Marcheshvan 5785", ReadStatus::Read, HebrewNewYear(5785) + 30},
        {"1 Cheshvan 5785", ReadStatus::Read, HebrewNewYear(5785) + 30},
        {"1 Sh'vat 5785", ReadStatus::Read, naive::ToJdn(naive::kHebrew, {5785, 11, 1})},
        {"5785-07-01", ReadStatus::Read, Ce(2024, 10, 3)},
        {"5785-7-1 heb", ReadStatus::Read, Ce(2024, 10, 3)},
        {"30 Adar II 5784", ReadStatus::NotValid, 0},
        {"1 Adar II 5785", ReadStatus::NotValid, 0},
        {"5785-13-01 HEB", ReadStatus::NotValid, 0},
        {"30 Heshvan 5786", ReadStatus::NotValid, 0},
        {"1 Tammuz", ReadStatus::NotValid, 0},
        {"1 Nothing 5785", ReadStatus::NotValid, 0},
        {"5785-07-01 ISL", ReadStatus::NotValid, 0},
        {"1 Tishri 5785 HEB HEB", ReadStatus::NotValid, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        WorldDate d;
        EXPECT_EQ(ParseHebrewDate(r.text, d), r.status);
        if (r.status == ReadStatus::Read) {
            EXPECT_EQ(d.jdn, r.jdn);
        }
    }
}

// The ends: every 32-bit day number converts, dates read only inside
// MinJdn..MaxJdn, and a year whose days leave 32 bits is refused.
TEST(HebrewCalendar, EndsOfTheRange) {
    for (int64_t j : {int64_t(INT32_MIN), int64_t(INT32_MIN) + 1, int64_t(MinJdn) - 1, int64_t(MinJdn),
                      int64_t(MaxJdn), int64_t(MaxJdn) + 1, int64_t(INT32_MAX) - 1, int64_t(INT32_MAX)}) {
        SCOPED_TRACE(j);
        WorldDate d;
        d.jdn = int32_t(j);
        JdnToHebrewDate(d);
        const naive::Ymd expected = naive::FromJdn(naive::kHebrew, j, 365.2468, HebrewEpoch);
        EXPECT_EQ(d.year, expected.y);
        EXPECT_EQ(d.month, expected.m);
        EXPECT_EQ(d.day, expected.d);
        WorldDate back = Date(d.year, d.month, d.day);
        ASSERT_TRUE(HebrewDateToJdn(back));
        EXPECT_EQ(back.jdn, j);
        WorldDate read;
        EXPECT_EQ(ParseHebrewDate(FormatHebrewDate(d, 1), read),
                  j >= MinJdn && j <= MaxJdn ? ReadStatus::Read : ReadStatus::OutOfRange);
    }
    for (int32_t year : {INT32_MIN, INT32_MIN + 1, -6'000'000, 6'000'000, INT32_MAX - 1, INT32_MAX}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(HebrewNewYear(year), naive::HebrewNewYear(year));
        WorldDate d = Date(year, 7, 1);
        EXPECT_FALSE(HebrewDateToJdn(d));
        EXPECT_EQ(d.status, WorldDateStatus::BeyondLimits);
        WorldDate read;
        EXPECT_EQ(ParseHebrewDate(std::to_string(year) + "-07-01", read), ReadStatus::OutOfRange);
    }
    WorldDate read;
    EXPECT_EQ(ParseHebrewDate("2147483648-07-01", read), ReadStatus::OutOfRange);
    EXPECT_EQ(ParseHebrewDate("-99999999999999999999999-07-01", read), ReadStatus::OutOfRange);
    EXPECT_EQ(ParseHebrewDate("5785-07-99999999999999999999", read), ReadStatus::NotValid);
}

TEST(HebrewCalendar, GroupedYearsReadBack) {
    ASSERT_TRUE(SetGroupingLocale("de_DE.UTF-8"));
    WorldDate d;
    d.jdn = MaxJdn;
    JdnToHebrewDate(d);
    const std::string text = FormatHebrewDate(d, 1);
    EXPECT_EQ(text.substr(0, 10), "5.748.584-");
    WorldDate read;
    EXPECT_EQ(ParseHebrewDate(text, read), ReadStatus::Read);
    EXPECT_EQ(read.jdn, MaxJdn);
    EXPECT_EQ(ParseHebrewDate(FormatHebrewLongDate(d, 1), read), ReadStatus::Read);
    EXPECT_EQ(read.jdn, MaxJdn);
    SetGroupingLocale("");
}

}  // namespace
