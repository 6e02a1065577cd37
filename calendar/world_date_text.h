// The texts of the world's calendars: the numeric form year-month-day
// ("5785-07-01", perhaps with the form's abbreviation), the long form "day
// month year" in each language ("1 Tishri 5785", "1. Tischri 5785", "1 de
// tishrei de 5785"), and the month-name tables both use. Each calendar
// keeps its own table as data; a new language is one more column of names
// and one more pattern.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/world_date.h"

// The languages of the long forms, numbered as the program numbers its
// languages: 0 English, 1 German, 2 Spanish.
inline constexpr int16_t LongFormLanguageCount = 3;

// One name of a month: as each language writes it, and the further
// spellings a reader takes ("Tishrei|Tisri"). Readers compare names
// without case, accents, apostrophes, hyphens and blanks, so "Rabi'
// al-Awwal" and "rabi al awwal" are the same name.
struct CalendarMonthName {
    int16_t month;  // the month the name stands for
    std::array<std::string_view, LongFormLanguageCount> written;
    std::string_view spellings;
};

// How each language writes a long date around its day and month name.
struct LongDatePattern {
    std::string_view afterDay;
    std::string_view afterMonth;
};
inline constexpr std::array<LongDatePattern, LongFormLanguageCount> LongDatePatterns = {{
    {" ", " "},        // 1 Tishri 5785
    {". ", " "},       // 1. Tischri 5785
    {" de ", " de "},  // 1 de tishrei de 5785
}};

// A year as the numeric and long forms write it: years of 10000 and more
// in magnitude grouped as the user's locale groups digits, as the leap
// week texts do.
std::string WorldYearText(int32_t year);

// "5785-07-01": the year, then month and day in two digits, with hyphens;
// suffix (a blank and the form's abbreviation, or "") appended as given.
std::string FormatYearMonthDay(int32_t year, int32_t month, int32_t day, std::string_view suffix);

// The long form of a day of a month in language; "" for a language
// outside 0..LongFormLanguageCount-1.
std::string FormatLongDate(int32_t day, const CalendarMonthName& month, int32_t year, int16_t language);

// The three numbers a date text names, before any check against the
// calendar (the month as the matched name's month).
struct WorldDateFields {
    int64_t year = 0;
    int64_t month = 0;
    int64_t day = 0;
};

// The names of a month table as the readers compare them (MonthNameKey),
// each with its month, sorted: built once for each table.
struct MonthNameIndex {
    std::vector<std::pair<std::string, int16_t>> keys;
};
MonthNameIndex IndexMonthNames(std::span<const CalendarMonthName> names);
// The month of a name in the index, or 0.
int16_t MonthOfName(std::string_view name, const MonthNameIndex& index);

// The longest date text a reader looks at; a longer one is not a date.
inline constexpr size_t MaxDateTextLength = 200;

// Reads a numeric ([-]year-month-day, the year perhaps grouped by ",",
// ".", "'", a blank or a no-break space) or a long ("day month year",
// the day perhaps followed by ".", "de" around a Spanish month name)
// date text, with blanks and line ends around it and, after a blank,
// perhaps the form's abbreviation (any case). Read (Year within 32 bits),
// NotValid (not such a text, or a month name not in names), OutOfRange (a
// year beyond 32 bits).
ReadStatus ReadWorldDateFields(std::string_view text, std::string_view abbreviation,
                               const MonthNameIndex& names, WorldDateFields& fields);

// The text trimmed of blanks and line ends and of a trailing blank and
// abbreviation (any case); "" for a text longer than MaxDateTextLength.
std::string_view StripFormSuffix(std::string_view text, std::string_view abbreviation);

// A name as the readers compare names: lower-case letters and digits,
// accents folded (a to z), apostrophes, hyphens, dots and blanks dropped,
// "ss" for sharp s; a character that is none of these gives "?" in its
// place, so that it matches no name.
std::string MonthNameKey(std::string_view name);

// The record read from fields by toJdn, for the readers of the calendars:
// Read, NotValid for a month or day that does not exist, OutOfRange for a day
// beyond MinJdn..MaxJdn.
ReadStatus FinishWorldDateRead(const WorldDateFields& fields, bool (*toJdn)(WorldDate&), WorldDate& d);
