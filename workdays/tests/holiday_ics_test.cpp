// iCalendar holiday files: all-day events, yearly and other rules, events
// with a time, broken files; and reading files from disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "calendar/date_record.h"
#include "workdays/cycle.h"
#include "workdays/holiday_file.h"
#include "workdays/holiday_ics.h"
#include "workdays/ics_scan.h"
#include "workdays/working_days.h"

namespace {

using K = HolidayMessageKind;

int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

std::string Data(const char* name) { return std::string(WORKDAYS_TEST_DATA) + "/" + name; }

std::string Calendar(const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

std::string Event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:x@test\r\nDTSTAMP:20240101T000000Z\r\n" + lines + "END:VEVENT\r\n";
}

TEST(HolidayCalendar, TheFixtureFile) {
    const HolidayReadResult r = ReadHolidayFile(Data("holidays.ics"));
    const HolidayList& h = r.holidays;

    std::vector<Holiday> days = h.days;
    std::erase_if(days, [](const Holiday& d) { return d.name == "Long rule" || d.name == "New Year"; });
    const std::vector<Holiday> expectedDays = {
        {Jdn(2024, 3, 1), "First of the month"},  // UNTIL, with 1 April excepted
        {Jdn(2024, 5, 1), "First of the month"}, {Jdn(2024, 6, 1), "First of the month"},
        {Jdn(2024, 7, 4), "Independence Day"},   // and two RDATEs
        {Jdn(2024, 8, 1), "Summer day"},         // COUNT=3
        {Jdn(2024, 12, 27), "Christmas break"},  // four days, DTEND exclusive
        {Jdn(2024, 12, 28), "Christmas break"},  {Jdn(2024, 12, 29), "Christmas break"},
        {Jdn(2024, 12, 30), "Christmas break"},  {Jdn(2025, 1, 1), "New Year 2025"},
        {Jdn(2025, 7, 4), "Independence Day"},   {Jdn(2025, 8, 1), "Summer day"},
        {Jdn(2026, 7, 3), "Independence Day"},   {Jdn(2026, 8, 1), "Summer day"},
    };
    EXPECT_EQ(days, expectedDays);
    // A yearly rule from 2000 with 2024 excepted: its days up to the
    // exception on their own, then every year from 2025.
    std::vector<int32_t> newYears;
    for (const Holiday& d : h.days)
        if (d.name == "New Year") newYears.push_back(d.jdn);
    std::vector<int32_t> expectedNewYears;
    for (int32_t y = 2000; y < 2024; ++y) expectedNewYears.push_back(Jdn(y, 1, 1));
    EXPECT_EQ(newYears, expectedNewYears);
    const std::vector<YearlyHoliday> yearly = {{1, 1, "New Year", Jdn(2025, 1, 1)},
                                               {2, 29, "Leap day", Jdn(2000, 2, 29)},
                                               {12, 25, "Christmas", Jdn(2000, 12, 25)}};
    EXPECT_EQ(h.yearly, yearly);

    // The last Monday of May from 2000 on; every third year from 2024 on,
    // a period of 1,200 years.
    ASSERT_EQ(h.rules.size(), 2u);
    EXPECT_EQ(h.rules[0].name, "Memorial Day");
    EXPECT_EQ(h.rules[0].from, Jdn(2000, 5, 29));
    EXPECT_EQ(h.rules[0].days.size(), 400u);
    for (int32_t y : {2000, 2024, 2025, 2399, 2400, 9999}) {
        int32_t last = Jdn(y, 5, 31);
        while (DayOfWeek(last) != 1) --last;
        EXPECT_TRUE(RuleHolds(h.rules[0], last)) << y;
        EXPECT_FALSE(RuleHolds(h.rules[0], last - 7)) << y;
    }
    EXPECT_FALSE(RuleHolds(h.rules[0], Jdn(1999, 5, 31)));
    EXPECT_EQ(h.rules[1].name, "Every third year");
    EXPECT_EQ(h.rules[1].cycles, 3);
    EXPECT_EQ(h.rules[1].days.size(), 400u);
    for (int32_t y = 2020; y < 3300; ++y)
        EXPECT_EQ(RuleHolds(h.rules[1], Jdn(y, 9, 3)), y >= 2024 && (y - 2024) % 3 == 0) << y;

    // From 2000 on, one day a year up to its end.
    int32_t longRule = 0;
    for (const Holiday& d : h.days)
        if (d.name == "Long rule") ++longRule;
    EXPECT_EQ(longRule, 1000);
    EXPECT_TRUE(
        std::any_of(h.days.begin(), h.days.end(), [](const Holiday& d) { return d.jdn == Jdn(2982, 1, 2); }));

    const std::vector<HolidayMessage> messages = {{26, K::TimedEvent}, {69, K::NoStartDate}};
    EXPECT_EQ(r.messages, messages);

    // What the counting makes of it: Christmas 2024 to New Year 2025.
    DaysOff off;
    off.holidays = h;
    const WorkingDays w = PrepareWorkingDays(off);
    // 23, 24, 26 and 31 December and 3 January (2 January is the long rule's)
    EXPECT_EQ(WorkingDaysBetween(w, Jdn(2024, 12, 20), Jdn(2025, 1, 3), false), 5);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 5, 27)), DayOffKind::Holiday);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 5, 20)), DayOffKind::Working);
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 1, 1)), DayOffKind::Working);  // excepted
    EXPECT_EQ(KindOfDay(w, Jdn(1999, 12, 25)), DayOffKind::Weekend);  // before Christmas's first year
    EXPECT_EQ(KindOfDay(w, Jdn(1998, 12, 25)), DayOffKind::Working);
}

