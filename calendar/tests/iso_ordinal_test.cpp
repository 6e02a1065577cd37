#include "calendar/iso_ordinal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include <string>

#include "naive_calendar.h"

namespace {

using enum ReadStatus;
using enum HyphenShape;

int32_t CeJdn(int32_t y, int32_t m, int32_t d) {
    EuroDate r;
    r.Year = y;
    r.Month = m;
    r.Day = d;
    r.Calendar = LetterGregorian;
    return EuroDateToJdn(r);
}

IsoWeekDate IsoOf(int32_t jdn) {
    IsoWeekDate iso;
    iso.Jdn = jdn;
    JdnToIsoWeekDate(iso);
    return iso;
}

// ISO week facts (the standard's examples and well-known calendar years).
struct IsoFact {
    const char* name;
    int32_t y, m, d;       // CE date
    int32_t iy, week, wd;  // ISO week date
};
const IsoFact kIsoFacts[] = {
    {"Sunday 2021-01-03 ends 2020's week 53", 2021, 1, 3, 2020, 53, 7},
    {"2021-01-04 starts 2021", 2021, 1, 4, 2021, 1, 1},
    {"2008-12-29 belongs to 2009", 2008, 12, 29, 2009, 1, 1},
    {"2008-12-28 is the last of 2008", 2008, 12, 28, 2008, 52, 7},
    {"Saturday 2005-01-01 belongs to 2004", 2005, 1, 1, 2004, 53, 6},
    {"Sunday 2006-01-01 belongs to 2005", 2006, 1, 1, 2005, 52, 7},
    {"Monday 2007-01-01 starts its year", 2007, 1, 1, 2007, 1, 1},
    {"2009-12-31 in week 53", 2009, 12, 31, 2009, 53, 4},
    {"2010-01-03 still 2009", 2010, 1, 3, 2009, 53, 7},
    {"2024-05-17", 2024, 5, 17, 2024, 20, 5},
    {"Thursday new year 2015-01-01", 2015, 1, 1, 2015, 1, 4},
    {"1977-01-01 in 1976's week 53", 1977, 1, 1, 1976, 53, 6},
};

TEST(IsoWeekKnownFacts, BothDirections) {
    for (const IsoFact& f : kIsoFacts) {
        SCOPED_TRACE(f.name);
        const int32_t jdn = CeJdn(f.y, f.m, f.d);
        const IsoWeekDate iso = IsoOf(jdn);
        EXPECT_EQ(iso.Year, f.iy);
        EXPECT_EQ(iso.Week, f.week);
        EXPECT_EQ(iso.Weekday, f.wd);
        IsoWeekDate back;
        back.Year = f.iy;
        back.Week = f.week;
        back.Weekday = f.wd;
        IsoWeekDateToJdn(back);
        EXPECT_EQ(back.Jdn, jdn);
    }
}

TEST(IsoWeek, LongYears) {
    for (int32_t y : {2004, 2009, 2015, 2020, 2026, -2, -8, -13, -19, -24, -30})
        EXPECT_TRUE(IsLongIsoYear(y)) << y;
    for (int32_t y : {2021, 2022, -1, 2000, 2019}) EXPECT_FALSE(IsLongIsoYear(y)) << y;
    // The rule agrees with the week numbering over a whole 400-year cycle
    // and far out, negative years included.
    int checked = 0;
    for (int32_t base : {-5'799'800, -400, 0, 1600, 5'799'000}) {
        for (int32_t y = base; y < base + 400; ++y) {
            const int64_t next = naive::IsoWeek1Monday(int64_t(y) + 1);
            const int64_t weeks = (next - naive::IsoWeek1Monday(y)) / 7;
            ASSERT_EQ(IsLongIsoYear(y), weeks == 53) << y;
            ASSERT_EQ(IsoWeek1Monday(y), naive::IsoWeek1Monday(y)) << y;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2000);
}

// Every day of years -10,000 .. 10,000 and a strided sample of the whole
// range: the ISO week date agrees with the definition (week with 4 January)
// and converts back.
TEST(IsoWeekRoundTrip, DenseAndStrided) {
    int64_t count = 0;
    auto check = [&](int32_t jdn) {
        const IsoWeekDate iso = IsoOf(jdn);
        const naive::IsoWeek ref = naive::ToIsoWeek(jdn);
        ASSERT_TRUE(iso.Year == ref.year && iso.Week == ref.week && iso.Weekday == ref.weekday)
            << jdn << ": " << iso.Year << "-W" << iso.Week << "-" << iso.Weekday;
        IsoWeekDate back;
        back.Year = iso.Year;
        back.Week = iso.Week;
        back.Weekday = iso.Weekday;
        IsoWeekDateToJdn(back);
        ASSERT_EQ(back.Jdn, jdn);
        ++count;
    };
    const int32_t from = CeJdn(-10000, 1, 1), to = CeJdn(10000, 12, 31);
    for (int32_t j = from; j <= to; ++j) check(j);
    for (int64_t j = MinJdn; j <= MaxJdn; j += 9973) check(int32_t(j));
    for (int32_t j : {MinJdn, MaxJdn}) check(j);
    EXPECT_EQ(count, int64_t(to) - from + 1 + (int64_t(MaxJdn) - MinJdn) / 9973 + 1 + 2);
}

// Around the turns of the ISO years the short conversion meets: week 53
// ending a long year and week 52 a short one, week 1 starting on either
// side of New Year, at the first and last four-digit years and years -1
// and 0; and the day numbers at and beyond the accepted range, where the
// week's Thursday or the year's first Monday lies beyond 32 bits and the
// results saturate as they always have.
TEST(IsoWeek, TurnsOfTheYearAndTheEnds) {
    struct Row {
        int64_t jdn;
        int32_t year, week, weekday;
    };
    const Row rows[] = {
        {CeJdn(2020, 12, 31), 2020, 53, 4},  // long year
        {CeJdn(2021, 1, 3), 2020, 53, 7},    // its last day in the next CE year
        {CeJdn(2021, 1, 4), 2021, 1, 1},
        {CeJdn(2021, 12, 31), 2021, 52, 5},  // short year
        {CeJdn(2022, 1, 2), 2021, 52, 7},
        {CeJdn(2024, 12, 30), 2025, 1, 1},  // week 1 begins in December
        {CeJdn(2026, 1, 1), 2026, 1, 4},    // Thursday New Year: a long year
        {CeJdn(2026, 12, 31), 2026, 53, 4},
        {CeJdn(2000, 2, 29), 2000, 9, 2},  // leap day of a leap century year
        {CeJdn(2000, 12, 31), 2000, 52, 7},
        {CeJdn(1900, 12, 31), 1901, 1, 1},  // a common century year
        {CeJdn(999, 12, 29), 999, 52, 7},   // the last three-digit ISO year
        {CeJdn(999, 12, 30), 1000, 1, 1},
        {CeJdn(1000, 1, 1), 1000, 1, 3},
        {CeJdn(9999, 12, 31), 9999, 52, 5},
        {CeJdn(10000, 1, 1), 9999, 52, 6},
        {CeJdn(10000, 1, 3), 10000, 1, 1},
        {CeJdn(-1, 12, 31), -1, 52, 5},
        {CeJdn(0, 1, 1), -1, 52, 6},
        {CeJdn(0, 1, 3), 0, 1, 1},
        {MinJdn, -5754317, 10, 1},
        {int64_t(MinJdn) - 1, -5754317, 9, 7},
        {MaxJdn, 5744892, 33, 1},
        {int64_t(MaxJdn) + 1, 5744892, 33, 2},
        {INT32_MIN, -5884323, 1, 6},
        {int64_t(INT32_MIN) + 1, -5884323, 1, 7},
        {int64_t(INT32_MIN) + 2, -5884323, 1, 1},
        {int64_t(INT32_MIN) + 7, -5884323, 2, 6},
        {int64_t(INT32_MAX) - 4, 5874898, 22, 5},
        {int64_t(INT32_MAX) - 2, 5874898, 22, 7},
        {int64_t(INT32_MAX) - 1, 5874898, 23, 1},  // its Thursday beyond 32 bits
        {INT32_MAX, 5874898, 23, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.jdn);
        const IsoWeekDate iso = IsoOf(int32_t(r.jdn));
        EXPECT_EQ(iso.Year, r.year);
        EXPECT_EQ(iso.Week, r.week);
        EXPECT_EQ(iso.Weekday, r.weekday);
        EXPECT_EQ(iso.Jdn, r.jdn);
        if (r.jdn >= MinJdn && r.jdn <= MaxJdn) {
            const naive::IsoWeek ref = naive::ToIsoWeek(r.jdn);
            EXPECT_TRUE(ref.year == r.year && ref.week == r.week && ref.weekday == r.weekday);
        }
    }
}

TEST(IsoWeekText, Format) {
    IsoWeekDate a;
    a.Year = 2024;
    a.Week = 1;
    a.Weekday = 1;
    EXPECT_EQ(FormatIsoWeekDate(a, 1), "2024-W01-1");
    EXPECT_EQ(FormatIsoWeekDate(a, 0), "2024W011");
    EXPECT_EQ(FormatIsoWeekDate(a, 2), "2024W011");
    IsoWeekDate b;
    b.Year = -500;
    b.Week = 5;
    b.Weekday = 3;
    EXPECT_EQ(FormatIsoWeekDate(b, 1), "-500-W05-3");
    EXPECT_EQ(FormatIsoWeekDate(b, 0), "-500W053");
}

// The numbers on both sides of the short forms the writer takes without
// the general conversion (years of four digits, weeks of two, weekdays of
// one), and the buffer form: the same text, or nothing when it does not fit.
TEST(IsoWeekText, FormatAtTheEdgesOfTheShortForms) {
    const struct {
        int32_t year, week, weekday;
        const char* text;
    } rows[] = {
        {999, 52, 7, "999-W52-7"},
        {1000, 1, 1, "1000-W01-1"},
        {1000, 53, 7, "1000-W53-7"},
        {1009, 9, 4, "1009-W09-4"},
        {9999, 53, 5, "9999-W53-5"},
        {10000, 10, 6, "10000-W10-6"},
        {0, 1, 1, "0-W01-1"},
        {-1, 52, 7, "-1-W52-7"},
        {5800000, 1, 1, "5800000-W01-1"},
        {-5800000, 53, 7, "-5800000-W53-7"},
        {2024, 0, 0, "2024-W00-0"},
        {2024, 99, 9, "2024-W99-9"},
        {2024, 100, 10, "2024-W100-10"},
        {2024, -1, -1, "2024-W-1--1"},
        {INT32_MIN, INT32_MIN, INT32_MIN, "-2147483648-W-2147483648--2147483648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        IsoWeekDate iso;
        iso.Year = row.year;
        iso.Week = row.week;
        iso.Weekday = row.weekday;
        // Without hyphens: the same text less its two hyphens (the first
        // after the year, the last before the weekday).
        std::string plain = row.text;
        plain.erase(plain.find('W') - 1, 1);
        plain.erase(plain.rfind('-'), 1);
        for (const int16_t hyphen : {1, 0, 2}) {
            const std::string text = hyphen == 1 ? row.text : plain;
            SCOPED_TRACE(hyphen);
            EXPECT_EQ(FormatIsoWeekDate(iso, hyphen), text);
            const size_t length = text.size();
            // The buffer of every text, of the longest short text (10),
            // one of exactly the length and one too short: the same text,
            // or nothing when it does not fit, and nothing past it.
            for (const size_t capacity : {IsoWeekDateTextCapacity, size_t(10), length, length - 1}) {
                SCOPED_TRACE(capacity);
                char buffer[IsoWeekDateTextCapacity + 1];
                std::memset(buffer, '#', sizeof buffer);
                EXPECT_EQ(FormatIsoWeekDate(iso, hyphen, buffer, capacity), length);
                const std::string want = length <= capacity ? text : std::string(length, '#');
                EXPECT_EQ(std::string_view(buffer, length), want);
                EXPECT_EQ(std::string_view(buffer + length, sizeof buffer - length),
                          std::string(sizeof buffer - length, '#'));
            }
        }
    }
}

struct IsoTextRow {
    const char* text;
    HyphenShape classify;
    ReadStatus parse;
    int32_t y, week, wd;
};
const IsoTextRow kIsoTexts[] = {
    {"2024-W01-3", WithHyphens, Read, 2024, 1, 3},
    {"2024-W013", WithHyphens, Read, 2024, 1, 3},
    {"2024W013", WithoutHyphens, Read, 2024, 1, 3},
    {"-0500-W05-3", WithHyphens, Read, -500, 5, 3},
    {"-0500W053", WithoutHyphens, Read, -500, 5, 3},
    {"+2024W013", WithoutHyphens, Read, 2024, 1, 3},
    {"2020-W53-7", WithHyphens, Read, 2020, 53, 7},
    {"5799999-W01-1", WithHyphens, Read, 5799999, 1, 1},
    {"-5799999W011", WithoutHyphens, Read, -5799999, 1, 1},
    {"2024W01-3", NotThisForm, NotValid, 0, 0, 0},
    {"2021-W53-1", WithHyphens, NotValid, 0, 0, 0},  // 2021 has 52 weeks
    {"2024-W54-1", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W00-1", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W01-8", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W01-0", NotThisForm, NotValid, 0, 0, 0},
    {"5800000-W01-1", WithHyphens, OutOfRange, 0, 0, 0},
    {"-5800000W011", WithoutHyphens, OutOfRange, 0, 0, 0},
    {"9999999999999999999999999999999999999999W011", WithoutHyphens, OutOfRange, 0, 0, 0},
    {"2024-w01-3", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W1-3", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W01-33", NotThisForm, NotValid, 0, 0, 0},
    {"2024W013-", NotThisForm, NotValid, 0, 0, 0},  // stray hyphens are not taken
    {"2024-W0-13", NotThisForm, NotValid, 0, 0, 0},
    {"20-24-W01-3", NotThisForm, NotValid, 0, 0, 0},
    {"2024--W01-3", NotThisForm, NotValid, 0, 0, 0},
    {"2024W1.3", NotThisForm, NotValid, 0, 0, 0},
    {"2024W+13", NotThisForm, NotValid, 0, 0, 0},
    {"W013", NotThisForm, NotValid, 0, 0, 0},
    {"-W013", NotThisForm, NotValid, 0, 0, 0},
    {"a024W013", NotThisForm, NotValid, 0, 0, 0},
    {"", NotThisForm, NotValid, 0, 0, 0},
    {"W", NotThisForm, NotValid, 0, 0, 0},
    {"-", NotThisForm, NotValid, 0, 0, 0},
    {"2024-W", NotThisForm, NotValid, 0, 0, 0},
};

TEST(IsoWeekText, ClassifyAndParse) {
    for (const IsoTextRow& r : kIsoTexts) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ClassifyIsoWeekText(r.text), r.classify);
        IsoWeekDate iso;
        iso.Year = 99;
        iso.Valid = 7;
        EXPECT_EQ(ParseIsoWeekDate(r.text, iso), r.parse);
        if (r.parse == Read) {
            EXPECT_EQ(iso.Year, r.y);
            EXPECT_EQ(iso.Week, r.week);
            EXPECT_EQ(iso.Weekday, r.wd);
            EXPECT_EQ(iso.Valid, 1);
            EXPECT_EQ(IsoOf(iso.Jdn).Year, r.y);
        } else {
            // A text that is not read leaves an all-zero record.
            EXPECT_EQ(iso.Year, 0);
            EXPECT_EQ(iso.Valid, 0);
            EXPECT_EQ(iso.Jdn, 0);
        }
    }
}

TEST(IsoWeekText, ParseRemovesBlanksAndReadsBack2021) {
    IsoWeekDate iso;
    ASSERT_EQ(ParseIsoWeekDate(" 2020 - W53 - 7 ", iso), Read);
    EXPECT_EQ(iso.Jdn, CeJdn(2021, 1, 3));
}

TEST(IsoWeekText, WriteThenReadEveryWeekOfACycle) {
    int count = 0;
    for (int32_t jdn = CeJdn(1600, 1, 1); jdn < CeJdn(2000, 1, 1); jdn += 3) {
        const IsoWeekDate iso = IsoOf(jdn);
        for (int16_t hyphen : {0, 1}) {
            const std::string text = FormatIsoWeekDate(iso, hyphen);
            ASSERT_EQ(ClassifyIsoWeekText(text), hyphen == 1 ? WithHyphens : WithoutHyphens) << text;
            IsoWeekDate back;
            ASSERT_EQ(ParseIsoWeekDate(text, back), Read) << text;
            ASSERT_EQ(back.Jdn, jdn) << text;
        }
        ++count;
    }
    EXPECT_GT(count, 48000);
}

TEST(OrdinalDate, EveryDayOfYears1To9999) {
    int64_t count = 0;
    for (int32_t jdn = JdnOfYear1; jdn <= JdnOfYear9999End; ++jdn) {
        EuroDate d;
        d.Jdn = jdn;
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        const int16_t n = DayOfYear(d);
        ASSERT_EQ(OrdinalToJdn(d.Year, n), jdn);
        int32_t oy;
        int16_t on;
        JdnToOrdinalDate(jdn, oy, on);
        ASSERT_TRUE(oy == d.Year && on == n) << jdn;
        const std::string text = FormatOrdinalDate(d.Year, n, 1);
        const std::string plain = FormatOrdinalDate(d.Year, n, 0);
        ASSERT_EQ(ClassifyOrdinalText(text), WithHyphens) << text;
        ASSERT_EQ(ClassifyOrdinalText(plain), WithoutHyphens) << plain;
        EuroDate back;
        ASSERT_EQ(ParseOrdinalDate(text, 1, back), Read) << text;
        ASSERT_EQ(back.Jdn, jdn);
        ASSERT_TRUE(back.Year == d.Year && back.Month == d.Month && back.Day == d.Day);
        EuroDate back2;
        ASSERT_EQ(ParseOrdinalDate(plain, 0, back2), Read) << plain;
        ASSERT_EQ(back2.Jdn, jdn);
        ++count;
    }
    EXPECT_EQ(count, 5373484 - 1721426 + 1);
}

// The one-step ordinal conversion over the whole 32-bit range: the year of
// the plain reference and the distance from its New Year's Day.
TEST(OrdinalDate, JdnToOrdinalDateOverTheWholeRange) {
    int64_t count = 0;
    auto check = [&](int32_t jdn) {
        int32_t year;
        int16_t day;
        JdnToOrdinalDate(jdn, year, day);
        const naive::Civil c = naive::FromJdn(jdn, false);
        ASSERT_EQ(year, c.y) << jdn;
        ASSERT_EQ(day, jdn - naive::NewYearJdn(c.y, false) + 1) << jdn;
        ++count;
    };
    for (int64_t j = INT32_MIN; j <= INT32_MAX; j += 9973) check(int32_t(j));
    for (int32_t j = CeJdn(-1000, 1, 1); j <= CeJdn(2500, 1, 1); ++j) check(j);
    for (int32_t j : {INT32_MIN, MinJdn, MaxJdn, INT32_MAX}) check(j);
    EXPECT_EQ(count, (int64_t(INT32_MAX) - INT32_MIN) / 9973 + 1 +
                         (int64_t(CeJdn(2500, 1, 1)) - CeJdn(-1000, 1, 1) + 1) + 4);
}

TEST(OrdinalDate, Format) {
    EXPECT_EQ(FormatOrdinalDate(5, 32, 1), "0005-032");
    EXPECT_EQ(FormatOrdinalDate(5, 32, 0), "0005032");
    EXPECT_EQ(FormatOrdinalDate(2024, 366, 1), "2024-366");
    EXPECT_EQ(FormatOrdinalDate(-5, 1, 1), "-0005-001");
    EXPECT_EQ(FormatOrdinalDate(12345, 1, 0), "12345001");
    EXPECT_EQ(FormatOrdinalDate(INT32_MIN, 1, 0), "-2147483648001");
}

TEST(OrdinalDate, ClassifyTable) {
    struct Row {
        const char* text;
        HyphenShape code;
    };
    const Row rows[] = {
        {"2024366", WithoutHyphens}, {"2024-366", WithHyphens},   {"2023-366", NotThisForm},
        {"24-366", NotThisForm},     {"2023365", WithoutHyphens}, {"2024-000", NotThisForm},
        {"2024-367", NotThisForm},   {"2024_366", NotThisForm},   {"20a4-001", NotThisForm},
        {"2024-0a1", NotThisForm},   {"", NotThisForm},           {"2024-1", NotThisForm},
        {"20240011", NotThisForm},   {"0000-001", WithHyphens},   {"2000-366", WithHyphens},
        {"1900-366", NotThisForm},
    };
    for (const Row& r : rows) EXPECT_EQ(ClassifyOrdinalText(r.text), r.code) << r.text;
}

TEST(OrdinalDate, ParseTable) {
    struct Row {
        const char* text;
        int16_t hyphen;
        ReadStatus status;
        int32_t y, m, d;
    };
    const Row rows[] = {
        {"2024-366", 1, Read, 2024, 12, 31},
        {"2023-366", 1, NotValid, 0, 0, 0},
        {"0000-001", 1, OutOfRange, 0, 0, 0},
        {"2024366", 1, NotValid, 0, 0, 0},
        {"2024366", 0, Read, 2024, 12, 31},
        {"2024-366", 0, NotValid, 0, 0, 0},
        {"0001-001", 1, Read, 1, 1, 1},
        {"9999-365", 1, Read, 9999, 12, 31},
        {"2024-000", 1, NotValid, 0, 0, 0},
        {"2024-367", 1, NotValid, 0, 0, 0},
        {" 2024 - 060 ", 1, Read, 2024, 2, 29},
        {"2024-", 1, NotValid, 0, 0, 0},
        {"", 1, NotValid, 0, 0, 0},
        {"", 0, NotValid, 0, 0, 0},
        {"+024-001", 1, NotValid, 0, 0, 0},
        {"2024-99999999999999999999", 1, NotValid, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " hyphen " + std::to_string(r.hyphen));
        EuroDate d;
        EXPECT_EQ(ParseOrdinalDate(r.text, r.hyphen, d), r.status);
        if (r.status == Read) {
            EXPECT_EQ(d.Year, r.y);
            EXPECT_EQ(d.Month, r.m);
            EXPECT_EQ(d.Day, r.d);
            EXPECT_EQ(d.Calendar, LetterGregorian);
            EXPECT_EQ(d.Jdn, CeJdn(r.y, r.m, r.d));
        }
    }
}

}  // namespace
