// The built-in English/German/Spanish translation table with month and
// weekday names. Items are known by their English text. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The interface language: 0 English, 1 German, 2 Spanish. Starts as
// English; the defaults take it from the environment and the settings file
// may set another value.
extern int16_t intLanguage;

// One item: a text per language index 0 to 2.
struct TranslatedText {
    std::array<std::string, 3> text;
};

// Fills the table (and sets intTextLanguage to English). Called once at
// start-up before any caption is set; calling it again changes nothing.
void FillTranslationTable();

// The item's text in language (0 English, 1 German, 2 Spanish); "" for an
// unknown item, an empty slot, a language outside 0..2, or before the
// table is filled.
const std::string& Translate(std::string_view english, int16_t language);
// The same, but english itself where Translate gives "": a message that is
// written before the table is filled, or in a language it lacks, still
// says something. The view lives as long as english does.
std::string_view TranslateOrEnglish(std::string_view english, int16_t language);

// Month 1..12 in language 0..5 (3..5 are empty); day 0 Sunday .. 6
// Saturday (7 is empty) in language 0..2. "" for an empty slot or an index
// outside the ranges.
const std::string& MonthNames(int16_t language, int16_t month);
const std::string& DayNames(int16_t language, int16_t day);
// The short weekday names of the items "Sun" .. "Sat" (day 0 Sunday .. 6
// Saturday) in language 0..2, by index; "" outside the ranges.
const std::string& DayAbbreviations(int16_t language, int16_t day);

// The English texts of all items, in table order; empty before the table
// is filled.
const std::vector<std::string>& TranslationItems();