TEST(HolidayCalendar, Events) {
    const struct {
        const char* name;
        std::string lines;
        std::vector<int32_t> days;
        std::vector<std::pair<int16_t, int16_t>> yearly;
        size_t ruleDays;
        std::vector<HolidayMessageKind> messages;
    } cases[] = {
        {"one day without DTEND", "DTSTART;VALUE=DATE:20240517\r\n", {Jdn(2024, 5, 17)}, {}, 0, {}},
        {"a date without VALUE=DATE", "DTSTART:20240517\r\n", {Jdn(2024, 5, 17)}, {}, 0, {}},
        {"a duration of two days",
         "DTSTART;VALUE=DATE:20240517\r\nDURATION:P2D\r\n",
         {Jdn(2024, 5, 17), Jdn(2024, 5, 18)},
         {},
         0,
         {}},
        {"DTEND before DTSTART: one day",
         "DTSTART;VALUE=DATE:20240517\r\nDTEND;VALUE=DATE:20240510\r\n",
         {Jdn(2024, 5, 17)},
         {},
         0,
         {}},
        {"a time in the local zone",
         "DTSTART:20240517T080000\r\n",
         {},
         {},
         0,
         {K::TimedEvent, K::NoHolidays}},
        {"a time in a named zone",
         "DTSTART;TZID=Europe/Berlin:20240517T080000\r\n",
         {},
         {},
         0,
         {K::TimedEvent, K::NoHolidays}},
        {"yearly on a date given by the rule: the first day too",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=14\r\n",
         {Jdn(2024, 1, 1)},
         {{7, 14}},
         0,
         {}},
        {"yearly, two dates",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;BYMONTH=1,7;BYMONTHDAY=1\r\n",
         {},
         {},
         800,
         {}},
        {"every other year: 200 days of the cycle",
         "DTSTART;VALUE=DATE:20241003\r\nRRULE:FREQ=YEARLY;INTERVAL=2\r\n",
         {},
         {},
         200,
         {}},
        {"a yearly event of two days",
         "DTSTART;VALUE=DATE:20241224\r\nDTEND;VALUE=DATE:20241226\r\nRRULE:FREQ=YEARLY\r\n",
         {},
         {},
         800,
         {}},
        {"the first Monday of every month",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MONTHLY;BYDAY=1MO\r\n",
         {},
         {},
         4800,
         {}},
        {"every Sunday", "DTSTART;VALUE=DATE:20240107\r\nRRULE:FREQ=WEEKLY\r\n", {}, {}, 20'871, {}},
        {"every 7 months: a period of 2,800 years",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MONTHLY;INTERVAL=7\r\n",
         {},
         {},
         4800,
         {}},
        {"every other week: a period of 800 years",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n",
         {},
         {},
         20'871,
         {}},
        {"every 401 years: a period too long",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;INTERVAL=401\r\n",
         {},
         {},
         0,
         {K::RuleNotSupported, K::NoHolidays}},
        {"every 401 years, three times: days of their own",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;INTERVAL=401;COUNT=3\r\n",
         {Jdn(2024, 1, 1), Jdn(2425, 1, 1), Jdn(2826, 1, 1)},
         {},
         0,
         {}},
        {"Wednesdays from a Monday: the Monday is the first instance",
         "DTSTART;VALUE=DATE:20241202\r\nRRULE:FREQ=WEEKLY;BYDAY=WE\r\n",
         {Jdn(2024, 12, 2)},
         {},
         20'871,
         {}},
        {"the first day counts toward COUNT",
         "DTSTART;VALUE=DATE:20241202\r\nRRULE:FREQ=WEEKLY;BYDAY=WE;COUNT=3\r\n",
         {Jdn(2024, 12, 2), Jdn(2024, 12, 4), Jdn(2024, 12, 11)},
         {},
         0,
         {}},
        {"the fourth Thursday of November 1500, before the Gregorian calendar",
         "DTSTART;VALUE=DATE:15001101\r\nRRULE:FREQ=YEARLY;COUNT=3;BYMONTH=11;BYDAY=4TH\r\n",
         {Jdn(1500, 11, 1), Jdn(1500, 11, 22), Jdn(1501, 11, 28)},
         {},
         0,
         {}},
        {"a rule that never holds: the first day alone",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n",
         {Jdn(2024, 1, 1)},
         {},
         0,
         {}},
        {"seconds on a day that no month has",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=SECONDLY;COUNT=10;BYMONTH=2;BYMONTHDAY=30\r\n",
         {Jdn(2024, 1, 1)},
         {},
         0,
         {}},
        {"ten seconds are one day",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=SECONDLY;COUNT=10\r\n",
         {Jdn(2024, 1, 1)},
         {},
         0,
         {}},
        {"every 30 hours, four times",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=HOURLY;INTERVAL=30;COUNT=4\r\n",
         {Jdn(2024, 1, 1), Jdn(2024, 1, 2), Jdn(2024, 1, 3), Jdn(2024, 1, 4)},
         {},
         0,
         {}},
        {"the last weekday of the month, by BYSETPOS",
         "DTSTART;VALUE=DATE:20240131\r\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;COUNT=3\r\n",
         {Jdn(2024, 1, 31), Jdn(2024, 2, 29), Jdn(2024, 3, 29)},
         {},
         0,
         {}},
        {"an exception on a yearly rule: the days before it on their own",
         "DTSTART;VALUE=DATE:20200501\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20220501\r\n",
         {Jdn(2020, 5, 1), Jdn(2021, 5, 1)},
         {{5, 1}},
         0,
         {}},
        {"DTEND on DTSTART: one day",
         "DTSTART;VALUE=DATE:20240517\r\nDTEND;VALUE=DATE:20240517\r\n",
         {Jdn(2024, 5, 17)},
         {},
         0,
         {}},
        {"a daily rule of 99,999-day events: every day from its first",
         "DTSTART;VALUE=DATE:20240101\r\nDURATION:P99999D\r\nRRULE:FREQ=DAILY\r\n",
         {},
         {},
         146'097,
         {}},
        {"a weekly rule with a count",
         "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n",
         {Jdn(2024, 1, 1), Jdn(2024, 1, 8)},
         {},
         0,
         {}},
        {"a count from year 1",
         "DTSTART;VALUE=DATE:00011225\r\nRRULE:FREQ=YEARLY;COUNT=2\r\n",
         {Jdn(1, 12, 25), Jdn(2, 12, 25)},
         {},
         0,
         {}},
        {"an excepted day of a one-day event",
         "DTSTART;VALUE=DATE:20240517\r\nEXDATE;VALUE=DATE:20240517\r\n",
         {},
         {},
         0,
         {K::NoHolidays}},
        {"a cancelled event",
         "STATUS:CANCELLED\r\nDTSTART;VALUE=DATE:20240517\r\n",
         {},
         {},
         0,
         {K::NoHolidays}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReadResult r = ReadHolidayCalendar(Calendar(Event(c.lines)));
        std::vector<int32_t> days;
        for (const Holiday& d : r.holidays.days) days.push_back(d.jdn);
        EXPECT_EQ(days, c.days);
        std::vector<std::pair<int16_t, int16_t>> yearly;
        for (const YearlyHoliday& y : r.holidays.yearly) yearly.push_back({y.month, y.day});
        EXPECT_EQ(yearly, c.yearly);
        size_t ruleDays = 0;
        for (const CycleHoliday& rule : r.holidays.rules) ruleDays += rule.days.size();
        EXPECT_EQ(ruleDays, c.ruleDays);
        std::vector<HolidayMessageKind> kinds;
        for (const HolidayMessage& m : r.messages) kinds.push_back(m.kind);
        EXPECT_EQ(kinds, c.messages);
    }
}

TEST(HolidayCalendar, BrokenFiles) {
    const struct {
        const char* name;
        std::string text;
        std::vector<HolidayMessage> messages;
    } cases[] = {
        {"not a calendar", "hello\r\n", {{0, K::NotACalendar}}},
        {"empty", "", {{0, K::NotACalendar}}},
        {"no events", Calendar(""), {{0, K::NoHolidays}}},
        {"cut off in an event",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:2024",
         {{0, K::NotACalendar}}},
        {"only BEGIN:VCALENDAR", "BEGIN:VCALENDAR\r\n", {{0, K::NotACalendar}}},
        {"only END:VCALENDAR", "END:VCALENDAR\r\n", {{0, K::NotACalendar}}},
        // libical's complaint names the line it is about.
        {"a broken start date",
         Calendar(Event("DTSTART;VALUE=DATE:2024\r\n")),
         {{4, K::NoStartDate}, {7, K::CalendarError}, {0, K::NoHolidays}}},
        {"a start date that no month has",
         Calendar(Event("DTSTART;VALUE=DATE:20240231\r\n")),
         {{4, K::CalendarError}, {0, K::NoHolidays}}},
        {"an hourly rule without an end whose days repeat after too long",
         Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=HOURLY;INTERVAL=1067\r\n")),
         {{4, K::RuleNotSupported}, {0, K::NoHolidays}}},
        {"a NUL byte ends the text", Calendar(Event("DTSTART;VALUE=DATE:20240101\r\n")) + '\0' + "x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadHolidayCalendar(c.text).messages, c.messages);
    }
}

std::string Repeat(const std::string& text, size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

// What the call writes to file descriptor 2, libical's stderr included.
template <typename Call>
std::string StandardErrorOf(Call call) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(2);
    dup2(fileno(capture), 2);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string written;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) written += char(c);
    std::fclose(capture);
    return written;
}

TEST(HolidayCalendar, StrayAndMissingLines) {
    const std::string newYear = Event("DTSTART;VALUE=DATE:20240101\r\n");
    const struct {
        const char* name;
        std::string text;
        std::vector<int32_t> days;
        std::vector<HolidayMessage> messages;
    } cases[] = {
        // The stray END costs nothing but itself.
        {"a stray END before a valid event",
         Calendar("END:VEVENT\r\n" + newYear),
         {Jdn(2024, 1, 1)},
         {{4, K::StrayEnd}}},
        {"a stray END inside an event",
         Calendar(Event("END:VALARM\r\nDTSTART;VALUE=DATE:20240101\r\n")),
         {Jdn(2024, 1, 1)},
         {{7, K::StrayEnd}}},
        {"a stray END before the calendar",
         "END:VCALENDAR\r\n" + Calendar(newYear),
         {Jdn(2024, 1, 1)},
         {{1, K::StrayEnd}}},
        {"END:VCALENDAR closes an event without its END",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\nEND:VCALENDAR\r\n",
         {Jdn(2024, 1, 1)},
         {{2, K::MissingEnd}}},
        {"an alarm without its END ends with its event",
         Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nBEGIN:VALARM\r\nTRIGGER:-PT1H\r\n")),
         {Jdn(2024, 1, 1)},
         {{8, K::MissingEnd}}},
        {"the lines of an alarm are not the event's",
         Calendar(Event("BEGIN:VALARM\r\nDTSTART;VALUE=DATE:20250101\r\nEND:VALARM\r\n"
                        "DTSTART;VALUE=DATE:20240101\r\n")),
         {Jdn(2024, 1, 1)},
         {}},
        {"an event outside a calendar is none",
         newYear + Calendar(Event("DTSTART;VALUE=DATE:20240102\r\n")),
         {Jdn(2024, 1, 2)},
         {}},
        {"a second calendar cut off",
         Calendar(newYear) + "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\n",
         {Jdn(2024, 1, 1)},
         {{10, K::CalendarCutOff}}},
        {"a line that libical cannot read",
         Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nno property\r\n")),
         {Jdn(2024, 1, 1)},
         {{8, K::CalendarError}}},
        {"an end date that libical cannot read",
         Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nDTEND;VALUE=DATE:2024x\r\n")),
         {Jdn(2024, 1, 1)},
         {{8, K::CalendarError}}},
        {"folded lines: each named by its first line",
         Calendar(
             "BEGIN:VEV\r\n ENT\r\nDTSTART;VALUE=DA\r\n\tTE:20240517\r\nno\r\n property\r\nEND:VEVENT\r\n"),
         {Jdn(2024, 5, 17)},
         {{8, K::CalendarError}}},
        {"lone CR and LF line ends",
         "BEGIN:VCALENDAR\rBEGIN:VEVENT\nDTSTART;VALUE=DATE:20240101\rx\rEND:VEVENT\r\nEND:VCALENDAR",
         {Jdn(2024, 1, 1)},
         {{4, K::CalendarError}}},
        {"VT and FF are white space at a name's end, as libical has them",
         "BEGIN:VCALENDAR\r\nBEGIN: VEVENT \v\f\r\n\v\r\nDTSTART;VALUE=DATE:20240101\r\nEND:VEVENT\f\r\n"
         "END:VCALENDAR\t\r\n",
         {Jdn(2024, 1, 1)},
         {}},
        {"32 semicolons are read, escaped ones do not count",
         Calendar(Event("DTSTART" + Repeat(";X-P=1", 31) +
                        ";VALUE=DATE:20240101\r\nSUMMARY:" + Repeat("a\\;", 40) + "\r\n")),
         {Jdn(2024, 1, 1)},
         {}},
        {"33 semicolons leave the line out",
         Calendar(Event("DTSTART" + Repeat(";X-P=1", 32) + ";VALUE=DATE:20240101\r\n")),
         {},
         {{4, K::NoStartDate}, {7, K::TooManySemicolons}, {0, K::NoHolidays}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReadResult r = ReadHolidayCalendar(c.text);
        std::vector<int32_t> days;
        for (const Holiday& d : r.holidays.days) days.push_back(d.jdn);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(r.messages, c.messages);
    }

    // Hundreds of stray lines: the first messages by line are said, the
    // missing END found last among them.
    const HolidayReadResult strays = ReadHolidayCalendar(
        Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\n" + Repeat("END:X\r\n", 300)));
    std::vector<HolidayMessage> expected = {{4, K::MissingEnd}};
    for (int32_t line = 6; line < 6 + 99; ++line) expected.push_back({line, K::StrayEnd});
    expected.push_back({105, K::MoreMessages});
    EXPECT_EQ(strays.messages, expected);
    EXPECT_EQ(strays.holidays.days.size(), 1u);

    // A folded name loses one blank at each fold.
    const HolidayReadResult folded = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nSUMMARY:New\r\n  Ye\r\n\tar\r\n")));
    ASSERT_EQ(folded.holidays.days.size(), 1u);
    EXPECT_EQ(folded.holidays.days[0].name, "New Year");
}

TEST(HolidayCalendar, AListOfMoreThan500Values) {
    // libical keeps the first 500 values of a list: said, not silent.
    std::string dates;
    std::vector<int32_t> expected = {Jdn(2024, 1, 1)};
    for (int32_t i = 0; i < 501; ++i) {
        EuroDate e{0, 0, 0, LetterGregorian, Jdn(2030, 1, 1) + i, 0};
        JdnToEuroDate(e);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", e.Year, e.Month, e.Day);
        dates += std::string(i ? "," : "") + buf;
        if (i < 500) expected.push_back(e.Jdn);
    }
    const HolidayReadResult r = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRDATE;VALUE=DATE:" + dates + "\r\n")));
    std::vector<int32_t> days;
    for (const Holiday& d : r.holidays.days) days.push_back(d.jdn);
    EXPECT_EQ(days, expected);
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{8, K::TooManyValues}}));
}

// An event of the given weight (values x (1 + semicolons) over its lines) on
// the day; Event() brings two lines of its own.
std::string EventOfWeight(int32_t jdn, size_t weight) {
    EuroDate e{0, 0, 0, LetterGregorian, jdn, 0};
    JdnToEuroDate(e);
    char start[64];
    std::snprintf(start, sizeof start, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", e.Year, e.Month, e.Day);
    std::string lines = start;  // UID and DTSTAMP weigh 1 each, this line 2
    for (size_t left = weight - 4; left > 0;) {
        const size_t values = std::min<size_t>(left, 500);
        lines += "X-FILL:" + Repeat("a,", values - 1) + "a\r\n";
        left -= values;
    }
    return Event(lines);
}

TEST(HolidayCalendar, TheBoundsOfTheShape) {
    // The nesting that overflowed libical's stack.
    const size_t n = 300'000;
    const std::string deep = "BEGIN:VCALENDAR\r\n" + Repeat("BEGIN:X\r\n", n) + Repeat("END:X\r\n", n) +
                             Calendar(Event("DTSTART;VALUE=DATE:20240101\r\n")) + "END:VCALENDAR\r\n";
    EXPECT_EQ(ReadHolidayCalendar(deep).messages, (std::vector<HolidayMessage>{{0, K::CalendarTooDeep}}));
    EXPECT_EQ(ReadHolidayCalendar(deep).holidays, HolidayList{});
    EXPECT_EQ(ReadHolidayCalendar(Calendar(Event("DTSTART;VALUE=DATE:20240101\r\n")) +
                                  std::string(MaxHolidayFileBytes, '\n'))
                  .messages,
              (std::vector<HolidayMessage>{{0, K::FileTooLarge}}));

    const std::string event = Event("DTSTART;VALUE=DATE:20240101\r\n");
    const struct {
        const char* name;
        std::string text;
        std::vector<HolidayMessage> messages;  // none: the one day is read
    } cases[] = {
        {"32 deep", Calendar(event + Repeat("BEGIN:X\r\n", 31) + Repeat("END:X\r\n", 31)), {}},
        {"33 deep",
         Calendar(event + Repeat("BEGIN:X\r\n", 32) + Repeat("END:X\r\n", 32)),
         {{0, K::CalendarTooDeep}}},
        {"100,000 components", Calendar(event + Repeat("BEGIN:X\r\nEND:X\r\n", 99'998)), {}},
        {"100,001 components",
         Calendar(event + Repeat("BEGIN:X\r\nEND:X\r\n", 99'999)),
         {{0, K::TooManyComponents}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayReadResult r = ReadHolidayCalendar(c.text);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.holidays.days.size(), c.messages.empty() ? 1u : 0u);
    }

    // An event of 10,000 is read, one of 10,001 left out, the rest kept.
    const int32_t first = Jdn(2024, 1, 1);
    HolidayReadResult r = ReadHolidayCalendar(Calendar(
        EventOfWeight(first, 10'000) + EventOfWeight(first + 1, 10'001) + EventOfWeight(first + 2, 4)));
    std::vector<int32_t> days;
    for (const Holiday& d : r.holidays.days) days.push_back(d.jdn);
    EXPECT_EQ(days, (std::vector<int32_t>{first, first + 2}));
    const int32_t secondLine = 3 + 5 + 20 + 1;  // the header, the first event's 25 lines
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{secondLine, K::EventTooLarge}}));

    // The events of a file weigh 1,000,000 at most.
    std::string heavy;
    for (int32_t i = 0; i < 100; ++i) heavy += EventOfWeight(first + i, 10'000);
    r = ReadHolidayCalendar(Calendar(heavy));
    EXPECT_EQ(r.holidays.days.size(), 100u);
    EXPECT_EQ(r.messages, std::vector<HolidayMessage>{});
    r = ReadHolidayCalendar(Calendar(heavy + EventOfWeight(first + 100, 4)));
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::TooManyProperties}}));
    EXPECT_EQ(r.holidays, HolidayList{});
}

// Dates from 2030-01-01 on, n of them, apart with commas; `bad` replaces
// the one at that place.
std::string DateList(int32_t n, int32_t badAt = -1, const std::string& bad = "") {
    std::string out;
    for (int32_t i = 0; i < n; ++i) {
        EuroDate e{0, 0, 0, LetterGregorian, Jdn(2030, 1, 1) + 3 * i, 0};
        JdnToEuroDate(e);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", e.Year, e.Month, e.Day);
        out += (i ? "," : "") + (i == badAt ? bad : std::string(buf));
    }
    return out;
}

TEST(HolidayCalendar, LongParametersChangeNothing) {
    // libical copies a line's parameters for each of its values; a line
    // with long ones is read apart from them. Whatever its parameters,
    // values and complaints, a long parameter more gives the same days and
    // messages as the line without it.
    const std::string start = "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=5000\r\n";
    const struct {
        const char* name;
        std::string head, values;  // the line's parts before and after its first colon
    } cases[] = {
        {"exceptions", "EXDATE;VALUE=DATE", DateList(400)},
        {"exceptions of dates and times", "EXDATE", DateList(300) + ",20310101T120000"},
        {"a bad value ends the list", "EXDATE;VALUE=DATE", DateList(300, 150, "2031-01-01")},
        {"an empty value ends the list", "EXDATE;VALUE=DATE", DateList(300, 100, "")},
        {"a VALUE that does not fit", "EXDATE;VALUE=TEXT", DateList(300)},
        {"a VALUE unknown", "EXDATE;VALUE=BOGUS", DateList(300)},
        {"the last VALUE holds", "EXDATE;VALUE=TEXT;VALUE=DATE", DateList(300)},
        {"a bad VALUE resets", "EXDATE;VALUE=DATE;VALUE=BOGUS", DateList(300)},
        {"a parameter value not known", "EXDATE;RSVP=maybe;ROLE=BOGUS;VALUE=DATE", DateList(300)},
        {"an unknown parameter", "EXDATE;FOO=bar;value=date", DateList(300)},
        {"added days", "RDATE;VALUE=DATE", DateList(450)},
        {"added periods", "RDATE;VALUE=PERIOD", "20300101T000000Z/P1D," + DateList(200)},
        {"more than 500", "RDATE;VALUE=DATE", DateList(501)},
        {"a list not used", "CATEGORIES;LANGUAGE=de", Repeat("a,", 600) + "a"},
        {"an X list", "X-FOO;VALUE=DATE", DateList(300, 7, "bad")},
        {"no such property", "FOO;VALUE=DATE", DateList(300)},
    };
    const std::string pad = ";X-PAD=" + std::string(8000, 'p');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t name = std::min(c.head.find(';'), c.head.size());
        const std::string line = c.head + ":" + c.values + "\r\n";
        const std::string padded = c.head.substr(0, name) + pad + c.head.substr(name) + ":" + c.values + "\r\n";
        const HolidayReadResult plain = ReadHolidayCalendar(Calendar(Event(start + line)));
        const HolidayReadResult read = ReadHolidayCalendar(Calendar(Event(start + padded)));
        EXPECT_EQ(read.holidays, plain.holidays);
        EXPECT_EQ(read.messages, plain.messages);
        EXPECT_FALSE(plain.holidays.days.empty());
    }

    // Parameters that are not plain (quotes, backslashes, a TZID) are read
    // with the values: their copies may come to 32 MiB; beyond, the event
    // is too large.
    for (const size_t bytes : {size_t{60'000}, size_t{70'000}}) {
        SCOPED_TRACE(bytes);
        const std::string line = "EXDATE;X-PAD=\"" + std::string(bytes, 'p') + "\";VALUE=DATE:" + DateList(500) + "\r\n";
        const HolidayReadResult r = ReadHolidayCalendar(Calendar(Event(start + line)));
        if (bytes * 500 <= MaxCopiedParameterBytes) {
            EXPECT_EQ(r.messages, std::vector<HolidayMessage>{});
            EXPECT_EQ(r.holidays.days.size(), 5000u - 500u);
        } else {
            EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{4, K::ParametersTooLong}, {0, K::NoHolidays}}));
        }
    }
}

