// The order in which defaults and read settings reach the window, checked
// against a small model of the main window's option handlers.
#include "settings/apply_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_file_format.h"
#include "settings/tests/settings_test_support.h"

namespace {

// The main window as far as the settings touch it: selecting an option runs
// its handler only when the option's state changes; a new date format or
// separator empties the three input fields; a new calendar option trims its
// field and, start-up being in progress, only records the kind.
struct ModelWindow {
    // The initial values match the options that ApplyDefaultOptions selects (format 2, separators
    // 45 and 44, both fields CE). In StartWith the defaults pass therefore finds nothing to change
    // among the format, separator and calendars, and only a file with other choices makes the
    // handlers clear or trim.
    int16_t language = 0;
    int16_t todayCal = 0;
    DateFormat dateFormat = YMD;
    int16_t dateSep = DateSepCodeDash;
    int16_t thousSep = ThousSepCodeComma;
    CalendarKind firstCal = CE;
    CalendarKind secondCal = CE;
    bool months = false;
    // Indexed by the numeric value of SettingsCheckBox, without a range check. Gather reads the
    // slots back as first date, weekends, verbose, hyphen and save output, so a new box needs a
    // larger array and a line there.
    int16_t checks[5] = {0, 0, 0, 0, 0};
    MonthDisplayOptions monthDisplay;
    // Indexed by SettingsText: 0 first date, 1 difference, 2 second date, 3 output pane.
    std::string texts[4];
    // Setting the output text drops this again, so it ends up true only when outputCaretToEnd runs
    // after the last output text.
    bool caretAtOutputEnd = false;
    int fieldClears = 0;

    // The output pane, texts[3], is left alone. A text put into one of the other three before the
    // format or separator is chosen is lost here, and that is how the model exposes a wrong order.
    void ClearDateFields() {
        texts[0].clear();
        texts[1].clear();
        texts[2].clear();
        ++fieldClears;
    }
    // Strips blanks only, not tabs. For "  7 " the first non-blank is at 2 and so is the last,
    // which gives a length of 2 - 2 + 1 = 1. An all-blank text has to return early, because substr
    // throws for a start of npos.
    static std::string Trim(const std::string& t) {
        const size_t a = t.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return t.substr(a, t.find_last_not_of(' ') - a + 1);
    }

    // The functions capture this, so a sink may be used only while its window exists and stays
    // where it is.
    SettingsSink Sink() {
        SettingsSink s;
        s.setLanguage = [this](int16_t v) { language = v; };
        s.setTodayCal = [this](int16_t v) { todayCal = v; };
        // Choosing the format that is already selected must leave the fields alone. With a file of
        // "1,47,0" over the initial YMD and dash, this handler and the separator's each clear
        // once, so texts are kept only if they arrive after both.
        s.selectDateFormat = [this](DateFormat f) {
            if (f == dateFormat) return;
            dateFormat = f;
            ClearDateFields();
        };
        s.selectDateSeparator = [this](int16_t code) {
            if (code == dateSep) return;
            dateSep = code;
            ClearDateFields();
        };
        // Nothing is compared or cleared here, so this call may come before or after the texts.
        s.selectThousandsSeparator = [this](int16_t code) { thousSep = code; };
        // Trimming acts on whatever the field holds at that moment. The read order sets the texts
        // before the calendars, so a saved " 7 " turns into "7" when the file's kind differs from
        // the selected one, and keeps its blanks when it does not.
        s.selectFirstCal = [this](CalendarKind k) {
            if (k == firstCal) return;
            texts[0] = Trim(texts[0]);
            firstCal = k;
        };
        s.selectSecondCal = [this](CalendarKind k) {
            if (k == secondCal) return;
            texts[2] = Trim(texts[2]);
            secondCal = k;
        };
        s.selectUnit = [this](bool m) { months = m; };
        s.setCheckBox = [this](SettingsCheckBox box, int16_t v) { checks[static_cast<int>(box)] = v; };
        s.setMonthDisplayOptions = [this](const MonthDisplayOptions& o) { monthDisplay = o; };
        // The view is copied into a string of the window's own, because it may point into a parse
        // result that is gone once ApplyReadSettings returns.
        s.setText = [this](SettingsText t, std::string_view text) {
            texts[static_cast<int>(t)] = std::string(text);
            if (t == SettingsText::Output) caretAtOutputEnd = false;
        };
        s.outputCaretToEnd = [this] { caretAtOutputEnd = true; };
        return s;
    }

