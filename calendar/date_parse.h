// Reading CE, JC and JDN texts, signed numbers, and the keystroke filters
// of the input fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/form_text.h"

// Kinds CE, JC (record gets Year, Month, Day, Calendar, Jdn) and JDN (only
// Jdn). Read, NotValid (not a valid date of that form) or OutOfRange.
ReadStatus ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format,
                     EuroDate& d);
// Digits with an optional leading "-"; Read, NotValid or OutOfRange.
int32_t ParseLongText(std::string_view text, ReadStatus& status);
// A day number for Compute: digits with a sign and commas or the current
// thousands separator (strThousSep). Read, NotValid or OutOfRange.
ReadStatus ParseJdnText(std::string_view text, int32_t& value);

// The readers of the CE, JC and JDN forms (FormReader).
inline ReadStatus ReadCeForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    return ParseDate(text, o.dateSep, CE, o.format, record);
}
inline ReadStatus ReadJcForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    return ParseDate(text, o.dateSep, JC, o.format, record);
}
ReadStatus ReadJdnForm(std::string_view text, const FormTextOptions& o, EuroDate& record);
// Removes every character that is neither a digit, "-", nor in separator.
void KeepDateCharacters(std::string& text, std::string_view separator);

// Keystroke filters: key codes are characters, 8 backspace, 3/22/24 copy,
// paste, cut with the control key.
bool DateKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra, bool admitW);
bool DateDiffKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra);
