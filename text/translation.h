// The built-in translation table with month and weekday names, a text for
// each language of text/languages.h. Items are known by their English
// text. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/languages.h"

// The main window's interface language, a row of text/languages.h (0
// English, 1 German, 2 Spanish). Starts as English; the defaults take it
// from the environment and the settings file may set another value. The
// window sets it into the options of Compute; nothing below the windows
// reads it.
extern int16_t intLanguage;

// Fills the table (and sets intTextLanguage to English). Called once at
// start-up before any caption is set; calling it again changes nothing.
// The items themselves are constant: a text becomes a std::string when it
// is first asked for.
void FillTranslationTable();
// Whether FillTranslationTable has run.
bool TranslationTableFilled();

// The item's text in language; "" for an unknown item, an empty slot, a
// language outside the table, or before the table is filled.
const std::string& Translate(std::string_view english, int16_t language);
// The same text as a view of the constant table, made into no string.
std::string_view TranslatedView(std::string_view english, int16_t language);
// The same, but english itself where Translate gives "": a message that is
// written before the table is filled, or in a language it lacks, still
// says something. The view lives as long as english does.
std::string_view TranslateOrEnglish(std::string_view english, int16_t language);

// Month 1..12; day 0 Sunday .. 6 Saturday (7 is empty). "" for an empty
// slot, a language outside the table or an index outside the ranges.
const std::string& MonthNames(int16_t language, int16_t month);
const std::string& DayNames(int16_t language, int16_t day);
// The short weekday names of the items "Sun" .. "Sat" (day 0 Sunday .. 6
// Saturday), by index; "" outside the ranges.
const std::string& DayAbbreviations(int16_t language, int16_t day);

// The English texts of all items, in table order; empty before the table
// is filled.
const std::vector<std::string>& TranslationItems();

// A word of the table as it stands inside a sentence: in lower case,
// unless the language writes nouns with their capital (CapitalNouns).
void InSentenceCase(std::string& word, int16_t language);
