// What qvx refuses before Compute: a difference that is not a whole
// number, a date holding letters its form never has; and that every text
// the program writes itself still passes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "cli/field_check.h"
#include "compute/date_forms.h"
#include "compute/start_up_tables.h"
#include "maintext/today_text.h"
#include "text/translation.h"

namespace {

TEST(FieldCheck, Differences) {
    const struct {
        const char* text;
        bool whole;
    } rows[] = {
        {"0", true},
        {"5", true},
        {"-5", true},
        {"+5", true},
        {" 10 ", true},
        {"\t10\t", true},  // blanks around it
        {"007", true},
        {"2147483648", true},  // the reader says out of range
        {"1,000", true},
        {"1.000", true},
        {"1 000", true},
        {"-12 345", true},
        {"+1,234,567", true},
        {"0,001", true},
        {"999,999", true},
        {"", false},
        {" ", false},
        {"-", false},
        {"+", false},
        {"1.5", false},
        {"3 weeks", false},
        {"5 days", false},
        {"1-2", false},
        {"5-", false},
        {"--5", false},
        {"+-5", false},
        {"- 5", false},
        {"1,00", false},
        {"12,3456", false},
        {"1234,567", false},  // a first group of more than three
        {",100", false},
        {"100,", false},
        {"1,,000", false},
        {"1  000", false},
        {"1,000.000", false},  // one separator throughout
        {"1.000,000", false},
        {"1\t000", false},
        {"1e3", false},
        {"0x10", false},
        {"x5", false},
        {"1\xc2\xa0"
         "000",
         false},                              // a no-break space
        {"\xef\xbc\x91\xef\xbc\x92", false},  // fullwidth digits
        {"12,345,67", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsWholeNumberText(row.text), row.whole) << '"' << row.text << '"';
}

TEST(FieldCheck, LettersInDates) {
    const struct {
        CalendarKind kind;
        const char* text;
        bool passes;
    } rows[] = {
        {CE, "2024-05-17", true},
        {CE, "2024-05-17 CE", true},
        {CE, "2024-05-17 ce", true},
        {CE, "  2024-05-17  CE  ", true},
        {CE, "17-05-(-500) CE", true},
        {CE, "der 2024-05-17 CE", true},
        {CE, "Der 2024-05-17", true},
        {JC, "der 17.05.2024 JC", true},
        {CE, "2024-05-17#", true},  // no letter: the reader decides
        {CE, "2O24-05-17", false},
        {CE, "2024-05-17x", false},
        {CE, "2024-05-17 JC", false},  // another form's abbreviation
        {CE, "2024-05-19 LPM", false},
        {CE, "2024-05-17 CE CE", false},
        {CE, "CE 2024-05-17", false},
        {CE, "2024-05-17 CEx", false},
        {CE, "der2024-05-17", false},
        {CE, "17 May 2024", false},
        {JC, "2024-05-17 CE", false},
        {JC, "der", false},
        {JDN, "2,460,448 JDN", true},
        {JDN, "der 2460448", false},
        {JDN, "2460448 CE", false},
        {ISO, "2024-W20-5", true},
        {ISO, "2024W205", true},
        {ISO, "2024-w20-5", true},  // the reader refuses it
        {ISO, "2024-W20-5 ISO", true},
        {ISO, "2024-X20-5", false},
        {ISO, "2024-W20-5 LPW", false},
        {CE, "2024-W20-5", false},
        {ORD, "2024-138", true},
        {ORD, "2024-138 ORD", true},
        {ORD, "2024-l38", false},
        {LPW, "2024-20-5 LPW", true},
        {LPW, "2024-20-5 lpw", true},
        {LPW, "2024-W20-5", false},
        {LPM, "2024-05-19 LPM", true},
        {LPM, "2024-05-19 LPW", false},
        {3, "2024-05-17", true},  // a kind without a form: no letter at all
        {3, "2024-05-17 CE", false},
        {-1, "2024-05-17 CE", false},
        {99, "x", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(HoldsOnlyFormLetters(row.text, row.kind), row.passes)
            << row.kind << " \"" << row.text << '"';
    }
}

// Every date the program writes, in every form with every option that
// changes the text, with its abbreviation and without, and the today lines
// in every language, passes; so does every difference it writes back.
class FieldCheckProgramTexts : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_GT(LoadProgramTextsAndTables("qvx.dat"), 0); }
    void TearDown() override {
        strDateSep = "-";
        strThousSep = ",";
        SetLocalDateSource({});
    }
};

std::vector<int32_t> SampleJdns() {
    std::vector<int32_t> jdns;
    for (int64_t j = MinJdn; j <= MaxJdn; j += 9'876'543) jdns.push_back(int32_t(j));
    // Around year 0, the ordinal range and today.
    for (int32_t j : {1'721'058, 1'721'060, 1'721'426, 2'460'448, 5'373'484, 0, -1, MinJdn, MaxJdn})
        jdns.push_back(j);
    return jdns;
}

TEST_F(FieldCheckProgramTexts, EveryDateWrittenPasses) {
    const CalendarKind kinds[] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    const std::vector<int32_t> jdns = SampleJdns();
    int64_t written = 0;
    for (const char* dateSep : {"-", ".", "/"}) {
        for (const char* thousSep : {",", ".", ""}) {
            strDateSep = dateSep;
            strThousSep = thousSep;
            for (const CalendarKind kind : kinds) {
                for (const DateFormat format : {MDY, DMY, YMD}) {
                    for (const int16_t hyphen : {int16_t{0}, int16_t{1}}) {
                        for (const bool suffix : {false, true}) {
                            for (const int32_t jdn : jdns) {
                                const std::optional<std::string> text =
                                    FormatJdnInKind(jdn, kind, format, hyphen, suffix);
                                if (!text) continue;  // an ordinal date outside years 1 to 9999
                                ++written;
                                ASSERT_TRUE(HoldsOnlyFormLetters(*text, kind))
                                    << kind << " \"" << *text << '"';
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(written, 100'000);
}

TEST_F(FieldCheckProgramTexts, EveryTodayLinePasses) {
    const CalendarKind kinds[] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    int64_t lines = 0;
    for (const char* today : {"2024-05-17", "0001-01-01", "9999-12-31"}) {
        SetLocalDateSource([today] { return std::string(today); });
        for (int16_t language = 0; language < LanguageCount; ++language) {
            for (const CalendarKind kind : kinds) {
                for (const DateFormat format : {MDY, DMY, YMD}) {
                    for (const int16_t hyphen : {int16_t{0}, int16_t{1}}) {
                        const TodayLines t = BuildTodayLines(kind, language, format, hyphen);
                        for (const std::string& text : {t.todaysDate[1], t.weekFromToday[1]}) {
                            ++lines;
                            EXPECT_TRUE(HoldsOnlyFormLetters(text, kind)) << language << " \"" << text << '"';
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(lines, 3 * 3 * 7 * 3 * 2 * 2);
}

TEST_F(FieldCheckProgramTexts, EveryDifferenceWrittenPasses) {
    for (const char* thousSep : {",", ".", ""}) {
        strThousSep = thousSep;
        for (int64_t n = -2'147'483'648; n <= 2'147'483'647; n += 12'345'679) {
            for (const int64_t value : {n, n / 1000, n / 1'000'000, n % 10'000}) {
                std::string text;
                AppendGroupedNumber(text, int32_t(value));
                ASSERT_TRUE(IsWholeNumberText(text)) << '"' << text << '"';
            }
        }
    }
}

TEST(FieldCheck, OnlyTheFieldsComputeReads) {
    using F = InputField;
    const struct {
        const char* name;
        QvxFields fields;
        std::optional<InputField> refused;
    } rows[] = {
        {"all good", {"2024-05-17", "5", ""}, std::nullopt},
        {"bad difference", {"2024-05-17", "1.5", ""}, F::DateDiff},
        {"bad first date", {"2O24-05-17", "", ""}, F::FirstDate},
        {"bad second date", {"", "", "2024-05-17x"}, F::SecondDate},
        {"spaces only are empty", {"2024-05-17", "   ", ""}, std::nullopt},
        {"a difference alone is not read", {"", "1.5", ""}, std::nullopt},
        {"nor are three empty fields", {"", "", ""}, std::nullopt},
        {"a tab is no space", {"2024-05-17", "\t", ""}, F::DateDiff},
        {"the cleared difference is not read",
         {"2024-05-17", "1.5", "2024-06-01", CE, CE, false, ClearChoice::DateDiff},
         std::nullopt},
        {"a cleared first date is not read",
         {"2O24", "1.5", "2024-06-01", CE, CE, false, ClearChoice::FirstDate},
         F::DateDiff},
        {"a cleared second date is not read",
         {"2024-05-17", "5", "x", CE, CE, false, ClearChoice::SecondDate},
         std::nullopt},
        {"nothing is read when the question is cancelled",
         {"x", "y", "z", CE, CE, false, ClearChoice::Cancel},
         std::nullopt},
        {"days: the second date before the difference", {"", "x", "y"}, F::SecondDate},
        {"months: the difference before the date", {"", "x", "y", CE, CE, true}, F::DateDiff},
        {"months: the difference before the first date", {"y", "x", "", CE, CE, true}, F::DateDiff},
        {"days: the second date before the first", {"x", "", "y"}, F::SecondDate},
        {"each field in its own form", {"2024-W20-5", "", "2024-W20-5", ISO, CE}, F::SecondDate},
        {"the form's abbreviation", {"2,460,448 JDN", "", "2024-138", JDN, ORD}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RefusedField(row.fields), row.refused);
    }
    EXPECT_EQ(NotValidMessage(F::FirstDate), 1);
    EXPECT_EQ(NotValidMessage(F::DateDiff), 4);
    EXPECT_EQ(NotValidMessage(F::SecondDate), 6);
}

// The quick look of every batch line lets through only lines whose fields
// all pass.
TEST(FieldCheck, TheQuickLookMissesNoRefusal) {
    std::mt19937 random(11);
    const char alphabet[] = "0123456789-+ ,.()/:WwCEJxz\x9b\xc3";
    const auto draw = [&] {
        std::string text(random() % 14, ' ');
        for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
        return text;
    };
    int64_t quick = 0;
    for (int round = 0; round < 200'000; ++round) {
        const std::string first = draw(), diff = draw(), second = draw();
        const std::string line = first + "\t" + diff + "\t" + second;
        QvxFields fields{first,
                         diff,
                         second,
                         CalendarKind(random() % 10),
                         CalendarKind(random() % 10),
                         random() % 2 == 0,
                         ClearChoice(random() % 4)};
        if (MayRefuseAField(line, diff)) continue;
        ++quick;
        ASSERT_EQ(RefusedField(fields), std::nullopt) << line;
    }
    EXPECT_GT(quick, 1000);
}

}  // namespace
