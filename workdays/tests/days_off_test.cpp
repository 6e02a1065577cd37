// The days-off record: one entry a day after normalising, the names of
// holidays, and the weekend as text.
#include <gtest/gtest.h>

#include "calendar/date_record.h"
#include "workdays/cycle.h"
#include "workdays/days_off.h"

namespace {

// Turns a Gregorian date into its day number, so the tests below can name dates instead of bare
// numbers.
int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

TEST(DaysOff, NormalizingKeepsOneEntryADayWithTheFirstName) {
    HolidayList h;
    // Entries for one day are merged whatever their place in the list, and the first one with a
    // name gives the name: day 10 has "", "first name" and "second name" and keeps "first name".
    h.days = {{30, "b"}, {10, ""}, {20, "x"}, {10, "first name"}, {10, "second name"}, {20, "y"}};
    // A date has to exist in a leap year to stay, so 29 February is kept while 30 February and
    // month 13 go. The unnamed 26 December takes the name of its later duplicate.
    h.yearly = {{12, 26, ""},           {12, 25, "Christmas"},    {2, 30, "no such day"},
                {12, 26, "Boxing Day"}, {13, 1, "no such month"}, {2, 29, "leap day"},
                {12, 25, "again"}};
    // Days of a rule are offsets 0 to 146,096 in the 400-year cycle: -1 and 146,097 are dropped,
    // the rest sorted, with 5 kept once. A rule with no offset left goes too.
    h.rules = {{{5, 3, 5, -1, DaysPer400Years, 146'096}, "rule"}, {{DaysPer400Years}, "empty"}};
    NormalizeHolidays(h);
    const HolidayList expected = {
        {{10, "first name"}, {20, "x"}, {30, "b"}},
        {{2, 29, "leap day"}, {12, 25, "Christmas"}, {12, 26, "Boxing Day"}},
        {{{3, 5, 146'096}, "rule"}},
    };
    EXPECT_EQ(h, expected);
}

TEST(DaysOff, HolidayNames) {
    DaysOff off;
    off.holidays.days = {{Jdn(2024, 12, 25), "Christmas 2024"}, {Jdn(2024, 12, 31), ""}};
    off.holidays.yearly = {{12, 25, "Christmas"}, {12, 31, "New Year's Eve"}, {2, 29, "leap day"}};
    off.holidays.rules = {{{workdays_cycle::DayOfCycle(Jdn(2024, 5, 27))}, "Memorial Day"}};
    NormalizeHolidays(off.holidays);
    const struct {
        int32_t jdn;
        const char* name;
    } cases[] = {
        {Jdn(2024, 12, 25), "Christmas 2024"},  // the one-off first
        {Jdn(2023, 12, 25), "Christmas"},
        {Jdn(2024, 12, 31), "New Year's Eve"},  // an unnamed one-off takes the yearly name
        {Jdn(2024, 2, 29), "leap day"},
        {Jdn(2424, 5, 27), "Memorial Day"},  // 400 years later
        {Jdn(2025, 5, 27), ""},
        {Jdn(2024, 12, 24), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HolidayName(off, c.jdn), c.name) << c.jdn;
}

TEST(DaysOff, DefaultAndUsableWeekends) {
    EXPECT_TRUE(IsDefaultDaysOff(DaysOff{}));
    DaysOff off;
    off.weekend = WeekdayBit(5) | WeekdayBit(6);
    EXPECT_FALSE(IsDefaultDaysOff(off));
    off = DaysOff{};
    // One yearly entry is enough to leave the default, even without a name.
    off.holidays.yearly.push_back({1, 1, ""});
    EXPECT_FALSE(IsDefaultDaysOff(off));
    EXPECT_TRUE(IsUsableWeekend(0));
    // Six days off still leave Wednesday to work on; with seven a step would have no day to land
    // on.
    EXPECT_TRUE(IsUsableWeekend(AllWeekdayBits & ~WeekdayBit(3)));
    EXPECT_FALSE(IsUsableWeekend(AllWeekdayBits));
    EXPECT_FALSE(IsUsableWeekend(0xFF));
}

TEST(DaysOff, WeekendText) {
    const uint8_t fri = WeekdayBit(5), sat = WeekdayBit(6), sun = WeekdayBit(0);
    const struct {
        const char* text;
        bool ok;
        uint8_t weekend;
        const char* formatted;
    } cases[] = {
        {"sat,sun", true, uint8_t(sat | sun), "sat,sun"},
        {"sun,sat", true, uint8_t(sat | sun), "sat,sun"},
        {"fri,sat", true, uint8_t(fri | sat), "fri,sat"},
        {" Friday , SATURDAY ", true, uint8_t(fri | sat), "fri,sat"},
        {"sun", true, sun, "sun"},
        {"none", true, 0, "none"},
        {"NONE", true, 0, "none"},
        {"mon,tue,wed,thu,fri,sat,sun", true, AllWeekdayBits, "mon,tue,wed,thu,fri,sat,sun"},
        {"sat,sat", true, sat, "sat"},
        {"", false, 0, nullptr},
        {"sat,", false, 0, nullptr},
        {",sat", false, 0, nullptr},
        {"sa", false, 0, nullptr},
        {"none,sat", false, 0, nullptr},
        {"sat sun", false, 0, nullptr},
        {"samstag", false, 0, nullptr},
    };
    // Parsing and usability are separate checks: all seven days parse here, though IsUsableWeekend
    // refuses them. Text comes back in lower case and in order from Monday, so "sun,sat" becomes
    // "sat,sun".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A value no case expects, so that a failed parse can be seen to leave the caller's
        // weekend as it was.
        uint8_t w = 0x55;
        EXPECT_EQ(ParseWeekendDays(c.text, w), c.ok);
        if (!c.ok) {
            EXPECT_EQ(w, 0x55);
            continue;
        }
        EXPECT_EQ(w, c.weekend);
        EXPECT_EQ(FormatWeekendDays(w), c.formatted);
    }
}

}  // namespace