// The address space the process has mapped, in bytes.
size_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * size_t(::sysconf(_SC_PAGESIZE));
}

TEST(HolidayCalendar, TheWorstFilesTakeLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer maps far more than the process uses";
#else
    // Each file within the bounds that costs libical most: a list of 500
    // values after 16 MiB of parameters (copied for each value: 8 GB once),
    // the same where the parameters are quoted, a TZID or the name is that
    // long, 16 MiB in one value or one parameter, folded or not. Each is read in a child process that may
    // map 128 MB more than it has (the text included already); beyond, an
    // allocation fails and the child ends without its answer.
    const std::string start = "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=5000\r\n";
    const size_t big = MaxHolidayFileBytes - 8000;
    std::string folded;
    while (folded.size() + 80 < big) folded += std::string(74, 'f') + "\r\n ";
    const struct {
        const char* name;
        std::string text;
        size_t days;
        std::vector<HolidayMessage> messages;
    } cases[] = {
        {"a list after long parameters",
         Calendar(Event(start + "EXDATE;VALUE=DATE;X-PAD=" + std::string(big, 'p') + ":" + DateList(500) + "\r\n")),
         4500, {}},
        {"the same not used",
         Calendar(Event(start + "CATEGORIES;X-PAD=" + std::string(big, 'p') + ":" + Repeat("a,", 499) + "a\r\n")),
         5000, {}},
        {"quoted parameters",
         Calendar(Event(start + "EXDATE;X-PAD=\"" + std::string(big, 'p') + "\":" + DateList(500) + "\r\n")),
         0, {{4, K::ParametersTooLong}, {0, K::NoHolidays}}},
        {"a TZID up to the last colon",
         Calendar(Event(start + "EXDATE;TZID=x:" + std::string(big, 't') + ":" + DateList(500) + "\r\n")),
         0, {{4, K::ParametersTooLong}, {0, K::NoHolidays}}},
        {"a long property name",
         Calendar(Event(start + "X-" + std::string(big, 'n') + ";VALUE=DATE:" + DateList(500) + "\r\n")),
         0, {{4, K::ParametersTooLong}, {0, K::NoHolidays}}},
        {"a long name", Calendar(Event(start + "SUMMARY:" + std::string(big, 's') + "\r\n")), 5000, {}},
        {"a long name folded", Calendar(Event(start + "SUMMARY:" + folded + "\r\n")), 5000, {}},
        {"a long parameter", Calendar(Event(start + "SUMMARY;X-PAD=" + std::string(big, 'p') + ":s\r\n")), 5000, {}},
    };
    // libical is loaded before the bound is set.
    ASSERT_FALSE(ReadHolidayCalendar(Calendar(Event(start))).holidays.days.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.text.size(), MaxHolidayFileBytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{MappedBytes() + (size_t{128} << 20), RLIM_INFINITY};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(10);
            try {
                const HolidayReadResult r = ReadHolidayCalendar(c.text);
                ::_exit(r.holidays.days.size() == c.days && r.messages == c.messages ? 0 : 11);
            } catch (...) {
                ::_exit(12);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "11: another answer, 12: out of memory";
    }
#endif
}

TEST(HolidayCalendar, NothingReachesStandardError) {
    const std::string texts[] = {
        Calendar("END:VEVENT\r\n" + Event("DTSTART;VALUE=DATE:20240101\r\n")),
        "END:VEVENT\r\nEND:VCALENDAR\r\n",
        "BEGIN:VCALENDAR\r\n" + Repeat("BEGIN:X\r\n", 300'000) + Repeat("END:X\r\n", 300'000) +
            "END:VCALENDAR\r\n",
        Calendar(Event("BEGIN:NO SUCH THING\r\nEND:NO SUCH THING\r\nDTSTART;VALUE=DATE:20240101\r\n")),
        Calendar(Event("DTSTART;TZID=No/Such/Zone:20240101T100000\r\n")),
        Calendar(Event("DTSTART;TZID=Europe/Berlin:20240101T100000\r\nRRULE:FREQ=DAILY;COUNT=2\r\n")),
        Calendar(Event("DTSTART;VALUE=NOSUCH:20240101\r\nDTEND;X=\"unclosed:20240102\r\n:\r\n;\r\n\\\r\n")),
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=NEVER;BYDAY=XX\r\nEXDATE:,,,\r\n")),
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 120));
        const std::string written = StandardErrorOf([&] { ReadHolidayCalendar(text); });
        EXPECT_EQ(written, "");
    }
}

