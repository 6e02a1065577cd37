// The month page's texts: grids against a table of months, the ISO week
// rows, the title and clipboard text, the year field and month stepping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/iso_ordinal.h"
#include "monthpage/month_open.h"
#include "monthpage/month_page.h"
#include "monthpage/month_year.h"
#include "text/translation.h"

namespace {

class MonthPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FillTranslationTable();
        InitCalendarTables();
    }
};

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

int32_t Jdn(int32_t year, int32_t month, int32_t day, bool julian = false) {
    EuroDate d{year, month, day, julian ? LetterJulian : LetterGregorian, 0, 0};
    return EuroDateToJdn(d);
}

const char* const kNovember2005 =
    " Mon  Tue  Wed  Thu  Fri  Sat  Sun \r\n"
    "  31    1    2    3    4    5    6  \r\n"
    "   7    8    9   10   11   12   13  \r\n"
    "  14   15   16   17   18   19   20  \r\n"
    "  21   22   23   24   25   26   27  \r\n"
    "  28   29   30    1    2    3    4  ";

TEST_F(MonthPageTest, November2005MondayFirstIsTheDocumentedPage) {
    const MonthGrid grid = BuildMonthGrid(2005, 11, false, true, 0);
    EXPECT_EQ(grid.text, kNovember2005);
    EXPECT_EQ(grid.rows, 5);
    EXPECT_EQ(grid.firstCellJdn, Jdn(2005, 10, 31));
}

struct GridRow {
    const char* name;
    int32_t year;
    int16_t month;
    bool julian;
    bool mondayFirst;
    int16_t rows;
    const char* firstRow;
    const char* lastRow;
};

const GridRow kGrids[] = {
    {"30 days ending in the last column", 2006, 4, false, true, 5, "  27   28   29   30   31    1    2  ",
     "  24   25   26   27   28   29   30  "},
    {"February filling four rows", 2009, 2, false, false, 4, "   1    2    3    4    5    6    7  ",
     "  22   23   24   25   26   27   28  "},
    {"February, Monday first", 2010, 2, false, true, 4, "   1    2    3    4    5    6    7  ",
     "  22   23   24   25   26   27   28  "},
    {"six rows", 2010, 5, false, true, 6, "  26   27   28   29   30    1    2  ",
     "  31    1    2    3    4    5    6  "},
    {"six rows, Sunday first", 2010, 10, false, false, 6, "  26   27   28   29   30    1    2  ",
     "  31    1    2    3    4    5    6  "},
    {"Julian November 2005 starts on a Monday", 2005, 11, true, true, 5,
     "   1    2    3    4    5    6    7  ", "  29   30    1    2    3    4    5  "},
    {"December runs into next year", 2005, 12, false, false, 5, "  27   28   29   30    1    2    3  ",
     "  25   26   27   28   29   30   31  "},
    {"December, Monday first", 2005, 12, false, true, 5, "  28   29   30    1    2    3    4  ",
     "  26   27   28   29   30   31    1  "},
    {"January reaches back into last year", 2011, 1, false, true, 6, "  27   28   29   30   31    1    2  ",
     "  31    1    2    3    4    5    6  "},
    {"leap February, Sunday first", 2004, 2, false, false, 5, "   1    2    3    4    5    6    7  ",
     "  29    1    2    3    4    5    6  "},
    {"Julian leap year 1900", 1900, 2, true, true, 5, "  31    1    2    3    4    5    6  ",
     "  28   29    1    2    3    4    5  "},
    {"year 0 is a leap year", 0, 2, false, false, 5, "  30   31    1    2    3    4    5  ",
     "  27   28   29    1    2    3    4  "},
    {"first month of the day count", -4712, 1, true, true, 5, "   1    2    3    4    5    6    7  ",
     "  29   30   31    1    2    3    4  "},
};

TEST_F(MonthPageTest, GridsOfATableOfMonths) {
    for (const GridRow& row : kGrids) {
        SCOPED_TRACE(row.name);
        const MonthGrid grid = BuildMonthGrid(row.year, row.month, row.julian, row.mondayFirst, 0);
        const std::vector<std::string> lines = Lines(grid.text);
        ASSERT_EQ(lines.size(), size_t(row.rows) + 1);
        EXPECT_EQ(grid.rows, row.rows);
        EXPECT_EQ(lines[0], MonthHeadingLine(row.mondayFirst, 0));
        EXPECT_EQ(lines[1], row.firstRow);
        EXPECT_EQ(lines.back(), row.lastRow);
    }
}

