// The options Compute reads, as one record: the window gives them all at
// once (ComputeWindow::Options), Compute copies them at the start of every
// computation, and qvx, the tests and the fuzzers set them in one
// assignment. A new option is a new member here and one line where the
// window fills it.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"

struct DaysOffInForce;

struct ComputeOptions {
    CalendarKind intFirstCal = CE;    // GetCal(1)
    CalendarKind intSecondCal = CE;   // GetCal(2)
    DateFormat dateFormat = YMD;      // UsersDateFormat(): the three date-format flags as one value
    int16_t intIncludeFirstDate = 0;  // chkIncludeFirstDate, 0 or 1
    int16_t intIncludeWeekends = 1;   // chkIncludeWeekends
    int16_t intVerbose = 1;           // chkVerbose
    int16_t intHyphen = 1;            // chkHyphen
    // The language of the result lines and messages, a row of
    // text/languages.h: the window's intLanguage, qvx's --lang.
    int16_t language = 0;
    // The weekend and holidays left out when intIncludeWeekends is 0; null
    // for Saturday and Sunday without holidays (compute/days_off_in_force.h).
    // Not owned: whoever sets it (the window, qvx) keeps the days off alive
    // while computations use them, so copying the options stays cheap.
    const DaysOffInForce* daysOff = nullptr;

    bool operator==(const ComputeOptions&) const = default;
};
