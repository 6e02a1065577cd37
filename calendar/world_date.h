// The record of a date in one of the world's arithmetic calendars (Hebrew,
// Islamic, Persian, Coptic, Ethiopian): year, month and day beside the day
// number, with the states of the leap week record, and the range a
// date text may name.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"
#include "calendar/form_text.h"  // ReadStatus, what the readers return
#include "calendar/leap_week.h"

// The states of a world date after a conversion, with the values and names
// of the leap week record's: Valid; BeyondLimits, a day number beyond 32
// bits; MonthOutOfRange, no such month in that year; DayOutOfRange, no
// such day in that month.
using WorldDateStatus = LeapWeekStatus;

struct WorldDate {
    int32_t year = 0;   // astronomical: the year before 1 is 0, then -1, -2 ..
    int16_t month = 0;  // 1..12, or 1..13 where the calendar has 13 months
    int16_t day = 0;    // 1..30
    int32_t jdn = 0;
    WorldDateStatus status = WorldDateStatus::Valid;  // or what was wrong with the date
};

// A date text is read only when its day number lies in MinJdn..MaxJdn,
// the days every form converts exactly.
constexpr bool InDateTextRange(int64_t jdn) { return jdn >= MinJdn && jdn <= MaxJdn; }
