#include "calendar/date_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    int16_t status;
    int32_t y, m, d;
};
const EuroRow kEuroRows[] = {
    {"2024-05-17", "-", CE, YMD, 1, 2024, 5, 17},
    {"2024-05-17 CE", "-", CE, YMD, 1, 2024, 5, 17},
    {"2024-05-17 JC", "-", JC, YMD, 1, 2024, 5, 17},
    {"17/05/(-500)", "/", CE, DMY, 1, -500, 5, 17},
    {"17/05/-500", "/", CE, DMY, 1, -500, 5, 17},
    {"-500-05-17", "-", CE, YMD, 1, -500, 5, 17},
    {"17-05-(-500)", "-", CE, DMY, 1, -500, 5, 17},
    {"05.17.(-500) JC", ".", JC, MDY, 1, -500, 5, 17},
    {"05.17.2024", ".", CE, MDY, 1, 2024, 5, 17},
    {" 2024 - 5 - 7 ", "-", CE, YMD, 1, 2024, 5, 7},
    {"12,345-05-17", "-", CE, YMD, 1, 12345, 5, 17},
    {"12.345/05/17", "/", CE, YMD, 1, 12345, 5, 17},
    {"17.05.12345", ".", CE, DMY, 1, 12345, 5, 17},
    {"17-05-(-10,000)", "-", CE, DMY, 1, -10000, 5, 17},
    {"5800000-12-31", "-", CE, YMD, 1, 5800000, 12, 31},
    {"01/01/(-5,800,000)", "/", JC, DMY, 1, -5800000, 1, 1},
    {"1900-02-29", "-", JC, YMD, 1, 1900, 2, 29},
    {"1900-02-29", "-", CE, YMD, 0, 0, 0, 0},
    {"2024/05/17", "-", CE, YMD, 0, 0, 0, 0},  // slashes dropped, no "-" left
    {"2024-05", "-", CE, YMD, 0, 0, 0, 0},
    {"2024-05-17-", "-", CE, YMD, 0, 0, 0, 0},
    {"2024--05-17", "-", CE, YMD, 0, 0, 0, 0},
    {"2024-05-17", "/", CE, YMD, 0, 0, 0, 0},
    {"2024/05", "/", CE, YMD, 0, 0, 0, 0},
    {"-2024/-05/17", "/", CE, YMD, 0, 0, 0, 0},
    {"2024/13/17", "/", CE, YMD, 0, 0, 0, 0},
    {"2024-04-31", "-", CE, YMD, 0, 0, 0, 0},
    {"5800001-01-01", "-", CE, YMD, -1, 0, 0, 0},
    {"-5800001-01-01", "-", JC, YMD, -1, 0, 0, 0},
    {"01-01-2147483648", "-", CE, MDY, -1, 0, 0, 0},
    {"01-01--2147483649", "-", CE, MDY, -1, 0, 0, 0},
    {"9999999999999999999999999999999999999999-01-01", "-", CE, YMD, -1, 0, 0, 0},
    {"01/01/(-9999999999999999999999999999999999999999)", "/", JC, DMY, -1, 0, 0, 0},
    {"2024-99999999999999999999999-01", "-", CE, YMD, 0, 0, 0, 0},
    {"", "-", CE, YMD, 0, 0, 0, 0},
    {"abc", "-", CE, YMD, 0, 0, 0, 0},
    {"2024-05-17", "", CE, YMD, 0, 0, 0, 0},
    {"2024-05-17", "-", ORD, YMD, 0, 0, 0, 0},
};

