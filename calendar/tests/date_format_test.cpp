#include "calendar/date_format.h"

#include <gtest/gtest.h>

#include "calendar/tests/record.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "calendar/date_parse.h"

namespace {

TEST(FormatEuroDate, Table) {
    struct Row {
        EuroDate d;
        int16_t format;
        const char* sep;
        const char* thous;
        int16_t suffix;
        const char* text;
    };
    const Row rows[] = {
        {Record(2024, 5, 17, 'G'), YMD, "-", ",", 1, "2024-05-17 CE"},
        {Record(2024, 5, 17, 'J'), YMD, "-", ",", 1, "2024-05-17 JC"},
        {Record(2024, 5, 17, 'I'), YMD, "-", ",", 1, "2024-05-17"},
        {Record(2024, 5, 17, 0), YMD, "-", ",", 1, "2024-05-17"},
        {Record(2024, 5, 17, 'G'), YMD, "-", ",", 0, "2024-05-17"},
        {Record(2024, 5, 17, 'G'), DMY, "/", ",", 0, "17/05/2024"},
        {Record(2024, 5, 17, 'G'), MDY, ".", ",", 0, "05.17.2024"},
        {Record(2024, 5, 17, 'G'), 9, ".", ",", 0, "05.17.2024"},
        {Record(5, 1, 1, 'G'), YMD, "-", ",", 0, "5-01-01"},
        {Record(12345, 5, 17, 'G'), YMD, "-", ",", 0, "12,345-05-17"},
        {Record(12345, 5, 17, 'G'), YMD, "-", "", 0, "12345-05-17"},
        {Record(9999, 5, 17, 'G'), YMD, "-", ",", 0, "9999-05-17"},
        {Record(-9999, 5, 17, 'G'), YMD, "-", ",", 0, "-9999-05-17"},
        {Record(-10000, 5, 17, 'G'), DMY, "/", ",", 0, "17/05/(-10,000)"},
        {Record(-500, 5, 17, 'G'), DMY, "-", ",", 0, "17-05-(-500)"},
        {Record(-500, 5, 17, 'J'), MDY, "/", ",", 1, "05/17/(-500) JC"},
        {Record(-500, 5, 17, 'G'), YMD, "-", ",", 0, "-500-05-17"},
        {Record(5800000, 12, 31, 'G'), YMD, "/", ".", 0, "5.800.000/12/31"},
        // Years -1, 0 and 1: only a negative year gets parentheses, and only
        // where it does not stand first.
        {Record(-1, 5, 17, 'G'), YMD, "-", ",", 0, "-1-05-17"},
        {Record(-1, 5, 17, 'G'), DMY, "-", ",", 0, "17-05-(-1)"},
        {Record(-1, 5, 17, 'J'), MDY, "/", ",", 1, "05/17/(-1) JC"},
        {Record(0, 5, 17, 'G'), YMD, "-", ",", 1, "0-05-17 CE"},
        {Record(0, 5, 17, 'G'), DMY, "-", ",", 0, "17-05-0"},
        {Record(0, 5, 17, 'G'), MDY, ".", ",", 0, "05.17.0"},
        {Record(1, 1, 1, 'G'), YMD, "-", ",", 0, "1-01-01"},
        {Record(1, 1, 1, 'G'), DMY, "/", ",", 0, "01/01/1"},
        {Record(1, 12, 31, 'J'), MDY, "-", ",", 1, "12-31-1 JC"},
        // Same separator twice would not read back: the year stays plain.
        {Record(12345, 5, 17, 'G'), YMD, ".", ".", 0, "12345.05.17"},
        {Record(12345, 5, 17, 'G'), DMY, ",", ",", 0, "17,05,12345"},
        // Both sides of the short form's bounds: every year length up to
        // four digits and the first of five, in every order; day and month
        // of one, two and three digits and negative; separators of none,
        // one and more characters, the same as the thousands separator.
        {Record(9, 1, 2, 'G'), YMD, "-", ",", 1, "9-01-02 CE"},
        {Record(10, 1, 2, 'G'), DMY, "-", ",", 0, "02-01-10"},
        {Record(99, 1, 2, 'J'), MDY, "/", ",", 1, "01/02/99 JC"},
        {Record(100, 12, 31, 'G'), YMD, ".", ",", 0, "100.12.31"},
        {Record(999, 12, 31, 'G'), DMY, ".", ",", 1, "31.12.999 CE"},
        {Record(1000, 1, 1, 'G'), MDY, "-", ",", 0, "01-01-1000"},
        {Record(1000, 1, 1, 'G'), YMD, "-", ",", 0, "1000-01-01"},
        {Record(9999, 12, 31, 'J'), DMY, "/", ",", 1, "31/12/9999 JC"},
        {Record(9999, 12, 31, 'G'), MDY, ".", ",", 1, "12.31.9999 CE"},
        {Record(10000, 1, 1, 'G'), DMY, "-", ",", 0, "01-01-10,000"},
        {Record(10000, 1, 1, 'G'), MDY, "-", "", 0, "01-01-10000"},
        {Record(2024, 0, 0, 'G'), YMD, "-", ",", 0, "2024-00-00"},
        {Record(2024, 99, 9, 'G'), DMY, "-", ",", 0, "09-99-2024"},
        {Record(2024, 100, 5, 'G'), YMD, "-", ",", 0, "2024-100-05"},
        {Record(2024, 5, 100, 'G'), MDY, "-", ",", 0, "05-100-2024"},
        {Record(2024, -1, 5, 'G'), YMD, "-", ",", 0, "2024--1-05"},
        {Record(2024, 5, -7, 'G'), DMY, "/", ",", 0, "-7/05/2024"},
        {Record(2024, 5, 17, 'G'), YMD, "", ",", 0, "20240517"},
        {Record(2024, 5, 17, 'G'), DMY, " - ", ",", 1, "17 - 05 - 2024 CE"},
        {Record(2024, 5, 17, 'G'), YMD, "--", ",", 0, "2024--05--17"},
        {Record(2024, 5, 17, 'G'), MDY, ",", ",", 0, "05,17,2024"},
        {Record(-9999, 12, 31, 'G'), DMY, "-", ",", 0, "31-12-(-9999)"},
        {Record(-10000, 12, 31, 'G'), YMD, "-", ",", 0, "-10,000-12-31"},
        {Record(INT32_MIN, 1, 1, 'G'), YMD, "-", ",", 0, "-2,147,483,648-01-01"},
        {Record(INT32_MAX, 1, 1, 'G'), DMY, "/", ".", 1, "01/01/2.147.483.647 CE"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(FormatEuroDate(r.d, r.format, r.sep, r.thous, r.suffix), r.text);
        // Into a buffer: of every short text (13), of the usual size, of
        // exactly the length and one too short. The length comes back each
        // time; the text is written when it fits, else nothing, and never
        // anything past it.
        const size_t length = std::string(r.text).size();
        for (const size_t capacity : {size_t(13), EuroDateTextCapacity, length, length - 1}) {
            SCOPED_TRACE(capacity);
            char buffer[EuroDateTextCapacity + 1];
            std::memset(buffer, '#', sizeof buffer);
            EXPECT_EQ(FormatEuroDate(r.d, r.format, r.sep, r.thous, r.suffix, buffer, capacity), length);
            const size_t shown = std::min(length, sizeof buffer);
            const std::string want = length <= capacity ? std::string(r.text) : std::string(length, '#');
            EXPECT_EQ(std::string(buffer, shown), want.substr(0, shown));
            if (length < sizeof buffer) {
                EXPECT_EQ(std::string(buffer + length, sizeof buffer - length),
                          std::string(sizeof buffer - length, '#'));
            }
        }
    }
}

TEST(SeparateThousands, Table) {
    EXPECT_EQ(SeparateThousands("2460000", ","), "2,460,000");
    EXPECT_EQ(SeparateThousands("-12345", "."), "-12.345");
    EXPECT_EQ(SeparateThousands("2460000", ""), "2460000");
    EXPECT_EQ(SeparateThousands("999", ","), "999");
    EXPECT_EQ(SeparateThousands("-2100000000", ","), "-2,100,000,000");
    // What cannot be grouped comes back as it was, not as an empty text.
    EXPECT_EQ(SeparateThousands("abc", ","), "abc");
    EXPECT_EQ(SeparateThousands("12345678901234567890", ","), "12345678901234567890");
}

TEST(TruncateAtNul, CutsAtTheFirstNul) {
    std::string a("abc\0def", 7);
    TruncateAtNul(a);
    EXPECT_EQ(a, "abc");
    std::string b = "abc";
    TruncateAtNul(b);
    EXPECT_EQ(b, "abc");
    std::string c("\0", 1);
    TruncateAtNul(c);
    EXPECT_EQ(c, "");
}

// Every text the writer produces reads back to the same day, for every
// date separator, thousands separator, date format, both calendars, suffix
// or not, and years small, grouped, negative and at the limits.
TEST(FormatThenParse, EverySeparatorCombination) {
    const char* date_seps[] = {"-", "/", "."};
    const char* thous_seps[] = {",", ".", ""};
    const int32_t years[] = {-5800000, -123456, -10000, -9999, -500,  -1,    0,       1,
                             5,        999,     2024,   9999,  10000, 12345, 1000000, 5800000};
    int count = 0;
    for (const char* ds : date_seps) {
        for (const char* ts : thous_seps) {
            for (int16_t format : {MDY, DMY, YMD}) {
                for (int32_t letter : {'G', 'J'}) {
                    for (int32_t y : years) {
                        for (int16_t suffix : {0, 1}) {
                            const EuroDate d = Record(y, 2, 28, letter);
                            const std::string text = FormatEuroDate(d, format, ds, ts, suffix);
                            SCOPED_TRACE(text + " sep '" + ds + "' thousands '" + ts + "'");
                            EuroDate back;
                            ASSERT_EQ(ParseDate(text, ds, letter == 'J' ? JC : CE, format, back),
                                      ReadStatus::Read);
                            ASSERT_EQ(back.Year, y);
                            ASSERT_EQ(back.Month, 2);
                            ASSERT_EQ(back.Day, 28);
                            ASSERT_EQ(back.Calendar, letter);
                            ++count;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(count, 3 * 3 * 3 * 2 * 16 * 2);
}

// Day numbers written with each thousands separator read back through the
// Compute reader and through the field converter.
TEST(FormatThenParse, DayNumbersWithEveryThousandsSeparator) {
    int count = 0;
    for (const char* ts : {",", ".", ""}) {
        strThousSep = ts;
        for (int32_t jdn : {MinJdn + 1, -2460448, -1, 0, 999, 1000, 2460448, MaxJdn - 1}) {
            const std::string text = SeparateThousands(std::to_string(jdn), ts);
            SCOPED_TRACE(text);
            int32_t value = 0;
            ASSERT_EQ(ParseJdnText(text, value), ReadStatus::Read);
            EXPECT_EQ(value, jdn);
            for (const char* ds : {"-", "/", "."}) {
                EuroDate d;
                ASSERT_EQ(ParseDate(text, ds, JDN, YMD, d), ReadStatus::Read) << ds;
                EXPECT_EQ(d.Jdn, jdn);
            }
            ++count;
        }
    }
    InitCalendarTables();
    EXPECT_EQ(count, 24);
}

}  // namespace