// The bound is checked before the days are taken: an event whose days do
// not fit ends the reading.
TEST(HolidayCalendar, AtMostAMillionDays) {
    const HolidayReadResult r = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\n") +
                 Event("DTSTART;VALUE=DATE:00010101\r\nDTEND;VALUE=DATE:99991231\r\n") +
                 Event("DTSTART;VALUE=DATE:20240102\r\n")));
    EXPECT_EQ(r.holidays.days.size(), 1u);
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{9, K::TooManyHolidays}}));

    // 600,000 days in one rule and 600,000 in another: the second does not fit.
    const HolidayReadResult twice = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=600000\r\n") +
                 Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=600000\r\n")));
    EXPECT_EQ(twice.holidays.days.size(), 600'000u);
    EXPECT_EQ(twice.messages, (std::vector<HolidayMessage>{{10, K::TooManyHolidays}}));

    // Long names on many days: their memory is bounded too.
    const std::string name(900, 'x');
    const HolidayReadResult named = ReadHolidayCalendar(Calendar(
        Event("SUMMARY:" + name + "\r\nDTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=900000\r\n")));
    EXPECT_LT(named.holidays.days.size() * name.size(), size_t{65} << 20);
    EXPECT_EQ(named.messages, (std::vector<HolidayMessage>{{4, K::TooManyHolidays}}));
}

