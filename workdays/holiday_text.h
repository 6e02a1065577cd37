// The holiday text file, read by the rule reader (holiday_rules.h): one
// holiday or rule a line.
//   2024-12-24 Christmas Eve    one day (CE; the year may have more digits
//                               and a sign: -0044-03-15)
//   --12-25 Christmas           every year; --02-29 in leap years only
//   easter+1 Easter Monday      and the other rules of holiday_rules.h
//   # a comment                 and blank lines are skipped
// The text after the date, trimmed, is the holiday's name. A line that is
// none of these gives a message with its number (from 1) and the rest of the
// file is read. Lines end with LF, CR LF or CR; a UTF-8 byte order mark at
// the start is skipped.
#pragma once

#include <string_view>

#include "workdays/holiday_messages.h"

// A file of plain lines only (days and yearly dates without qualifiers)
// gives the lists of days and yearly dates it always gave; a file with a
// rule, or any file when asRules is set (to merge it with other rule
// lines), gives its lines as HolidayList::ruleLines.
HolidayReadResult ReadHolidayText(std::string_view text, bool asRules = false);

// Whether the rules are plain lines only, and those as the lists.
bool HoldsOnlyPlainLines(const HolidayRules& rules);
HolidayList PlainLists(HolidayRules rules);
