#include "calendar/date_record.h"

#include <gtest/gtest.h>

#include "calendar/form_table.h"
#include "calendar/tests/record.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace {

// Pins the local date for one test and restores the system clock after.
class PinnedToday : public ::testing::Test {
protected:
    void Pin(std::string text) {
        SetLocalDateSource([text] { return text; });
    }
    void TearDown() override { SetLocalDateSource(nullptr); }
};

TEST(DateRecordLayout, SixInt32FieldsBackToBack) {
    EXPECT_EQ(offsetof(EuroDate, Year), 0u);
    EXPECT_EQ(offsetof(EuroDate, Month), 4u);
    EXPECT_EQ(offsetof(EuroDate, Day), 8u);
    EXPECT_EQ(offsetof(EuroDate, Calendar), 12u);
    EXPECT_EQ(offsetof(EuroDate, Jdn), 16u);
    EXPECT_EQ(offsetof(EuroDate, Reserved), 20u);
    const EuroDate fresh;
    const unsigned char zero[sizeof(EuroDate)] = {};
    EXPECT_EQ(std::memcmp(&fresh, zero, sizeof fresh), 0);
}

TEST(DateRecordTables, InitSetsAbbreviationsAndSeparators) {
    strDateSep = "/";
    strThousSep = "";
    CalendarAbbreviation[2] = "x";
    InitCalendarTables();
    const char* expected[CalendarKindCount] = {"CE",  "JC",  "JDN", "",    "ORD", "",    "ISO", "LPW",
                                               "LPM", "",    "HEB", "ISL", "PER", "COP", "ETH", "MAYA"};
    for (int16_t k = 0; k < CalendarKindCount; ++k) EXPECT_EQ(CalendarAbbreviation[k], expected[k]);
    EXPECT_EQ(strDateSep, "-");
    EXPECT_EQ(strThousSep, ",");
    EXPECT_EQ(CE, 0);
    EXPECT_EQ(JC, 1);
    EXPECT_EQ(JDN, 2);
    EXPECT_EQ(ORD, 4);
    EXPECT_EQ(ISO, 6);
    EXPECT_EQ(LPW, 7);
    EXPECT_EQ(LPM, 8);
    EXPECT_EQ(MDY, 0);
    EXPECT_EQ(DMY, 1);
    EXPECT_EQ(YMD, 2);
}

TEST(DateRecordConversions, EdgeCases) {
    EuroDate a = Record(1, 1, 1, LetterGregorian);
    EXPECT_EQ(EuroDateToJdn(a), 1721426);
    EXPECT_EQ(a.Jdn, 1721426);
    EXPECT_EQ(DayOfWeek(a.Jdn), 1);
    EuroDate b = Record(9999, 12, 31, LetterGregorian);
    EXPECT_EQ(EuroDateToJdn(b), 5373484);
    EuroDate c;
    c.Jdn = 0;
    c.Calendar = LetterJulian;
    JdnToEuroDate(c);
    EXPECT_EQ(c.Year, -4712);
    EXPECT_EQ(c.Month, 1);
    EXPECT_EQ(c.Day, 1);
    EuroDate u;
    u.Jdn = 2460448;
    JdnToDate(u);  // letter never set: Common Era
    EXPECT_EQ(u.Year, 2024);
    EXPECT_EQ(u.Day, 17);
}

TEST(DateRecordConversions, AnnusNovusRecordIsLeftAlone) {
    EuroDate d = Record(7, 7, 7, LetterAnnusNovus);
    d.Jdn = 2460448;
    JdnToDate(d);
    EXPECT_EQ(d.Year, 7);
    EXPECT_EQ(d.Month, 7);
    EXPECT_EQ(d.Day, 7);
    EXPECT_EQ(d.Calendar, LetterAnnusNovus);
}

TEST(DateRecordWeekdays, SundayToSaturday) {
    // 2024-05-12 is a Sunday (JDN 2460443).
    const int16_t expected[7] = {0, 1, 2, 3, 4, 5, 6};
    const bool weekday[7] = {false, true, true, true, true, true, false};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DayOfWeek(2460443 + i), expected[i]);
        EXPECT_EQ(IsWeekday(2460443 + i), weekday[i]);
    }
    // Two weeks at both ends of 32 bits and of the accepted range.
    for (int64_t end : {int64_t(INT32_MIN), int64_t(MinJdn), int64_t(MaxJdn) - 13, int64_t(INT32_MAX) - 13}) {
        for (int64_t j = end; j < end + 14; ++j) EXPECT_EQ(DayOfWeek(int32_t(j)), ((j + 1) % 7 + 7) % 7) << j;
    }
}

TEST(DateRecordDayOfYear, BothCalendars) {
    struct Row {
        const char* name;
        EuroDate d;
        int16_t day;
    };
    const Row rows[] = {
        {"new year", Record(2024, 1, 1, 'G'), 1},
        {"end of a leap year", Record(2024, 12, 31, 'G'), 366},
        {"end of 1900 CE", Record(1900, 12, 31, 'G'), 365},
        {"end of 1900 JC", Record(1900, 12, 31, 'J'), 366},
        {"1 March of a leap year", Record(2000, 3, 1, 'G'), 61},
        {"negative leap year", Record(-4, 12, 31, 'G'), 366},
        {"year -100 CE is common", Record(-100, 12, 31, 'G'), 365},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EuroDate d = r.d;
        EXPECT_EQ(DayOfYear(d), r.day);
        EuroDate expected = r.d;
        EXPECT_EQ(d.Jdn, EuroDateToJdn(expected));
    }
}

