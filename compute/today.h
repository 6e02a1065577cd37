// Today's date in the forms of the date fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/compute_window.h"

// The CE or JC text of the day n days after today (no suffix); any other
// kind is written as CE.
std::string TodayPlusDaysText(int16_t n, DateFormat format, std::string_view dateSep, CalendarKind kind);
// Today's date as the Today button writes it into a field of that kind
// (no suffix). hyphen is the value of chkHyphen.
std::string TodayFieldText(CalendarKind kind, DateFormat format, int16_t hyphen);
// The click of cmdToday(index): 0 the first date field, 1 the second.
void cmdToday_Click(ComputeWindow& w, int16_t index);
