// The plain text holiday file: each form of line, each kind of bad line with
// its number, line ends, and the bounds.
#include <gtest/gtest.h>

#include <string>

#include "calendar/date_record.h"
#include "workdays/holiday_file.h"
#include "workdays/holiday_text.h"

namespace {

using K = HolidayMessageKind;

// Expected day numbers come from the calendar's own conversion rather than from literals, so these
// tests check how the text is read and not the conversion itself. LetterGregorian applies to every
// year, the negative ones included.
int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

std::string Data(const char* name) { return std::string(WORKDAYS_TEST_DATA) + "/" + name; }

TEST(HolidayText, TheFixtureFile) {
    const HolidayReadResult r = ReadHolidayFile(Data("holidays.txt"));
    // The three groups are the one-off days, the yearly dates and the rule lines. The last stays
    // empty because a file without rules fills only the first two.
    const HolidayList expected = {
        {{Jdn(-44, 3, 15), "Ides of March"},
         {Jdn(2024, 12, 24), "Christmas Eve"},
         {Jdn(2025, 1, 1), "New Year"}},
        {{2, 29, "Leap day"}, {12, 25, "Christmas"}, {12, 26, "Boxing Day"}},
        {},
    };
    EXPECT_EQ(r.holidays, expected);
    // Each message pairs a line number of the file with a kind. NoHolidays is absent because some
    // lines did give holidays.
    const std::vector<HolidayMessage> messages = {
        {7, K::NoSuchDay},  {8, K::NotADate},        {9, K::NotADate},        {10, K::NotADate},
        {11, K::NoSuchDay}, {13, K::DateOutOfRange}, {14, K::DateOutOfRange},
    };
    EXPECT_EQ(r.messages, messages);
}

TEST(HolidayText, Lines) {
    const struct {
        const char* name;
        // A control character inside a name is read as a blank. That row's literal is split after
        // \x01 because a hex escape takes in every hex digit that follows, and b is one.
        const char* line;
        // 0 means that the row is not a one-off day, so a date whose day number is 0 can't be
        // tested in this table.
        int32_t jdn;                 // a one-off day, or
        int16_t month, day;          // a yearly date, or
        // Compared only when jdn and month are both 0; the good rows put NoHolidays here as a
        // filler.
        HolidayMessageKind problem;  // with neither: the message
        const char* holidayName;
    } cases[] = {
        {"one day", "2024-05-17 Day", Jdn(2024, 5, 17), 0, 0, K::NoHolidays, "Day"},
        {"no name", "2024-05-17", Jdn(2024, 5, 17), 0, 0, K::NoHolidays, ""},
        {"tab before the name", "2024-05-17\tDay", Jdn(2024, 5, 17), 0, 0, K::NoHolidays, "Day"},
        {"a plus sign", "+2024-05-17", Jdn(2024, 5, 17), 0, 0, K::NoHolidays, ""},
        {"year 0", "0000-01-01 x", Jdn(0, 1, 1), 0, 0, K::NoHolidays, "x"},
        {"a year of seven digits", "1000000-01-01", Jdn(1'000'000, 1, 1), 0, 0, K::NoHolidays, ""},
        {"a negative year", "-5000-12-31", Jdn(-5000, 12, 31), 0, 0, K::NoHolidays, ""},
        {"a year near the end", "5744000-01-01", Jdn(5'744'000, 1, 1), 0, 0, K::NoHolidays, ""},
        {"control characters in the name",
         "2024-05-17 a\x01"
         "b",
         Jdn(2024, 5, 17), 0, 0, K::NoHolidays, "a b"},
        {"a name of control characters only", "2024-05-17 \x01\x02 \x7F", Jdn(2024, 5, 17), 0, 0,
         K::NoHolidays, ""},
        {"a # after the date is part of the name", "2024-05-17 # x", Jdn(2024, 5, 17), 0, 0, K::NoHolidays,
         "# x"},
        {"every year", "--07-04 Independence Day", 0, 7, 4, K::NoHolidays, "Independence Day"},
        {"every leap year", "--02-29", 0, 2, 29, K::NoHolidays, ""},
        {"29 February of a common year", "2023-02-29", 0, 0, 0, K::NoSuchDay, ""},
        {"29 February 1900", "1900-02-29", 0, 0, 0, K::NoSuchDay, ""},
        {"day 0", "2024-05-00", 0, 0, 0, K::NoSuchDay, ""},
        {"month 0", "--00-10", 0, 0, 0, K::NoSuchDay, ""},
        {"30 February every year", "--02-30", 0, 0, 0, K::NoSuchDay, ""},
        {"31 April", "--04-31", 0, 0, 0, K::NoSuchDay, ""},
        {"three digits of a year", "202-05-17", 0, 0, 0, K::NotADate, ""},
        {"one dash too few", "-05-17", 0, 0, 0, K::NotADate, ""},
        {"a name without a blank", "--05-17x", 0, 0, 0, K::NotADate, ""},
        {"slashes", "2024/05/17", 0, 0, 0, K::NotADate, ""},
        {"day first", "17-05-2024", 0, 0, 0, K::NotADate, ""},
        {"text", "Christmas", 0, 0, 0, K::NotADate, ""},
        {"a sign alone", "-", 0, 0, 0, K::NotADate, ""},
        {"beyond the range", "5800000-01-01", 0, 0, 0, K::DateOutOfRange, ""},
        {"far beyond", "-99999999999999999999-01-01", 0, 0, 0, K::DateOutOfRange, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReadResult r = ReadHolidayText(c.line);
        // The test is for nonzero, not for positive: -5000-12-31 lies before day 0, so its number
        // is negative.
        if (c.jdn != 0) {
            // ASSERT, because indexing an empty vector below would be undefined. It leaves the
            // whole test, so a failure here also skips the remaining rows.
            ASSERT_EQ(r.holidays.days.size(), 1u);
            EXPECT_EQ(r.holidays.days[0].jdn, c.jdn);
            EXPECT_EQ(r.holidays.days[0].name, c.holidayName);
            EXPECT_TRUE(r.messages.empty());
        } else if (c.month != 0) {
            ASSERT_EQ(r.holidays.yearly.size(), 1u);
            EXPECT_EQ(r.holidays.yearly[0].month, c.month);
            EXPECT_EQ(r.holidays.yearly[0].day, c.day);
            EXPECT_EQ(r.holidays.yearly[0].name, c.holidayName);
            EXPECT_TRUE(r.messages.empty());
        } else {
            const std::vector<HolidayMessage> expected = {{1, c.problem}, {0, K::NoHolidays}};
            EXPECT_EQ(r.messages, expected);
        }
    }
}

TEST(HolidayText, LineEndsAndNumbers) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"LF", "# a\n\nbad\n2024-05-17 x\nbad\n"},
        {"CR LF", "# a\r\n\r\nbad\r\n2024-05-17 x\r\nbad"},
        {"CR", "# a\r\rbad\r2024-05-17 x\rbad\r"},
        {"byte order mark and blanks", "\xEF\xBB\xBF# a\n \t \nbad\n  2024-05-17   x  \nbad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReadResult r = ReadHolidayText(c.text);
        ASSERT_EQ(r.holidays.days.size(), 1u);
        EXPECT_EQ(r.holidays.days[0].name, "x");
        const std::vector<HolidayMessage> expected = {{3, K::NotADate}, {5, K::NotADate}};
        EXPECT_EQ(r.messages, expected);
    }
}