// Every day of years -1,000 .. 3,000 in both calendars: the day of the year
// is the distance from New Year's Day, and the record's Jdn is brought up to date.
TEST(DateRecordDayOfYear, EveryDayIsTheDistanceFromNewYear) {
    int64_t count = 0;
    for (int32_t letter : {'G', 'J'}) {
        for (int32_t y = -1000; y <= 3000; ++y) {
            EuroDate jan1 = Record(y, 1, 1, letter);
            const int32_t first = EuroDateToJdn(jan1);
            EuroDate next = Record(y + 1, 1, 1, letter);
            const int32_t end = EuroDateToJdn(next);
            for (int32_t j = first; j < end; ++j) {
                EuroDate d;
                d.Jdn = j;
                d.Calendar = letter;
                JdnToEuroDate(d);
                d.Jdn = 0;
                ASSERT_EQ(DayOfYear(d), j - first + 1) << y;
                ASSERT_EQ(d.Jdn, j);
                ++count;
            }
        }
    }
    EXPECT_GT(count, 2 * 4000 * 365);
}

TEST(DateRecordLeapYears, ByYearNumber) {
    struct Row {
        int32_t year;
        const char* cal;
        bool leap;
    };
    const Row rows[] = {
        {0, "G", true},    {2000, "G", true},  {1900, "J", true},      {-4, "G", true},
        {-400, "G", true}, {-1, "G", false},   {1900, "G", false},     {-100, "G", false},
        {-100, "J", true}, {2023, "J", false}, {1900, "j", true},      {1900, "Julian", true},
        {1900, "", false}, {1900, "x", false}, {INT32_MIN, "G", true}, {INT32_MAX, "J", false},
    };
    for (const Row& r : rows) EXPECT_EQ(IsLeapYear(r.year, r.cal), r.leap) << r.year << " " << r.cal;
}

TEST(DateRecordCalendarLetter, KindsWithAndWithoutLetter) {
    struct Row {
        int16_t kind;
        bool ok;
        int32_t letter;
    };
    const Row rows[] = {{CE, true, 'G'},   {ORD, true, 'G'},  {JC, true, 'J'},
                        {ISO, true, 'I'},  {JDN, false, 'Q'}, {LPW, false, 'Q'},
                        {LPM, false, 'Q'}, {3, false, 'Q'},   {-1, false, 'Q'}};
    for (const Row& r : rows) {
        EuroDate d = Record(2024, 5, 17, 'Q');
        EXPECT_EQ(SetCalendarLetter(r.kind, d), r.ok) << r.kind;
        EXPECT_EQ(d.Calendar, r.letter) << r.kind;
        EXPECT_EQ(d.Year, 2024);
    }
}

TEST_F(PinnedToday, BothTextFormsGiveTheSameRecord) {
    struct Row {
        const char* text;
        int32_t y, m, d;
    };
    const Row rows[] = {
        {"12-31-2024", 2024, 12, 31}, {"2024-12-31", 2024, 12, 31}, {"12/31/2024", 2024, 12, 31},
        {"12.31.2024", 2024, 12, 31}, {"2024/12/31", 2024, 12, 31}, {"02-29-2024", 2024, 2, 29},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Pin(r.text);
        EuroDate d;
        d.Reserved = 0;
        GetToday(d);
        EXPECT_EQ(d.Year, r.y);
        EXPECT_EQ(d.Month, r.m);
        EXPECT_EQ(d.Day, r.d);
        EXPECT_EQ(d.Calendar, LetterGregorian);
        EuroDate expected = Record(r.y, r.m, r.d, 'G');
        EXPECT_EQ(d.Jdn, EuroDateToJdn(expected));
        EXPECT_EQ(TodayJdn(), d.Jdn);
    }
}

TEST_F(PinnedToday, GarbageFromTheSourceStillGivesSomeRecord) {
    for (const char* text : {"", "x", "--", "99999999999999999999-99-99"}) {
        Pin(text);
        EuroDate d;
        GetToday(d);  // must not crash or overflow
        EXPECT_EQ(d.Calendar, LetterGregorian);
    }
}

TEST_F(PinnedToday, CurrentMonthBounds) {
    struct Row {
        const char* today;
        int16_t month;
        const char* first;
        const char* last;
    };
    // first and last as CE texts, converted by the engine below.
    const Row rows[] = {
        {"2024-12-01", 12, "2024-12-01", "2024-12-31"}, {"2024-12-31", 12, "2024-12-01", "2024-12-31"},
        {"2024-02-10", 2, "2024-02-01", "2024-02-29"},  {"2023-02-28", 2, "2023-02-01", "2023-02-28"},
        {"2024-01-15", 1, "2024-01-01", "2024-01-31"},
    };
    auto jdn = [](const char* t) {
        EuroDate d = Record(std::stoi(std::string(t, 4)), std::stoi(std::string(t + 5, 2)),
                            std::stoi(std::string(t + 8, 2)), 'G');
        return EuroDateToJdn(d);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.today);
        Pin(r.today);
        int32_t first = 0, last = 0;
        EXPECT_EQ(GetCurrentMonthBounds(first, last), r.month);
        EXPECT_EQ(first, jdn(r.first));
        EXPECT_EQ(last, jdn(r.last));
    }
    Pin("02-10-2024");
    int32_t first = 0, last = 0;
    GetCurrentMonthBounds(first, last);
    EXPECT_EQ(last - first, 28);
}

TEST(DateRecordToday, DefaultSourceIsTenCharactersYearFirst) {
    SetLocalDateSource(nullptr);
    const std::string t = LocalDateText();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[4], '-');
    EXPECT_EQ(t[7], '-');
}

}  // namespace
