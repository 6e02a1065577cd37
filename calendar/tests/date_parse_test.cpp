#include "calendar/date_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum ReadStatus;

class DateParse : public ::testing::Test {
protected:
    void SetUp() override { InitCalendarTables(); }
    void TearDown() override { InitCalendarTables(); }
};

int32_t Jdn(int32_t y, int32_t m, int32_t d, int32_t letter) {
    EuroDate r;
    r.Year = y;
    r.Month = m;
    r.Day = d;
    r.Calendar = letter;
    return EuroDateToJdn(r);
}

struct EuroRow {
    const char* text;
    const char* sep;
    int16_t kind;
    int16_t format;
    ReadStatus status;
    int32_t y, m, d;
};
const EuroRow kEuroRows[] = {
    {"2024-05-17", "-", CE, YMD, Read, 2024, 5, 17},
    {"2024-05-17 CE", "-", CE, YMD, Read, 2024, 5, 17},
    {"2024-05-17 JC", "-", JC, YMD, Read, 2024, 5, 17},
    {"17/05/(-500)", "/", CE, DMY, Read, -500, 5, 17},
    {"17/05/-500", "/", CE, DMY, Read, -500, 5, 17},
    {"-500-05-17", "-", CE, YMD, Read, -500, 5, 17},
    {"17-05-(-500)", "-", CE, DMY, Read, -500, 5, 17},
    {"05.17.(-500) JC", ".", JC, MDY, Read, -500, 5, 17},
    {"05.17.2024", ".", CE, MDY, Read, 2024, 5, 17},
    {" 2024 - 5 - 7 ", "-", CE, YMD, Read, 2024, 5, 7},
    {"12,345-05-17", "-", CE, YMD, Read, 12345, 5, 17},
    {"12.345/05/17", "/", CE, YMD, Read, 12345, 5, 17},
    {"17.05.12345", ".", CE, DMY, Read, 12345, 5, 17},
    {"17-05-(-10,000)", "-", CE, DMY, Read, -10000, 5, 17},
    {"5800000-12-31", "-", CE, YMD, Read, 5800000, 12, 31},
    {"01/01/(-5,800,000)", "/", JC, DMY, Read, -5800000, 1, 1},
    {"1900-02-29", "-", JC, YMD, Read, 1900, 2, 29},
    {"1900-02-29", "-", CE, YMD, NotValid, 0, 0, 0},
    {"2024/05/17", "-", CE, YMD, NotValid, 0, 0, 0},  // slashes dropped, no "-" left
    {"2024-05", "-", CE, YMD, NotValid, 0, 0, 0},
    {"2024-05-17-", "-", CE, YMD, NotValid, 0, 0, 0},
    {"2024--05-17", "-", CE, YMD, NotValid, 0, 0, 0},
    {"2024-05-17", "/", CE, YMD, NotValid, 0, 0, 0},
    {"2024/05", "/", CE, YMD, NotValid, 0, 0, 0},
    {"-2024/-05/17", "/", CE, YMD, NotValid, 0, 0, 0},
    {"2024/13/17", "/", CE, YMD, NotValid, 0, 0, 0},
    {"2024-04-31", "-", CE, YMD, NotValid, 0, 0, 0},
    {"5800001-01-01", "-", CE, YMD, OutOfRange, 0, 0, 0},
    {"-5800001-01-01", "-", JC, YMD, OutOfRange, 0, 0, 0},
    {"01-01-2147483648", "-", CE, MDY, OutOfRange, 0, 0, 0},
    {"01-01--2147483649", "-", CE, MDY, OutOfRange, 0, 0, 0},
    {"9999999999999999999999999999999999999999-01-01", "-", CE, YMD, OutOfRange, 0, 0, 0},
    {"01/01/(-9999999999999999999999999999999999999999)", "/", JC, DMY, OutOfRange, 0, 0, 0},
    {"2024-99999999999999999999999-01", "-", CE, YMD, NotValid, 0, 0, 0},
    {"", "-", CE, YMD, NotValid, 0, 0, 0},
    {"abc", "-", CE, YMD, NotValid, 0, 0, 0},
    {"2024-05-17", "", CE, YMD, NotValid, 0, 0, 0},
    {"2024-05-17", "-", ORD, YMD, NotValid, 0, 0, 0},
};