TEST(HolidayText, Bounds) {
    // The longest line is read, one more byte is not.
    const std::string name(MaxHolidayLineBytes - 11, 'n');
    // The date and its blank take 11 bytes, so the first line is exactly MaxHolidayLineBytes long
    // without its line end. The second has one more n and is dropped whole, not cut to fit.
    HolidayReadResult r = ReadHolidayText("2024-05-17 " + name + "\n2024-05-18 " + name + "n\n");
    ASSERT_EQ(r.holidays.days.size(), 1u);
    EXPECT_EQ(r.holidays.days[0].name, name);
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{2, K::LineTooLong}}));

    // A hundred messages, then one that says there are more; the good lines still count.
    std::string text;
    for (int i = 0; i < 150; ++i) text += "bad\n";
    text += "2024-05-17\n";
    r = ReadHolidayText(text);
    ASSERT_EQ(r.messages.size(), MaxHolidayMessages + 1);
    EXPECT_EQ(r.messages[99], (HolidayMessage{100, K::NotADate}));
    EXPECT_EQ(r.messages[100], (HolidayMessage{101, K::MoreMessages}));
    EXPECT_EQ(r.holidays.days.size(), 1u);

    // At most a million holidays; the line after them is named.
    std::string many;
    // The <= writes one line more than the limit, so the last of them is the first that is too
    // many.
    for (size_t i = 0; i <= MaxHolidayEntries; ++i) many += "--01-01\n";
    many += "bad\n";
    r = ReadHolidayText(many);
    // Equal yearly entries are merged into one, yet the limit was still reached: it counts the
    // lines read, not the distinct holidays left.
    EXPECT_EQ(r.holidays.yearly.size(), 1u);
    // The bad line after the limit gives no message, which shows that reading ends there, unlike
    // at the message limit, where good lines still count.
    EXPECT_EQ(r.messages,
              (std::vector<HolidayMessage>{{int32_t(MaxHolidayEntries) + 1, K::TooManyHolidays}}));

    // Nothing but comments.
    r = ReadHolidayText("# none\n\n");
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::NoHolidays}}));
    r = ReadHolidayText("");
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::NoHolidays}}));
}

