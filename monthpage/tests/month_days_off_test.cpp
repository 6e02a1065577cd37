// Where the days off stand in a month grid: a documented page with its
// marks spelled out, then every cell of many grids (both calendars, both
// first days, several weekends, the ends of the range) against the days
// themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "monthpage/month_days_off.h"
#include "monthpage/month_page.h"
#include "monthpage/month_year.h"
#include "text/translation.h"

// Readable failures.
void PrintTo(const GridDayOff& m, std::ostream* os) {
    *os << "{line " << m.line << ", column " << m.column << ", length " << m.length << ", JDN " << m.jdn
        << ", kind " << int(m.kind) << ", \"" << m.name << "\"}";
}

namespace {

class MonthDaysOffTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FillTranslationTable();
        InitCalendarTables();
    }
};

int32_t Jdn(int32_t year, int32_t month, int32_t day) {
    EuroDate d{year, month, day, LetterGregorian, 0, 0};
    return EuroDateToJdn(d);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

DaysOff SomeHolidays(uint8_t weekend) {
    DaysOff off;
    off.weekend = weekend;
    off.holidays.days = {{Jdn(2005, 11, 1), "All Saints"},  // a Tuesday
                         {Jdn(2005, 11, 5), "On a Saturday"},
                         {Jdn(2005, 11, 17), ""}};
    off.holidays.yearly = {{12, 1, "First of December"}};  // in the last row of November
    NormalizeHolidays(off.holidays);
    return off;
}

//  Mon  Tue  Wed  Thu  Fri  Sat  Sun
//   31    1    2    3    4    5    6
//    7    8    9   10   11   12   13
//   14   15   16   17   18   19   20
//   21   22   23   24   25   26   27
//   28   29   30    1    2    3    4
TEST_F(MonthDaysOffTest, November2005MondayFirstWithHolidays) {
    const DaysOff off = SomeHolidays(DefaultWeekend);
    const WorkingDays w = PrepareWorkingDays(off);
    const MonthGrid grid = BuildMonthGrid(2005, 11, false, true, 0);
    using K = DayOffKind;
    const std::vector<GridDayOff> expected = {
        {1, 8, 1, Jdn(2005, 11, 1), K::Holiday, "All Saints"},
        {1, 28, 1, Jdn(2005, 11, 5), K::Holiday, "On a Saturday"},
        {1, 33, 1, Jdn(2005, 11, 6), K::Weekend, ""},
        {2, 27, 2, Jdn(2005, 11, 12), K::Weekend, ""},
        {2, 32, 2, Jdn(2005, 11, 13), K::Weekend, ""},
        {3, 17, 2, Jdn(2005, 11, 17), K::Holiday, ""},
        {3, 27, 2, Jdn(2005, 11, 19), K::Weekend, ""},
        {3, 32, 2, Jdn(2005, 11, 20), K::Weekend, ""},
        {4, 27, 2, Jdn(2005, 11, 26), K::Weekend, ""},
        {4, 32, 2, Jdn(2005, 11, 27), K::Weekend, ""},
        {5, 18, 1, Jdn(2005, 12, 1), K::Holiday, "First of December"},
        {5, 28, 1, Jdn(2005, 12, 3), K::Weekend, ""},
        {5, 33, 1, Jdn(2005, 12, 4), K::Weekend, ""},
    };
    EXPECT_EQ(GridDaysOff(grid, w, off), expected);
}

TEST_F(MonthDaysOffTest, EveryCellOfManyGridsAgainstItsDay) {
    const struct {
        const char* name;
        uint8_t weekend;
    } weekends[] = {
        {"Saturday and Sunday", DefaultWeekend},
        {"Friday and Saturday", uint8_t(WeekdayBit(5) | WeekdayBit(6))},
        {"Sunday only", WeekdayBit(0)},
        {"none", 0},
    };
    const struct {
        const char* name;
        int32_t from, count;
    } years[] = {{"2005", 2005, 2},
                 {"year 0", 0, 2},
                 {"lowest years", -5'754'450, 300},
                 {"highest years", 5'744'650, 300}};
    int32_t marks = 0, blanks = 0;
    for (const auto& weekend : weekends) {
        const DaysOff off = SomeHolidays(weekend.weekend);
        const WorkingDays w = PrepareWorkingDays(off);
        for (const auto& year : years) {
            for (int32_t y = year.from; y < year.from + year.count; ++y) {
                for (int16_t month = 1; month <= 12; ++month) {
                    for (bool julian : {false, true}) {
                        if (!IsDisplayableMonth(y, month, julian)) continue;
                        for (bool monday : {false, true}) {
                            SCOPED_TRACE(std::string(weekend.name) + ", " + year.name + " " +
                                         std::to_string(y) + "-" + std::to_string(month) +
                                         (julian ? " J" : " G") + (monday ? " Mon" : " Sun"));
                            const MonthGrid grid = BuildMonthGrid(y, month, julian, monday, 0);
                            const std::vector<std::string> lines = Lines(grid.text);
                            const std::vector<GridDayOff> found = GridDaysOff(grid, w, off);
                            size_t next = 0;
                            for (int16_t r = 0; r < grid.rows; ++r) {
                                for (int16_t c = 0; c < 7; ++c) {
                                    const int64_t jdn = int64_t(grid.firstCellJdn) + 7 * r + c;
                                    if (jdn < MinJdn || jdn > MaxJdn) {
                                        ++blanks;
                                        continue;
                                    }
                                    const DayOffKind kind = KindOfDay(w, int32_t(jdn));
                                    if (kind == DayOffKind::Working) continue;
                                    ASSERT_LT(next, found.size());
                                    const GridDayOff& mark = found[next++];
                                    EXPECT_EQ(mark.jdn, jdn);
                                    EXPECT_EQ(mark.kind, kind);
                                    EXPECT_EQ(mark.line, r + 1);
                                    EuroDate d;
                                    d.Jdn = int32_t(jdn);
                                    d.Calendar = julian ? LetterJulian : LetterGregorian;
                                    JdnToEuroDate(d);
                                    // The marked characters are the cell's day number, in its cell.
                                    EXPECT_EQ(
                                        lines[size_t(r) + 1].substr(size_t(mark.column), size_t(mark.length)),
                                        std::to_string(d.Day));
                                    EXPECT_GE(mark.column, 1 + 5 * c);
                                    EXPECT_LE(mark.column + mark.length, 1 + 5 * (c + 1));
                                    EXPECT_EQ(mark.name,
                                              kind == DayOffKind::Holiday ? HolidayName(off, d.Jdn) : "");
                                    ++marks;
                                }
                            }
                            EXPECT_EQ(next, found.size());
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(marks, 3000);
    EXPECT_GT(blanks, 0) << "the grids at the ends of the range have blank cells";
}

}  // namespace