TEST_F(MonthPageTest, HeadingsInEachLanguage) {
    EXPECT_EQ(MonthHeadingLine(false, 0), " Sun  Mon  Tue  Wed  Thu  Fri  Sat ");
    EXPECT_EQ(MonthHeadingLine(true, 1), " Mon  Die  Mit  Don  Fre  Sam  Son ");
    EXPECT_EQ(MonthHeadingLine(true, 0).size(), 35u);
    // Three characters a name, not three bytes: the accented letters stay
    // whole and the columns line up with the grid.
    EXPECT_EQ(MonthHeadingLine(true, 2), " lun  mar  mié  jue  vie  sáb  dom ");
    EXPECT_EQ(MonthHeadingLine(false, 2), " dom  lun  mar  mié  jue  vie  sáb ");
}

// Every month of wide ranges of years against a plain day-by-day walk: the
// first cell is the first day of the week on or before the 1st, cells count
// on by one day, the 1st is in the first row and the last day in the last.
TEST_F(MonthPageTest, EveryMonthOfManyYearsAgainstADayWalk) {
    int32_t months = 0;
    for (int32_t year : {-4713, -1, 0, 1, 1582, 1583, 1900, 2000, 2024, 9999, 10000, 123456}) {
        for (int32_t base = year; base < year + 30; ++base) {
            for (int16_t month = 1; month <= 12; ++month) {
                for (bool julian : {false, true}) {
                    for (bool monday : {false, true}) {
                        SCOPED_TRACE(std::to_string(base) + "-" + std::to_string(month) +
                                     (julian ? " J" : " G") + (monday ? " Mon" : " Sun"));
                        const MonthGrid grid = BuildMonthGrid(base, month, julian, monday, 0);
                        const int32_t first = Jdn(base, month, 1, julian);
                        const int32_t next =
                            month == 12 ? Jdn(base + 1, 1, 1, julian) : Jdn(base, month + 1, 1, julian);
                        const int32_t offset = first - grid.firstCellJdn;
                        ASSERT_GE(offset, 0);
                        ASSERT_LE(offset, 6);
                        ASSERT_EQ(DayOfWeek(grid.firstCellJdn), monday ? 1 : 0);
                        ASSERT_EQ(grid.rows, (offset + (next - first) + 6) / 7);
                        const std::vector<std::string> lines = Lines(grid.text);
                        ASSERT_EQ(lines.size(), size_t(grid.rows) + 1);
                        for (int16_t r = 0; r < grid.rows; ++r) {
                            const std::string& line = lines[r + 1];
                            ASSERT_EQ(line.size(), 36u);
                            for (int c = 0; c < 7; ++c) {
                                EuroDate cell;
                                cell.Jdn = grid.firstCellJdn + 7 * r + c;
                                cell.Calendar = julian ? LetterJulian : LetterGregorian;
                                JdnToEuroDate(cell);
                                ASSERT_EQ(std::stoi(line.substr(1 + 5 * c, 5)), cell.Day);
                            }
                        }
                        ++months;
                    }
                }
            }
        }
    }
    EXPECT_EQ(months, 12 * 30 * 12 * 4);
}

TEST_F(MonthPageTest, IsoWeekDatesOfNovember2005) {
    const MonthGrid grid = BuildMonthGrid(2005, 11, false, true, 0);
    const std::vector<std::string> with = Lines(IsoWeekDatesText(grid.firstCellJdn, grid.rows, true, 0));
    ASSERT_EQ(with.size(), 6u);
    EXPECT_EQ(with[0], "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday");
    EXPECT_EQ(with[1], "5-W44-1  5-W44-2  5-W44-3  5-W44-4  5-W44-5  5-W44-6  5-W44-7");
    EXPECT_EQ(with[5], "5-W48-1  5-W48-2  5-W48-3  5-W48-4  5-W48-5  5-W48-6  5-W48-7");

    const std::vector<std::string> without = Lines(IsoWeekDatesText(grid.firstCellJdn, grid.rows, false, 0));
    ASSERT_EQ(without.size(), 6u);
    EXPECT_EQ(without[0], " Mon    Tue    Wed    Thu    Fri    Sat    Sun   ");
    EXPECT_EQ(without[1], "W44-1  W44-2  W44-3  W44-4  W44-5  W44-6  W44-7");
    EXPECT_EQ(without[3], "W46-1  W46-2  W46-3  W46-4  W46-5  W46-6  W46-7");
}