TEST_F(DateParse, CeAndJcTexts) {
    for (const EuroRow& r : kEuroRows) {
        SCOPED_TRACE(std::string(r.text) + " sep '" + r.sep + "' format " + std::to_string(r.format));
        EuroDate d;
        const ReadStatus status = ParseDate(r.text, r.sep, r.kind, r.format, d);
        EXPECT_EQ(status, r.status);
        if (r.status != Read) continue;
        const int32_t letter = r.kind == JC ? 'J' : 'G';
        EXPECT_EQ(d.Year, r.y);
        EXPECT_EQ(d.Month, r.m);
        EXPECT_EQ(d.Day, r.d);
        EXPECT_EQ(d.Calendar, letter);
        EXPECT_EQ(d.Jdn, Jdn(r.y, r.m, r.d, letter));
    }
}

TEST_F(DateParse, KnownJdnOfACeText) {
    EuroDate d;
    ASSERT_EQ(ParseDate("2024-05-17", "-", CE, YMD, d), Read);
    EXPECT_EQ(d.Calendar, 'G');
    EXPECT_EQ(d.Jdn, 2460448);
}

struct JdnRow {
    const char* text;
    const char* sep;
    ReadStatus status;
    int32_t jdn;
};
const JdnRow kJdnRows[] = {
    {"2,460,000", "-", Read, 2460000},
    {"2,460,000", "/", Read, 2460000},
    {"2.460.000", ".", Read, 2460000},
    {"2.46.0000", ".", NotValid, 0},
    {"12/5", "/", NotValid, 0},
    {"-2460000", "-", Read, -2460000},
    {"5-5", "-", NotValid, 0},
    {"--5", "-", NotValid, 0},
    {"2460000 JDN", "-", Read, 2460000},
    {"2.460", ".", Read, 2460},
    {".460", ".", NotValid, 0},
    {"1.234.567.890", ".", Read, 1234567890},
    {"1.234.567.890.1", ".", NotValid, 0},
    {"1.1.1.1.1", ".", NotValid, 0},
    {"-2.100.000.000", ".", Read, -2100000000},
    {"2100000001", "-", OutOfRange, 0},
    {"", "-", NotValid, 0},
    {"JDN", "/", NotValid, 0},
};

TEST_F(DateParse, JdnTexts) {
    for (const JdnRow& r : kJdnRows) {
        SCOPED_TRACE(std::string(r.text) + " sep " + r.sep);
        EuroDate d;
        d.Year = 5;
        const ReadStatus status = ParseDate(r.text, r.sep, JDN, YMD, d);
        EXPECT_EQ(status, r.status);
        if (status == Read) {
            EXPECT_EQ(d.Jdn, r.jdn);
        }
        EXPECT_EQ(d.Year, 5);  // only Jdn is set
    }
}

TEST_F(DateParse, ParseLongText) {
    struct Row {
        const char* text;
        ReadStatus status;
        int32_t value;
    };
    const Row rows[] = {
        {"2100000000", Read, 2100000000},
        {"-2100000000", Read, -2100000000},
        {"2100000001", OutOfRange, 2100000001},  // beyond MaxJdn: the value still comes back
        {"-2100000001", OutOfRange, -2100000001},
        {"2147483647", OutOfRange, 2147483647},
        {"2147483648", OutOfRange, 0},
        {"-2147483648", OutOfRange, 0},
        {"12345678901", OutOfRange, 0},
        {"9999999999999999999999999999999999999999", OutOfRange, 0},
        {"", NotValid, 0},
        {"abc", NotValid, 0},
        {"-", NotValid, 0},
        {"1,234", Read, 1234},
        {"1.234", Read, 1234},
        {"+5", Read, 5},
        {"0", Read, 0},
        {"0000000005", Read, 5},
    };
    for (const Row& r : rows) {
        ReadStatus status = ReadStatus(9);
        const int32_t value = ParseLongText(r.text, status);
        EXPECT_EQ(status, r.status) << r.text;
        EXPECT_EQ(value, r.value) << r.text;
    }
}

