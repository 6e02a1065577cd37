// The plain text holiday file: one holiday a line.
//   2024-12-24 Christmas Eve    one day (CE; the year may have more digits
//                               and a sign: -0044-03-15)
//   --12-25 Christmas           every year; --02-29 in leap years only
//   # a comment                 and blank lines are skipped
// The text after the date, trimmed, is the holiday's name. A line that is
// none of these gives a message with its number (from 1) and the rest of the
// file is read. Lines end with LF, CR LF or CR; a UTF-8 byte order mark at
// the start is skipped.
#pragma once

#include <string_view>

#include "workdays/holiday_messages.h"

HolidayReadResult ReadHolidayText(std::string_view text);
