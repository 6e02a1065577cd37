// The days off among the days of a month grid: where each weekend day and
// holiday stands in the grid's text, so that the month display can mark
// them without changing the text (which the clipboard copies as it is).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monthpage/month_page.h"
#include "workdays/days_off.h"
#include "workdays/working_days.h"

struct GridDayOff {
    int16_t line = 0;    // line of MonthGrid::Text: 1 is the first week row
    int16_t column = 0;  // first character of the day number within the line
    int16_t length = 0;  // characters of the day number
    int32_t jdn = 0;
    DayOffKind kind = DayOffKind::Weekend;
    std::string name;  // a holiday's name; "" for weekend days and unnamed holidays
    bool operator==(const GridDayOff&) const = default;
};

// Every day of the grid that is not a working day, in reading order, the
// days of the neighbouring months shown in the first and last rows
// included. w is daysOff laid out by PrepareWorkingDays.
std::vector<GridDayOff> GridDaysOff(const MonthGrid& grid, const WorkingDays& w, const DaysOff& daysOff);
