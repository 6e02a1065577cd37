// The holiday rules: each form of line and qualifier, the lines of the plain
// format keeping their meaning, malformed lines with their messages, and the
// days of a year: each rule kind, weekend shifts and their clashes within
// and across years, from/until, working days, the ends of the range, and
// random rule sets against a day-by-day expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calendar/engine_core.h"
#include "workdays/easter.h"
#include "workdays/holiday_messages.h"
#include "workdays/holiday_rules.h"
#include "workdays/holiday_text.h"

namespace {

using MK = HolidayRuleMessageKind;
using RK = HolidayRuleKind;

int32_t Jdn(int32_t y, int32_t m, int32_t d) { return int32_t(engine_core::JdnOfGregorian(y, m, d)); }

std::string DateText(int64_t jdn) {
    const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(jdn));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buf;
}

// A year's days as text: "2021-12-27 s" for a substitute, "w" for a working day.
std::string Days(const std::string& file, int32_t year) {
    const HolidayRulesReadResult r = ReadHolidayRules(file);
    EXPECT_TRUE(r.messages.empty()) << file;
    std::string text;
    for (const RuleDay& d : HolidayRuleDaysOfYear(r.rules, year)) {
        if (!text.empty()) text += ", ";
        text += DateText(d.jdn);
        if (d.substitute) text += " s";
        if (d.working) text += " w";
    }
    return text;
}

HolidayRule OneRule(const std::string& line, std::vector<HolidayRuleMessage>* messages = nullptr) {
    const HolidayRulesReadResult r = ReadHolidayRules(line);
    if (messages) *messages = r.messages;
    if (!r.rules.dates.empty()) return r.rules.dates.front();
    if (!r.rules.rules.empty()) return r.rules.rules.front();
    return {};
}

TEST(HolidayRules, EachFormOfLine) {
    const struct {
        const char* name;
        const char* line;
        RK kind;
        int16_t month, day, weekday, nth, offset;
        const char* ruleName;
    } cases[] = {
        {"one day", "2024-12-24 Christmas Eve", RK::Date, 12, 24, 0, 1, 0, "Christmas Eve"},
        {"every year", "--12-25 Christmas", RK::Yearly, 12, 25, 0, 1, 0, "Christmas"},
        {"every leap year", "--02-29 Leap day", RK::Yearly, 2, 29, 0, 1, 0, "Leap day"},
        {"the 4th Thursday", "--11-thu-4 Thanksgiving", RK::NthWeekday, 11, 1, 4, 4, 0, "Thanksgiving"},
        {"the 5th Sunday", "--03-sun-5", RK::NthWeekday, 3, 1, 0, 5, 0, ""},
        {"the last Monday", "--05-mon-last Memorial Day", RK::LastWeekday, 5, 1, 1, 1, 0, "Memorial Day"},
        {"a weekday on or after", "--06-19+fri Midsummer Eve", RK::WeekdayOnOrAfter, 6, 19, 5, 1, 0,
         "Midsummer Eve"},
        {"a weekday on or before", "--05-24-mon Victoria Day", RK::WeekdayOnOrBefore, 5, 24, 1, 1, 0,
         "Victoria Day"},
        {"Easter Sunday", "easter Easter", RK::Easter, 1, 1, 0, 1, 0, "Easter"},
        {"after Easter", "easter+50 Whit Monday", RK::Easter, 1, 1, 0, 1, 50, "Whit Monday"},
        {"before Easter", "easter-2 Good Friday", RK::Easter, 1, 1, 0, 1, -2, "Good Friday"},
        {"the farthest from Easter", "easter-999", RK::Easter, 1, 1, 0, 1, -999, ""},
        {"orthodox", "orthodox-easter+1 Easter Monday", RK::OrthodoxEaster, 1, 1, 0, 1, 1, "Easter Monday"},
        {"orthodox before", "orthodox-easter-48 Clean Monday", RK::OrthodoxEaster, 1, 1, 0, 1, -48,
         "Clean Monday"},
        {"words in any case", "EASTER+1", RK::Easter, 1, 1, 0, 1, 1, ""},
        {"weekdays in any case", "--11-Thu-4", RK::NthWeekday, 11, 1, 4, 4, 0, ""},
        {"last in any case", "--05-MON-Last", RK::LastWeekday, 5, 1, 1, 1, 0, ""},
        {"a tab before the name", "easter+1\tMonday", RK::Easter, 1, 1, 0, 1, 1, "Monday"},
        {"blanks around", "  --05-mon-1   May Day  ", RK::NthWeekday, 5, 1, 1, 1, 0, "May Day"},
        {"a name with ; and =", "--01-01 a;b=c", RK::Yearly, 1, 1, 0, 1, 0, "a;b=c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HolidayRuleMessage> messages;
        const HolidayRule r = OneRule(c.line, &messages);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.name, c.ruleName);
        if (c.kind == RK::Easter || c.kind == RK::OrthodoxEaster) {
            EXPECT_EQ(r.offset, c.offset);
            continue;
        }
        EXPECT_EQ(r.month, c.month);
        if (c.kind != RK::NthWeekday && c.kind != RK::LastWeekday) {
            EXPECT_EQ(r.day, c.day);
        }
        if (c.kind != RK::Date && c.kind != RK::Yearly) {
            EXPECT_EQ(r.weekday, c.weekday);
        }
        if (c.kind == RK::NthWeekday) {
            EXPECT_EQ(r.nth, c.nth);
        }
        EXPECT_EQ(r.fromYear, -MaxAbsYear);
        EXPECT_EQ(r.untilYear, MaxAbsYear);
        EXPECT_EQ(r.shift, WeekendShift::None);
        EXPECT_FALSE(r.working);
    }
}