TEST_F(DateParse, ParseJdnText) {
    struct Row {
        const char* text;
        const char* thous;
        ReadStatus status;
        int32_t value;
    };
    const Row rows[] = {
        {"+2,460,000", ",", Read, 2460000},
        {"2099999999", ",", Read, 2099999999},
        {"-2099999999", ",", Read, -2099999999},
        {"2100000000", ",", OutOfRange, 0},
        {"-2100000000", ",", OutOfRange, 0},
        {"2147483648", ",", OutOfRange, 0},
        {"12345678901", ",", OutOfRange, 0},
        {"9999999999999999999999999999999999999999", ",", OutOfRange, 0},
        {"-5", ",", Read, -5},
        {"5-", ",", NotValid, 0},
        {"", ",", NotValid, 0},
        {"-", ",", NotValid, 0},
        {",", ",", NotValid, 0},
        {"+", ",", NotValid, 0},
        {"2.460.448", ",", NotValid, 0},
        // The program writes day numbers with the current separator and
        // reads them back; commas still work.
        {"2.460.448", ".", Read, 2460448},
        {"-2.460.448", ".", Read, -2460448},
        {"2,460,448", ".", Read, 2460448},
        {"2460448", "", Read, 2460448},
        {" 2460448 ", ",", Read, 2460448},
        {"2460448 JDN", ",", NotValid, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " thousands '" + r.thous + "'");
        strThousSep = r.thous;
        int32_t value = 77;
        EXPECT_EQ(ParseJdnText(r.text, value), r.status);
        if (r.status == Read) {
            EXPECT_EQ(value, r.value);
        }
    }
}

TEST_F(DateParse, KeepDateCharacters) {
    std::string a = "17/05/(-500) CE";
    KeepDateCharacters(a, "/");
    EXPECT_EQ(a, "17/05/-500");
    std::string b = "2024/05/17";
    KeepDateCharacters(b, "-");
    EXPECT_EQ(b, "20240517");
    std::string c = "1,2.3-4";
    KeepDateCharacters(c, ".");
    EXPECT_EQ(c, "12.3-4");
}

TEST_F(DateParse, KeystrokeFilters) {
    struct Row {
        int32_t key;
        int32_t length;
        const char* extra;
        bool admitW;
        bool date, diff;
    };
    const Row rows[] = {
        {8, 18, "-", false, true, true},           {3, 18, "-", false, true, true},
        {22, 18, "-", false, true, true},          {24, 18, "-", false, true, true},
        {'W', 18, "-", true, true, false},         {'w', 18, "-", true, true, false},
        {'W', 5, "-", false, false, false},        {'1', 18, "-", false, false, false},
        {'1', 17, "-", false, true, true},         {'-', 0, "", false, true, true},
        {' ', 0, "", false, true, false},          {',', 0, "", false, true, false},
        {'.', 0, "", false, true, false},          {'(', 0, "", false, true, false},
        {')', 0, "", false, true, false},          {'/', 0, "-", false, false, false},
        {'/', 0, "/", false, true, true},          {',', 0, ",", false, true, true},
        {'a', 0, "-", true, false, false},         {'x', 0, "", true, false, false},
        {0, 0, "", false, false, false},           {-1, 0, "", false, false, false},
        {0x2F + 256, 0, "/", false, false, false}, {13, 0, "", false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("key " + std::to_string(r.key) + " length " + std::to_string(r.length));
        EXPECT_EQ(DateKeyAllowed(r.key, r.length, 18, r.extra, r.admitW), r.date);
        EXPECT_EQ(DateDiffKeyAllowed(r.key, r.length, 18, r.extra), r.diff);
    }
}

}  // namespace