struct IsoRow {
    const char* name;
    int32_t year;
    int16_t month;
    int16_t language;
    const char* heading;
    const char* firstRow;  // with the year digit
    const char* lastRow;
};

const IsoRow kIsoRows[] = {
    {"week 1 of next ISO year", 2008, 12, 0, "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday",
     "8-W49-1  8-W49-2  8-W49-3  8-W49-4  8-W49-5  8-W49-6  8-W49-7",
     "9-W01-1  9-W01-2  9-W01-3  9-W01-4  9-W01-5  9-W01-6  9-W01-7"},
    {"week 53 of last ISO year, German", 2010, 1, 1,
     "Montag   Dienstag Mittwoch Donnerst Freitag  Samstag  Sonntag",
     "9-W53-1  9-W53-2  9-W53-3  9-W53-4  9-W53-5  9-W53-6  9-W53-7",
     "0-W04-1  0-W04-2  0-W04-3  0-W04-4  0-W04-5  0-W04-6  0-W04-7"},
    {"Spanish names cut and padded by characters", 2008, 12, 2,
     "lunes    martes   miércole jueves   viernes  sábado   domingo",
     "8-W49-1  8-W49-2  8-W49-3  8-W49-4  8-W49-5  8-W49-6  8-W49-7",
     "9-W01-1  9-W01-2  9-W01-3  9-W01-4  9-W01-5  9-W01-6  9-W01-7"},
    {"negative year", -1, 3, 0, "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday",
     "1-W09-1  1-W09-2  1-W09-3  1-W09-4  1-W09-5  1-W09-6  1-W09-7",
     "1-W13-1  1-W13-2  1-W13-3  1-W13-4  1-W13-5  1-W13-6  1-W13-7"},
};

TEST_F(MonthPageTest, IsoWeekDatesAcrossIsoYears) {
    for (const IsoRow& row : kIsoRows) {
        SCOPED_TRACE(row.name);
        const MonthGrid grid = BuildMonthGrid(row.year, row.month, false, true, row.language);
        const std::vector<std::string> lines =
            Lines(IsoWeekDatesText(grid.firstCellJdn, grid.rows, true, row.language));
        ASSERT_EQ(lines.size(), size_t(grid.rows) + 1);
        EXPECT_EQ(lines[0], row.heading);
        EXPECT_EQ(lines[1], row.firstRow);
        EXPECT_EQ(lines.back(), row.lastRow);
    }
}

TEST_F(MonthPageTest, TitleAndClipboardText) {
    EXPECT_EQ(MonthTitleLine(11, "2005", false, 0), "November 2005 (Common Era Calendar)");
    EXPECT_EQ(MonthTitleLine(3, "-44", true, 0), "March -44 (Julian Calendar)");
    EXPECT_EQ(MonthTitleLine(3, "2005", true, 1), "Maerz 2005 (Julianischer Kalender)");
    EXPECT_EQ(MonthTitleLine(3, "2005", false, 1), "Maerz 2005 (Common Era Kalender)");
    EXPECT_EQ(MonthTitleLine(11, "2005", false, 2), "noviembre 2005 (Calendario de la era común)");
    EXPECT_EQ(MonthTitleLine(3, "2005", true, 2), "marzo 2005 (Calendario juliano)");

    EXPECT_EQ(MonthClipboardText("T", "G", false, "H", "I"), "T\r\n\r\nG");
    EXPECT_EQ(MonthClipboardText("T", "G", true, "H", "I"), "T\r\n\r\nG\r\n\r\nH\r\n\r\nI");
}

struct YearRow {
    const char* text;
    bool accepted;
    int32_t year;
};

