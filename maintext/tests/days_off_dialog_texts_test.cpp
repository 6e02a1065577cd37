// The days-off dialog's texts: the summary of what a holiday file holds,
// the reader's messages with their line numbers, the English fallback.
#include <gtest/gtest.h>

#include "calendar/date_record.h"
#include "maintext/days_off_dialog_texts.h"
#include "text/translation.h"

namespace {

class DaysOffTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FillTranslationTable();
        InitCalendarTables();
    }
    void TearDown() override {
        strDateSep = "-";
        strThousSep = ",";
    }
};

int32_t Jdn(int32_t year, int32_t month, int32_t day) {
    EuroDate d{year, month, day, LetterGregorian, 0, 0};
    return EuroDateToJdn(d);
}

DaysOffLoad Holding(size_t oneOff, size_t yearly, size_t rules) {
    DaysOffLoad load;
    load.oneOffCount = oneOff;
    load.yearlyCount = yearly;
    load.ruleCount = rules;
    if (oneOff > 0) {
        load.firstJdn = Jdn(2024, 1, 1);
        load.lastJdn = oneOff == 1 ? load.firstJdn : Jdn(2025, 12, 26);
    }
    return load;
}

TEST_F(DaysOffTextsTest, SummaryLines) {
    const struct {
        const char* name;
        DaysOffLoad load;
        bool haveFile;
        DateFormat format;
        const char* dateSep;
        const char* thousSep;
        const char* expected;
    } rows[] = {
        {"no file", Holding(0, 0, 0), false, YMD, "-", ",", "No holiday file."},
        {"a file without holidays", Holding(0, 0, 0), true, YMD, "-", ",", "no holidays"},
        {"one day", Holding(1, 0, 0), true, YMD, "-", ",", "1 holiday on 2024-01-01"},
        {"days", Holding(14, 0, 0), true, YMD, "-", ",", "14 holidays from 2024-01-01 to 2025-12-26"},
        {"days in the user's date format", Holding(14, 0, 0), true, DMY, ".", ",",
         "14 holidays from 01.01.2024 to 26.12.2025"},
        {"counts grouped", Holding(12345, 0, 0), true, YMD, "-", ".",
         "12.345 holidays from 2024-01-01 to 2025-12-26"},
        {"one every year", Holding(0, 1, 0), true, YMD, "-", ",", "1 date every year"},
        {"every year", Holding(0, 3, 0), true, YMD, "-", ",", "3 dates every year"},
        {"one rule", Holding(0, 0, 1), true, YMD, "-", ",", "1 yearly rule"},
        {"all three", Holding(14, 3, 2), true, YMD, "-", ",",
         "14 holidays from 2024-01-01 to 2025-12-26, 3 dates every year, 2 yearly rules"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        strDateSep = row.dateSep;
        strThousSep = row.thousSep;
        EXPECT_EQ(DaysOffSummaryLine(row.load, row.haveFile, 0, row.format), row.expected);
    }
}

TEST_F(DaysOffTextsTest, MessagesNameTheirLines) {
    EXPECT_EQ(HolidayMessageLine({0, HolidayMessageKind::FileMissing}, 0),
              "The holiday file was not found; no holidays are used.");
    EXPECT_EQ(HolidayMessageLine({12, HolidayMessageKind::NoSuchDay}, 0), "Line 12: There is no such day.");
    // A language without texts of its own reads English.
    EXPECT_EQ(HolidayMessageLine({3, HolidayMessageKind::TimedEvent}, 7),
              "Line 3: " + std::string(EnglishHolidayMessage(HolidayMessageKind::TimedEvent)));
}

TEST_F(DaysOffTextsTest, StillBeingReadNamesWhatIsRead) {
    const struct {
        bool file, region;
        int16_t language;
        const char* text;
    } rows[] = {
        {true, false, 0, "The holiday file is still being read. Compute again once it has been read."},
        {false, true, 0, "The region's holidays are still being read. Compute again once they have been read."},
        {true, true, 0,
         "The holiday file and the region's holidays are still being read. Compute again once they have been read."},
        {true, false, 1, "Die Feiertagsdatei wird noch gelesen. Berechnen Sie erneut, sobald sie gelesen ist."},
        {false, true, 1, "Die Feiertage der Region werden noch gelesen. Berechnen Sie erneut, sobald sie gelesen sind."},
        {true, true, 1,
         "Die Feiertagsdatei und die Feiertage der Region werden noch gelesen. Berechnen Sie erneut, sobald sie "
         "gelesen sind."},
        {true, false, 2, "El archivo de festivos todavía se está leyendo. Vuelva a calcular cuando se haya leído."},
        {false, true, 2,
         "Los festivos de la región todavía se están leyendo. Vuelva a calcular cuando se hayan leído."},
        {true, true, 2,
         "El archivo de festivos y los festivos de la región todavía se están leyendo. Vuelva a calcular cuando se "
         "hayan leído."},
        // A language without texts of its own reads English.
        {false, true, 7, "The region's holidays are still being read. Compute again once they have been read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.file << row.region << " language " << row.language);
        EXPECT_EQ(DaysOffStillBeingReadText(row.file, row.region, row.language), row.text);
    }
}

TEST_F(DaysOffTextsTest, CaptionsFallBackToEnglishAndToTheirKey) {
    EXPECT_EQ(DaysOffCaption("Close", 1), "Schliessen");
    EXPECT_EQ(DaysOffCaption("Close", 7), "Close");
    EXPECT_EQ(DaysOffCaption("No item of this name", 2), "No item of this name");
}

}  // namespace

TEST_F(DaysOffTextsTest, RegionsAsTheChooserListsThem) {
    const struct {
        Region region;
        const char* text;
    } rows[] = {
        {{"DE", "Germany", "Deutschland", "", "DE.txt"}, "DE - Germany (Deutschland)"},
        {{"DE-BY", "Bavaria", "Bayern", "DE", "DE-BY.txt"}, "DE-BY - Bavaria (Bayern)"},
        {{"US", "United States", "United States", "", "US.txt"}, "US - United States"},
        {{"ZA", "South Africa", "South Africa / Suid-Afrika", "", "ZA.txt"}, "ZA - South Africa / Suid-Afrika"},
    };
    for (const auto& row : rows) EXPECT_EQ(RegionChoiceText(row.region), row.text);
}

TEST_F(DaysOffTextsTest, ARegionIsUnusableWhenItsFileGivesNoHolidays) {
    const struct {
        const char* name;
        std::vector<HolidayMessage> messages;
        bool unusable;
    } rows[] = {
        {"read clean", {}, false},
        {"a line it cannot read", {{12, HolidayMessageKind::NotADate}}, false},
        {"missing", {{0, HolidayMessageKind::FileMissing}}, true},
        {"unreadable", {{0, HolidayMessageKind::FileUnreadable}}, true},
        {"no holidays", {{0, HolidayMessageKind::NoHolidays}}, true},
        {"too many, the rest used", {{400, HolidayMessageKind::TooManyHolidays}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DaysOffLoad load;
        load.regionMessages = row.messages;
        EXPECT_EQ(RegionHolidaysUnusable(load), row.unusable);
        load.regionMessages.clear();
        load.messages = row.messages;
        EXPECT_FALSE(RegionHolidaysUnusable(load)) << "the holiday file's messages are its own";
    }
}
