// The interface languages, one row each. A language's number is its row:
// the value of intLanguage and of the settings file's first line, and the
// index of every table that holds a text for each language (the built-in
// translations, the month and weekday names, the validation messages, the
// help texts, the long forms of the world calendars). Its code names it in
// the program text file, for qvx --lang and in the desktop's locale.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct LanguageRow {
    std::string_view code;  // "en": the program text file's column, qvx --lang, the locale's prefix
    std::string_view name;  // in English
    // Whether the language writes nouns inside a sentence with their
    // capital ("229 Tage"); the others write the words of a result line
    // and of the date-order caption in lower case ("229 days").
    bool capitalNouns;
};

inline constexpr std::array<LanguageRow, 3> Languages = {{
    {"en", "English", false},
    {"de", "German", true},
    {"es", "Spanish", false},
}};
inline constexpr int16_t LanguageCount = int16_t(Languages.size());

// The languages that rules of their own name (the first is also the one a
// text missing in another language falls back to).
inline constexpr int16_t LanguageEnglish = 0;
inline constexpr int16_t LanguageGerman = 1;
static_assert(Languages[LanguageEnglish].code == "en" && Languages[LanguageGerman].code == "de");

// Whether language is a row of the table; the settings file may name any
// number.
constexpr bool IsLanguage(int16_t language) { return language >= 0 && language < LanguageCount; }

// The language whose code is code exactly (lower case, as the program text
// file writes it); -1 for none.
constexpr int16_t LanguageOfCode(std::string_view code) {
    for (int16_t l = 0; l < LanguageCount; ++l)
        if (Languages[size_t(l)].code == code) return l;
    return -1;
}

// The language of a locale variable's value as desktop programs read it
// ("de_DE.UTF-8", "es", "de:en"): the language whose code it starts with,
// English for any other value.
constexpr int16_t LanguageOfLocale(std::string_view value) {
    for (int16_t l = 0; l < LanguageCount; ++l)
        if (value.starts_with(Languages[size_t(l)].code)) return l;
    return LanguageEnglish;
}

// Whether language writes nouns with their capital inside a sentence;
// false for a number outside the table.
constexpr bool CapitalNouns(int16_t language) {
    return IsLanguage(language) && Languages[size_t(language)].capitalNouns;
}