// Rules that would take long to follow are left out with a message at their
// line; a file of them stops once the work for the file is spent.
TEST(HolidayCalendar, WorkIsBounded) {
    const HolidayReadResult one = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30;UNTIL=99991231\r\n") +
                 Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MINUTELY;INTERVAL=59\r\n") +
                 Event("DTSTART;VALUE=DATE:20240105\r\n")));
    // The first rule gives no day after its first within a period of its
    // days: nothing more to look for. The second repeats after 59 cycles,
    // with days to look at on every day of them.
    std::vector<int32_t> days;
    for (const Holiday& d : one.holidays.days) days.push_back(d.jdn);
    EXPECT_EQ(days, (std::vector<int32_t>{Jdn(2024, 1, 1), Jdn(2024, 1, 5)}));
    EXPECT_EQ(one.messages, (std::vector<HolidayMessage>{{10, K::RuleTooLong}}));

    // Each looks at every day of 37 cycles for a day that no month has.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=HOURLY;INTERVAL=37;COUNT=5;BYMONTH=2;BYMONTHDAY=30\r\n");
    const HolidayReadResult r = ReadHolidayCalendar(Calendar(many));
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back().kind, K::TooMuchWork);
    EXPECT_GT(r.messages.back().line, 4);
}

// A rule's days begin at its first day, in every form the model has.
TEST(HolidayCalendar, RulesHoldFromTheirFirstDay) {
    const HolidayReadResult r = ReadHolidayCalendar(
        Calendar(Event("DTSTART;VALUE=DATE:20241202\r\nRRULE:FREQ=WEEKLY;BYDAY=WE\r\n") +
                 Event("DTSTART;VALUE=DATE:20240704\r\nRRULE:FREQ=YEARLY\r\n") +
                 Event("DTSTART;VALUE=DATE:20200501\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20220501\r\n")));
    DaysOff off;
    off.weekend = 0;
    off.holidays = r.holidays;
    NormalizeHolidays(off.holidays);
    const WorkingDays w = PrepareWorkingDays(off);
    // No Wednesday of November and December 2019 is off; from 2024-12-02 every one is.
    EXPECT_EQ(WorkingDaysBetween(w, Jdn(2019, 10, 31), Jdn(2019, 12, 31), false), 61);
    EXPECT_EQ(WorkingDaysBetween(w, Jdn(2024, 12, 1), Jdn(2024, 12, 31), false), 30 - 5);  // 2, 4, 11, 18, 25
    EXPECT_EQ(KindOfDay(w, Jdn(2024, 7, 4)), DayOffKind::Holiday);
    EXPECT_EQ(KindOfDay(w, Jdn(2023, 7, 4)), DayOffKind::Working);
    EXPECT_EQ(HolidayName(off, Jdn(2023, 7, 4)), "");
    for (int32_t y = 2018; y < 2030; ++y)
        EXPECT_EQ(KindOfDay(w, Jdn(y, 5, 1)) == DayOffKind::Holiday, y >= 2020 && y != 2022) << y;
}

