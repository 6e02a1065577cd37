// Which month the month page opens on: the month of the first date field
// when it holds a CE, JC or JDN date that reads, else the month of today.
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/date_record.h"

struct MonthToShow {
    int32_t year = 0;
    int16_t month = 1;  // 1..12
};

// firstDateText is the field's text (blanks around it are ignored), kind the
// field's CalendarKind, format the user's DateFormat and dateSep the current
// CE/JC separator. todayJdn is used when the field gives no date. A JC
// date gives its Julian year and month; the page's own calendar option is
// not changed by opening.
MonthToShow MonthToOpen(std::string_view firstDateText, CalendarKind kind, DateFormat format,
                        std::string_view dateSep, int32_t todayJdn);
