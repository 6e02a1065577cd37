// The plain rules of the auxiliary windows: web-link addresses, scheme
// rewrite, file extensions and launch messages, the help texts, and the
// placement and resize rules.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "text/translation.h"
#include "windowrules/help_text.h"
#include "windowrules/screen_fit.h"
#include "windowrules/site_address.h"
#include "windowrules/twips.h"
#include "windowrules/weblink.h"
#include "windowrules/window_layout.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return parts;
}

TEST(WebLink, AddressesOfTheTwoLabels) {
    EXPECT_EQ(SiteLinkAddress(), "http://www.example.com/");
    EXPECT_EQ(ManualLinkAddress(0), "http://www.example.com/qvx/qvx_manual.htm");
    EXPECT_EQ(ManualLinkAddress(1), "http://www.example.com/qvx/qvx_manual_g.htm");
    EXPECT_EQ(ManualLinkAddress(2), "http://www.example.com/qvx/qvx_manual.htm");
    EXPECT_EQ(ManualLinkAddress(7), "http://www.example.com/qvx/qvx_manual.htm");
}

TEST(WebLink, EveryHttpSchemeBecomesHttps) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"http://www.example.com/", "https://www.example.com/"},
        {"HTTP://WWW.EXAMPLE.COM/", "https://WWW.EXAMPLE.COM/"},
        {"hTtP://x", "https://x"},
        {"https://x", "https://x"},
        {"http://a/?next=HTTP://b", "https://a/?next=https://b"},
        {"http", "http"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(SecureAddress(row.in), row.out);
    }
}

