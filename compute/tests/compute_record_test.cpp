// The record of a computation's values (compute_record.h): what Compute
// leaves in it for each kind of computation, and that it tells what the
// line tells, on random fields and options.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "compute/date_forms.h"
#include "compute/days_off_in_force.h"
#include "compute/days_off_texts.h"
#include "compute/report_words.h"
#include "compute_test_support.h"
#include "workdays/holiday_file.h"

namespace {

std::shared_ptr<const DaysOffInForce> FridaySaturdayWithHolidays() {
    // Christmas on a Wednesday and the day after: both working days otherwise.
    DaysOff off;
    off.weekend = WeekdayBit(5) | WeekdayBit(6);
    HolidayReadResult read = ReadHolidayBytes("2024-12-25 Christmas\n2024-12-26\n");
    EXPECT_TRUE(read.messages.empty());
    off.holidays = std::move(read.holidays);
    NormalizeHolidays(off.holidays);
    auto d = std::make_shared<DaysOffInForce>();
    d->prepared = PrepareWorkingDays(off);
    d->daysOff = std::move(off);
    d->holidayFile = "holidays.txt";
    return d;
}

struct Row {
    const char* name;
    const char* first = "";
    const char* diff = "";
    const char* second = "";
    ComputeOptions options = {};
    bool months = false;
    bool daysOff = false;  // Friday and Saturday, two holidays in December 2024
    ClearChoice clear = ClearChoice::DateDiff;
    // Expected.
    RecordKind kind = RecordKind::None;
    const char* firstAfter = "";
    const char* secondAfter = "";
    const char* result = "";
    int16_t weekday = -1;
    int64_t count = 0;
    bool includeFirst = false;
    uint8_t weekend = 0;
    int64_t holidays = 0;
};

constexpr uint8_t SatSun = DefaultWeekend;
constexpr uint8_t FriSat = WeekdayBit(5) | WeekdayBit(6);

const Row Rows[] = {
    {.name = "first converted into the second's form",
     .first = "2024-05-17",
     .options = {.intSecondCal = JDN},
     .kind = RecordKind::Conversion,
     .firstAfter = "2024-05-17 CE",
     .result = "2,460,448 JDN",
     .weekday = 5},
    {.name = "second converted into the first's form",
     .second = "2460448",
     .options = {.intFirstCal = ISO, .intSecondCal = JDN},
     .kind = RecordKind::Conversion,
     .secondAfter = "2,460,448 JDN",
     .result = "2024-W20-5 ISO",
     .weekday = 5},
    {.name = "ordinal dates carry no abbreviation",
     .first = "2024-05-17",
     .options = {.intSecondCal = ORD},
     .kind = RecordKind::Conversion,
     .firstAfter = "2024-05-17 CE",
     .result = "2024-138",
     .weekday = 5},
    {.name = "a single date in the same form is its own result",
     .second = " 2024-05-17 ",
     .kind = RecordKind::Conversion,
     .secondAfter = "2024-05-17 CE",
     .result = "2024-05-17 CE",
     .weekday = 5},
    {.name = "three empty fields: today",
     .kind = RecordKind::Conversion,
     .firstAfter = "2024-05-17 CE",
     .result = "2024-05-17 CE",
     .weekday = 5},
    {.name = "days between",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .kind = RecordKind::DaysBetween,
     .firstAfter = "2024-01-01 CE",
     .secondAfter = "2024-12-31 CE",
     .count = 365},
    {.name = "days between backwards, first date counted",
     .first = "2024-12-31",
     .second = "2024-01-01",
     .options = {.intIncludeFirstDate = 1},
     .kind = RecordKind::DaysBetween,
     .firstAfter = "2024-12-31 CE",
     .secondAfter = "2024-01-01 CE",
     .count = -366,
     .includeFirst = true},
    {.name = "days between without Saturday and Sunday",
     .first = "2024-01-01",
     .second = "2024-01-08",
     .options = {.intIncludeWeekends = 0},
     .kind = RecordKind::DaysBetween,
     .firstAfter = "2024-01-01 CE",
     .secondAfter = "2024-01-08 CE",
     .count = 5,
     .weekend = SatSun},
    {.name = "days between without Friday, Saturday and two holidays",
     .first = "2024-12-20",
     .second = "2024-12-31",
     .options = {.intIncludeWeekends = 0},
     .daysOff = true,
     .kind = RecordKind::DaysBetween,
     .firstAfter = "2024-12-20 CE",
     .secondAfter = "2024-12-31 CE",
     .count = 6,  // Sunday is a working day
     .weekend = FriSat,
     .holidays = 2},
    {.name = "days off without --no-weekends leave nothing out",
     .first = "2024-12-20",
     .second = "2024-12-31",
     .daysOff = true,
     .kind = RecordKind::DaysBetween,
     .firstAfter = "2024-12-20 CE",
     .secondAfter = "2024-12-31 CE",
     .count = 11},
    {.name = "first plus days",
     .first = "2024-01-01",
     .diff = "10",
     .kind = RecordKind::PlusDays,
     .firstAfter = "2024-01-01 CE",
     .result = "2024-01-11 CE",
     .weekday = 4,
     .count = 10},
    {.name = "first with a negative difference reads minus",
     .first = "2024-01-11",
     .diff = "-1,000",
     .kind = RecordKind::MinusDays,
     .firstAfter = "2024-01-11 CE",
     .result = "2021-04-16 CE",
     .weekday = 5,
     .count = 1000},
    {.name = "second minus days",
     .diff = "10",
     .second = "2024-01-11",
     .kind = RecordKind::MinusDays,
     .secondAfter = "2024-01-11 CE",
     .result = "2024-01-01 CE",
     .weekday = 1,
     .count = 10},
    {.name = "second minus a negative difference reads plus",
     .diff = "-10",
     .second = "2024-01-01",
     .kind = RecordKind::PlusDays,
     .secondAfter = "2024-01-01 CE",
     .result = "2024-01-11 CE",
     .weekday = 4,
     .count = 10},
    {.name = "plus working days over the holidays",
     .first = "2024-12-20",
     .diff = "5",
     .options = {.intIncludeWeekends = 0, .intVerbose = 0},
     .daysOff = true,
     .kind = RecordKind::PlusDays,
     .firstAfter = "2024-12-20 CE",
     .result = "2024-12-30 CE",
     .weekday = 1,
     .count = 5,
     .weekend = FriSat,
     .holidays = 2},
    {.name = "plus 0 days counts no holiday",
     .first = "2024-12-25",
     .diff = "0",
     .options = {.intIncludeFirstDate = 1, .intIncludeWeekends = 0},
     .daysOff = true,
     .kind = RecordKind::PlusDays,
     .firstAfter = "2024-12-25 CE",
     .result = "2024-12-25 CE",
     .weekday = 3,
     .includeFirst = true,
     .weekend = FriSat},
    {.name = "first plus months",
     .first = "2024-01-31",
     .diff = "1",
     .months = true,
     .kind = RecordKind::PlusMonths,
     .firstAfter = "2024-01-31 CE",
     .result = "2024-02-29 CE",
     .weekday = 4,
     .count = 1},
    {.name = "second minus months, counting rules not recorded",
     .diff = "12",
     .second = "2024-05-17",
     .options = {.intIncludeFirstDate = 1, .intIncludeWeekends = 0},
     .months = true,
     .kind = RecordKind::MinusMonths,
     .secondAfter = "2024-05-17 CE",
     .result = "2023-05-17 CE",
     .weekday = 3,
     .count = 12},
    {.name = "a date that is not valid", .first = "2024-02-30", .diff = "1"},
    {.name = "an ordinal result out of range",
     .first = "1000",
     .options = {.intFirstCal = JDN, .intSecondCal = ORD}},
    {.name = "a difference without a date", .diff = "5"},
    {.name = "the clear question cancelled",
     .first = "2024-01-01",
     .diff = "5",
     .second = "2024-02-01",
     .clear = ClearChoice::Cancel},
};

class ComputeRecordTest : public ComputeTest {};

TEST_F(ComputeRecordTest, EveryKind) {
    const std::shared_ptr<const DaysOffInForce> daysOff = FridaySaturdayWithHolidays();
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        MemoryWindow w;
        w.LendRecord(true);
        // What an earlier computation left is never seen.
        w.record.kind = RecordKind::DaysBetween;
        w.record.count = 99;
        w.record.holidaysLeftOut = 7;
        w.field[0] = row.first;
        w.field[1] = row.diff;
        w.field[2] = row.second;
        w.options = row.options;
        if (row.daysOff) w.options.daysOff = daysOff.get();
        w.daysSelected = !row.months;
        w.clearAnswer = row.clear;
        ComputeState s;
        cmdCompute_Click(w, s);
        const ComputeRecord& r = w.record;
        EXPECT_EQ(r.kind, row.kind);
        if (row.kind == RecordKind::None) {
            EXPECT_EQ(r.count, 0);
            EXPECT_EQ(r.holidaysLeftOut, 0);
            continue;
        }
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(r.first, row.firstAfter);
        EXPECT_EQ(r.second, row.secondAfter);
        EXPECT_EQ(r.result, row.result);
        EXPECT_EQ(r.weekday, row.weekday);
        EXPECT_EQ(r.count, row.count);
        EXPECT_EQ(r.includeFirst, row.includeFirst);
        EXPECT_EQ(r.weekendLeftOut, row.weekend);
        EXPECT_EQ(r.holidaysLeftOut, row.holidays);
    }
}

