// What every reader and writer of a date form has in common: the status a
// reader gives back, the options the texts are written and read with, and
// the two shapes of function a form's row in the table of date forms
// (calendar/form_table.h) holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

// The result of reading a date or number text.
enum class ReadStatus : int16_t {
    OutOfRange = -1,  // a date of the form, but beyond the range of years or day numbers
    NotValid = 0,     // not a date of the form (or not one that exists)
    Read = 1,
};

// The options a form's text is written and read with, as the main window or
// qvx has them.
struct FormTextOptions {
    DateFormat format = YMD;          // order of the numbers of CE and JC dates
    int16_t hyphen = 1;               // 1: ordinal and ISO week dates with hyphens
    std::string_view dateSep = "-";   // CE/JC date separator
    std::string_view thousSep = ",";  // thousands separator of day numbers and CE/JC years
    // Day numbers as Compute reads them (digits, sign, commas and strThousSep;
    // ParseJdnText) rather than as a converted field is read back (ParseDate).
    bool strictDayNumber = false;
};

// Reads text; on ReadStatus::Read record.Jdn is the day number, and a form
// whose date is a year, month and day may leave those in the record too.
using FormReader = ReadStatus (*)(std::string_view text, const FormTextOptions& options, EuroDate& record);
// Reads text only where it is already the text the form's rewrite writes
// for the date it reads (the usual case of a field as typed or pasted from
// a result line), so that the caller keeps text as the canonical text:
// then it gives true, with record as the form's reader leaves it. False,
// with record untouched, for every other text, which the reader reads.
using FormCanonicalReader = bool (*)(std::string_view text, const FormTextOptions& options, EuroDate& record);
// The canonical reader of a form without one.
inline bool ReadsNoCanonicalText(std::string_view, const FormTextOptions&, EuroDate&) { return false; }
// Writes the text of record.Jdn (no suffix) into out and returns its length;
// when that is more than capacity, what out holds is not the text. A form
// that is a year, month and day of a calendar leaves that date in record.
using FormWriter = size_t (*)(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);

// The long form of a day, for a form that has one ("1 Tishri 5785"), in a
// language (0 English, 1 German, 2 Spanish).
using FormLongWriter = std::string (*)(int32_t jdn, int16_t language);

// FormWriter's contract for a text made elsewhere.
inline size_t CopyFormText(std::string_view text, char* out, size_t capacity) {
    if (text.size() <= capacity) std::memcpy(out, text.data(), text.size());
    return text.size();
}
