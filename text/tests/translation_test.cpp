// The built-in translation table, month and weekday names.

#include "text/translation.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "text/program_text.h"

namespace {

TEST(TranslationBeforeFill, EverythingIsEmpty) {
  // Runs in its own process (one test a process under CTest), so the table
  // is not filled yet.
  if (!TranslationItems().empty()) GTEST_SKIP() << "table already filled in this process";
  EXPECT_EQ(Translate("Compute", 1), "");
  EXPECT_EQ(Translate("Compute", 0), "");
  EXPECT_EQ(MonthNames(0, 1), "");
  EXPECT_EQ(DayNames(1, 0), "");
}

class TranslationTest : public testing::Test {
 protected:
  void SetUp() override { FillTranslationTable(); }
};

TEST_F(TranslationTest, FillingSetsTheTextLanguageToEnglish) {
  intTextLanguage = 2;
  FillTranslationTable();
  EXPECT_EQ(intTextLanguage, 0);
}

TEST_F(TranslationTest, ItemsInEachLanguage) {
  struct Row {
    const char* english;
    const char* german;
  };
  const Row rows[] = {
      {"Common Era", "Common Era"},
      {"Compute", "Berechnen"},
      {"Error", "Fehler"},
      {"Out of Range", "Ausserhalb des erlaubten Bereichs"},
      {"Second -> First", "Zweites -> Erstes"},
      {"Include first date in days-beween-dates", "Erstes Datum einschliessen"},
      {"Count weekend days in days-between-dates", "Wochenendtage zaehlen"},
      {"The output window is empty.", "Das Ausgabefenster is leer."},
      {"Click to change calendar", "Anklicken um Kalender zu veraendern"},
      {"yyyy-ddd", "JJJJ-TTT"},
      {"minus", "minus"},
      {"Reset", "Rueckstellen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.english);
    EXPECT_EQ(Translate(row.english, 0), row.english);
    EXPECT_EQ(Translate(row.english, 1), row.german);
    EXPECT_EQ(Translate(row.english, 2), "");
  }
}

TEST_F(TranslationTest, EveryItemHasEnglishAndGermanAndNoSpanish) {
  const std::vector<std::string>& items = TranslationItems();
  EXPECT_EQ(items.size(), 70u);
  EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size())
      << "each item is known by its own English text";
  for (const std::string& english : items) {
    SCOPED_TRACE(english);
    EXPECT_EQ(Translate(english, 0), english);
    EXPECT_FALSE(Translate(english, 1).empty());
    EXPECT_EQ(Translate(english, 2), "");
    // The table keeps to plain letters: umlauts are spelt out.
    for (unsigned char c : Translate(english, 1)) EXPECT_LT(c, 0x80);
  }
}

TEST_F(TranslationTest, UnknownItemsAndLanguagesGiveEmptyText) {
  EXPECT_EQ(Translate("compute", 0), "") << "items are matched exactly";
  EXPECT_EQ(Translate("Compute ", 1), "");
  EXPECT_EQ(Translate("", 0), "");
  EXPECT_EQ(Translate("Berechnen", 1), "") << "items are known by their English text";
  for (int16_t language : {int16_t{-1}, int16_t{3}, int16_t{5}, int16_t{INT16_MIN}, int16_t{INT16_MAX}}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(Translate("Compute", language), "");
  }
}

TEST_F(TranslationTest, MonthNames) {
  const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
  const char* german[] = {"Januar", "Februar", "Maerz",     "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  for (int16_t m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(MonthNames(0, m), english[m - 1]);
    EXPECT_EQ(MonthNames(1, m), german[m - 1]);
    for (int16_t language = 2; language <= 5; ++language) EXPECT_EQ(MonthNames(language, m), "");
  }
  EXPECT_EQ(MonthNames(1, 3), "Maerz");
  struct Bad {
    int16_t language, month;
  };
  for (Bad b : {Bad{0, 0}, Bad{0, 13}, Bad{0, -1}, Bad{1, INT16_MAX}, Bad{6, 1}, Bad{-1, 1},
                Bad{INT16_MIN, INT16_MIN}}) {
    SCOPED_TRACE(testing::Message() << b.language << "/" << b.month);
    EXPECT_EQ(MonthNames(b.language, b.month), "");
  }
}

TEST_F(TranslationTest, DayNames) {
  const char* english[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const char* german[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  for (int16_t d = 0; d <= 6; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(DayNames(0, d), english[d]);
    EXPECT_EQ(DayNames(1, d), german[d]);
    EXPECT_EQ(DayNames(2, d), "");
  }
  EXPECT_EQ(DayNames(0, 0), "Sunday");
  EXPECT_EQ(DayNames(0, 7), "") << "day 7 has a slot but no name";
  EXPECT_EQ(DayNames(1, 7), "");
  struct Bad {
    int16_t language, day;
  };
  for (Bad b : {Bad{0, -1}, Bad{0, 8}, Bad{3, 0}, Bad{5, 1}, Bad{-1, 0}, Bad{INT16_MAX, INT16_MAX}}) {
    SCOPED_TRACE(testing::Message() << b.language << "/" << b.day);
    EXPECT_EQ(DayNames(b.language, b.day), "");
  }
}

TEST_F(TranslationTest, FillingTwiceChangesNothing) {
  FillTranslationTable();
  EXPECT_EQ(TranslationItems().size(), 70u);
  EXPECT_EQ(Translate("Help", 1), "Hilfe");
}

TEST(InterfaceLanguage, StartsAsEnglish) { EXPECT_EQ(intLanguage, 0); }

}  // namespace
