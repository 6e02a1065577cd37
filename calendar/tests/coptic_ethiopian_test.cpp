// The Coptic and the Ethiopian calendar, which share their years
// (calendar/alexandrian_years.h): anchors, the sixth epagomenal day, the
// 276 years between them, the texts, and the ends of the 32-bit range.
#include <gtest/gtest.h>

#include <climits>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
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

// One calendar of the two, for the tables below.
struct Calendar {
    const char* name;
    void (*fromJdn)(WorldDate&);
    bool (*toJdn)(WorldDate&);
    std::string (*format)(const WorldDate&, int16_t);
    std::string (*formatLong)(const WorldDate&, int16_t);
    ReadStatus (*parse)(std::string_view, WorldDate&);
};
const Calendar kCoptic = {
    "COP", JdnToCopticDate, CopticDateToJdn, FormatCopticDate, FormatCopticLongDate, ParseCopticDate};
const Calendar kEthiopian = {"ETH",
                             JdnToEthiopianDate,
                             EthiopianDateToJdn,
                             FormatEthiopianDate,
                             FormatEthiopianLongDate,
                             ParseEthiopianDate};

TEST(CopticEthiopian, Anchors) {
    struct Row {
        const char* name;
        const Calendar& c;
        int64_t jdn;
        int32_t year;
        int16_t month, day;
        const char* text;
        const char* english;
    };
    const Row rows[] = {
        {"1 Thout 1741", kCoptic, Ce(2024, 9, 11), 1741, 1, 1, "1741-01-01 COP", "1 Thout 1741"},
        {"the Coptic epoch, 29 August 284 (Julian)", kCoptic, naive::Jdn(284, 8, 29, true), 1, 1, 1,
         "1-01-01 COP", "1 Thout 1"},
        {"the sixth epagomenal day of 1739", kCoptic, Ce(2023, 9, 11), 1739, 13, 6, "1739-13-06 COP",
         "6 Pi Kogi Enavot 1739"},
        {"29 Koiak 1741, Christmas", kCoptic, Ce(2025, 1, 7), 1741, 4, 29, "1741-04-29 COP", "29 Koiak 1741"},
        {"after a leap year Christmas is 28 Koiak", kCoptic, Ce(2024, 1, 7), 1740, 4, 28, "1740-04-28 COP",
         "28 Koiak 1740"},
        {"1 Meskerem 2017", kEthiopian, Ce(2024, 9, 11), 2017, 1, 1, "2017-01-01 ETH", "1 Meskerem 2017"},
        {"the Ethiopian epoch, 29 August 8 (Julian)", kEthiopian, naive::Jdn(8, 8, 29, true), 1, 1, 1,
         "1-01-01 ETH", "1 Meskerem 1"},
        {"1 Meskerem 2016, after a leap year", kEthiopian, Ce(2023, 9, 12), 2016, 1, 1, "2016-01-01 ETH",
         "1 Meskerem 2016"},
        {"6 Pagume 2015", kEthiopian, Ce(2023, 9, 11), 2015, 13, 6, "2015-13-06 ETH", "6 Pagume 2015"},
        {"29 Tahsas 2017, Christmas", kEthiopian, Ce(2025, 1, 7), 2017, 4, 29, "2017-04-29 ETH",
         "29 Tahsas 2017"},
        {"after a leap year Christmas is 28 Tahsas", kEthiopian, Ce(2024, 1, 7), 2016, 4, 28,
         "2016-04-28 ETH", "28 Tahsas 2016"},
        {"5 Pagume 0", kEthiopian, naive::Jdn(8, 8, 28, true), 0, 13, 5, "0-13-05 ETH", "5 Pagume 0"},
        {"6 Pagume -1", kEthiopian, naive::Jdn(7, 8, 29, true), -1, 13, 6, "-1-13-06 ETH", "6 Pagume -1"},
    };
    EXPECT_EQ(naive::Jdn(284, 8, 29, true), CopticEpoch);
    EXPECT_EQ(naive::Jdn(8, 8, 29, true), EthiopianEpoch);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WorldDate d;
        d.jdn = int32_t(r.jdn);
        r.c.fromJdn(d);
        EXPECT_EQ(d.year, r.year);
        EXPECT_EQ(d.month, r.month);
        EXPECT_EQ(d.day, r.day);
        EXPECT_EQ(r.c.format(d, 1), r.text);
        EXPECT_EQ(r.c.formatLong(d, 0), r.english);
        WorldDate back = Date(r.year, r.month, r.day);
        ASSERT_TRUE(r.c.toJdn(back));
        EXPECT_EQ(back.jdn, r.jdn);
        WorldDate read;
        EXPECT_EQ(r.c.parse(r.text, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
        EXPECT_EQ(r.c.parse(r.english, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, r.jdn);
    }
}

// The same day is the same month and day in both, 276 years apart.
TEST(CopticEthiopian, TheYearsDifferBy276) {
    for (int64_t j = MinJdn; j <= MaxJdn; j += 999'983) {
        WorldDate c, e;
        c.jdn = e.jdn = int32_t(j);
        JdnToCopticDate(c);
        JdnToEthiopianDate(e);
        ASSERT_EQ(int64_t(e.year), int64_t(c.year) + 276) << j;
        ASSERT_EQ(e.month, c.month) << j;
        ASSERT_EQ(e.day, c.day) << j;
    }
}

TEST(CopticEthiopian, WhichDaysExist) {
    struct Row {
        const char* name;
        int32_t year;
        int16_t month, day;
        WorldDateStatus status;
    };
    const Row rows[] = {
        {"the sixth epagomenal day of a leap year", 1739, 13, 6, WorldDateStatus::Valid},
        {"the sixth epagomenal day of a common year", 1740, 13, 6, WorldDateStatus::DayOutOfRange},
        {"the fifth epagomenal day of a common year", 1740, 13, 5, WorldDateStatus::Valid},
        {"a leap year before year 1", -1, 13, 6, WorldDateStatus::Valid},
        {"year 0 is not a leap year", 0, 13, 6, WorldDateStatus::DayOutOfRange},
        {"30th of month 12", 1740, 12, 30, WorldDateStatus::Valid},
        {"31st of month 1", 1740, 1, 31, WorldDateStatus::DayOutOfRange},
        {"month 14", 1740, 14, 1, WorldDateStatus::MonthOutOfRange},
        {"month 0", 1740, 0, 1, WorldDateStatus::MonthOutOfRange},
        {"day 0", 1740, 1, 0, WorldDateStatus::DayOutOfRange},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (const Calendar* c : {&kCoptic, &kEthiopian}) {
            WorldDate d = Date(r.year, r.month, r.day);
            EXPECT_EQ(c == &kCoptic ? ValidateCopticDate(d) : ValidateEthiopianDate(d), r.status);
            EXPECT_EQ(c->toJdn(d), r.status == WorldDateStatus::Valid);
            EXPECT_EQ(d.status, r.status);
        }
    }
}

TEST(CopticEthiopian, LongFormsAndSpellings) {
    WorldDate d = Date(2016, 4, 29);
    ASSERT_TRUE(EthiopianDateToJdn(d));
    EXPECT_EQ(FormatEthiopianLongDate(d, 0), "29 Tahsas 2016");
    EXPECT_EQ(FormatEthiopianLongDate(d, 1), "29. Tachsas 2016");
    EXPECT_EQ(FormatEthiopianLongDate(d, 2), "29 de tahsas de 2016");
    WorldDate c = Date(1740, 4, 29);
    ASSERT_TRUE(CopticDateToJdn(c));
    EXPECT_EQ(FormatCopticLongDate(c, 0), "29 Koiak 1740");
    EXPECT_EQ(FormatCopticLongDate(c, 1), "29. Choiak 1740");
    EXPECT_EQ(FormatCopticLongDate(c, 2), "29 de kiahk de 1740");
    struct Row {
        const Calendar& c;
        const char* text;
        ReadStatus status;
        int64_t jdn;
    };
    const Row rows[] = {
        {kEthiopian, "1 Mäskäräm 2017", ReadStatus::Read, Ce(2024, 9, 11)},
        {kEthiopian, "1 Maskaram 2017 ETH", ReadStatus::Read, Ce(2024, 9, 11)},
        {kEthiopian, "6 Pagumen 2015", ReadStatus::Read, Ce(2023, 9, 11)},
        {kEthiopian, "6 Pagume 2016", ReadStatus::NotValid, 0},
        {kEthiopian, "1 Thout 2017", ReadStatus::NotValid, 0},
        {kCoptic, "1 Tut 1741", ReadStatus::Read, Ce(2024, 9, 11)},
        {kCoptic, "1 Thoth 1741 cop", ReadStatus::Read, Ce(2024, 9, 11)},
        {kCoptic, "6 Nasie 1739", ReadStatus::Read, Ce(2023, 9, 11)},
        {kCoptic, "6 Epagomenen 1740", ReadStatus::NotValid, 0},
        {kCoptic, "1740-13-06", ReadStatus::NotValid, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        WorldDate read;
        EXPECT_EQ(r.c.parse(r.text, read), r.status);
        if (r.status == ReadStatus::Read) {
            EXPECT_EQ(read.jdn, r.jdn);
        }
    }
}

TEST(CopticEthiopian, EndsOfTheRange) {
    for (const Calendar* c : {&kCoptic, &kEthiopian}) {
        const naive::Calendar& ref = c == &kCoptic ? naive::kCoptic : naive::kEthiopian;
        const int64_t epoch = c == &kCoptic ? CopticEpoch : EthiopianEpoch;
        for (int64_t j : {int64_t(INT32_MIN), int64_t(MinJdn), int64_t(MaxJdn), int64_t(MaxJdn) + 1,
                          int64_t(INT32_MAX)}) {
            SCOPED_TRACE(std::string(c->name) + " " + std::to_string(j));
            WorldDate d;
            d.jdn = int32_t(j);
            c->fromJdn(d);
            const naive::Ymd expected = naive::FromJdn(ref, j, 365.25, epoch);
            EXPECT_EQ(d.year, expected.y);
            EXPECT_EQ(d.month, expected.m);
            EXPECT_EQ(d.day, expected.d);
            WorldDate back = Date(d.year, d.month, d.day);
            ASSERT_TRUE(c->toJdn(back));
            EXPECT_EQ(back.jdn, j);
            WorldDate read;
            EXPECT_EQ(c->parse(c->format(d, 1), read),
                      j <= MaxJdn && j >= MinJdn ? ReadStatus::Read : ReadStatus::OutOfRange);
        }
        for (int32_t year : {INT32_MIN, INT32_MAX}) {
            WorldDate far = Date(year, 1, 1);
            EXPECT_FALSE(c->toJdn(far));
            EXPECT_EQ(far.status, WorldDateStatus::BeyondLimits);
        }
    }
}

}  // namespace