TEST_F(MonthPageTest, YearTexts) {
    const YearRow rows[] = {
        {"2005", true, 2005},
        {" 2005 ", true, 2005},
        {"-44", true, -44},
        {"+7", true, 7},
        {"0", true, 0},
        {"000012", true, 12},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"20x5", false, 0},
        {"2005.5", false, 0},
        {"2 005", false, 0},
        {"--5", false, 0},
        {"99999999999999999999", false, 0},
        {"2147483648", false, 0},
        {"5800000", false, 0},
        {"-5800000", false, 0},
        {"5700000", true, 5700000},
        {"-5700000", true, -5700000},
    };
    for (const YearRow& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        int32_t year = -99;
        EXPECT_EQ(ReadMonthYear(row.text, 1, false, year), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(year, row.year);
        }
    }
    int32_t year = 0;
    EXPECT_TRUE(ParseWholeYear("2147483647", year));
    EXPECT_EQ(year, 2147483647);
    EXPECT_TRUE(ParseWholeYear("-2147483648", year));
    EXPECT_EQ(year, -2147483647 - 1);
    for (bool julian : {false, true}) {
        EXPECT_FALSE(IsDisplayableMonth(INT32_MIN, 1, julian));
        EXPECT_FALSE(IsDisplayableMonth(INT32_MAX, 12, julian));
        EXPECT_FALSE(IsDisplayableMonth(2005, 0, julian));
        EXPECT_FALSE(IsDisplayableMonth(2005, 13, julian));
    }
}

// At the ends of the day count a month is shown when any of its own days
// lies within the limits: the last and first such months of each calendar
// and the months just beyond them.
TEST_F(MonthPageTest, DisplayableMonthsEndWhereTheDayNumbersEnd) {
    const struct {
        const char* name;
        int32_t year;
        int16_t month;
        bool julian;
        bool shown;
    } rows[] = {
        {"5744800-01-15 lies in a shown month", 5744800, 1, false, true},
        {"last Common Era month, 11 August is the last day", 5744892, 8, false, true},
        {"the Common Era month after it", 5744892, 9, false, false},
        {"the Common Era year after it", 5744893, 1, false, false},
        {"first Common Era month, 8 March is the first day", -5754317, 3, false, true},
        {"the Common Era month before it", -5754317, 2, false, false},
        {"last Julian month, 27 August is the last day", 5744774, 8, true, true},
        {"the Julian month after it", 5744774, 9, true, false},
        {"the same numbers lie later in the Julian calendar", 5744800, 1, true, false},
        {"first Julian month, 7 May is the first day", -5754199, 5, true, true},
        {"the Julian month before it", -5754199, 4, true, false},
        {"the Common Era's first month lies earlier than the Julian", -5754317, 3, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsDisplayableMonth(row.year, row.month, row.julian), row.shown);
        int32_t year = 0;
        EXPECT_EQ(ReadMonthYear(std::to_string(row.year), row.month, row.julian, year), row.shown);
    }
    EXPECT_EQ(Jdn(5744892, 8, 11), MaxJdn);
    EXPECT_EQ(Jdn(-5754317, 3, 8), MinJdn);
    EXPECT_EQ(Jdn(5744774, 8, 27, true), MaxJdn);
    EXPECT_EQ(Jdn(-5754199, 5, 7, true), MinJdn);

    // The shown months are one unbroken run: at each end exactly one change
    // from shown to not shown.
    for (bool julian : {false, true}) {
        for (int32_t from : {5'744'650, -5'754'450}) {
            int changes = 0;
            bool before = IsDisplayableMonth(from, 1, julian);
            for (int32_t y = from; y < from + 300; ++y) {
                for (int16_t m = 1; m <= 12; ++m) {
                    const bool shown = IsDisplayableMonth(y, m, julian);
                    changes += shown != before;
                    before = shown;
                }
            }
            EXPECT_EQ(changes, 1) << from << (julian ? " J" : " G");
        }
    }
}