TEST(HolidayText, MessagesInEnglish) {
    EXPECT_STREQ(EnglishHolidayMessage(K::NotADate),
                 "Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the name.");
    EXPECT_STREQ(EnglishHolidayMessage(K::FileMissing),
                 "The holiday file was not found; no holidays are used.");
    // This relies on the kinds being numbered from 0 without gaps and on CalendarCutOff being the
    // last; a kind added after it would go unchecked.
    for (int k = 0; k <= int(K::CalendarCutOff); ++k)
        EXPECT_NE(std::string(EnglishHolidayMessage(HolidayMessageKind(k))), "") << k;
}

// A file with a rule gives all its lines as rule lines (the plain ones
// among them, so that a substitute sees them), with the rule reader's
// messages as the program's kinds; asked for rule lines, a plain file
// gives them too.
TEST(HolidayText, FilesWithRules) {
    const HolidayReadResult r = ReadHolidayText(
        "--12-25 Christmas\n2024-12-24 Eve\neaster+1 Easter Monday\n--12-26;observed=monday Boxing Day\n"
        "easter+x\n--05-mon-6\n--12-25;observe=monday\neaster+1000\n--01-01;every=2\n");
    EXPECT_TRUE(r.holidays.days.empty());
    EXPECT_TRUE(r.holidays.yearly.empty());
    ASSERT_EQ(r.holidays.ruleLines.rules.size(), 3u);
    ASSERT_EQ(r.holidays.ruleLines.dates.size(), 1u);
    EXPECT_EQ(r.holidays.ruleLines.dates[0].name, "Eve");
    EXPECT_EQ(r.holidays.ruleLines.rules[1].kind, HolidayRuleKind::Easter);
    const std::vector<HolidayMessage> messages = {
        {5, K::NotARule}, {6, K::NoSuchDay}, {7, K::UnknownKey}, {8, K::EasterOffsetTooLarge}, {9, K::EveryWithoutFrom}};
    EXPECT_EQ(r.messages, messages);

    const HolidayReadResult plain = ReadHolidayText("--12-25 Christmas\n2024-12-24 Eve\n", true);
    EXPECT_TRUE(plain.holidays.days.empty() && plain.holidays.yearly.empty());
    EXPECT_EQ(plain.holidays.ruleLines.rules.size(), 1u);
    EXPECT_EQ(plain.holidays.ruleLines.dates.size(), 1u);
    // Qualifiers that change nothing leave a line plain.
    const HolidayReadResult same = ReadHolidayText("--12-25;clash=next;kind=holiday Christmas\n");
    // Landing in yearly shows that a semicolon alone doesn't turn the text into one with rules.
    ASSERT_EQ(same.holidays.yearly.size(), 1u);
    EXPECT_EQ(same.holidays.yearly[0].name, "Christmas");
}

}  // namespace
