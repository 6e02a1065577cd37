// The world's calendars over the whole range of day numbers, walked in
// windows (world_walk.h says what each day is checked for): windows of
// 400 days, more than the longest year, at a stride across MinJdn..MaxJdn,
// and windows at the ends of the range and around each calendar's epoch.
// scripts/exhaustive walks every day with the world_calendar_walk tool.
#include <gtest/gtest.h>

#include <iterator>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/locale_digits.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"
#include "world_walk.h"

namespace {

constexpr int64_t Window = 400;

class WorldWholeRange : public ::testing::Test {
protected:
    // Grouped years (beyond four digits) are written and read back.
    void SetUp() override { ASSERT_TRUE(SetGroupingLocale("en_US.UTF-8")); }
    void TearDown() override { SetGroupingLocale(""); }
};

TEST_F(WorldWholeRange, WindowsAtAStrideAcrossTheRange) {
    // A prime stride lands on every place in the calendars' cycles.
    constexpr int64_t Stride = 2'100'001;
    WorldWalkResult result;
    int64_t windows = 0;
    for (int64_t first = MinJdn; first + Window - 1 <= MaxJdn; first += Stride) {
        WalkWorldCalendars(first, first + Window - 1, 7, result);
        ++windows;
    }
    EXPECT_EQ(result.failures, 0) << result.report;
    EXPECT_EQ(windows, (int64_t(MaxJdn) - MinJdn - Window + 1) / Stride + 1);
    EXPECT_EQ(result.days, windows * Window);
    EXPECT_GT(result.textChecks, result.days / 8);
}

TEST_F(WorldWholeRange, WindowsAtTheEndsAndAroundTheEpochs) {
    struct Row {
        const char* name;
        int64_t first;
    };
    const Row rows[] = {
        {"MinJdn", MinJdn},
        {"MaxJdn", MaxJdn - Window + 1},
        {"JDN 0", -Window / 2},
        {"Hebrew epoch", HebrewEpoch - Window / 2},
        {"Islamic epoch", IslamicEpoch - Window / 2},
        {"Persian epoch", PersianEpoch - Window / 2},
        {"Coptic epoch", CopticEpoch - Window / 2},
        {"Ethiopian epoch", EthiopianEpoch - Window / 2},
        {"Maya 0.0.0.0.0", MayaEpoch - Window / 2},
        {"Maya 13.0.0.0.0", MayaEpoch + 13 * 144'000 - Window / 2},
        {"today's years", 2'460'000},
    };
    WorldWalkResult result;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WalkWorldCalendars(r.first, r.first + Window - 1, 1, result);
    }
    EXPECT_EQ(result.failures, 0) << result.report;
    EXPECT_EQ(result.days, int64_t(std::size(rows)) * Window);
    EXPECT_EQ(result.textChecks, result.days);
}

// Every day of a whole 19-year Hebrew cycle and of the years around the
// anchors: each kind of year and every month of each.
TEST_F(WorldWholeRange, EveryDayOfTwoNineteenYearCycles) {
    WorldWalkResult result;
    WalkWorldCalendars(HebrewNewYear(5776), HebrewNewYear(5814) - 1, 3, result);
    EXPECT_EQ(result.failures, 0) << result.report;
    EXPECT_EQ(result.days, HebrewNewYear(5814) - HebrewNewYear(5776));
}

}  // namespace