// The grids of the months at the ends: cells beyond the limits are blank,
// every other cell is its day as a day walk gives it, and so are the ISO
// rows.
TEST_F(MonthPageTest, GridsAtTheEndsLeaveTheCellsBeyondTheLimitsBlank) {
    int32_t months = 0, blanks = 0;
    for (bool julian : {false, true}) {
        for (int32_t from : {5'744'650, -5'754'450}) {
            for (int32_t y = from; y < from + 300; ++y) {
                for (int16_t month = 1; month <= 12; ++month) {
                    if (!IsDisplayableMonth(y, month, julian)) continue;
                    for (bool monday : {false, true}) {
                        SCOPED_TRACE(std::to_string(y) + "-" + std::to_string(month) +
                                     (julian ? " J" : " G") + (monday ? " Mon" : " Sun"));
                        const MonthGrid grid = BuildMonthGrid(y, month, julian, monday, 0);
                        const std::vector<std::string> lines = Lines(grid.text);
                        ASSERT_EQ(lines.size(), size_t(grid.rows) + 1);
                        ASSERT_EQ(DayOfWeek(grid.firstCellJdn), monday ? 1 : 0);
                        int shown = 0;
                        for (int16_t r = 0; r < grid.rows; ++r) {
                            const std::string& line = lines[r + 1];
                            ASSERT_EQ(line.size(), 36u);
                            for (int c = 0; c < 7; ++c) {
                                const int64_t jdn = int64_t(grid.firstCellJdn) + 7 * r + c;
                                const std::string cell = line.substr(1 + 5 * c, 5);
                                if (jdn < MinJdn || jdn > MaxJdn) {
                                    ASSERT_EQ(cell, "     ");
                                    ++blanks;
                                    continue;
                                }
                                EuroDate d;
                                d.Jdn = int32_t(jdn);
                                d.Calendar = julian ? LetterJulian : LetterGregorian;
                                JdnToEuroDate(d);
                                ASSERT_EQ(std::stoi(cell), d.Day);
                                shown += d.Month == month && d.Year == y;
                            }
                        }
                        ASSERT_GT(shown, 0);
                        if (monday && !julian) {
                            const std::vector<std::string> iso =
                                Lines(IsoWeekDatesText(grid.firstCellJdn, grid.rows, false, 0));
                            ASSERT_EQ(iso.size(), size_t(grid.rows) + 1);
                            for (int16_t r = 0; r < grid.rows; ++r) {
                                std::string expected;
                                for (int c = 0; c < 7; ++c) {
                                    const int64_t jdn = int64_t(grid.firstCellJdn) + 7 * r + c;
                                    if (jdn < MinJdn || jdn > MaxJdn) {
                                        expected += "       ";
                                        continue;
                                    }
                                    IsoWeekDate w;
                                    w.Jdn = int32_t(jdn);
                                    JdnToIsoWeekDate(w);
                                    const std::string date = FormatIsoWeekDate(w, 1);
                                    expected += date.substr(date.size() - 5) + "  ";
                                }
                                while (!expected.empty() && expected.back() == ' ') expected.pop_back();
                                ASSERT_EQ(iso[r + 1], expected) << "row " << r;
                            }
                        }
                        ++months;
                    }
                }
            }
        }
    }
    // The shown months of the four windows of 300 years (Common Era and
    // Julian at the top, then at the bottom), each with both first days.
    EXPECT_EQ(months, 2 * (2912 + 1496 + 2002 + 584));
    EXPECT_GT(blanks, 0);
}

TEST_F(MonthPageTest, TheLastAndFirstCommonEraMonthsInFull) {
    const MonthGrid last = BuildMonthGrid(5744892, 8, false, true, 0);
    EXPECT_EQ(last.text,
              " Mon  Tue  Wed  Thu  Fri  Sat  Sun \r\n"
              "  28   29   30   31    1    2    3  \r\n"
              "   4    5    6    7    8    9   10  \r\n"
              "  11                                \r\n"
              "                                    \r\n"
              "                                    ");
    EXPECT_EQ(IsoWeekDatesText(last.firstCellJdn, last.rows, true, 0),
              "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday\r\n"
              "2-W31-1  2-W31-2  2-W31-3  2-W31-4  2-W31-5  2-W31-6  2-W31-7\r\n"
              "2-W32-1  2-W32-2  2-W32-3  2-W32-4  2-W32-5  2-W32-6  2-W32-7\r\n"
              "2-W33-1\r\n"
              "\r\n");

    const MonthGrid first = BuildMonthGrid(-5754317, 3, false, false, 0);
    EXPECT_EQ(first.text,
              " Sun  Mon  Tue  Wed  Thu  Fri  Sat \r\n"
              "                                    \r\n"
              "        8    9   10   11   12   13  \r\n"
              "  14   15   16   17   18   19   20  \r\n"
              "  21   22   23   24   25   26   27  \r\n"
              "  28   29   30   31    1    2    3  ");
    const MonthGrid firstMonday = BuildMonthGrid(-5754317, 3, false, true, 0);
    const std::vector<std::string> iso =
        Lines(IsoWeekDatesText(firstMonday.firstCellJdn, firstMonday.rows, true, 0));
    ASSERT_EQ(iso.size(), 6u);
    EXPECT_EQ(iso[1], "");
    EXPECT_EQ(iso[2], "7-W10-1  7-W10-2  7-W10-3  7-W10-4  7-W10-5  7-W10-6  7-W10-7");
}

struct StepRow {
    const char* name;
    const char* year;
    int16_t month;
    bool next;
    bool stepped;
    const char* newYear;
    int16_t newMonth;
    bool julian = false;
};