TEST(HolidayRules, Qualifiers) {
    const HolidayRule a = OneRule("--12-25;observed=monday;clash=none;from=1971;until=2020 Christmas Day");
    EXPECT_EQ(a.kind, RK::Yearly);
    EXPECT_EQ(a.shift, WeekendShift::NextMonday);
    EXPECT_EQ(a.clash, ShiftClash::Drop);
    EXPECT_EQ(a.fromYear, 1971);
    EXPECT_EQ(a.untilYear, 2020);
    EXPECT_EQ(a.name, "Christmas Day");
    const HolidayRule b = OneRule("--07-04;OBSERVED=Nearest;Until=-5000");
    EXPECT_EQ(b.shift, WeekendShift::Nearest);
    EXPECT_EQ(b.clash, ShiftClash::Next);
    EXPECT_EQ(b.untilYear, -5000);
    EXPECT_EQ(OneRule("--04-27;observed=sunday").shift, WeekendShift::SundayToMonday);
    const HolidayRule w = OneRule("2024-02-04;kind=working Make-up day");
    EXPECT_EQ(w.kind, RK::Date);
    EXPECT_TRUE(w.working);
    EXPECT_FALSE(OneRule("2024-02-04;kind=holiday").working);
    EXPECT_EQ(OneRule("easter+1;from=+1642").fromYear, 1642);
    EXPECT_EQ(OneRule("--04-26;if=sat").weekdays, 0x40);
    EXPECT_EQ(OneRule("--02-01+mon;if=Sat,sun,mon,tue,wed,thu").weekdays, 0x5F);
    EXPECT_EQ(OneRule("--02-01").weekdays, 0x7F);
    EXPECT_EQ(OneRule("--12-01;from=1934;every=6").every, 6);
    EXPECT_EQ(OneRule("--12-01").every, 1);
    EXPECT_EQ(OneRule("easter+1;from=5800000").fromYear, MaxAbsYear);
    EXPECT_EQ(OneRule("easter+1;from=-5800000;until=-5800000").untilYear, -MaxAbsYear);
}

