// The caption rules and the today display's cycle, without a display.
#include <gtest/gtest.h>

#include "calendar/date_record.h"
#include "maintext/caption_texts.h"
#include "maintext/today_text.h"
#include "text/translation.h"

class CaptionTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FillTranslationTable();
        InitCalendarTables();
    }
};

TEST_F(CaptionTextsTest, RulesOfTheCaptions) {
    const struct {
        const char* name;
        std::string actual;
        const char* expected;
    } rows[] = {
        {"colon", ColonCaption("First date", 0), "First date:"},
        {"colon German", ColonCaption("Clear", 1), "Loeschen:"},
        {"lower unless German", LowerUnlessGerman("Days", 0), "days"},
        {"German keeps capitals", LowerUnlessGerman("Months", 1), "Monate"},
        {"lower in every language", LowerCaption("None", 1), "keine"},
        {"date order YMD", DateOrderCaption(YMD, 0), "year month day"},
        {"date order DMY German", DateOrderCaption(DMY, 1), "Tag Monat Jahr"},
        {"date order MDY", DateOrderCaption(MDY, 0), "month day year"},
        {"ordinal with hyphen", FirstDateOptionCaption(ORD, 0, 1), "Ordinal date (yyyy-ddd)"},
        {"ordinal without hyphen German", FirstDateOptionCaption(ORD, 1, 0), "Ordinaldatum (JJJJTTT)"},
        {"first-date suffix", FirstDateOptionCaption(LPW, 0, 1), "Velmora Leap Week week date (LPW)"},
        {"first-date ORD follows the hyphen", FirstDateOptionCaption(ORD, 0, 0), "Ordinal date (yyyyddd)"},
        {"second date has no suffix", CalendarOptionName(JDN, 1), "Julianische Tageszahl"},
        {"colon Spanish", ColonCaption("Thousands separator", 2), "Separador de millares:"},
        {"Spanish lower case keeps the accents", LowerUnlessGerman("Days", 2), "días"},
        {"Spanish none", LowerCaption("None", 2), "ninguno"},
        {"date order DMY Spanish", DateOrderCaption(DMY, 2), "día mes año"},
        {"date order YMD Spanish", DateOrderCaption(YMD, 2), "año mes día"},
        {"ordinal with hyphen Spanish", FirstDateOptionCaption(ORD, 2, 1), "Fecha ordinal (aaaa-ddd)"},
        {"first-date suffix Spanish", FirstDateOptionCaption(CE, 2, 1), "Fecha de la era común (CE)"},
        {"unknown language falls back to English", LowerUnlessGerman("Days", 7), "days"},
        {"unknown language colon", ColonCaption("Thousands separator", 7), "Thousands separator:"},
        {"separator sample YMD dot", SeparatorSample(YMD, "."), "2012.12.31"},
        {"separator sample DMY slash", SeparatorSample(DMY, "/"), "31/12/2012"},
        {"separator sample MDY dash", SeparatorSample(MDY, "-"), "12-31-2012"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST_F(CaptionTextsTest, TodayCycleVisitsEveryFormBothWays) {
    const CalendarKind order[] = {CE, ISO, JC, ORD, LPM, LPW, JDN};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(NextTodayCal(order[i]), order[(i + 1) % 7]);
        EXPECT_EQ(PreviousTodayCal(order[(i + 1) % 7]), order[i]);
    }
    // Stored kinds outside the cycle count as CE.
    for (CalendarKind odd : {CalendarKind(3), CalendarKind(5), CalendarKind(9), CalendarKind(-1)}) {
        EXPECT_EQ(NextTodayCal(odd), ISO);
        EXPECT_EQ(PreviousTodayCal(odd), JDN);
    }
}

TEST_F(CaptionTextsTest, TodayLinesInEveryLanguageAndSeparator) {
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    TodayLines english = BuildTodayLines(JDN, 0, YMD, 1);
    EXPECT_EQ(english.todaysDate[0], "Today is Friday,");
    EXPECT_EQ(english.todaysDate[1], "2,460,448 JDN");
    strThousSep = "";
    EXPECT_EQ(BuildTodayLines(JDN, 0, YMD, 1).todaysDate[1], "2460448 JDN");
    strThousSep = ",";
    TodayLines german = BuildTodayLines(JC, 1, DMY, 1);
    EXPECT_EQ(german.todaysDate[1], "der 04-05-2024 JC");
    EXPECT_EQ(german.weekFromToday[1], "der 11-05-2024 JC");
    EXPECT_EQ(BuildTodayLines(ISO, 1, YMD, 0).todaysDate[1], "2024W205 ISO");
    TodayLines spanish = BuildTodayLines(CE, 2, DMY, 1);
    EXPECT_EQ(spanish.todaysDate[0], "Hoy es viernes,");
    EXPECT_EQ(spanish.todaysDate[1], "17-05-2024 CE");
    EXPECT_EQ(spanish.weekFromToday[0], "Dentro de una semana será");
    EXPECT_EQ(spanish.weekFromToday[1], "24-05-2024 CE");
    SetLocalDateSource({});
}