TEST(WebLink, FileExtensions) {
    struct Row {
        const char* path;
        bool lower;
        const char* ext;
    } rows[] = {
        {"https://www.example.com/", true, "com/"},
        {"https://www.example.com/qvx/qvx_manual.htm", true, "htm"},
        {"https://www.example.com/qvx/QVX_MANUAL.HTM", true, "htm"},
        {"https://www.example.com/qvx/QVX_MANUAL.HTM", false, "HTM"},
        {"C:\\docs\\Readme.TXT", true, "txt"},
        {"C:\\docs.d\\readme", true, ""},
        {"a.b\\c", false, ""},
        {"archive.tar.gz", false, "gz"},
        {"name.", false, ""},
        {"noext", false, ""},
        {"", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(GetFileExtension(row.path, row.lower), row.ext);
    }
}

TEST(WebLink, LaunchMessages) {
    struct Row {
        int32_t result;
        const char* ext;
        const char* text;
    } rows[] = {
        {31, "htm",
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension 'htm' is not associated with any application program."},
        {31, "com/",
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension 'com/' is not associated with any application program."},
        {8, "htm", "Error launching web browser, error code = 8.\r\n\r\nOut of memory."},
        {2, "htm", "Error launching web browser, error code = 2.\r\n\r\nPlease try once more."},
        {0, "htm", "Error launching web browser, error code = 0."},
        {5, "htm", "Error launching web browser, error code = 5."},
        {32, "htm", "Error launching web browser, error code = 32."},
        {-3, "htm", "Error launching web browser, error code = -3."},
        {33, "htm", ""},
        {LaunchSucceeded, "htm", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        EXPECT_EQ(WebLaunchErrorMessage(row.result, row.ext), row.text);
    }
}

TEST(WebLink, OpenerExitStatuses) {
    EXPECT_GT(OpenerExitResult(0), 32);
    EXPECT_EQ(OpenerExitResult(1), LaunchFailed);
    EXPECT_EQ(OpenerExitResult(2), LaunchNotFound);
    EXPECT_EQ(OpenerExitResult(3), LaunchNoAssociation);
    EXPECT_EQ(OpenerExitResult(4), LaunchFailed);
    EXPECT_EQ(OpenerExitResult(127), LaunchFailed);
}

TEST(WebLink, OpenWebPageLaunchesTheSecureAddressAndReportsFailures) {
    struct Row {
        const char* address;
        int32_t result;
        const char* launched;
        const char* message;  // "" when none is shown
    } rows[] = {
        {"http://www.example.com/", 31, "https://www.example.com/",
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension 'com/' is not associated with any application program."},
        {"HTTP://www.example.com/qvx/qvx_manual.htm", 2, "https://www.example.com/qvx/qvx_manual.htm",
         "Error launching web browser, error code = 2.\r\n\r\nPlease try once more."},
        {"http://www.example.com/qvx/qvx_manual_g.htm", 8, "https://www.example.com/qvx/qvx_manual_g.htm",
         "Error launching web browser, error code = 8.\r\n\r\nOut of memory."},
        {"http://www.example.com/", 0, "https://www.example.com/",
         "Error launching web browser, error code = 0."},
        {"http://www.example.com/", 42, "https://www.example.com/", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        std::vector<std::string> launched;
        std::vector<std::string> messages;
        OpenWebPage(
            row.address,
            [&](const std::string& address, WebPageReport report) {
                launched.push_back(address);
                report(row.result);
            },
            [&](const std::string& title, const std::string& text) {
                EXPECT_EQ(title, "Cannot launch web browser");
                messages.push_back(text);
            });
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0], row.launched);
        if (*row.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], row.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(WebLink, ALauncherOutOfMemoryIsReportedAsResult8) {
    std::vector<std::string> messages;
    OpenWebPage(
        "http://www.example.com/", [](const std::string&, WebPageReport) { throw std::bad_alloc(); },
        [&](const std::string&, const std::string& text) { messages.push_back(text); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error launching web browser, error code = 8.\r\n\r\nOut of memory.");
}

class HelpTextTest : public ::testing::Test {
protected:
    void SetUp() override { FillHelpTexts(texts); }
    HelpTexts texts;
};

TEST_F(HelpTextTest, EnglishParagraphs) {
    const std::string& text = texts[0];
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n");
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
    const std::vector<std::string> p = Split(text.substr(0, text.size() - 2), "\r\n\r\n");
    ASSERT_EQ(p.size(), 18u);
    EXPECT_EQ(p[0],
              "The complete user manual for this software is online at: "
              "http://www.example.com/qvx/qvx_manual.htm");
    EXPECT_EQ(p[3],
              "A Julian Calendar date is a date in the Julian Calendar, with years numbered "
              "in the same way.  See http://www.example.com/cal_stud/cal_art.html.");
    EXPECT_EQ(p[4],
              "The ordinal date 'yyy-yddd' date specifies day 'ddd' of Common Era year "
              "'yyyy', where New Year's Day  is day 001 and the last day of the year is 365 "
              "or (in leap years) 366.  Dates in this format can range from 0001-001 to "
              "9999-365.");
    EXPECT_EQ(p[5],
              "An ISO 8601 Week Calendar date is a date of the form (year)-W(week)-(day).  "
              "For an explanation of this calendar see: "
              "http://en.wikipedia.org/wiki/ISO_week_date");
    EXPECT_EQ(p[6],
              "A Velmora Leap Week Calendar date is of the form (year)-(week)-(day) LPW or "
              "(year)-(month)-(day) LPM.  For an explanation of this calendar see: "
              "http://www.example.com/cal_stud/vlpwk/vlpwk.htm");
    EXPECT_EQ(p[11],
              "In the Julian Calendar a year is a leap year if it is divisible by 4.  In "
              "the Common Era Calendar a year is a leap year if either (i) it is divisible "
              "by 4 but not by 100 or (ii) it is divisible by 400.  In the Velmora Leap "
              "Week Calendar a year is a leap year if it is the third year of a 'hexade'.");
}

TEST_F(HelpTextTest, GermanParagraphs) {
    const std::string& text = texts[1];
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> p = Split(text.substr(0, text.size() - 2), "\r\n\r\n");
    ASSERT_EQ(p.size(), 17u);
    EXPECT_EQ(p[0],
              "Das Benutzerhandbuch fuer diese Software ist an "
              "http://www.example.com/qvx/qvx_manual_g.htm verfuegbar.");
    EXPECT_EQ(p[2].substr(0, 40), "Ein Datum im (engl.) \"Common Era\" Kalend");
    EXPECT_NE(p[2].find("und dem \"Common Era\" Kalender um eine Einheit"), std::string::npos);
    EXPECT_EQ(p[3],
              "Ein julianisches Kalenderdatum ist ein Datum im julianischen Kalender (JC); "
              "die Jahre werden in gleicher Weise gezaehlt.  Sehen Sie "
              "http://www.example.com/cal_stud/cal_art.html");
    EXPECT_EQ(p[4],
              "Ein ISO-8601-Woche Kalenderdatum ist ein Datum der Form "
              "(Jahr)-W(Woche)-(Tag).  Fuer eine Erklaerung dieses Kalenders sehen Sie: "
              "http://en.wikipedia.org/wiki/ISO_week_date");
    EXPECT_EQ(p[10].substr(p[10].size() - 45), ", wenn es das dritte Jahr eines 'Hexade' ist.");
}

TEST_F(HelpTextTest, SpanishParagraphs) {
    const std::string& text = HelpTextFor(texts, 2);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
    const std::vector<std::string> p = Split(text.substr(0, text.size() - 2), "\r\n\r\n");
    ASSERT_EQ(p.size(), 18u) << "the paragraphs of the English text, the ordinal dates included";
    EXPECT_EQ(p[0],
              "El manual de usuario completo de este programa está en internet (en inglés) en: "
              "http://www.example.com/qvx/qvx_manual.htm");
    EXPECT_EQ(p[3],
              "Una fecha del calendario juliano es una fecha de ese calendario, con los años "
              "numerados de la misma manera.  Véase http://www.example.com/cal_stud/cal_art.html.");
    EXPECT_TRUE(p[5].ends_with("véase: http://en.wikipedia.org/wiki/ISO_week_date")) << p[5];
    EXPECT_TRUE(p[6].ends_with("véase: http://www.example.com/cal_stud/vlpwk/vlpwk.htm")) << p[6];

    // The captions the text names are the Spanish captions of the window.
    FillTranslationTable();
    for (const char* caption : {"First date", "Compute"}) {
        SCOPED_TRACE(caption);
        const std::string quoted = "'" + Translate(caption, 2) + "'";
        EXPECT_NE(text.find(quoted), std::string::npos) << quoted;
    }
    EXPECT_NE(p[8].find("'Primera fecha' y pulse 'Calcular'."), std::string::npos);
}

// Each of the world's calendars has its paragraph, which names the rule it
// follows, in every language; the Persian one states the years measured
// against the astronomical calendar, and the Islamic one the observed
// calendar's difference.
TEST_F(HelpTextTest, EveryWorldCalendarHasItsRuleInEachLanguage) {
    for (size_t language = 0; language < 3; ++language) {
        const std::string& text = texts[language];
        SCOPED_TRACE(language);
        for (const char* start : {"\r\n\r\nHEB, ", "\r\n\r\nISL, ", "\r\n\r\nPER, ", "\r\n\r\nCOP, ",
                                  "ETH, ", "\r\n\r\nMAYA, "})
            EXPECT_NE(text.find(start), std::string::npos) << start;
        for (const char* rule : {"3, 6, 8, 11, 14, 17", "2, 5, 7, 10, 13, 16, 18, 21, 24, 26", "(25y + 11) mod 33",
                                 "1277", "1502", "Umm", "584,283", "13.0.0.0.0"})
            EXPECT_NE(text.find(rule), std::string::npos) << rule;
        EXPECT_EQ(text.find("1469"), std::string::npos);
    }
}

TEST_F(HelpTextTest, EveryLanguageHasTextAndUnknownOnesNone) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(language);
        EXPECT_FALSE(HelpTextFor(texts, language).empty());
        EXPECT_EQ(HelpTextFor(texts, language), texts[size_t(language)]);
    }
    EXPECT_EQ(HelpTextFor(texts, LanguageCount), "");
    EXPECT_EQ(HelpTextFor(texts, -1), "");
    // Filling again gives the same texts.
    HelpTexts again;
    FillHelpTexts(again);
    EXPECT_EQ(again, texts);
}

TEST(WindowLayout, LargeDisplayPlacementFollowsTheMainWindow) {
    const TwipsRect r = LargeDisplayPlacement({1500, 900, 12000, 9000});
    EXPECT_EQ(r.top, 1280);
    EXPECT_EQ(r.left, 1600);
    EXPECT_EQ(r.top + r.height, 900 + 9000 - 100);
    EXPECT_EQ(r.left + r.width, 1500 + 12000 - 100);
}

TEST(WindowLayout, LargeDisplayResize) {
    struct Row {
        int32_t w, h, copy, width, height;
    } rows[] = {{9000, 7000, 3500, 9000, 7000},
                {100, 100, 3500, 6000, 3000},
                {5999, 8000, 3500, 6000, 8000},
                {8000, 2999, 3500, 8000, 3000},
                {6000, 3000, 3500, 6000, 3000},
                // The widest copy button that leaves the smallest width as it is.
                {100, 100, 3855, 6000, 3000},
                // A wider one (a longer caption) widens the window: Close
                // stays 105 clear of it.
                {100, 100, 3856, 6001, 3000},
                {6000, 3000, 4000, 6145, 3000},
                {9000, 7000, 4000, 9000, 7000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h) + ", copy " +
                     std::to_string(row.copy));
        const LargeDisplayLayout l = LayOutLargeDisplay(row.w, row.h, 1605, 330, row.copy);
        EXPECT_EQ(l.width, row.width);
        EXPECT_EQ(l.height, row.height);
        EXPECT_EQ(l.pane.left, 105);
        EXPECT_EQ(l.pane.top, 105);
        EXPECT_EQ(l.pane.width, row.width - 300);
        EXPECT_EQ(l.pane.height, row.height - 330 - 1000);
        EXPECT_EQ(l.buttonTop, row.height - 330 - 700);
        EXPECT_EQ(l.closeLeft, row.width - 1605 - 330);
        EXPECT_GE(l.closeLeft, 105 + row.copy + 105);
    }
    EXPECT_EQ(LargeDisplaySmallestWidth(3500, 1605), 6000);
    EXPECT_EQ(LargeDisplaySmallestWidth(4000, 1605), 6145);
    EXPECT_EQ(LargeDisplaySmallestWidth(INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(WindowLayout, LargeCopyButton) {
    EXPECT_EQ(LargeCopyCaption(0), "Copy to clipboard");
    EXPECT_EQ(LargeCopyCaption(1), "Copy selected text to clipboard");
    EXPECT_EQ(LargeCopyWidth(0, 0), 2500);
    EXPECT_EQ(LargeCopyWidth(0, 1), 3500);
    EXPECT_EQ(LargeCopyWidth(0, 2), 2500);
    EXPECT_EQ(LargeCopyWidth(5, 0), 3500);
    EXPECT_EQ(LargeCopyWidth(5, 1), 3500);
    EXPECT_EQ(LargeCopyWidthOnActivate(0), 2000);
    EXPECT_EQ(LargeCopyWidthOnActivate(1), 4000);
}

TEST(WindowLayout, HelpPlacementAndSizes) {
    const TwipsRect main{1500, 900, 12000, 9000};
    const TwipsRect r = HelpPlacement(main, 900 + 3000);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.width, 12000);
    EXPECT_EQ(r.top, 3900 - 425);
    EXPECT_EQ(r.top + r.height, 900 + 9000 - 125);

    const HelpLayout activated = LayOutHelp(9000, 6000, 1425, false);
    EXPECT_EQ(activated.text.left, 200);
    EXPECT_EQ(activated.text.top, 100);
    EXPECT_EQ(activated.text.width, 9000 - 450);
    EXPECT_EQ(activated.text.height, 6000 - 1200);
    EXPECT_EQ(activated.closeTop, 100 + 4800 + 100);
    EXPECT_EQ(activated.closeLeft, (8550 - 1425) / 2 + 200);

    const HelpLayout resized = LayOutHelp(9000, 6000, 1425, true);
    EXPECT_EQ(resized.text.height, activated.text.height + 100);

    const HelpLayout small = LayOutHelp(3000, 3999, 1425, true);
    EXPECT_EQ(small.width, 4000);
    EXPECT_EQ(small.height, 4000);
    // The activation takes the size as it is.
    EXPECT_EQ(LayOutHelp(3000, 3000, 1425, false).width, 3000);
}

TEST(Twips, PixelsAtTheLogicalDpi) {
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(8025, 96), 535);
    EXPECT_EQ(TwipsToPixels(1440, 144), 144);
    EXPECT_EQ(TwipsToPixels(-1500, 96), -100);
    EXPECT_EQ(PixelsToTwips(96, 96), 1440);
    EXPECT_EQ(TwipsToPixels(INT64_MAX, 96), INT32_MAX);
    EXPECT_EQ(PixelsToTwips(INT32_MAX, 96), INT32_MAX);
    EXPECT_EQ(PixelsToTwips(INT32_MIN, 96), INT32_MIN);
}

TEST(ScreenFit, WindowsAreKeptOnTheAvailableArea) {
    // The available area of an 800x600 screen with a panel of 27 at its top.
    const ScreenRect area{0, 27, 800, 573};
    const struct {
        const char* name;
        ScreenRect window;
        ScreenRect kept;
    } rows[] = {
        {"inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"filling it", {0, 27, 800, 573}, {0, 27, 800, 573}},
        {"over the right edge by 8", {267, 141, 541, 287}, {259, 141, 541, 287}},
        {"over the bottom edge", {10, 500, 300, 200}, {10, 400, 300, 200}},
        {"under the panel", {10, 0, 300, 200}, {10, 27, 300, 200}},
        {"left of the screen", {-50, 40, 300, 200}, {0, 40, 300, 200}},
        {"wider than the screen", {0, 0, 855, 540}, {0, 27, 800, 540}},
        {"larger both ways, far off", {5000, -9000, 1000, 700}, {0, 27, 800, 573}},
        {"extreme position", {INT32_MAX, INT32_MIN, 10, 10}, {790, 27, 10, 10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ScreenRect kept = KeepOnScreen(row.window, area);
        EXPECT_EQ(kept.left, row.kept.left);
        EXPECT_EQ(kept.top, row.kept.top);
        EXPECT_EQ(kept.width, row.kept.width);
        EXPECT_EQ(kept.height, row.kept.height);
    }
    // A second screen to the left of the first: its coordinates are negative.
    const ScreenRect left = KeepOnScreen({-100, 10, 300, 200}, {-1280, 0, 1280, 1024});
    EXPECT_EQ(left.left, -300);
}

TEST(ScreenFit, AScrollingWindowTakesTheRoomItNeedsAndNoMore) {
    // Scroll bars 16 wide (upright) and 15 high (across).
    const struct {
        const char* name;
        int32_t content[2];
        int32_t room[2];
        ScrolledSize size;
    } rows[] = {
        {"fits", {853, 536}, {1600, 1170}, {853, 536, false, false}},
        {"fits exactly", {800, 570}, {800, 570}, {800, 570, false, false}},
        {"too wide: a bar across, the height grows by it", {951, 536}, {798, 570}, {798, 551, true, false}},
        {"too wide, and the bar across makes it too high", {951, 560}, {798, 570}, {798, 570, true, true}},
        {"too high: an upright bar, the width grows by it", {853, 536}, {1089, 480}, {869, 480, false, true}},
        {"too high, and the upright bar makes it too wide", {1080, 536}, {1089, 480}, {1089, 480, true, true}},
        {"too large both ways", {1902, 1072}, {800, 560}, {800, 560, true, true}},
        {"no room", {300, 200}, {-5, 0}, {0, 0, true, true}},
        {"huge content", {INT32_MAX, INT32_MAX}, {800, 600}, {800, 600, true, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ScrolledSize s = SizeWithinRoom(row.content[0], row.content[1], row.room[0], row.room[1], 16, 15);
        EXPECT_EQ(s.width, row.size.width);
        EXPECT_EQ(s.height, row.size.height);
        EXPECT_EQ(s.horizontalBar, row.size.horizontalBar);
        EXPECT_EQ(s.verticalBar, row.size.verticalBar);
    }
}

}  // namespace
