// Compute with a roll rule: the result lines in three languages and in the
// result's forms, a start moved when weekend days are not counted, the days
// off in force with weekend days counted, the lines that must not change
// (no rule, no move, no difference, months, counts), and a move beyond the
// range.
#include <memory>
#include <string>

#include "compute/days_off_in_force.h"
#include "compute_test_support.h"
#include "workdays/holiday_file.h"
#include "workdays/working_days.h"

namespace {

struct Computed {
    MemoryWindow w;
    ComputeState s;
    std::string Line() const { return std::string(w.output.view()); }
};

void ComputeOn(Computed& c, const ComputeOptions& options, const std::string& first, const std::string& diff,
         const std::string& second, bool days = true) {
    c.w.options = options;
    c.w.daysSelected = days;
    c.w.field[0] = first;
    c.w.field[1] = diff;
    c.w.field[2] = second;
    c.w.output.clear();
    cmdCompute_Click(c.w, c.s);
}

std::string Line(const ComputeOptions& options, const std::string& first, const std::string& diff,
                 const std::string& second = "", bool days = true) {
    Computed c;
    ComputeOn(c, options, first, diff, second, days);
    return c.Line();
}

ComputeOptions WithRoll(RollRule rule) {
    ComputeOptions o;
    o.roll = rule;
    return o;
}

std::shared_ptr<const DaysOffInForce> InForce(uint8_t weekend, const char* holidays) {
    DaysOff off;
    off.weekend = weekend;
    HolidayReadResult read = ReadHolidayBytes(holidays);
    EXPECT_TRUE(read.messages.empty());
    off.holidays = std::move(read.holidays);
    NormalizeHolidays(off.holidays);
    auto d = std::make_shared<DaysOffInForce>();
    d->prepared = PrepareWorkingDays(off);
    d->daysOff = std::move(off);
    d->holidayFile = "holidays.txt";
    return d;
}

TEST_F(ComputeTest, ARolledResultSaysWhichDayOffAndWhy) {
    const struct {
        const char* name;
        int16_t language;
        RollRule rule;
        CalendarKind second;
        const char* first;
        const char* diff;
        const char* line;
    } rows[] = {
        {"following", 0, RollRule::Following, CE, "2026-05-14", "3",
         "2026-05-14 CE plus 3 days = 2026-05-18 CE, Monday (2026-05-17 is a day off: the next working day), "
         "excluding 1st date\r\n"},
        {"preceding", 0, RollRule::Preceding, CE, "2026-05-14", "3",
         "2026-05-14 CE plus 3 days = 2026-05-15 CE, Friday (2026-05-17 is a day off: the previous working day), "
         "excluding 1st date\r\n"},
        {"modified following at a month's end", 0, RollRule::ModifiedFollowing, CE, "2026-05-30", "1",
         "2026-05-30 CE plus 1 day = 2026-05-29 CE, Friday (2026-05-31 is a day off: the previous working day, "
         "as the next is in another month), excluding 1st date\r\n"},
        {"modified preceding at a month's start", 0, RollRule::ModifiedPreceding, CE, "2026-07-31", "1",
         "2026-07-31 CE plus 1 day = 2026-08-03 CE, Monday (2026-08-01 is a day off: the next working day, as "
         "the previous is in another month), excluding 1st date\r\n"},
        {"modified following within the month", 0, RollRule::ModifiedFollowing, CE, "2026-05-14", "2",
         "2026-05-14 CE plus 2 days = 2026-05-18 CE, Monday (2026-05-16 is a day off: the next working day), "
         "excluding 1st date\r\n"},
        {"German", 1, RollRule::Following, CE, "2026-05-14", "3",
         "2026-05-14 CE plus 3 Tage = 2026-05-18 CE, Montag (2026-05-17 ist ein freier Tag: der naechste "
         "Arbeitstag), ausschliesslich 1. Datum\r\n"},
        {"German, modified", 1, RollRule::ModifiedFollowing, CE, "2026-05-30", "1",
         "2026-05-30 CE plus 1 Tag = 2026-05-29 CE, Freitag (2026-05-31 ist ein freier Tag: der vorige "
         "Arbeitstag, da der naechste in einem anderen Monat liegt), ausschliesslich 1. Datum\r\n"},
        {"Spanish", 2, RollRule::Preceding, CE, "2026-05-14", "3",
         "2026-05-14 CE más 3 días = 2026-05-15 CE, viernes (2026-05-17 es un día libre: el día laborable "
         "anterior), sin incluir la primera fecha\r\n"},
        {"the day off in the result's form: JDN", 0, RollRule::Following, JDN, "2026-05-14", "3",
         "2026-05-14 CE plus 3 days = 2,461,179 JDN, Monday (2,461,178 is a day off: the next working day), "
         "excluding 1st date\r\n"},
        {"ISO", 0, RollRule::Following, ISO, "2026-05-14", "3",
         "2026-05-14 CE plus 3 days = 2026-W21-1 ISO, Monday (2026-W20-7 is a day off: the next working day), "
         "excluding 1st date\r\n"},
        {"ordinal", 0, RollRule::Following, ORD, "2026-05-14", "3",
         "2026-05-14 CE plus 3 days = 2026-138, Monday (2026-137 is a day off: the next working day), excluding "
         "1st date\r\n"},
        {"the second date minus days", 0, RollRule::Preceding, CE, "", "3",
         "2026-05-20 CE minus 3 days = 2026-05-15 CE, Friday (2026-05-17 is a day off: the previous working "
         "day), excluding 1st date\r\n"},
        {"a working day: no note", 0, RollRule::Following, CE, "2026-05-14", "4",
         "2026-05-14 CE plus 4 days = 2026-05-18 CE, Monday, excluding 1st date\r\n"},
        {"a difference of 0 rolls the date itself", 0, RollRule::Following, CE, "2026-05-17", "0",
         "2026-05-17 CE plus 0 days = 2026-05-18 CE, Monday (2026-05-17 is a day off: the next working day)\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ComputeOptions o = WithRoll(row.rule);
        o.language = row.language;
        o.intSecondCal = row.second;
        o.intFirstCal = *row.first == '\0' ? row.second : CE;
        if (*row.first == '\0') {
            EXPECT_EQ(Line(o, "", row.diff, "2026-05-20"), row.line);
        } else {
            EXPECT_EQ(Line(o, row.first, row.diff), row.line);
        }
    }
}

TEST_F(ComputeTest, ANoteInTheFormatOfTheOptionsAndWithoutVerbose) {
    strDateSep = ".";
    ComputeOptions o = WithRoll(RollRule::Following);
    o.dateFormat = DMY;
    EXPECT_EQ(Line(o, "14.05.2026", "3"),
              "14.05.2026 CE plus 3 days = 18.05.2026 CE, Monday (17.05.2026 is a day off: the next working day), "
              "excluding 1st date\r\n");
    o.intVerbose = 0;
    EXPECT_EQ(Line(o, "14.05.2026", "3"),
              "14.05.2026 CE plus 3 days = 18.05.2026 CE, Monday (17.05.2026 is a day off: the next working "
              "day)\r\n");
}

// With weekend days counted the roll steps over the weekend and holidays of
// the choice all the same.
TEST_F(ComputeTest, TheRollStepsOverTheDaysOffInForceWithWeekendDaysCounted) {
    const auto off = InForce(WeekdayBit(5) | WeekdayBit(6), "2026-05-17 Holiday\n2026-05-18 Holiday\n");
    ComputeOptions o = WithRoll(RollRule::Following);
    o.daysOff = off.get();
    // Friday and Saturday off: Sunday works, but this one is a holiday, and
    // so is the Monday.
    EXPECT_EQ(Line(o, "2026-05-14", "1"),
              "2026-05-14 CE plus 1 day = 2026-05-19 CE, Tuesday (2026-05-15 is a day off: the next working day), "
              "excluding 1st date\r\n");
    EXPECT_EQ(Line(o, "2026-05-14", "3"),
              "2026-05-14 CE plus 3 days = 2026-05-19 CE, Tuesday (2026-05-17 is a day off: the next working day), "
              "excluding 1st date\r\n");
}

// Without weekend days every result is a working day: the rule moves the
// start, and the working days are counted from where it moved.
TEST_F(ComputeTest, WithoutWeekendDaysTheRollMovesTheStart) {
    ComputeOptions o = WithRoll(RollRule::Following);
    o.intIncludeWeekends = 0;
    EXPECT_EQ(Line(o, "2026-05-17", "1"),
              "2026-05-17 CE plus 1 day = 2026-05-19 CE, Tuesday (2026-05-17 is a day off: counted from the next "
              "working day), excluding 1st date, not counting weekend days\r\n");
    o.roll = RollRule::Preceding;
    EXPECT_EQ(Line(o, "2026-05-17", "1"),
              "2026-05-17 CE plus 1 day = 2026-05-18 CE, Monday (2026-05-17 is a day off: counted from the "
              "previous working day), excluding 1st date, not counting weekend days\r\n");
    // The first date included counts the working day the start moved to.
    o.roll = RollRule::Following;
    o.intIncludeFirstDate = 1;
    EXPECT_EQ(Line(o, "2026-05-17", "1"),
              "2026-05-17 CE plus 1 day = 2026-05-18 CE, Monday (2026-05-17 is a day off: counted from the next "
              "working day), including 1st date, not counting weekend days\r\n");
    o.intIncludeFirstDate = 0;
    // The second date minus days moves the second date.
    o.roll = RollRule::ModifiedFollowing;
    EXPECT_EQ(Line(o, "", "1", "2026-05-31"),
              "2026-05-31 CE minus 1 day = 2026-05-28 CE, Thursday (2026-05-31 is a day off: counted from the "
              "previous working day, as the next is in another month), excluding 1st date, not counting weekend "
              "days\r\n");
    // A working start: the line of no rule.
    ComputeOptions none = o;
    none.roll = RollRule::None;
    EXPECT_EQ(Line(o, "2026-05-15", "3"), Line(none, "2026-05-15", "3"));
}

TEST_F(ComputeTest, WithoutAMoveTheLinesAreThoseOfNoRule) {
    const auto off = InForce(WeekdayBit(0), "--05-17 Yearly\n");
    const struct {
        const char* name;
        const char* first;
        const char* diff;
        const char* second;
        bool days;
    } rows[] = {
        {"a conversion of a day off", "2026-05-17", "", "", true},
        {"a day off to another form", "2026-05-17", "", "", true},
        {"a count between days off", "2026-05-16", "", "2026-05-17", true},
        {"months to a day off", "2026-04-17", "1", "", false},
        {"months back to a day off", "", "1", "2026-06-17", false},
        {"a working result", "2026-05-14", "4", "", true},
    };
    for (const auto* daysOff : {static_cast<const DaysOffInForce*>(nullptr), off.get()})
        for (const int16_t weekends : {int16_t(1), int16_t(0)})
            for (const auto& row : rows) {
                SCOPED_TRACE(row.name);
                ComputeOptions none;
                none.daysOff = daysOff;
                none.intIncludeWeekends = weekends;
                none.intSecondCal = row.second[0] == '\0' && row.diff[0] == '\0' ? JDN : CE;
                const std::string want = Line(none, row.first, row.diff, row.second, row.days);
                for (const RollRuleRow& rule : RollRules) {
                    ComputeOptions o = none;
                    o.roll = rule.rule;
                    EXPECT_EQ(Line(o, row.first, row.diff, row.second, row.days), want) << rule.name;
                }
            }
}

// The note belongs to the computation that moved: the next one, of months
// or of days, on the same state does not repeat it.
TEST_F(ComputeTest, TheNoteIsNotCarriedToTheNextLine) {
    Computed c;
    ComputeOptions o = WithRoll(RollRule::Following);
    ComputeOn(c, o, "2026-05-14", "3", "");
    EXPECT_NE(c.Line().find("is a day off"), std::string::npos);
    ComputeOn(c, o, "2026-04-17", "1", "", false);
    EXPECT_EQ(c.Line(), "2026-04-17 CE plus 1 month = 2026-05-17 CE, Sunday\r\n");
    ComputeOn(c, o, "2026-05-17", "", "");
    EXPECT_EQ(c.Line(), "2026-05-17 CE, Sunday\r\n");
}

TEST_F(ComputeTest, ARollBeyondTheRangeIsOutOfRange) {
    // MaxJdn is a Monday; here it is a holiday too, so the weekend before it
    // has no next working day within the range.
    ASSERT_EQ(DayOfWeek(MaxJdn), 1);
    DaysOff off;
    off.holidays.days = {{MaxJdn, "last"}};
    auto inForce = std::make_shared<DaysOffInForce>();
    inForce->prepared = PrepareWorkingDays(off);
    inForce->daysOff = off;
    ComputeOptions o = WithRoll(RollRule::Following);
    o.intFirstCal = JDN;
    o.intSecondCal = JDN;
    o.daysOff = inForce.get();
    Computed c;
    ComputeOn(c, o, std::to_string(MaxJdn - 4), "2", "");
    EXPECT_EQ(c.Line(), "Out of Range\r\n\r\n") << "as every result beyond the range";
    ASSERT_EQ(c.w.messages.size(), 1u);
    EXPECT_EQ(c.w.field[2], "") << "nothing is written back";
    // Preceding has the Friday before.
    o.roll = RollRule::Preceding;
    Computed back;
    ComputeOn(back, o, std::to_string(MaxJdn - 4), "2", "");
    EXPECT_EQ(back.Line(), "2,099,999,996 JDN plus 2 days = 2,099,999,997 JDN, Friday (2,099,999,998 is a day "
                           "off: the previous working day), excluding 1st date\r\n");
    EXPECT_TRUE(back.w.messages.empty());
}

}  // namespace