TEST_F(DateParse, CeAndJcTexts) {
    for (const EuroRow& r : kEuroRows) {
        SCOPED_TRACE(std::string(r.text) + " sep '" + r.sep + "' format " + std::to_string(r.format));
        EuroDate d;
        const int16_t status = ParseDate(r.text, r.sep, r.kind, r.format, d);
        EXPECT_EQ(status, r.status);
        if (r.status != 1) continue;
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
    ASSERT_EQ(ParseDate("2024-05-17", "-", CE, YMD, d), 1);
    EXPECT_EQ(d.Calendar, 'G');
    EXPECT_EQ(d.Jdn, 2460448);
}

struct JdnRow {
    const char* text;
    const char* sep;
    int16_t status;
    int32_t jdn;
};
const JdnRow kJdnRows[] = {
    {"2,460,000", "-", 1, 2460000},
    {"2,460,000", "/", 1, 2460000},
    {"2.460.000", ".", 1, 2460000},
    {"2.46.0000", ".", 0, 0},
    {"12/5", "/", 0, 0},
    {"-2460000", "-", 1, -2460000},
    {"5-5", "-", 0, 0},
    {"--5", "-", 0, 0},
    {"2460000 JDN", "-", 1, 2460000},
    {"2.460", ".", 1, 2460},
    {".460", ".", 0, 0},
    {"1.234.567.890", ".", 1, 1234567890},
    {"1.234.567.890.1", ".", 0, 0},
    {"1.1.1.1.1", ".", 0, 0},
    {"-2.100.000.000", ".", 1, -2100000000},
    {"2100000001", "-", -1, 0},
    {"", "-", 0, 0},
    {"JDN", "/", 0, 0},
};

TEST_F(DateParse, JdnTexts) {
    for (const JdnRow& r : kJdnRows) {
        SCOPED_TRACE(std::string(r.text) + " sep " + r.sep);
        EuroDate d;
        d.Year = 5;
        const int16_t status = ParseDate(r.text, r.sep, JDN, YMD, d);
        EXPECT_EQ(status, r.status);
        if (status == 1) {
            EXPECT_EQ(d.Jdn, r.jdn);
        }
        EXPECT_EQ(d.Year, 5);  // only Jdn is set
    }
}

TEST_F(DateParse, ParseLongText) {
    struct Row {
        const char* text;
        int16_t status;
        int32_t value;
    };
    const Row rows[] = {
        {"2100000000", 1, 2100000000},
        {"-2100000000", 1, -2100000000},
        {"2100000001", -1, 2100000001},  // beyond MaxJdn: the value still comes back
        {"-2100000001", -1, -2100000001},
        {"2147483647", -1, 2147483647},
        {"2147483648", -1, 0},
        {"-2147483648", -1, 0},
        {"12345678901", -1, 0},
        {"9999999999999999999999999999999999999999", -1, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"1,234", 1, 1234},
        {"1.234", 1, 1234},
        {"+5", 1, 5},
        {"0", 1, 0},
        {"0000000005", 1, 5},
    };
    for (const Row& r : rows) {
        int16_t status = 9;
        const int32_t value = ParseLongText(r.text, status);
        EXPECT_EQ(status, r.status) << r.text;
        EXPECT_EQ(value, r.value) << r.text;
    }
}

TEST_F(DateParse, ParseJdnText) {
    struct Row {
        const char* text;
        const char* thous;
        int16_t status;
        int32_t value;
    };
    const Row rows[] = {
        {"+2,460,000", ",", 1, 2460000},
        {"2099999999", ",", 1, 2099999999},
        {"-2099999999", ",", 1, -2099999999},
        {"2100000000", ",", -1, 0},
        {"-2100000000", ",", -1, 0},
        {"2147483648", ",", -1, 0},
        {"12345678901", ",", -1, 0},
        {"9999999999999999999999999999999999999999", ",", -1, 0},
        {"-5", ",", 1, -5},
        {"5-", ",", 0, 0},
        {"", ",", 0, 0},
        {"-", ",", 0, 0},
        {",", ",", 0, 0},
        {"+", ",", 0, 0},
        {"2.460.448", ",", 0, 0},
        // The program writes day numbers with the current separator and
        // reads them back; commas still work.
        {"2.460.448", ".", 1, 2460448},
        {"-2.460.448", ".", 1, -2460448},
        {"2,460,448", ".", 1, 2460448},
        {"2460448", "", 1, 2460448},
        {" 2460448 ", ",", 1, 2460448},
        {"2460448 JDN", ",", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " thousands '" + r.thous + "'");
        strThousSep = r.thous;
        int32_t value = 77;
        EXPECT_EQ(ParseJdnText(r.text, value), r.status);
        if (r.status == 1) {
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