TEST(HolidayCalendar, EventLinesInSeveralCalendars) {
    const std::string text = Calendar(Event("DTSTART:20240101T100000Z\r\n")) +
                             Calendar(Event("SUMMARY:a\r\n") + Event("DTSTART;VALUE=DATE:20240102\r\n"));
    const HolidayReadResult r = ReadHolidayCalendar(text);
    EXPECT_EQ(r.holidays.days.size(), 1u);
    const std::vector<HolidayMessage> expected = {{4, K::TimedEvent}, {13, K::NoStartDate}};
    EXPECT_EQ(r.messages, expected);
}

TEST(HolidayCalendar, Sniffing) {
    EXPECT_TRUE(LooksLikeCalendar("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(LooksLikeCalendar("\xEF\xBB\xBF\r\n  begin:vcalendar  \nx"));
    EXPECT_TRUE(LooksLikeCalendar("\r\rBEGIN:VCALENDAR\rVERSION:2.0\r"));
    EXPECT_FALSE(LooksLikeCalendar("# BEGIN:VCALENDAR\n"));
    EXPECT_FALSE(LooksLikeCalendar("2024-05-17\nBEGIN:VCALENDAR\n"));
    EXPECT_FALSE(LooksLikeCalendar(""));
    EXPECT_EQ(ReadHolidayBytes(Calendar(Event("DTSTART;VALUE=DATE:20240101\r\n"))).holidays.days.size(), 1u);
    EXPECT_EQ(ReadHolidayBytes("2024-01-01\n--01-02\n").holidays.yearly.size(), 1u);
}

TEST(HolidayFile, MissingUnreadableAndTooLarge) {
    const std::string folder = testing::TempDir();
    EXPECT_EQ(ReadHolidayFile(folder + "/no such file").messages,
              (std::vector<HolidayMessage>{{0, K::FileMissing}}));
    EXPECT_EQ(ReadHolidayFile("").messages, (std::vector<HolidayMessage>{{0, K::FileMissing}}));
    EXPECT_EQ(ReadHolidayFile(folder).messages, (std::vector<HolidayMessage>{{0, K::FileUnreadable}}));

    // Exactly at the bound it is read; one byte more it is not.
    const std::string big = folder + "/workdays_big_holidays.txt";
    for (size_t size : {MaxHolidayFileBytes, MaxHolidayFileBytes + 1}) {
        {
            std::ofstream out(big, std::ios::binary | std::ios::trunc);
            out << "2024-05-17 x\n";
        }
        ASSERT_EQ(truncate(big.c_str(), off_t(size)), 0);
        const HolidayReadResult r = ReadHolidayFile(big);
        if (size == MaxHolidayFileBytes) {
            EXPECT_EQ(r.holidays.days.size(), 1u);
            // the rest of the file is NUL bytes: one long line
            EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{2, K::LineTooLong}}));
        } else {
            EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::FileTooLarge}}));
        }
    }
    std::remove(big.c_str());

    // A file without read permission (root reads it anyway).
    const std::string locked = folder + "/workdays_locked_holidays.txt";
    {
        std::ofstream out(locked);
        out << "2024-05-17\n";
    }
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const HolidayReadResult r = ReadHolidayFile(locked);
    if (geteuid() != 0) {
        EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::FileUnreadable}}));
    }
    std::remove(locked.c_str());
}

}  // namespace
