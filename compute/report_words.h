// The words of the result lines in each language, as a line writes them
// (cased already), looked up in the translation table once at start-up: a
// line takes each word by its number from here and searches nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/languages.h"

// The words, each with its English item of the translation table.
enum class ReportWord : uint8_t {
    To,  // "to", between the two dates of a count
    // The units of counts, differences and breakdowns.
    Day,
    Days,
    Week,
    Weeks,
    Month,
    Months,
    Year,
    Years,
    // A difference added or taken away.
    Plus,
    Minus,
    OutOfRange,  // the line of a result outside the limits
    // The counting notes.
    IncludingFirstDate,
    ExcludingFirstDate,
    NotCountingWeekendDays,
    // The note of a date a roll rule moved off a day off (%1 the day off):
    // the result moved, or the start of a count of working days.
    RolledToNext,
    RolledToPrevious,
    RolledToPreviousForMonth,
    RolledToNextForMonth,
    CountedFromNext,
    CountedFromPrevious,
    CountedFromPreviousForMonth,
    CountedFromNextForMonth,
};
inline constexpr int ReportWordCount = int(ReportWord::CountedFromNextForMonth) + 1;

// The words with the blanks or the comma a line writes around them, made
// from the words above: each one piece of a line instead of two or three.
enum class ReportPhrase : uint8_t {
    SpacedTo,  // " to "
    SpacedDay,  // " day"
    SpacedDays,
    SpacedMonth,
    SpacedMonths,
    SpacedWeek,
    SpacedWeeks,
    SpacedYear,
    SpacedYears,
    SpacedPlus,  // " plus "
    SpacedMinus,
    CommaIncludingFirstDate,  // ", including 1st date"
    CommaExcludingFirstDate,
    CommaNotCountingWeekendDays,
};
inline constexpr int ReportPhraseCount = int(ReportPhrase::CommaNotCountingWeekendDays) + 1;

// Fills the words of every language from the translation table, which must
// be filled first (LoadProgramTextsAndTables does both in this order).
// Calling it again gives the same words.
void BuildReportWords();

namespace report_words {
// [language][word], filled by BuildReportWords; an empty text for a
// language outside the table.
extern std::array<std::array<std::string, ReportWordCount>, LanguageCount> words;
extern std::array<std::array<std::string, ReportPhraseCount>, LanguageCount> phrases;
extern std::array<std::array<std::string, 8>, LanguageCount> commaWeekdays;
extern const std::string none;
}  // namespace report_words

// The word in language; "" for a language outside the table, for a word
// the translation table lacks, and before the words are built. Inline:
// a result line takes several.
inline const std::string& ReportWordText(int16_t language, ReportWord word) {
    if (!IsLanguage(language)) return report_words::none;
    return report_words::words[size_t(language)][size_t(word)];
}

// The phrase in language; "" as for ReportWordText.
inline const std::string& ReportPhraseText(int16_t language, ReportPhrase phrase) {
    if (!IsLanguage(language)) return report_words::none;
    return report_words::phrases[size_t(language)][size_t(phrase)];
}

// ", " and the weekday's name (DayNames: 0 Sunday .. 6 Saturday) in
// language, as a line writes it after a date; "" outside the table.
inline const std::string& CommaWeekdayText(int16_t language, int16_t day) {
    if (!IsLanguage(language) || day < 0 || day > 7) return report_words::none;
    return report_words::commaWeekdays[size_t(language)][size_t(day)];
}
