// The texts of the today display: today's weekday and date and the date a
// week from today, in the form the user picked by clicking the display, and
// the cycle of forms those clicks walk through. Plain C++.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"

// The form after and before kind in the cycle of the date fields' option
// buttons, top to bottom (CE, ISO, JC, ORD, LPM, LPW, JDN). A kind outside
// the cycle counts as CE.
CalendarKind NextTodayCal(CalendarKind kind);
CalendarKind PreviousTodayCal(CalendarKind kind);

// The four label lines: lblTodaysDate(0), (1), lblWeekFromToday(0), (1).
struct TodayLines {
    std::string todaysDate[2];
    std::string weekFromToday[2];
};

// Today and today + 7 (from TodayJdn) in todayCal, with the weekday and
// phrases in language. format, strDateSep and strThousSep govern CE, JC and
// JDN; hyphen (0 or 1) ORD and ISO.
TodayLines BuildTodayLines(CalendarKind todayCal, int16_t language, DateFormat format, int16_t hyphen);
// The text of one day in the display's form, "der " not included.
std::string TodayDisplayDateText(int32_t jdn, CalendarKind todayCal, DateFormat format, int16_t hyphen);
