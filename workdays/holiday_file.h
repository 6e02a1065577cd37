// Reading the user's holiday file: an iCalendar file when it looks like one
// (LooksLikeCalendar), else the plain text form. A missing, unreadable or
// too large file (over MaxHolidayFileBytes) gives a message and no holidays.
#pragma once

#include <string>

#include "workdays/holiday_messages.h"

// asRules: a text file gives its lines as rule lines (holiday_text.h).
HolidayReadResult ReadHolidayFile(const std::string& path, bool asRules = false);
// The same on bytes already read.
HolidayReadResult ReadHolidayBytes(std::string_view bytes, bool asRules = false);