TEST(HolidayRules, MalformedLinesGiveMessages) {
    const struct {
        const char* name;
        const char* line;
        MK kind;
    } cases[] = {
        {"text", "Christmas", MK::NotADate},
        {"a name glued to the date", "--05-17x", MK::NotADate},
        {"three digits of a year", "202-05-17", MK::NotADate},
        {"no such month", "--13-01", MK::NoSuchDay},
        {"30 February", "--02-30", MK::NoSuchDay},
        {"30 February as an anchor", "--02-30+mon", MK::NoSuchDay},
        {"29 February of a common year", "2023-02-29", MK::NoSuchDay},
        {"no such month for a weekday rule", "--00-mon-1", MK::NoSuchDay},
        {"a 6th Monday", "--05-mon-6", MK::NoSuchDay},
        {"a 0th Monday", "--05-mon-0", MK::NoSuchDay},
        {"two digits of a count", "--05-mon-11", MK::NotARule},
        {"a weekday unknown", "--05-xyz-1", MK::NotARule},
        {"a whole weekday name", "--05-monday-1", MK::NotARule},
        {"the first", "--05-mon-first", MK::NotARule},
        {"a weekday glued on", "--06-19fri", MK::NotADate},
        {"a weekday of two letters", "--06-19+fr", MK::NotARule},
        {"Easter with a sign alone", "easter+", MK::NotARule},
        {"Easter with a word", "eastern", MK::NotARule},
        {"Easter with no sign", "easter1", MK::NotARule},
        {"Easter too far", "easter+1000", MK::EasterOffsetTooLarge},
        {"Easter far too far", "orthodox-easter-99999999999999999999", MK::EasterOffsetTooLarge},
        {"an unknown key", "--12-25;observe=monday Christmas", MK::UnknownKey},
        {"a key with no value", "--12-25;from Christmas", MK::BadValue},
        {"a value unknown", "--12-25;observed=tuesday", MK::BadValue},
        {"an empty value", "--12-25;from=", MK::BadValue},
        {"a year beyond the range", "--12-25;from=5800001", MK::BadValue},
        {"a year of letters", "--12-25;until=2020a", MK::BadValue},
        {"an empty qualifier", "--12-25;;from=1990", MK::UnknownKey},
        {"a ; at the end", "--12-25; Christmas", MK::UnknownKey},
        {"a key twice", "--12-25;from=1990;from=1991", MK::RepeatedKey},
        {"every without from", "--12-01;every=6", MK::EveryWithoutFrom},
        {"every 0", "--12-01;from=1934;every=0", MK::BadValue},
        {"every 1000", "--12-01;from=1934;every=1000", MK::BadValue},
        {"every with a sign", "--12-01;from=1934;every=+6", MK::BadValue},
        {"no weekday", "--12-25;if=", MK::BadValue},
        {"an empty weekday", "--12-25;if=fri,,sat", MK::BadValue},
        {"a weekday twice", "--12-25;if=fri,fri", MK::BadValue},
        {"a whole weekday name in if", "--12-25;if=friday", MK::BadValue},
        {"a comma at the end of if", "--12-25;if=fri,", MK::BadValue},
        {"the years reversed", "easter+1;from=2001;until=2000", MK::NoYears},
        {"a working day moved", "2024-02-04;kind=working;observed=monday", MK::WorkingDayMoves},
        {"a date beyond the range", "5800000-01-01", MK::DateOutOfRange},
        {"a date of a qualifier beyond the range", "-99999999999-01-01;from=1", MK::DateOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayRulesReadResult r = ReadHolidayRules(std::string("--01-01 kept\n") + c.line + "\n");
        const std::vector<HolidayRuleMessage> expected = {{2, c.kind}};
        EXPECT_EQ(r.messages, expected);
        EXPECT_EQ(r.rules.rules.size(), 1u);
        EXPECT_TRUE(r.rules.dates.empty());
    }
    for (MK k = MK::NoHolidays; k <= MK::NotARule; k = MK(int16_t(k) + 1)) {
        const std::string text = EnglishHolidayRuleMessage(k);
        EXPECT_TRUE(!text.empty() && text.back() == '.') << int(k);
    }
}

// Every line that the plain reader takes means the same here: the same day
// or yearly date, the same name, no qualifier; and the lines it refuses are
// refused here too, unless they are rules.
TEST(HolidayRules, ThePlainLinesKeepTheirMeaning) {
    const char* lines[] = {
        "2024-05-17 Day",
        "2024-05-17",
        "2024-05-17\tDay",
        "+2024-05-17",
        "0000-01-01 x",
        "1000000-01-01",
        "-5000-12-31",
        "5744000-01-01",
        "2024-05-17 a\x01"
        "b",
        "2024-05-17 # x",
        "--07-04 Independence Day",
        "--02-29",
        "--12-25 from=1990 Christmas",
        "--12-25 observed=monday",
        "--12-25 ;from=1990",
        "2024-05-17 easter+1",
        "  --01-01  New Year  ",
        "2023-02-29",
        "--02-30",
        "202-05-17",
        "-05-17",
        "--05-17x",
        "2024/05/17",
        "17-05-2024",
        "Christmas",
        "-",
        "5800000-01-01",
        "--1-01",
        "2024-5-17",
        "--05-17;",
        "2024-05-17;x",
        "---05-17",
        "--05-17-",
        "--05-mon",
        "easter",
        "++2024-01-01",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const HolidayReadResult plain = ReadHolidayText(line);
        const HolidayRulesReadResult rules = ReadHolidayRules(line);
        const bool plainRead = !plain.holidays.days.empty() || !plain.holidays.yearly.empty();
        if (!plainRead) {
            const bool isRule = !rules.rules.rules.empty() && rules.rules.rules[0].kind != RK::Yearly;
            EXPECT_TRUE(isRule || rules.messages.size() == 2u);
            continue;
        }
        EXPECT_TRUE(rules.messages.empty());
        const HolidayRule r = OneRule(line);
        EXPECT_EQ(r.fromYear, -MaxAbsYear);
        EXPECT_EQ(r.untilYear, MaxAbsYear);
        EXPECT_EQ(r.shift, WeekendShift::None);
        EXPECT_FALSE(r.working);
        if (!plain.holidays.days.empty()) {
            ASSERT_EQ(r.kind, RK::Date);
            EXPECT_EQ(r.jdn, plain.holidays.days[0].jdn);
            EXPECT_EQ(r.name, plain.holidays.days[0].name);
        } else {
            ASSERT_EQ(r.kind, RK::Yearly);
            EXPECT_EQ(r.month, plain.holidays.yearly[0].month);
            EXPECT_EQ(r.day, plain.holidays.yearly[0].day);
            EXPECT_EQ(r.name, plain.holidays.yearly[0].name);
        }
    }
}

TEST(HolidayRules, FileShapeAndBounds) {
    // Line ends of every kind, a byte order mark, comments and blank lines.
    const HolidayRulesReadResult r =
        ReadHolidayRules("\xEF\xBB\xBF# rules\r\n\r\neaster+1 A\r--05-mon-1 B\n\n2024-01-02 C\r\nbad\n");
    EXPECT_EQ(r.rules.rules.size(), 2u);
    ASSERT_EQ(r.rules.dates.size(), 1u);
    EXPECT_EQ(r.rules.rules[0].line, 3);
    EXPECT_EQ(r.rules.rules[1].line, 4);
    EXPECT_EQ(r.rules.dates[0].line, 6);
    const std::vector<HolidayRuleMessage> bad = {{7, MK::NotADate}};
    EXPECT_EQ(r.messages, bad);

    // One-off days by JDN, then by line.
    const HolidayRulesReadResult d = ReadHolidayRules("2024-01-03 x\n2024-01-02 y\n2024-01-03 z\n");
    ASSERT_EQ(d.rules.dates.size(), 3u);
    EXPECT_EQ(d.rules.dates[0].name, "y");
    EXPECT_EQ(d.rules.dates[1].name, "x");
    EXPECT_EQ(d.rules.dates[2].name, "z");

    const std::vector<HolidayRuleMessage> none = {{0, MK::NoHolidays}};
    EXPECT_EQ(ReadHolidayRules("").messages, none);
    EXPECT_EQ(ReadHolidayRules("# only\n\n").messages, none);

    const std::string tooLong = "easter+1 " + std::string(MaxHolidayLineBytes, 'x') + "\neaster+2\n";
    const std::vector<HolidayRuleMessage> longLine = {{1, MK::LineTooLong}};
    EXPECT_EQ(ReadHolidayRules(tooLong).messages, longLine);

    // Messages stop after MaxHolidayMessages and one MoreMessages.
    std::string many;
    for (size_t i = 0; i < MaxHolidayMessages + 50; ++i) many += "x\n";
    many += "easter\n";
    const HolidayRulesReadResult m = ReadHolidayRules(many);
    ASSERT_EQ(m.messages.size(), MaxHolidayMessages + 1);
    EXPECT_EQ(m.messages.back(), (HolidayRuleMessage{int32_t(MaxHolidayMessages + 1), MK::MoreMessages}));
    EXPECT_EQ(m.rules.rules.size(), 1u);

    // Entries stop at MaxHolidayEntries.
    std::string full;
    for (size_t i = 0; i <= MaxHolidayEntries; ++i) full += "easter\n";
    const HolidayRulesReadResult f = ReadHolidayRules(full);
    EXPECT_EQ(f.rules.rules.size(), MaxHolidayEntries);
    const std::vector<HolidayRuleMessage> tooMany = {{int32_t(MaxHolidayEntries + 1), MK::TooManyHolidays}};
    EXPECT_EQ(f.messages, tooMany);
}

TEST(HolidayRules, DaysOfEachKind) {
    const struct {
        const char* name;
        const char* file;
        int32_t year;
        const char* days;
    } cases[] = {
        {"one day in its year", "2024-12-24", 2024, "2024-12-24"},
        {"one day in another year", "2024-12-24", 2025, ""},
        {"every year", "--12-25", 1066, "1066-12-25"},
        {"29 February of a leap year", "--02-29", 2024, "2024-02-29"},
        {"29 February of a common year", "--02-29", 1900, ""},
        {"the 4th Thursday", "--11-thu-4", 2024, "2024-11-28"},
        {"the 1st Monday on the 1st", "--01-mon-1", 2024, "2024-01-01"},
        {"a 5th Friday that exists", "--03-fri-5", 2024, "2024-03-29"},
        {"a 5th Friday that does not", "--02-fri-5", 2024, ""},
        {"a 5th Thursday of a leap February", "--02-thu-5", 2024, "2024-02-29"},
        {"the last Monday", "--05-mon-last", 2024, "2024-05-27"},
        {"the last Thursday on the last day", "--02-thu-last", 2024, "2024-02-29"},
        {"on or after, the same day", "--06-21+fri", 2024, "2024-06-21"},
        {"on or after", "--06-19+fri", 2024, "2024-06-21"},
        {"on or before", "--05-24-mon", 2024, "2024-05-20"},
        {"on or before, the same day", "--05-20-mon", 2024, "2024-05-20"},
        {"on or after into the next year", "--12-30+thu", 2022, ""},
        {"on or after from the year before", "--12-30+thu", 2023, "2023-01-05"},
        {"on or before from the year after", "--01-02-sun", 2024, "2024-12-29"},
        {"on or before into the year before", "--01-02-sun", 2023, "2023-01-01, 2023-12-31"},
        {"Easter", "easter\neaster-2\neaster+1\neaster+39\neaster+50", 2024,
         "2024-03-29, 2024-03-31, 2024-04-01, 2024-05-09, 2024-05-20"},
        {"orthodox Easter", "orthodox-easter-2\northodox-easter+1", 2024, "2024-05-03, 2024-05-06"},
        {"Easter far after", "easter+300", 2024, "2024-02-03"},   // from Easter 2023
        {"Easter far before", "easter-200", 2024, "2024-10-02"},  // from Easter 2025
        {"two rules on one day", "--12-25 a\neaster-2 b", 2016, "2016-03-25, 2016-12-25"},
        {"Easter Monday on 1 April 2024", "--04-01\neaster+1", 2024, "2024-04-01"},
        {"from", "--05-08;from=1995", 1994, ""},
        {"from, the first year", "--05-08;from=1995", 1995, "1995-05-08"},
        {"until, the last year", "easter+1;until=2024", 2024, "2024-04-01"},
        {"until", "easter+1;until=2024", 2025, ""},
        {"the year of an Easter rule is that of Easter", "easter+300;from=2024", 2024, ""},
        {"the year of an on-or-after rule is that of its anchor", "--12-30+thu;until=2022", 2023,
         "2023-01-05"},
        {"if: the day's weekday", "--12-25;if=wed", 2024, "2024-12-25"},
        {"if: another weekday", "--12-25;if=wed", 2023, ""},
        {"if: the anchor's weekday", "--02-01+mon;if=sat,sun,mon,tue,wed,thu\n--02-01;if=fri", 2024,
         "2024-02-05"},
        {"if: 1 February a Friday", "--02-01+mon;if=sat,sun,mon,tue,wed,thu\n--02-01;if=fri", 2030,
         "2030-02-01"},
        {"if: 27 April on a Sunday", "--04-27;if=mon,tue,wed,thu,fri,sat\n--04-26;if=sat", 2025,
         "2025-04-26"},
        {"if: 27 April on a Saturday", "--04-27;if=mon,tue,wed,thu,fri,sat\n--04-26;if=sat", 2024,
         "2024-04-27"},
        {"if with observed", "--12-25;if=sat;observed=monday", 2021, "2021-12-25, 2021-12-27 s"},
        {"every: the first year", "--12-01;from=1934;every=6", 1934, "1934-12-01"},
        {"every: a year between", "--12-01;from=1934;every=6", 2017, ""},
        {"every: the 14th time", "--12-01;from=1934;every=6", 2012, "2012-12-01"},
        {"every: before the first year", "--12-01;from=1934;every=6", 1928, ""},
        {"every: far out", "easter;from=-5800000;every=999", 5'799'389, "5799389-04-19"},
        {"a working day", "2024-02-04;kind=working", 2024, "2024-02-04 w"},
        {"a working day over a holiday", "--02-04\n2024-02-04;kind=working", 2024, "2024-02-04 w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Days(c.file, c.year), c.days);
    }
}

TEST(HolidayRules, WeekendShifts) {
    const std::string uk = "--01-01;observed=monday\n--12-25;observed=monday\n--12-26;observed=monday\n";
    const std::string scotland = "--01-01;observed=monday\n--01-02;observed=monday\n";
    const std::string us = "--01-01;observed=nearest\n--07-04;observed=nearest\n--12-25;observed=nearest\n";
    const struct {
        const char* name;
        std::string file;
        int32_t year;
        const char* days;
    } cases[] = {
        {"UK 2021: Christmas on Saturday, Boxing Day on Sunday", uk, 2021,
         "2021-01-01, 2021-12-25, 2021-12-26, 2021-12-27 s, 2021-12-28 s"},
        {"UK 2022: Christmas on Sunday, Boxing Day on Monday", uk, 2022,
         "2022-01-01, 2022-01-03 s, 2022-12-25, 2022-12-26, 2022-12-27 s"},
        {"UK 2023: 1 January on Sunday", uk, 2023, "2023-01-01, 2023-01-02 s, 2023-12-25, 2023-12-26"},
        {"Scotland 2022: 1 and 2 January on the weekend", scotland, 2022,
         "2022-01-01, 2022-01-02, 2022-01-03 s, 2022-01-04 s"},
        {"Scotland 2023: 2 January on Monday", scotland, 2023, "2023-01-01, 2023-01-02, 2023-01-03 s"},
        {"US 2020: Independence Day on Saturday", us, 2020,
         "2020-01-01, 2020-07-03 s, 2020-07-04, 2020-12-25"},
        {"US 2021: on Sunday; 1 January 2022 on Saturday", us, 2021,
         "2021-01-01, 2021-07-04, 2021-07-05 s, 2021-12-24 s, 2021-12-25, 2021-12-31 s"},
        {"US 2022: its New Year observed in 2021", us, 2022,
         "2022-01-01, 2022-07-04, 2022-12-25, 2022-12-26 s"},
        {"sunday: a Saturday stays", "--04-27;observed=sunday", 2024, "2024-04-27"},
        {"sunday: a Sunday moves", "--04-27;observed=sunday", 2025, "2025-04-27, 2025-04-28 s"},
        {"clash=none: the Monday taken, none",
         "--12-25;observed=monday;clash=none\n--12-26;observed=monday;clash=none", 2021,
         "2021-12-25, 2021-12-26, 2021-12-27 s"},
        {"clash=none: the Monday a holiday, none", "--12-25;observed=sunday;clash=none\n--12-26", 2022,
         "2022-12-25, 2022-12-26"},
        {"nearest, clash: back to Thursday", "--07-04;observed=nearest\n--07-03", 2020,
         "2020-07-02 s, 2020-07-03, 2020-07-04"},
        {"a substitute steps over holidays", "--12-25;observed=monday\n--12-27\n--12-28", 2021,
         "2021-12-25, 2021-12-27, 2021-12-28, 2021-12-29 s"},
        {"a substitute over a week of holidays: none",
         "--12-25;observed=monday\n--12-27\n--12-28\n--12-29\n--12-30\n--12-31", 2021,
         "2021-12-25, 2021-12-27, 2021-12-28, 2021-12-29, 2021-12-30, 2021-12-31"},
        {"one substitute for two rules on one day", "--12-25;observed=monday a\n--12-25;observed=monday b",
         2021, "2021-12-25, 2021-12-27 s"},
        {"a substitute within its years only", "--12-25;observed=monday;until=2020", 2021, ""},
        {"a substitute across the year end", "--12-31;observed=monday", 2023, "2023-01-02 s, 2023-12-31"},
        {"the holiday of that substitute", "--12-31;observed=monday", 2022, "2022-12-31"},
        {"a substitute from the year before, over two holidays", "--12-28;observed=monday\n--12-30\n--12-31",
         2025, "2025-01-01 s, 2025-12-28, 2025-12-29 s, 2025-12-30, 2025-12-31"},
        {"Easter Sunday observed", "easter;observed=sunday", 2024, "2024-03-31, 2024-04-01 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Days(c.file, c.year), c.days);
    }
}

TEST(HolidayRules, Names) {
    const HolidayRulesReadResult r = ReadHolidayRules(
        "--12-25\n--12-25 Christmas\n--12-25 Noel\n--12-25;observed=monday Christmas Day\n"
        "2021-12-27 Working;kind=holiday\n2021-12-27;kind=working Make-up\n--12-26;observed=monday Boxing\n");
    ASSERT_TRUE(r.messages.empty());
    const std::vector<RuleDay> days = HolidayRuleDaysOfYear(r.rules, 2021);
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days[0].name, "Christmas");  // the first name that is not empty
    EXPECT_EQ(days[1].name, "Boxing");
    EXPECT_EQ(days[2].name, "Make-up");  // a working day before a holiday
    EXPECT_TRUE(days[2].working);
    // The Monday is a holiday too, so the substitutes are Tuesday and
    // Wednesday, each with the name of its own rule.
    EXPECT_EQ(days[3].name, "Christmas Day");
    EXPECT_TRUE(days[3].substitute);
    EXPECT_EQ(days[4].name, "Boxing");
    EXPECT_TRUE(days[4].substitute);
}

TEST(HolidayRules, TheEndsOfTheRange) {
    const HolidayRulesReadResult r = ReadHolidayRules(
        "--01-01;observed=nearest\n--12-31;observed=monday\neaster-999\neaster+999\northodox-easter-999\n"
        "orthodox-easter+999\n--02-mon-last\n--12-31+sun\n--01-01-sun\n");
    ASSERT_TRUE(r.messages.empty());
    for (int32_t year : {-MaxAbsYear, -MaxAbsYear + 1, -1, 0, 1, MaxAbsYear - 1, MaxAbsYear}) {
        SCOPED_TRACE(year);
        const std::vector<RuleDay> days = HolidayRuleDaysOfYear(r.rules, year);
        EXPECT_GE(days.size(), 5u);
        for (const RuleDay& d : days) EXPECT_EQ(engine_core::GregorianFromJdn(d.jdn).year, year);
    }
    for (int32_t year : {-MaxAbsYear - 1, MaxAbsYear + 1, INT32_MIN, INT32_MAX}) {
        EXPECT_TRUE(HolidayRuleDaysOfYear(r.rules, year).empty());
    }
    // Easter far out: the Western Easter of 5,800,000 is on 16 April, of
    // -5,800,000 on 2 April.
    EXPECT_EQ(Days("easter", MaxAbsYear), DateText(Jdn(MaxAbsYear, 4, 16)));
    EXPECT_EQ(Days("easter", -MaxAbsYear), DateText(Jdn(-MaxAbsYear, 4, 2)));
}

// A day-by-day expansion for the random test: each rule tested on every day
// of years around the one asked, and the substitutes given in the order of
// the days from two years before.
struct BruteDay {
    int64_t jdn;
    int rank;
    int32_t line;
};

bool BruteMatchesAnyWeekday(const HolidayRule& r, int64_t jdn, int32_t& ruleYear, int64_t& tested);

bool BruteMatches(const HolidayRule& r, int64_t jdn, int32_t& ruleYear) {
    int64_t tested = jdn;
    if (!BruteMatchesAnyWeekday(r, jdn, ruleYear, tested)) return false;
    return (r.weekdays >> (((tested + 1) % 7 + 7) % 7)) & 1;
}

bool BruteMatchesAnyWeekday(const HolidayRule& r, int64_t jdn, int32_t& ruleYear, int64_t& tested) {
    static std::map<int32_t, int64_t> easters;
    auto easter = [](int32_t y) {
        const auto it = easters.find(y);
        return it != easters.end() ? it->second : easters[y] = WesternEasterJdn(y);
    };
    const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(jdn));
    const int64_t weekday = ((jdn + 1) % 7 + 7) % 7;
    const int32_t length = engine_core::MonthLength(c.year, c.month, false);
    ruleYear = c.year;
    switch (r.kind) {
        case RK::Date:
            return jdn == r.jdn;
        case RK::Yearly:
            return c.month == r.month && c.day == r.day;
        case RK::NthWeekday:
            return c.month == r.month && weekday == r.weekday && (c.day - 1) / 7 + 1 == r.nth;
        case RK::LastWeekday:
            return c.month == r.month && weekday == r.weekday && c.day + 7 > length;
        case RK::WeekdayOnOrAfter:
        case RK::WeekdayOnOrBefore:
            if (weekday != r.weekday) return false;
            for (int k = 0; k < 7; ++k) {
                const int64_t anchor = r.kind == RK::WeekdayOnOrAfter ? jdn - k : jdn + k;
                const engine_core::Civil a = engine_core::GregorianFromJdn(int32_t(anchor));
                if (a.month == r.month && a.day == r.day) {
                    ruleYear = a.year;
                    tested = anchor;
                    return true;
                }
            }
            return false;
        case RK::Easter:
            for (int32_t y = c.year - 3; y <= c.year + 3; ++y)
                if (easter(y) + r.offset == jdn) {
                    ruleYear = y;
                    return true;
                }
            return false;
        case RK::OrthodoxEaster:
            return false;
    }
    return false;
}

std::string BruteDays(const HolidayRules& rules, int32_t year) {
    std::vector<const HolidayRule*> all;
    for (const HolidayRule& r : rules.dates) all.push_back(&r);
    for (const HolidayRule& r : rules.rules) all.push_back(&r);
    std::sort(all.begin(), all.end(), [](auto a, auto b) { return a->line < b->line; });
    const int64_t first = Jdn(year - 2, 1, 1), last = Jdn(year + 2, 12, 31);
    std::set<int64_t> holiday, taken;
    std::vector<std::pair<int64_t, const HolidayRule*>> raw;  // by day, then line
    std::vector<BruteDay> out;
    for (int64_t j = first; j <= last; ++j)
        for (const HolidayRule* r : all) {
            int32_t ry = 0;
            if (BruteMatches(*r, j, ry) && ry >= r->fromYear && ry <= r->untilYear &&
                (ry - r->fromYear) % r->every == 0) {
                raw.push_back({j, r});
                if (!r->working) holiday.insert(j);
                out.push_back({j, r->working ? 0 : 1, r->line});
            }
        }
    std::set<int64_t> shifted;
    for (const auto& [j, r] : raw) {
        if (r->working || r->shift == WeekendShift::None || shifted.count(j)) continue;
        const int64_t wd = ((j + 1) % 7 + 7) % 7;
        int step = 0;
        if (wd == 0) step = 1;
        if (wd == 6)
            step = r->shift == WeekendShift::NextMonday ? 1 : r->shift == WeekendShift::Nearest ? -1 : 0;
        if (step == 0) continue;
        shifted.insert(j);
        for (int k = 1; k <= MaxShiftDays; ++k) {
            const int64_t at = j + step * k;
            const int64_t awd = ((at + 1) % 7 + 7) % 7;
            if (awd == 0 || awd == 6) continue;
            if (!holiday.count(at) && !taken.count(at)) {
                taken.insert(at);
                out.push_back({at, 2, r->line});
                break;
            }
            if (r->clash == ShiftClash::Drop) break;
        }
    }
    std::sort(out.begin(), out.end(), [](const BruteDay& a, const BruteDay& b) {
        return a.jdn != b.jdn ? a.jdn < b.jdn : a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
    });
    std::string text;
    int64_t previous = INT64_MIN;
    for (const BruteDay& d : out) {
        if (d.jdn == previous || engine_core::GregorianFromJdn(int32_t(d.jdn)).year != year) continue;
        previous = d.jdn;
        if (!text.empty()) text += ", ";
        text += DateText(d.jdn);
        if (d.rank == 2) text += " s";
        if (d.rank == 0) text += " w";
    }
    return text;
}

TEST(HolidayRules, RandomRuleSetsAgainstADayByDayExpansion) {
    std::mt19937 rng(20240517);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    const char* shifts[] = {"",
                            ";observed=monday",
                            ";observed=nearest",
                            ";observed=sunday",
                            ";observed=monday;clash=none",
                            ";observed=nearest;clash=none"};
    int compared = 0;
    for (int round = 0; round < 1000; ++round) {
        const int32_t year = pick(0, 1) ? pick(1990, 2050) : pick(-3000, 3000);
        std::string file;
        const int rules = pick(1, 14);
        char buf[96];
        for (int i = 0; i < rules; ++i) {
            // Days near the turn of the year and near Easter, so that shifts collide.
            const int month = pick(0, 2) == 0 ? pick(1, 12) : (pick(0, 1) ? 12 : 1);
            const int day = month == 12 ? pick(20, 31) : month == 1 ? pick(1, 8) : pick(1, 28);
            switch (pick(0, 8)) {
                case 0:
                case 7:
                case 8:
                    std::snprintf(buf, sizeof buf, "--%02d-%02d", month, day);
                    break;
                case 1:
                    std::snprintf(buf, sizeof buf, "--%02d-%s-%d", month, days[pick(0, 6)], pick(1, 5));
                    break;
                case 2:
                    std::snprintf(buf, sizeof buf, "--%02d-%s-last", month, days[pick(0, 6)]);
                    break;
                case 3:
                    std::snprintf(buf, sizeof buf, "--%02d-%02d%c%s", month, day, pick(0, 1) ? '+' : '-',
                                  days[pick(0, 6)]);
                    break;
                case 4:
                    std::snprintf(buf, sizeof buf, "easter%+d", pick(-400, 400));
                    break;
                case 5:
                    std::snprintf(buf, sizeof buf, "easter%+d", pick(-3, 3));
                    break;
                default: {
                    const int32_t y = year + pick(-1, 1);
                    std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", y < 0 ? "-" : "", y < 0 ? -y : y,
                                  month, day);
                } break;
            }
            file += buf;
            if (pick(0, 3) == 0)
                file += ";kind=working";
            else
                file += shifts[pick(0, 5)];
            if (pick(0, 4) == 0) file += ";from=" + std::to_string(year + pick(-2, 2));
            if (pick(0, 4) == 0) file += ";until=" + std::to_string(year + pick(2, 4));
            if (file.find(";from=", file.rfind('\n') + 1) != std::string::npos && pick(0, 2) == 0)
                file += ";every=" + std::to_string(pick(1, 3));
            if (pick(0, 4) == 0) {
                const int mask = pick(1, 126);
                std::string list;
                for (int d = 0; d < 7; ++d)
                    if ((mask >> d) & 1) list += std::string(list.empty() ? "" : ",") + days[d];
                file += ";if=" + list;
            }
            file += " r" + std::to_string(i) + "\n";
        }
        const HolidayRulesReadResult r = ReadHolidayRules(file);
        ASSERT_TRUE(r.messages.empty()) << file;
        SCOPED_TRACE(file + " in " + std::to_string(year));
        EXPECT_EQ(Days(file, year), BruteDays(r.rules, year));
        ++compared;
    }
    EXPECT_EQ(compared, 1000);
}

}  // namespace
