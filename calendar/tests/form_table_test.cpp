// The table of date forms: every row's reader takes back what its writer
// writes, the rows agree with the calendars' own writers and with the
// tables made from them, and the lookups find the right row.
#include "calendar/form_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using enum ReadStatus;

class FormTable : public ::testing::Test {
protected:
    void SetUp() override { InitCalendarTables(); }
    void TearDown() override { InitCalendarTables(); }
};

// Days spread over the row's range, its first and last day among them.
std::vector<int32_t> DaysOf(const DateForm& form, uint32_t seed) {
    const int32_t first = std::max(form.firstJdn, MinJdn), last = std::min(form.lastJdn, MaxJdn);
    std::vector<int32_t> days = {first, last, 2460448};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> any(first, last);
    for (int i = 0; i < 2000; ++i) days.push_back(any(random));
    return days;
}

TEST_F(FormTable, EveryRowHasItsReaderAndWriters) {
    for (const DateForm& form : kDateForms) {
        SCOPED_TRACE(std::string(form.Abbreviation()));
        EXPECT_NE(form.read, nullptr);
        EXPECT_NE(form.write, nullptr);
        EXPECT_NE(form.rewrite, nullptr);
    }
}

TEST_F(FormTable, EveryRowReadsBackWhatItWritesWithEveryOption) {
    const char* const dateSeps[] = {"-", "/", "."};
    const char* const thousSeps[] = {",", ".", ""};
    int64_t checked = 0;
    for (const DateForm& form : kDateForms) {
        SCOPED_TRACE(std::string(form.Abbreviation()));
        for (const int32_t jdn : DaysOf(form, uint32_t(form.kind))) {
            for (int variant = 0; variant < 54; variant += 7) {
                FormTextOptions options{DateFormat(variant % 3), int16_t(variant % 2),
                                        dateSeps[(variant / 3) % 3], thousSeps[(variant / 9) % 3], false};
                EuroDate written;
                written.Jdn = jdn;
                const std::string text = FormText(form, written, options);
                ASSERT_FALSE(text.empty());
                EuroDate read;
                ASSERT_EQ(form.read(text, options, read), Read) << text;
                ASSERT_EQ(read.Jdn, jdn) << text;
                // A form that is a date of a calendar leaves the same date
                // in the record, whether written or read.
                if (form.letter == LetterGregorian || form.letter == LetterJulian) {
                    EXPECT_EQ(written.Calendar, form.letter);
                    EXPECT_TRUE(read.Year == written.Year && read.Month == written.Month &&
                                read.Day == written.Day)
                        << text;
                }
                // What was read is written back as it was written.
                char again[64];
                const size_t length = form.rewrite(read, options, again, sizeof again);
                ASSERT_EQ(std::string(again, length), text);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, int64_t(kDateFormCount) * 2003 * 8);
}

TEST_F(FormTable, TextsOfOtherFormsAndOfNoFormAreRefused) {
    for (const DateForm& form : kDateForms) {
        SCOPED_TRACE(std::string(form.Abbreviation()));
        EuroDate record;
        for (const char* text : {"", "abc", "--", "W"})
            EXPECT_EQ(form.read(text, {}, record), NotValid) << text;
    }
    EuroDate record;
    EXPECT_EQ(FormOf(ORD).read("2024-W20-5", {}, record), NotValid);
    EXPECT_EQ(FormOf(ISO).read("2024-138", {}, record), NotValid);
    EXPECT_EQ(FormOf(ORD).read("0000-001", {}, record), OutOfRange);
}

TEST_F(FormTable, TheSuffixIsTheOneTheCalendarsOwnWritersAppend) {
    EuroDate ce;
    ce.Jdn = 2460448;
    const std::string ceText = FormText(FormOf(CE), ce, {});
    EXPECT_EQ(FormatEuroDate(ce, YMD, "-", ",", 1), ceText + std::string(FormOf(CE).suffix));
    EuroDate jc;
    jc.Jdn = 2460448;
    const std::string jcText = FormText(FormOf(JC), jc, {});
    EXPECT_EQ(FormatEuroDate(jc, YMD, "-", ",", 1), jcText + std::string(FormOf(JC).suffix));
    LeapWeekDate lw;
    lw.Jdn = 2460448;
    ASSERT_TRUE(JdnToLpm(lw));
    EXPECT_EQ(FormatLpw(lw, 1), FormatLpw(lw, 0) + std::string(FormOf(LPW).suffix));
    EXPECT_EQ(FormatLpm(lw, 1), FormatLpm(lw, 0) + std::string(FormOf(LPM).suffix));
}

TEST_F(FormTable, TablesByKindFollowTheRows) {
    for (int16_t kind = -2; kind < CalendarKindCount + 2; ++kind) {
        SCOPED_TRACE(kind);
        const DateForm* form = FindForm(kind);
        if (kind < 0 || kind >= CalendarKindCount) {
            EXPECT_EQ(form, nullptr);
            continue;
        }
        EXPECT_EQ(CalendarAbbreviation[kind], form != nullptr ? form->Abbreviation() : "");
        EXPECT_EQ(ResultSuffix[size_t(kind)],
                  form != nullptr && form->suffixInResults ? form->suffix : std::string_view());
        if (form != nullptr) {
            EXPECT_EQ(form->kind, kind);
        }
    }
    // The numbers that stay free, and a kind outside the table taken as CE.
    for (CalendarKind free : {CalendarKind(3), CalendarKind(5), CalendarKind(9)})
        EXPECT_EQ(FindForm(free), nullptr);
    EXPECT_EQ(&FormOf(3), &FormOf(CE));
    EXPECT_EQ(&FormOf(-1), &FormOf(CE));
    EXPECT_EQ(ResultSuffix[ORD], "");
    EXPECT_EQ(CalendarAbbreviation[ORD], "ORD");
}

TEST_F(FormTable, TheOptionButtonsTopToBottom) {
    const CalendarKind expected[] = {CE, ISO, JC, ORD, LPM, LPW, JDN};
    ASSERT_EQ(kButtonForms.size(), std::size(expected));
    for (size_t i = 0; i < kButtonForms.size(); ++i) {
        EXPECT_EQ(kButtonForms[i], expected[i]) << i;
        EXPECT_EQ(FormOf(kButtonForms[i]).button, int16_t(i));
    }
}

TEST_F(FormTable, WhatEachFormAllows) {
    const struct {
        CalendarKind kind;
        MonthArithmetic months;
        bool hyphen, w;
    } rows[] = {
        {CE, MonthArithmetic::CalendarMonths, false, false},
        {JC, MonthArithmetic::CalendarMonths, false, false},
        {JDN, MonthArithmetic::Refused, false, false},
        {ORD, MonthArithmetic::Refused, true, false},
        {ISO, MonthArithmetic::Refused, true, true},
        {LPW, MonthArithmetic::Refused, false, false},
        {LPM, MonthArithmetic::LeapWeekMonths, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(FormOf(r.kind).months, r.months);
        EXPECT_EQ(FormOf(r.kind).rehyphenate != nullptr, r.hyphen);
        EXPECT_EQ(FormOf(r.kind).admitsW, r.w);
    }
    EXPECT_FALSE(FormOf(ORD).Holds(JdnOfYear1 - 1));
    EXPECT_TRUE(FormOf(ORD).Holds(JdnOfYear9999End));
    EXPECT_FALSE(FormOf(ORD).Holds(JdnOfYear9999End + 1));
    EXPECT_TRUE(FormOf(LPW).Holds(MinJdn) && FormOf(LPW).Holds(MaxJdn));
}

TEST_F(FormTable, FormsByAbbreviationInAnyCase) {
    for (const DateForm& form : kDateForms) {
        std::string lower(form.Abbreviation());
        for (char& c : lower) c = char(c - 'A' + 'a');
        EXPECT_EQ(FormNamed(form.Abbreviation()), &form);
        EXPECT_EQ(FormNamed(lower), &form) << lower;
    }
    for (const char* text : {"", "C", "CEE", "J C", "ORDX", " CE"})
        EXPECT_EQ(FormNamed(text), nullptr) << text;
}

TEST_F(FormTable, WithFormCallsTheRowOfTheKind) {
    for (const DateForm& form : kDateForms)
        EXPECT_EQ(WithForm(form.kind, [](auto row) { return &kDateForms[decltype(row)::value]; }), &form);
    EXPECT_EQ(WithForm(CalendarKind(5), [](auto row) { return kDateForms[decltype(row)::value].kind; }), CE);
    int calls = 0;
    WithForm(LPM, [&](auto row) { calls += kDateForms[decltype(row)::value].kind == LPM ? 1 : 100; });
    EXPECT_EQ(calls, 1);
}

TEST_F(FormTable, TheHyphenOptionRewritesOnlyTheTextsOfItsForms) {
    const struct {
        const char* text;
        bool hyphen;
        const char* ordinal;  // after the ordinal date's rewrite
        const char* iso;      // after the ISO week date's
    } rows[] = {
        {"2024366", true, "2024-366", "2024366"},         {"2024-366", false, "2024366", "2024-366"},
        {"2024W013", true, "2024W013", "2024-W01-3"},     {"-0500-W05-3", false, "-0500-W05-3", "-0500W053"},
        {"2024-05-17", true, "2024-05-17", "2024-05-17"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        std::string ordinal = r.text, iso = r.text;
        FormOf(ORD).rehyphenate(ordinal, r.hyphen);
        FormOf(ISO).rehyphenate(iso, r.hyphen);
        EXPECT_EQ(ordinal, r.ordinal);
        EXPECT_EQ(iso, r.iso);
    }
}

}  // namespace