TEST_F(ComputeRecordTest, OnlyALentRecordIsFilled) {
    MemoryWindow w;
    w.field[0] = "2024-01-01";
    w.field[1] = "10";
    ComputeState s;
    cmdCompute_Click(w, s);
    EXPECT_EQ(w.record.kind, RecordKind::None);
    EXPECT_EQ(w.Record(), nullptr);
    w.LendRecord(true);
    EXPECT_EQ(w.Record(), &w.record);
    // A copy of the window lends none.
    const MemoryWindow copy = w;
    EXPECT_EQ(copy.Record(), nullptr);
}

// Random dates, differences and options: the record holds what the line
// says (the dates, the count, the result, the weekday, the holidays of
// the note), and lending it changes no byte of the line.
TEST_F(ComputeRecordTest, TellsWhatTheLineTells) {
    const std::shared_ptr<const DaysOffInForce> daysOff = FridaySaturdayWithHolidays();
    std::mt19937 random(23);
    const char* const dates[] = {"2024-12-20", "2024-12-31", "2024-01-01", "1999-02-28", "-44-03-15", ""};
    const char* const diffs[] = {"", "", "0", "5", "-5", "31", "-400", "1,000"};
    const CalendarKind kinds[] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    std::uniform_int_distribution<size_t> date(0, std::size(dates) - 1), diff(0, std::size(diffs) - 1),
        kind(0, std::size(kinds) - 1);
    std::uniform_int_distribution<int> bit(0, 1);
    int kindsSeen[size_t(RecordKind::MinusMonths) + 1] = {};
    for (int i = 0; i < 4000; ++i) {
        MemoryWindow plain, lent, alone, unseen;
        lent.LendRecord(true);
        alone.LendRecord(true, false);  // the record without the line
        unseen.ShowFieldTexts(false);   // the line, the fields as given
        ComputeState states[4];         // the record's texts live in the state
        const char* first = dates[date(random)];
        const char* second = bit(random) ? "" : dates[date(random)];
        const char* d = second[0] != '\0' && first[0] != '\0' ? "" : diffs[diff(random)];
        ComputeOptions o;
        o.intFirstCal = bit(random) ? CE : kinds[kind(random)];
        o.intSecondCal = bit(random) ? o.intFirstCal : kinds[kind(random)];
        o.intIncludeFirstDate = int16_t(bit(random));
        o.intIncludeWeekends = int16_t(bit(random));
        o.intVerbose = 1;
        o.daysOff = bit(random) ? daysOff.get() : nullptr;
        const bool months = bit(random) && bit(random);
        o.language = int16_t(i % 3);
        for (int k = 0; k < 4; ++k) {
            MemoryWindow* const windows[] = {&plain, &lent, &alone, &unseen};
            MemoryWindow* w = windows[k];
            // The dates are written in CE; in another form they are texts it
            // refuses or reads otherwise, which is as good a case.
            w->field[0] = first;
            w->field[1] = d;
            w->field[2] = second;
            w->options = o;
            w->daysSelected = !months;
            cmdCompute_Click(*w, states[k]);
        }
        SCOPED_TRACE(std::string(first) + " | " + d + " | " + second + " -> " + std::string(plain.output));
        ASSERT_EQ(plain.output, lent.output);
        ASSERT_EQ(plain.output, unseen.output);
        // The record alone: the same record and messages, the fields as
        // given (three empty ones take today's date first), and no line but
        // the out-of-range one.
        const ComputeRecord& r = lent.record;
        const ComputeRecord& a = alone.record;
        EXPECT_TRUE(alone.output.empty() ||
                    alone.output == ReportWordText(o.language, ReportWord::OutOfRange) + "\r\n")
            << alone.output;
        EXPECT_EQ(a.kind, r.kind);
        EXPECT_EQ(a.first, r.first);
        EXPECT_EQ(a.second, r.second);
        EXPECT_EQ(a.result, r.result);
        EXPECT_EQ(a.weekday, r.weekday);
        EXPECT_EQ(a.count, r.count);
        EXPECT_EQ(a.includeFirst, r.includeFirst);
        EXPECT_EQ(a.weekendLeftOut, r.weekendLeftOut);
        EXPECT_EQ(a.holidaysLeftOut, r.holidaysLeftOut);
        const char* const given[] = {first, d, second};
        const bool today = given[0][0] == '\0' && given[1][0] == '\0' && given[2][0] == '\0';
        for (size_t f = today ? 1 : 0; f < 3; ++f) {
            EXPECT_EQ(alone.field[f].view(), given[f]) << f;
            EXPECT_EQ(unseen.field[f].view(), given[f]) << f;
        }
        ASSERT_EQ(unseen.messages.size(), lent.messages.size());
        ASSERT_EQ(alone.messages.size(), lent.messages.size());
        for (size_t m = 0; m < lent.messages.size(); ++m) EXPECT_EQ(alone.messages[m].text, lent.messages[m].text);
        ++kindsSeen[size_t(r.kind)];
        if (r.kind == RecordKind::None) continue;
        const std::string line(lent.output.view());
        ASSERT_TRUE(lent.messages.empty());
        // The line starts with the date the computation started from.
        const std::string_view start = r.first.empty() ? r.second : r.first;
        EXPECT_EQ(line.substr(0, start.size()), start);
        if (r.kind == RecordKind::DaysBetween) {
            EXPECT_NE(line.find(std::string(r.second) + " = "), std::string::npos);
            // The count as the line groups it.
            std::string grouped;
            AppendGroupedNumber(grouped, int32_t(r.count));
            EXPECT_NE(line.find(" = " + grouped + " "), std::string::npos);
        } else if (line.find(" = ") == std::string::npos) {
            // A single date in the same form: the date and its weekday.
            EXPECT_EQ(line, std::string(r.result) + ", " + DayNames(o.language, r.weekday) + "\r\n");
        } else {
            const std::string result =
                " = " + std::string(r.result) + ", " + DayNames(o.language, r.weekday);
            EXPECT_NE(line.find(result), std::string::npos);
        }
        if (r.kind != RecordKind::Conversion && r.kind != RecordKind::DaysBetween) {
            std::string count;
            AppendGroupedNumber(count, int32_t(r.count));
            const bool plus = r.kind == RecordKind::PlusDays || r.kind == RecordKind::PlusMonths;
            EXPECT_NE(line.find(" " + Translate(plus ? "plus" : "minus", o.language) + " " + count + " "),
                      std::string::npos);
        }
        // The holidays the note names.
        if (o.daysOff != nullptr && r.weekendLeftOut != 0 && r.count != 0 &&
            (r.kind == RecordKind::DaysBetween || r.kind == RecordKind::PlusDays ||
             r.kind == RecordKind::MinusDays)) {
            std::string note;
            AppendDaysOffCountingNote(note, *o.daysOff, r.holidaysLeftOut, o.language);
            EXPECT_NE(line.find(note), std::string::npos) << note;
        }
    }
    for (size_t k = 0; k < std::size(kindsSeen); ++k) EXPECT_GT(kindsSeen[k], 20) << k;
}

}  // namespace
