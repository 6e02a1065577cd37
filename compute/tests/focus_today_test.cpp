// The focus rule and today's date in the fields.
#include "compute/focus.h"
#include "compute/today.h"
#include "compute_test_support.h"

namespace {

TEST(FocusRule, NextFieldOrCompute) {
    const struct {
        const char *first, *diff, *second;
        FocusTarget expected;
    } rows[] = {
        {"", "", "", FocusTarget::FirstDate},  {"x", "", "", FocusTarget::DateDiff},
        {"", "", "x", FocusTarget::FirstDate}, {"", "5", "", FocusTarget::FirstDate},
        {"x", "5", "", FocusTarget::Compute},  {"x", "", "y", FocusTarget::Compute},
        {"", "5", "y", FocusTarget::Compute},  {"x", "5", "y", FocusTarget::Compute},
        {" ", "", "", FocusTarget::DateDiff},  // blanks count as text
    };
    for (const auto& r : rows)
        EXPECT_EQ(NextFocusTarget(r.first, r.diff, r.second), r.expected)
            << "'" << r.first << "' '" << r.diff << "' '" << r.second << "'";
}

TEST_F(ComputeTest, TodayInTheOrderAndSeparatorOfTheOptions) {
    strDateSep = ".";
    EXPECT_EQ(TodayFieldText(CE, DMY, 1), "17.05.2024");
    strDateSep = "/";
    EXPECT_EQ(TodayFieldText(JC, MDY, 1), "05/04/2024");
    strThousSep = "";
    EXPECT_EQ(TodayFieldText(JDN, MDY, 1), "2460448");
}

TEST_F(ComputeTest, TodayButtonWritesTheFieldsForm) {
    const struct {
        CalendarKind kind;
        int16_t hyphen;
        const char* expected;
    } rows[] = {
        {CE, 1, "2024-05-17"}, {JC, 1, "2024-05-04"}, {JDN, 1, "2,460,448"},
        {ORD, 1, "2024-138"},  {ORD, 0, "2024138"},   {ISO, 1, "2024-W20-5"},
        {ISO, 0, "2024W205"},  {LPW, 1, "2024-21-5"}, {LPM, 1, "2024-05-19"},
    };
    for (const auto& r : rows) {
        for (int16_t index = 0; index <= 1; ++index) {
            MemoryWindow w;
            (index == 0 ? w.options.intFirstCal : w.options.intSecondCal) = r.kind;
            w.options.intHyphen = r.hyphen;
            w.field[0] = index == 0 ? "old" : "";
            w.field[2] = index == 1 ? "old" : "";
            cmdToday_Click(w, index);
            EXPECT_EQ(w.field[index == 0 ? 0 : 2], r.expected) << r.expected;
            EXPECT_EQ(w.focus, index == 0 ? FocusTarget::DateDiff : FocusTarget::FirstDate);
        }
    }
}

TEST_F(ComputeTest, TodayFollowsTheInjectedDate) {
    SetLocalDateSource([] { return std::string("12-31-2024"); });
    EXPECT_EQ(TodayFieldText(CE, YMD, 1), "2024-12-31");
    EXPECT_EQ(TodayFieldText(ISO, YMD, 1), "2025-W01-2");
}

}  // namespace
