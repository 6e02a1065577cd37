// The caption texts of the main window and of the dialog that asks which
// field to clear, built from the built-in translation table. Plain C++ so
// the rules (colon, lower-casing, date order, suffixes) are tested without
// a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

// The entry in language; the English text when the table has none for
// that language (an entry not yet translated, a language outside the table).
std::string CaptionEntry(std::string_view english, int16_t language);
// The entry followed by ":".
std::string ColonCaption(std::string_view english, int16_t language);
// The entry as a sentence writes it (InSentenceCase): German keeps it as
// it is (nouns keep their capitals); every other language gets it in lower
// case.
std::string LowerUnlessGerman(std::string_view english, int16_t language);
// The entry in lower case, in every language.
std::string LowerCaption(std::string_view english, int16_t language);
// "Year", "Month" and "Day" in the order of format, one blank apart, lower
// case unless German.
std::string DateOrderCaption(DateFormat format, int16_t language);
// The name of a date form as the second-date options show it (a kind
// outside the table of date forms as CE).
std::string CalendarOptionName(CalendarKind kind, int16_t language);
// The first-date options: the name with " (CE)" etc.; a form whose shape
// follows the hyphen option shows that shape in the parentheses: "Ordinal
// date (yyyy-ddd)" or "(yyyyddd)".
std::string FirstDateOptionCaption(CalendarKind kind, int16_t language, int16_t hyphen);
// 31 December 2012 in the order of format with separator between the
// numbers: the captions of the date separator options.
std::string SeparatorSample(DateFormat format, std::string_view separator);