TEST_F(MonthPageTest, SteppingByMonth) {
    const StepRow rows[] = {
        {"next within the year", "2005", 10, true, true, "2005", 11},
        {"previous within the year", "2005", 10, false, true, "2005", 9},
        {"December to January", "2005", 11, true, true, "2006", 0},
        {"January to December", "2005", 0, false, true, "2004", 11},
        {"into year 0 and below", "0", 0, false, true, "-1", 11},
        {"blanks are dropped", " 2005 ", 11, true, true, "2006", 0},
        {"sign is dropped", "+9", 0, false, true, "8", 11},
        {"not a number within the year", "abc", 4, true, true, "abc", 5},
        {"not a number at the year's end", "abc", 11, true, false, "abc", 11},
        {"not a number at the year's start", "20.5", 0, false, false, "20.5", 0},
        {"beyond the engine's years", "9999999", 11, true, false, "9999999", 11},
        {"beyond the engine's years, below", "-9999999", 0, false, false, "-9999999", 0},
        {"32-bit top", "2147483647", 11, true, false, "2147483647", 11},
        {"32-bit bottom", "-2147483648", 0, false, false, "-2147483648", 0},
        {"a number beyond the days moves no month", "9999999", 4, true, false, "9999999", 4},
        {"into the last Common Era year", "5744891", 11, true, true, "5744892", 0},
        {"into the last Common Era month", "5744892", 6, true, true, "5744892", 7},
        {"none beyond the last Common Era month", "5744892", 7, true, false, "5744892", 7},
        {"back from the last Common Era month", "5744892", 7, false, true, "5744892", 6},
        {"none before the first Common Era month", "-5754317", 2, false, false, "-5754317", 2},
        {"on from the first Common Era month", "-5754317", 2, true, true, "-5754317", 3},
        {"none beyond the last Julian month", "5744774", 7, true, false, "5744774", 7, true},
        {"the Common Era's last months lie beyond the Julian", "5744892", 6, true, false, "5744892", 6, true},
        {"none before the first Julian month", "-5754199", 4, false, false, "-5754199", 4, true},
        {"on from the first Julian month", "-5754199", 4, true, true, "-5754199", 5, true},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::string year = row.year;
        int16_t month = row.month;
        EXPECT_EQ(StepMonth(year, month, row.next, row.julian), row.stepped);
        EXPECT_EQ(year, row.newYear);
        EXPECT_EQ(month, row.newMonth);
    }
}

struct OpenRow {
    const char* name;
    const char* text;
    CalendarKind kind;
    int32_t year;
    int16_t month;
};

TEST_F(MonthPageTest, MonthToOpenFromTheFirstDate) {
    const int32_t today = Jdn(2024, 5, 17);
    const OpenRow rows[] = {
        {"Common Era date", "2005-11-17", CE, 2005, 11},
        {"blanks around it", "  2005-11-17 ", CE, 2005, 11},
        {"Julian date keeps its Julian month", "2005-11-01", JC, 2005, 11},
        {"day number opens its Common Era month", "2453692", JDN, 2005, 11},
        {"empty field", "", CE, 2024, 5},
        {"unreadable text", "2005-13-45", CE, 2024, 5},
        {"ISO week date", "2005-W44-1", ISO, 2024, 5},
        {"ordinal date", "2005-300", ORD, 2024, 5},
        {"leap week date", "2005-44-1", LPW, 2024, 5},
        {"near the last day number", "5744800-01-15", CE, 5744800, 1},
        {"the last day number", "2100000000", JDN, 5744892, 8},
        {"the first day number", "-2100000000", JDN, -5754317, 3},
    };
    for (const OpenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const MonthToShow m = MonthToOpen(row.text, row.kind, YMD, "-", today);
        EXPECT_EQ(m.year, row.year);
        EXPECT_EQ(m.month, row.month);
    }
    // The Julian 1 November is the Common Era 14 November: same month either way,
    // but the Julian 20 December 2005 is the Common Era 2 January 2006.
    const MonthToShow julian = MonthToOpen("2005-12-20", JC, YMD, "-", today);
    EXPECT_EQ(julian.year, 2005);
    EXPECT_EQ(julian.month, 12);
    const MonthToShow dmy = MonthToOpen("17.11.2005", CE, DMY, ".", today);
    EXPECT_EQ(dmy.year, 2005);
    EXPECT_EQ(dmy.month, 11);
}

}  // namespace
