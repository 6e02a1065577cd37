// The year of the month page as the user types it, and stepping the page
// by one month.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole number: blanks around it, an optional sign and digits only, within
// 32 bits. false for anything else (letters, "2005.5", "", too many digits).
bool ParseWholeYear(std::string_view text, int32_t& year);

// Some day of month 1..12 of year, in the Julian calendar or the Common
// Era, lies within MinJdn..MaxJdn: the month can be shown, its other days
// and the neighbouring months' cells beyond the limits left blank.
bool IsDisplayableMonth(int32_t year, int16_t month, bool julian);

// The year text of a month page: a whole number for which month (1..12)
// can be shown in the calendar.
bool ReadMonthYear(std::string_view text, int16_t month, bool julian, int32_t& year);

// One step of the page: monthIndex 0..11 (January 0), next or previous.
// Past December or January the year text becomes the year plus or minus 1
// in decimal. Nothing changes and false is returned when the year must
// change but the text is not a whole number, or when it is one and the
// month stepped to cannot be shown in the calendar.
bool StepMonth(std::string& yearText, int16_t& monthIndex, bool next, bool julian);
