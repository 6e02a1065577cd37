// Reading and writing a day number in every form.
#include <random>

#include "calendar/date_format.h"
#include "compute/date_forms.h"
#include "compute_test_support.h"

namespace {

using enum ReadStatus;

TEST_F(ComputeTest, WritesTheFridayInEveryForm) {
    const struct {
        CalendarKind kind;
        int16_t hyphen;
        const char* plain;
        const char* suffixed;
    } rows[] = {
        {CE, 1, "2024-05-17", "2024-05-17 CE"},   {JC, 1, "2024-05-04", "2024-05-04 JC"},
        {JDN, 1, "2,460,448", "2,460,448 JDN"},   {ORD, 1, "2024-138", "2024-138"},
        {ORD, 0, "2024138", "2024138"},           {ISO, 1, "2024-W20-5", "2024-W20-5 ISO"},
        {ISO, 0, "2024W205", "2024W205 ISO"},     {LPW, 1, "2024-21-5", "2024-21-5 LPW"},
        {LPM, 1, "2024-05-19", "2024-05-19 LPM"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.plain);
        EXPECT_EQ(FormatJdnInKind(2460448, r.kind, YMD, r.hyphen, false), r.plain);
        EXPECT_EQ(FormatJdnInKind(2460448, r.kind, YMD, r.hyphen, true), r.suffixed);
    }
    strThousSep = "";
    EXPECT_EQ(FormatJdnInKind(-2460448, JDN, YMD, 1, true), "-2460448 JDN");
    strDateSep = ".";
    EXPECT_EQ(FormatJdnInKind(2460448, CE, DMY, 1, false), "17.05.2024");
}

TEST_F(ComputeTest, OrdinalOutsideItsYearsIsReported) {
    EXPECT_FALSE(FormatJdnInKind(JdnOfYear1 - 1, ORD, YMD, 1, false).has_value());
    EXPECT_FALSE(FormatJdnInKind(JdnOfYear9999End + 1, ORD, YMD, 1, false).has_value());
    EXPECT_EQ(FormatJdnInKind(JdnOfYear1, ORD, YMD, 1, false), "0001-001");
    EXPECT_EQ(FormatJdnInKind(JdnOfYear9999End, ORD, YMD, 1, false), "9999-365");
    EXPECT_TRUE(OrdinalInRange(JdnOfYear1));
    EXPECT_FALSE(OrdinalInRange(JdnOfYear1 - 1));
}

TEST_F(ComputeTest, EveryFormReadsBackWhatItWrites) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int32_t> jdn(-2'000'000'000, 2'000'000'000);
    std::uniform_int_distribution<int32_t> ordinal(JdnOfYear1, JdnOfYear9999End);
    int checked = 0;
    for (int i = 0; i < 3000; ++i)
        for (const DateForm& form : kDateForms)
            for (int16_t hyphen = 0; hyphen <= 1; ++hyphen)
                for (const DateFormat format : {MDY, DMY, YMD}) {
                    const CalendarKind kind = form.kind;
                    const int32_t j = kind == ORD ? ordinal(random) : jdn(random);
                    const auto text = FormatJdnInKind(j, kind, format, hyphen, false);
                    ASSERT_TRUE(text.has_value());
                    for (const bool forCompute : {true, false}) {
                        int32_t back = 0;
                        ASSERT_EQ(ReadKindText(*text, kind, format, hyphen, forCompute, back), Read)
                            << *text << " kind " << kind;
                        ASSERT_EQ(back, j) << *text << " kind " << kind;
                    }
                    ++checked;
                }
    EXPECT_EQ(checked, 3000 * int(kDateFormCount) * 2 * 3);
}

TEST_F(ComputeTest, DayNumberReadersDifferAsTheFieldsNeed) {
    int32_t j = 0;
    // Compute reads signs and commas strictly.
    EXPECT_EQ(ReadKindText("+2,460,000", JDN, YMD, 1, true, j), Read);
    EXPECT_EQ(j, 2460000);
    EXPECT_EQ(ReadKindText("5-", JDN, YMD, 1, true, j), NotValid);
    EXPECT_EQ(ReadKindText("2100000000", JDN, YMD, 1, true, j), OutOfRange);
    // A converted field takes the separators of the date options.
    strDateSep = ".";
    EXPECT_EQ(ReadKindText("2.460.000", JDN, YMD, 1, false, j), Read);
    EXPECT_EQ(j, 2460000);
    EXPECT_EQ(ReadKindText("2.46.0000", JDN, YMD, 1, false, j), NotValid);
}

TEST_F(ComputeTest, ReadingKeepsTheMonthDateOfLpm) {
    EuroDate record;
    ASSERT_EQ(ReadKindText("2020-12-35 LPM", LPM, YMD, 1, true, record), Read);
    EXPECT_EQ(record.Year, 2020);
    EXPECT_EQ(record.Month, 12);
    EXPECT_EQ(record.Day, 35);
    EXPECT_EQ(FormatJdnInKind(record.Jdn, CE, YMD, 1, false), "2020-12-27");
}

TEST_F(ComputeTest, AnyTextIsReadWithoutHarm) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string text(static_cast<size_t>(length(random)), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(random) % 4 == 0 ? "0123456789-W/.,"[byte(random) % 15]
                                                        : byte(random));
        for (const DateForm& form : kDateForms) {
            int32_t j = 0;
            const ReadStatus status =
                ReadKindText(text, form.kind, YMD, static_cast<int16_t>(i & 1), i & 2, j);
            EXPECT_TRUE(status == Read || status == NotValid || status == OutOfRange);
        }
    }
}

}  // namespace

namespace {

// The day counts of the result lines are grouped as SeparateThousands
// groups them, for every separator the options give and for odd ones.
TEST_F(ComputeTest, GroupedNumbersAreThoseOfSeparateThousands) {
    std::vector<int32_t> values = {
        0,      1,      -1,      999,      -999,      1000,       -1000,     9999,      10000,        99999,
        100000, 999999, 1000000, -1000000, 123456789, 1234567890, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    std::mt19937 random(2024);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 2000; ++i) values.push_back(any(random) >> (i % 31));
    for (const char* separator : {",", ".", "", " ", "'", "ab", "\xC2\xA0"}) {
        strThousSep = separator;
        for (const int32_t v : values) {
            SCOPED_TRACE(testing::Message() << "'" << separator << "' " << v);
            std::string text = "x";
            AppendGroupedNumber(text, v);
            EXPECT_EQ(text, "x" + SeparateThousands(std::to_string(v), separator));
            TextBuffer buffer;
            AppendGroupedNumber(buffer, v);
            EXPECT_EQ(std::string(buffer.view()), text.substr(1));
        }
    }
    strThousSep = std::string(1, '\0');
    std::string text;
    AppendGroupedNumber(text, 1234567);
    EXPECT_EQ(text, SeparateThousands("1234567", strThousSep));
}

}  // namespace
