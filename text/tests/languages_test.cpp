// The table of interface languages and the rules read from it.
#include "text/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/translation.h"

namespace {

TEST(Languages, CodesAreTwoLowerCaseLettersEachOnce) {
    std::set<std::string_view> codes, names;
    for (const LanguageRow& row : Languages) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.code.size(), 2u);
        for (const char c : row.code) EXPECT_TRUE(c >= 'a' && c <= 'z');
        EXPECT_FALSE(row.name.empty());
        codes.insert(row.code);
        names.insert(row.name);
    }
    EXPECT_EQ(codes.size(), Languages.size());
    EXPECT_EQ(names.size(), Languages.size());
}

TEST(Languages, ACodeNamesItsRowExactly) {
    for (int16_t l = 0; l < LanguageCount; ++l) EXPECT_EQ(LanguageOfCode(Languages[size_t(l)].code), l);
    for (const char* code : {"", "e", "EN", "De", "eng", "en ", "fr", "\xC3\xA9s"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageOfCode(code), -1);
    }
}

TEST(Languages, TheLocaleNamesTheLanguageItStartsWith) {
    const struct {
        const char* value;
        int16_t language;
    } rows[] = {
        {"de_DE.UTF-8", 1}, {"de", 1},    {"deu", 1},         {"es_ES@euro", 2}, {"es", 2},
        {"en_GB.UTF-8", 0}, {"fr_FR", 0}, {"C", 0},           {"POSIX", 0},      {"", 0},
        {"DE_de", 0},       {"e", 0},     {"sv_SE.UTF-8", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(LanguageOfLocale(row.value), row.language);
    }
    for (int16_t l = 0; l < LanguageCount; ++l)
        EXPECT_EQ(LanguageOfLocale(std::string(Languages[size_t(l)].code) + "_XX.UTF-8"), l);
}

TEST(Languages, OnlyGermanKeepsTheCapitalsOfNouns) {
    for (int16_t l = 0; l < LanguageCount; ++l) EXPECT_EQ(CapitalNouns(l), l == LanguageGerman) << l;
    for (const int16_t outside : {int16_t{-1}, LanguageCount, int16_t{INT16_MAX}, int16_t{INT16_MIN}}) {
        EXPECT_FALSE(IsLanguage(outside)) << outside;
        EXPECT_FALSE(CapitalNouns(outside)) << outside;
    }
}

TEST(Languages, InSentenceCase) {
    const struct {
        const char* word;
        int16_t language;
        const char* expected;
    } rows[] = {
        {"Days", 0, "days"}, {"Tage", 1, "Tage"},  {"Días", 2, "días"}, {"ÁÉÍ Ñ", 2, "áéí ñ"},
        {"Days", 7, "days"}, {"Days", -1, "days"}, {"", 1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word);
        std::string word = row.word;
        InSentenceCase(word, row.language);
        EXPECT_EQ(word, row.expected) << row.language;
    }
}

// Every language of the table has its column in the built-in tables.
TEST(Languages, EveryLanguageHasItsNamesAndItems) {
    FillTranslationTable();
    for (int16_t l = 0; l < LanguageCount; ++l) {
        SCOPED_TRACE(Languages[size_t(l)].name);
        for (int16_t m = 1; m <= 12; ++m) EXPECT_FALSE(MonthNames(l, m).empty()) << m;
        for (int16_t d = 0; d <= 6; ++d) {
            EXPECT_FALSE(DayNames(l, d).empty()) << d;
            EXPECT_FALSE(DayAbbreviations(l, d).empty()) << d;
        }
        for (const std::string& english : TranslationItems())
            EXPECT_FALSE(Translate(english, l).empty()) << english;
    }
    EXPECT_EQ(MonthNames(LanguageCount, 1), "");
    EXPECT_EQ(DayNames(LanguageCount, 1), "");
}

}  // namespace
