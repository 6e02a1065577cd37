// Today's date in the forms of the date fields.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"
#include "compute/compute_window.h"

// Today's date as the Today button writes it into a field of that kind
// (no suffix). hyphen is the value of chkHyphen.
std::string TodayFieldText(CalendarKind kind, DateFormat format, int16_t hyphen);
// The click of cmdToday(index): 0 the first date field, 1 the second.
void cmdToday_Click(ComputeWindow& w, int16_t index);
