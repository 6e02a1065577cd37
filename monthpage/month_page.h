// The month page as text: the grid of day numbers under the weekday
// headings, the ISO week dates of the grid's rows, the title line and the
// text copied to the clipboard. Lines are joined by CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The grid of one month. firstCellJdn is the day in the top-left cell (the
// Monday or Sunday on or before the 1st), rows the number of week rows
// (4 to 6), and text the heading line and one line per row.
struct MonthGrid {
    std::string text;
    int32_t firstCellJdn = 0;
    int16_t rows = 0;
};

// " Mon  Tue ..." (35 characters): each column a blank, the first three
// characters of the weekday name in language, and a blank.
std::string MonthHeadingLine(bool mondayFirst, int16_t language);

// The grid of month 1..12 of year, in the Julian calendar or the Common Era.
// Cells whose days lie beyond MinJdn..MaxJdn are blank; a month that
// IsDisplayableMonth accepts has at least one day shown.
MonthGrid BuildMonthGrid(int32_t year, int16_t month, bool julian, bool mondayFirst, int16_t language);

// The ISO week dates of a grid whose rows start on Mondays: a heading of the
// weekday names and per row the seven dates "5-W44-1" (withYearDigit, the
// final digit of the ISO year kept) or "W44-1"; days beyond MinJdn..MaxJdn
// are blank.
std::string IsoWeekDatesText(int32_t firstCellJdn, int16_t rows, bool withYearDigit, int16_t language);

// "November 2005 (Common Era Calendar)": the month name, the year text as it
// stands, and the calendar's name, all in language.
std::string MonthTitleLine(int16_t month, std::string_view yearText, bool julian, int16_t language);

// Title, an empty line, the grid; with isoShown also an empty line, the ISO
// heading (program text 13), an empty line and the ISO text.
std::string MonthClipboardText(std::string_view title, std::string_view gridText, bool isoShown,
                               std::string_view isoHeading, std::string_view isoText);