    // What Quit gathers from the controls.
    UserSettings Gather() const {
        // The reverse of Sink: each value goes back into the field it was read from, so that
        // FormatUserSettings can be compared with the file's bytes. A setting added to
        // UserSettings must be copied here too, or it is written with its initial value.
        UserSettings s;
        s.intLanguage = language;
        s.intSavedDateFormat = dateFormat;
        s.intSavedDateSepCode = dateSep;
        s.intSavedThousSepCode = thousSep;
        s.intTodayCal = todayCal;
        s.intFirstCal = firstCal;
        s.intSecondCal = secondCal;
        s.chkIncludeFirstDate = checks[0];
        s.chkIncludeWeekends = checks[1];
        s.chkVerbose = checks[2];
        s.chkHyphen = checks[3];
        s.chkSaveOutput = checks[4];
        s.monthDisplay = monthDisplay;
        s.txbFirstDate = texts[0];
        s.txbDateDiff = texts[1];
        s.txbSecondDate = texts[2];
        s.txbOutput = texts[3];
        s.optMonths = months;
        return s;
    }

    // Start-up as far as the settings go: the defaults, then the file, on
    // a desktop in desktopLanguage.
    void StartWith(const std::string& fileBytes, int16_t desktopLanguage = 0) {
        const SettingsSink sink = Sink();
        ApplyDefaultOptions(sink, desktopLanguage);
        ApplyReadSettings(ParseUserSettings(fileBytes), sink, desktopLanguage);
    }
};

TEST(ApplySettings, FixturesAreReadIntoTheWindowAndWrittenBack) {
    // Both date fields hold text while format and separator differ from the defaults, so this row
    // comes back unchanged only if the texts are set after those two selections.
    const std::string dmyWithTexts =
        FileOf({"0", "1,46,44", "0,1,2", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"17.05.2024\"",
                "\"30\"", "\"2,460,478\"", "\"17.05.2024 CE + 30 days = 16.06.2024 JC\r\n\"", "0"});
    const std::string mdySlashWithTexts = FileOf({"0", "0,47,46", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"",
                                                  "\"CE\"", "\"05/17/2024\"", "\"\"", "\"\"", "\"\"", "1"});
    const std::string richFile = FormatUserSettings(RichSettings());
    const std::string fourteenLines = richFile.substr(0, richFile.size() - 3);  // without "1" CR LF
    std::string fourteenBack = fourteenLines + "0\r\n";                         // days selected

    std::string germanDefaults = kDefaultsFile;
    germanDefaults[0] = '1';
    std::string spanishDefaults = kDefaultsFile;
    spanishDefaults[0] = '2';

    // Rows that leave desktopLanguage out run on desktop language 0. Where file and writtenBack
    // differ, the row shows a repair: "5,46,0" comes back as "2,46,0", since only the unknown
    // format falls back.
    const struct {
        const char* name;
        std::string file;
        std::string writtenBack;
        int16_t desktopLanguage = 0;
    } rows[] = {
        {"defaults file", kDefaultsFile, kDefaultsFile},
        {"no file at all", "", kDefaultsFile},
        {"garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", kDefaultsFile},
        {"no file on a German desktop", "", germanDefaults, 1},
        {"no file on a Spanish desktop", "", spanishDefaults, 2},
        {"broken file on a German desktop", FileOf({"0", "2,45"}), germanDefaults, 1},
        {"English file on a German desktop: line 1 decides", kDefaultsFile, kDefaultsFile, 1},
        {"Spanish file on an English desktop", spanishDefaults, spanishDefaults, 0},
        {"German line 1",
         FileOf({"1", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"",
                 "\"\"", "\"\"", "0"}),
         FileOf({"1", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"",
                 "\"\"", "\"\"", "0"})},
        {"bad line 2",
         FileOf({"0", "5,46,0", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                 "\"\"", "0"}),
         FileOf({"0", "2,46,0", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                 "\"\"", "0"})},
        {"DMY with saved texts", dmyWithTexts, dmyWithTexts},
        {"MDY slash with saved text", mdySlashWithTexts, mdySlashWithTexts},
        {"long output pane", richFile, richFile},
        {"14 lines", fourteenLines, fourteenBack},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new window for each row, so that no option or text of the previous file can hide a
        // missing call.
        ModelWindow w;
        w.StartWith(row.file, row.desktopLanguage);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files, one of which
        // holds a long output pane.
        EXPECT_TRUE(FormatUserSettings(w.Gather()) == row.writtenBack);
    }
}

TEST(ApplySettings, SavedTextsSurviveAFormatOtherThanTheDefault) {
    ModelWindow w;
    w.StartWith(FileOf({"0", "1,47,0", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                        "\"17/05/2024\"", "\"7\"", "\"24/05/2024\"", "\"out\"", "0"}));
    EXPECT_EQ(w.dateFormat, DMY);
    EXPECT_EQ(w.dateSep, DateSepCodeSlash);
    EXPECT_EQ(w.thousSep, ThousSepCodeNone);
    EXPECT_EQ(w.texts[0], "17/05/2024");
    EXPECT_EQ(w.texts[1], "7");
    EXPECT_EQ(w.texts[2], "24/05/2024");
    EXPECT_EQ(w.texts[3], "out");
    // Holds only if the caret call came after the output text, since setting that text resets the
    // flag.
    EXPECT_TRUE(w.caretAtOutputEnd);
}

TEST(ApplySettings, ReadSettingsOrder) {
    // Every sink function appends one line here, so comparing the whole vector catches a missing,
    // doubled or misplaced call as well as a wrong value.
    std::vector<std::string> log;
    SettingsSink sink;
    auto note = [&log](std::string s) { log.push_back(std::move(s)); };
    sink.setLanguage = [&](int16_t v) { note("language " + std::to_string(v)); };
    sink.setTodayCal = [&](int16_t v) { note("today " + std::to_string(v)); };
    sink.selectDateFormat = [&](DateFormat v) { note("format " + std::to_string(v)); };
    sink.selectDateSeparator = [&](int16_t v) { note("separator " + std::to_string(v)); };
    sink.selectThousandsSeparator = [&](int16_t v) { note("thousands " + std::to_string(v)); };
    sink.selectFirstCal = [&](CalendarKind v) { note("first " + std::to_string(v)); };
    sink.selectSecondCal = [&](CalendarKind v) { note("second " + std::to_string(v)); };
    sink.selectUnit = [&](bool m) { note(m ? "months" : "days"); };
    sink.setCheckBox = [&](SettingsCheckBox b, int16_t v) {
        note("check " + std::to_string(static_cast<int>(b)) + "=" + std::to_string(v));
    };
    sink.setMonthDisplayOptions = [&](const MonthDisplayOptions& o) {
        note(std::string("month ") + (o.optMonday ? "Mon" : "Sun") + (o.optJulian ? " JC" : " CE"));
    };
    sink.setText = [&](SettingsText t, std::string_view s) {
        // Ten characters hold a full date such as "17.05.2024" and keep the long output pane to
        // its beginning. substr clips at the end, so shorter and empty texts are fine.
        note("text " + std::to_string(static_cast<int>(t)) + "=" + std::string(s.substr(0, 10)));
    };
    sink.outputCaretToEnd = [&] { note("caret"); };

    ApplyReadSettings(ParseUserSettings(FormatUserSettings(RichSettings())), sink, 2);
    // The fixed points are format and separator before the texts, because those two empty the
    // fields, and the caret after text 3. The calendars follow the texts they may trim.
    const std::vector<std::string> read = {
        "language 1",      "today 7",           "check 0=1",
        "check 1=0",       "check 2=0",         "check 3=0",
        "check 4=1",       "month Mon JC",      "format 1",
        "separator 46",    "text 0=17.05.2024", "text 1=1,000",
        "text 2=2024W203", "text 3=2024-05-17", "caret",
        "thousands 0",     "first 6",           "second 8",
        "months",
    };
    EXPECT_EQ(log, read);

    log.clear();
    ApplyDefaultOptions(sink, 0);
    // The defaults use an order of their own: the texts come last, still after format and
    // separator, and there is no caret call.
    const std::vector<std::string> defaults = {
        "language 0", "format 2",     "separator 45", "thousands 44", "today 0",   "first 0",
        "second 0",   "days",         "check 0=0",    "check 1=1",    "check 2=1", "check 3=1",
        "check 4=1",  "month Sun CE", "text 0=",      "text 1=",      "text 2=",   "text 3=",
    };
    EXPECT_EQ(log, defaults);

    // A file that fails before line 15 applies the defaults again.
    log.clear();
    ApplyReadSettings(ParseUserSettings(FileOf({"0", "2,45"})), sink, 0);
    EXPECT_EQ(log, defaults);

    // The defaults' language is the one handed in, first as before.
    log.clear();
    ApplyDefaultOptions(sink, 1);
    std::vector<std::string> germanDefaults = defaults;
    germanDefaults[0] = "language 1";
    EXPECT_EQ(log, germanDefaults);
}

TEST(ApplySettings, EmptySinkMembersAreSkipped) {
    SettingsSink sink;
    int texts = 0;
    // All other members stay empty, and calling an empty std::function throws
    // std::bad_function_call, so both passes must test a member before they call it.
    sink.setText = [&](SettingsText, std::string_view) { ++texts; };
    ApplyDefaultOptions(sink, 0);
    ApplyReadSettings(ParseUserSettings(kDefaultsFile), sink, 0);
    // Four texts from the defaults pass and four from the file. The file's texts are empty but are
    // set all the same.
    EXPECT_EQ(texts, 8);
}

}  // namespace
