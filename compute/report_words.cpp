#include "compute/report_words.h"

#include <array>

#include "text/languages.h"
#include "text/translation.h"
#include "text/utf8_text.h"

namespace {

enum class Casing : uint8_t {
    AsTable,   // as the translation table writes it
    Lower,     // lower case in every language
    Sentence,  // lower case unless the language writes nouns with their capital
};

struct WordRow {
    ReportWord word;
    const char* english;  // the item of the translation table
    Casing casing;
};

constexpr WordRow kWords[] = {
    {ReportWord::To, "To", Casing::Lower},
    {ReportWord::Day, "Day", Casing::Sentence},
    {ReportWord::Days, "Days", Casing::Sentence},
    {ReportWord::Week, "Week", Casing::Sentence},
    {ReportWord::Weeks, "Weeks", Casing::Sentence},
    {ReportWord::Month, "Month", Casing::Sentence},
    {ReportWord::Months, "Months", Casing::Sentence},
    {ReportWord::Year, "Year", Casing::Sentence},
    {ReportWord::Years, "Years", Casing::Sentence},
    {ReportWord::Plus, "plus", Casing::AsTable},
    {ReportWord::Minus, "minus", Casing::AsTable},
    {ReportWord::OutOfRange, "Out of Range", Casing::AsTable},
    {ReportWord::IncludingFirstDate, "including 1st date", Casing::AsTable},
    {ReportWord::ExcludingFirstDate, "excluding 1st date", Casing::AsTable},
    {ReportWord::NotCountingWeekendDays, "not counting weekend days", Casing::AsTable},
    {ReportWord::RolledToNext, "%1 is a day off: the next working day", Casing::AsTable},
    {ReportWord::RolledToPrevious, "%1 is a day off: the previous working day", Casing::AsTable},
    {ReportWord::RolledToPreviousForMonth,
     "%1 is a day off: the previous working day, as the next is in another month", Casing::AsTable},
    {ReportWord::RolledToNextForMonth,
     "%1 is a day off: the next working day, as the previous is in another month", Casing::AsTable},
    {ReportWord::CountedFromNext, "%1 is a day off: counted from the next working day", Casing::AsTable},
    {ReportWord::CountedFromPrevious, "%1 is a day off: counted from the previous working day", Casing::AsTable},
    {ReportWord::CountedFromPreviousForMonth,
     "%1 is a day off: counted from the previous working day, as the next is in another month", Casing::AsTable},
    {ReportWord::CountedFromNextForMonth,
     "%1 is a day off: counted from the next working day, as the previous is in another month", Casing::AsTable},
};
static_assert(std::size(kWords) == ReportWordCount);

constexpr bool RowsInWordOrder() {
    for (int i = 0; i < ReportWordCount; ++i)
        if (int(kWords[i].word) != i) return false;
    return true;
}
static_assert(RowsInWordOrder());

struct PhraseRow {
    ReportPhrase phrase;
    const char* before;
    ReportWord word;
    const char* after;
};

constexpr PhraseRow kPhrases[] = {
    {ReportPhrase::SpacedTo, " ", ReportWord::To, " "},
    {ReportPhrase::SpacedDay, " ", ReportWord::Day, ""},
    {ReportPhrase::SpacedDays, " ", ReportWord::Days, ""},
    {ReportPhrase::SpacedMonth, " ", ReportWord::Month, ""},
    {ReportPhrase::SpacedMonths, " ", ReportWord::Months, ""},
    {ReportPhrase::SpacedWeek, " ", ReportWord::Week, ""},
    {ReportPhrase::SpacedWeeks, " ", ReportWord::Weeks, ""},
    {ReportPhrase::SpacedYear, " ", ReportWord::Year, ""},
    {ReportPhrase::SpacedYears, " ", ReportWord::Years, ""},
    {ReportPhrase::SpacedPlus, " ", ReportWord::Plus, " "},
    {ReportPhrase::SpacedMinus, " ", ReportWord::Minus, " "},
    {ReportPhrase::CommaIncludingFirstDate, ", ", ReportWord::IncludingFirstDate, ""},
    {ReportPhrase::CommaExcludingFirstDate, ", ", ReportWord::ExcludingFirstDate, ""},
    {ReportPhrase::CommaNotCountingWeekendDays, ", ", ReportWord::NotCountingWeekendDays, ""},
};
static_assert(std::size(kPhrases) == ReportPhraseCount);

constexpr bool PhrasesInOrder() {
    for (int i = 0; i < ReportPhraseCount; ++i)
        if (int(kPhrases[i].phrase) != i) return false;
    return true;
}
static_assert(PhrasesInOrder());

}  // namespace

std::array<std::array<std::string, ReportWordCount>, LanguageCount> report_words::words;
std::array<std::array<std::string, ReportPhraseCount>, LanguageCount> report_words::phrases;
std::array<std::array<std::string, 8>, LanguageCount> report_words::commaWeekdays;
const std::string report_words::none;

void BuildReportWords() {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        for (const WordRow& row : kWords) {
            std::string text(TranslatedView(row.english, language));
            if (row.casing == Casing::Lower)
                LowerCaseInPlace(text);
            else if (row.casing == Casing::Sentence)
                InSentenceCase(text, language);
            report_words::words[size_t(language)][size_t(row.word)] = std::move(text);
        }
        for (const PhraseRow& row : kPhrases)
            report_words::phrases[size_t(language)][size_t(row.phrase)] =
                row.before + report_words::words[size_t(language)][size_t(row.word)] + row.after;
        for (int16_t day = 0; day < 8; ++day)
            report_words::commaWeekdays[size_t(language)][size_t(day)] = ", " + DayNames(language, day);
    }
}
