// The year of the month page as the user types it, and stepping the page
// by one month.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole number: blanks around it, an optional sign and digits only, within
// 32 bits. false for anything else (letters, "2005.5", "", too many digits).
bool ParseWholeYear(std::string_view text, int32_t& year);

// Every cell of any grid of any month of year (both calendars) is a day the
// engine converts: the month's days and up to six days before and forty-one
// after the 1st lie within MinJdn..MaxJdn.
bool IsDisplayableMonthYear(int32_t year);

// The year text of a month page: a whole number that can be displayed.
bool ReadMonthYear(std::string_view text, int32_t& year);

// One step of the page: monthIndex 0..11 (January 0), next or previous.
// Past December or January the year text becomes the year plus or minus 1
// in decimal; when the year text is not one ReadMonthYear accepts, or the
// new year would not be, nothing changes and false is returned.
bool StepMonth(std::string& yearText, int16_t& monthIndex, bool next);
