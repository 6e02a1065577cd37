// Reading CE, JC and JDN texts, signed numbers, and the keystroke filters
// of the input fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

// Kinds CE, JC (record gets Year, Month, Day, Calendar, Jdn) and JDN (only
// Jdn). 1 read, 0 not a valid date of that form, -1 out of range.
int16_t ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format, EuroDate& d);
// Digits with an optional leading "-"; status 1, 0 or -1.
int32_t ParseLongText(std::string_view text, int16_t& status);
// A day number for Compute: digits with a sign and commas or the current
// thousands separator (strThousSep). 1, 0 or -1.
int16_t ParseJdnText(std::string_view text, int32_t& value);
// Removes every character that is neither a digit, "-", nor in separator.
void KeepDateCharacters(std::string& text, std::string_view separator);

// Keystroke filters: key codes are characters, 8 backspace, 3/22/24 copy,
// paste, cut with the control key.
bool DateKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra, bool admitW);
bool DateDiffKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra);
