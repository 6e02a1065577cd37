// Reading and writing the bytes of the settings file.
#include "settings/settings_file_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "settings/tests/settings_test_support.h"

namespace {

using Outcome = SettingsReadOutcome;

struct ReadCase {
    const char* name;
    std::string bytes;
    Outcome outcome;
    // 0 when the read is complete, 15 when only the unit could not be read, otherwise the line
    // from 1 to 14 at which the read gave up.
    int16_t failedLine;
    // Changes from the defaults that the read settings must show.
    std::function<void(UserSettings&)> expect;
};

// The defaults file with line n (1 to 15) replaced.
std::string DefaultsWithLine(int n, const std::string& line) {
    // Copies line by line and swaps in the new text at n, so n = 2 with "2,45" gives "0", "2,45",
    // "0,0,0" and so on, each with CR LF. This works because no text in the defaults file contains
    // a line end of its own. The new line is not checked or quoted, so a row can pass in broken
    // text.
    std::string out;
    size_t pos = 0;
    for (int k = 1; k <= 15; ++k) {
        const size_t end = kDefaultsFile.find("\r\n", pos);
        out += (k == n ? line : kDefaultsFile.substr(pos, end - pos)) + "\r\n";
        pos = end + 2;
    }
    return out;
}

// The first n lines of the defaults file.
std::string DefaultsLines(int n) {
    // Each step moves pos past one CR LF, so the result ends with a line end and a row can append
    // its own next line. n = 0 gives an empty text. n must not exceed 15, because beyond the last
    // line find returns npos and pos would wrap round to 1.
    size_t pos = 0;
    for (int k = 0; k < n; ++k) pos = kDefaultsFile.find("\r\n", pos) + 2;
    return kDefaultsFile.substr(0, pos);
}

// For rows whose settings must equal the defaults, either because the read failed or because each
// odd value falls back to its default.
void NoChange(UserSettings&) {}

const ReadCase kReadCases[] = {
    {"defaults file", kDefaultsFile, Outcome::Complete, 0, NoChange},
    {"defaults with LF line ends",
     "0\n2,45,44\n0,0,0\n0\n1\n1\n1\n1\n\"Sun\"\n\"CE\"\n\"\"\n\"\"\n\"\"\n\"\"\n1\n", Outcome::Complete, 0,
     [](UserSettings& s) { s.optMonths = true; }},
    {"blanks around fields", DefaultsWithLine(2, " 1 , 47 ,\t46 "), Outcome::Complete, 0,
     [](UserSettings& s) {
         // Blanks and tabs around a number are dropped before it is read, so " 1 ", " 47 " and
         // "\t46 " give the codes 1, 47 and 46.
         s.intSavedDateFormat = DMY;
         s.intSavedDateSepCode = DateSepCodeSlash;
         s.intSavedThousSepCode = ThousSepCodeDot;
     }},

    // Line 1: the language as it stands.
    {"German line 1", DefaultsWithLine(1, "1"), Outcome::Complete, 0,
     [](UserSettings& s) { s.intLanguage = 1; }},
    {"language without texts kept", DefaultsWithLine(1, "-7"), Outcome::Complete, 0,
     [](UserSettings& s) { s.intLanguage = -7; }},
    {"language 16-bit bounds", DefaultsWithLine(1, "-32768"), Outcome::Complete, 0,
     [](UserSettings& s) { s.intLanguage = -32768; }},

    // Line 2: every fallback of the three codes.
    {"bad line 2 (5,46,0)", DefaultsWithLine(2, "5,46,0"), Outcome::Complete, 0,
     [](UserSettings& s) {
         // The fallback works for each code alone: 5 is no format and becomes YMD, while 46 and 0
         // are valid and stay. The line as a whole does not fail.
         s.intSavedDateFormat = YMD;
         s.intSavedDateSepCode = DateSepCodeDot;
         s.intSavedThousSepCode = ThousSepCodeNone;
     }},
    {"line 2 MDY slash dot", DefaultsWithLine(2, "0,47,46"), Outcome::Complete, 0,
     [](UserSettings& s) {
         s.intSavedDateFormat = MDY;
         s.intSavedDateSepCode = DateSepCodeSlash;
         s.intSavedThousSepCode = ThousSepCodeDot;
     }},
    {"line 2 unknown codes fall back", DefaultsWithLine(2, "-1,44,45"), Outcome::Complete, 0, NoChange},
    {"line 2 far codes fall back", DefaultsWithLine(2, "32767,0,32767"), Outcome::Complete, 0, NoChange},

    // Line 3: today's form as it stands, the field forms by the table.
    {"line 3 all field forms", DefaultsWithLine(3, "99,1,6"), Outcome::Complete, 0,
     [](UserSettings& s) {
         // The rows for this line show the table for the two fields: 1 JC, 2 JDN, 4 ORD, 6 ISO, 7
         // LPW and 8 LPM, while 3, 5, 9 and -1 become CE. The first number has no such check, so
         // 99 is kept.
         s.intTodayCal = 99;
         s.intFirstCal = JC;
         s.intSecondCal = ISO;
     }},
    {"line 3 JDN ORD", DefaultsWithLine(3, "2,2,4"), Outcome::Complete, 0,
     [](UserSettings& s) {
         s.intTodayCal = JDN;
         s.intFirstCal = JDN;
         s.intSecondCal = ORD;
     }},
    {"line 3 LPW LPM", DefaultsWithLine(3, "8,7,8"), Outcome::Complete, 0,
     [](UserSettings& s) {
         s.intTodayCal = LPM;
         s.intFirstCal = LPW;
         s.intSecondCal = LPM;
     }},
    {"line 3 reserved kinds are CE", DefaultsWithLine(3, "-3,3,5"), Outcome::Complete, 0,
     [](UserSettings& s) { s.intTodayCal = -3; }},
    {"line 3 kind 9 is CE", DefaultsWithLine(3, "0,9,-1"), Outcome::Complete, 0, NoChange},

    // Lines 4 to 8: texts whose leading number is the value; only 1 checks.
    {"check boxes flipped", FileOf({"0", "2,45,44", "0,0,0", "1", "0", "0", "0", "0", "\"Sun\"", "\"CE\"",
                                    "\"\"", "\"\"", "\"\"", "\"\"", "0"}),
     Outcome::Complete, 0,
     [](UserSettings& s) {
         s.chkIncludeFirstDate = 1;
         s.chkIncludeWeekends = s.chkVerbose = s.chkHyphen = s.chkSaveOutput = 0;
     }},
    {"check box 2 is unchecked", DefaultsWithLine(5, "2"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeWeekends = 0; }},
    {"check box text is 0", DefaultsWithLine(5, "abc"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeWeekends = 0; }},
    {"check box empty is 0", DefaultsWithLine(6, ""), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkVerbose = 0; }},
    {"check box leading number", DefaultsWithLine(4, " 1abc"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeFirstDate = 1; }},
    {"check box quoted", DefaultsWithLine(4, "\"1\""), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeFirstDate = 1; }},
    {"check box 1.4 rounds to 1", DefaultsWithLine(4, "1.4"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeFirstDate = 1; }},
    {"check box 0.51 rounds to 1", DefaultsWithLine(4, "0.51"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeFirstDate = 1; }},
    {"check box 0.5 rounds to 0", DefaultsWithLine(4, "0.5"), Outcome::Complete, 0, NoChange},
    {"check box 1.5 rounds to 2", DefaultsWithLine(5, "1.5"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeWeekends = 0; }},
    {"check box -1", DefaultsWithLine(5, "-1"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeWeekends = 0; }},
    {"check box huge number", DefaultsWithLine(5, "100000000000000000000001"), Outcome::Complete, 0,
     [](UserSettings& s) { s.chkIncludeWeekends = 0; }},

    // Lines 9 and 10: only "Mon" and "JC" select, exactly.
    {"month display Monday Julian", DefaultsWithLine(9, "\"Mon\"") , Outcome::Complete, 0,
     [](UserSettings& s) { s.monthDisplay.optMonday = true; }},
    {"month display Julian", DefaultsWithLine(10, "\"JC\""), Outcome::Complete, 0,
     [](UserSettings& s) { s.monthDisplay.optJulian = true; }},
    {"month display unquoted Mon", DefaultsWithLine(9, "Mon"), Outcome::Complete, 0,
     [](UserSettings& s) { s.monthDisplay.optMonday = true; }},
    {"month display mon is Sunday", DefaultsWithLine(9, "\"mon\""), Outcome::Complete, 0, NoChange},
    {"month display Mon with blank is Sunday", DefaultsWithLine(9, "\"Mon \""), Outcome::Complete, 0, NoChange},
    {"month display other is CE", DefaultsWithLine(10, "\"Julian\""), Outcome::Complete, 0, NoChange},

    // Lines 11 to 14: texts as written.
    {"DMY with saved texts",
     FileOf({"0", "1,46,44", "0,0,2", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"17.05.2024\"", "\"30\"",
             "\"2,460,478\"", "\"17.05.2024 CE + 30 days = 16.06.2024 CE, Sunday\r\n\"", "0"}),
     Outcome::Complete, 0,
     [](UserSettings& s) {
         // Inside quotes a comma does not split fields and CR LF does not end the line, so
         // "2,460,478" is one field and the output text keeps its own line end.
         s.intSavedDateFormat = DMY;
         s.intSavedDateSepCode = DateSepCodeDot;
         s.intSecondCal = JDN;
         s.txbFirstDate = "17.05.2024";
         s.txbDateDiff = "30";
         s.txbSecondDate = "2,460,478";
         s.txbOutput = "17.05.2024 CE + 30 days = 16.06.2024 CE, Sunday\r\n";
     }},
    {"texts keep inner blanks", DefaultsWithLine(11, "\"  2024-01-01 \""), Outcome::Complete, 0,
     [](UserSettings& s) { s.txbFirstDate = "  2024-01-01 "; }},
    {"unquoted text trimmed", DefaultsWithLine(11, "  2024-01-01  "), Outcome::Complete, 0,
     [](UserSettings& s) { s.txbFirstDate = "2024-01-01"; }},
    {"doubled quote is one quote", DefaultsWithLine(14, "\"say \"\"hi\"\"\""), Outcome::Complete, 0,
     [](UserSettings& s) { s.txbOutput = "say \"hi\""; }},
    {"text of one quote", DefaultsWithLine(14, "\"\"\"\""), Outcome::Complete, 0,
     [](UserSettings& s) { s.txbOutput = "\""; }},
    {"text with NUL and high bytes", DefaultsWithLine(14, std::string("\"a\0b\xff\xfe\"", 7)), Outcome::Complete,
     0, [](UserSettings& s) { s.txbOutput = std::string("a\0b\xff\xfe", 5); }},

    // Line 15: 1 months, anything else days; a failure keeps lines 1 to 14.
    {"line 15 months", DefaultsWithLine(15, "1"), Outcome::Complete, 0,
     [](UserSettings& s) { s.optMonths = true; }},
    {"line 15 other number is days", DefaultsWithLine(15, "2"), Outcome::Complete, 0, NoChange},
    {"line 15 without line end", DefaultsLines(14) + "1", Outcome::Complete, 0,
     [](UserSettings& s) { s.optMonths = true; }},
    {"lines after 15 ignored", DefaultsWithLine(15, "1") + "garbage,\"\r\n\x01\x02", Outcome::Complete, 0,
     [](UserSettings& s) { s.optMonths = true; }},
    {"14 lines keep what was read",
     FileOf({"1", "1,47,0", "6,4,7", "1", "0", "0", "0", "1", "\"Mon\"", "\"JC\"", "\"05/17/2024\"", "\"\"", "\"\"",
             "\"pane\""}),
     Outcome::LastLineMissing, 15,
     [](UserSettings& s) {
         s.intLanguage = 1;
         s.intSavedDateFormat = DMY;
         s.intSavedDateSepCode = DateSepCodeSlash;
         s.intSavedThousSepCode = ThousSepCodeNone;
         s.intTodayCal = ISO;
         s.intFirstCal = ORD;
         s.intSecondCal = LPW;
         s.chkIncludeFirstDate = 1;
         s.chkIncludeWeekends = s.chkVerbose = s.chkHyphen = 0;
         s.monthDisplay = {true, true};
         s.txbFirstDate = "05/17/2024";
         s.txbOutput = "pane";
     }},
    {"14 lines without last line end", DefaultsLines(13) + "\"x\"", Outcome::LastLineMissing, 15,
     [](UserSettings& s) { s.txbOutput = "x"; }},
    {"line 15 text is days", DefaultsLines(14) + "months\r\n", Outcome::LastLineMissing, 15, NoChange},
    {"line 15 not 16-bit is days", DefaultsLines(14) + "65537\r\n", Outcome::LastLineMissing, 15, NoChange},
    {"line 15 two fields is days", DefaultsLines(14) + "1,1\r\n", Outcome::LastLineMissing, 15, NoChange},
    {"line 15 open quote is days", DefaultsLines(14) + "\"1\r\n", Outcome::LastLineMissing, 15, NoChange},

    // A failure before line 15: everything takes its default.
    {"empty file", "", Outcome::Defaults, 1, NoChange},
    {"line 1 text", DefaultsWithLine(1, "abc"), Outcome::Defaults, 1, NoChange},
    {"line 1 empty", DefaultsWithLine(1, ""), Outcome::Defaults, 1, NoChange},
    {"line 1 beyond 16 bits", DefaultsWithLine(1, "32768"), Outcome::Defaults, 1, NoChange},
    {"line 1 below 16 bits", DefaultsWithLine(1, "-32769"), Outcome::Defaults, 1, NoChange},
    {"line 1 huge number", DefaultsWithLine(1, std::string(5000, '9')), Outcome::Defaults, 1, NoChange},
    {"line 1 decimal", DefaultsWithLine(1, "1.0"), Outcome::Defaults, 1, NoChange},
    {"line 1 two fields", DefaultsWithLine(1, "1,0"), Outcome::Defaults, 1, NoChange},
    {"line 2 two fields", DefaultsWithLine(2, "2,45"), Outcome::Defaults, 2, NoChange},
    {"line 2 four fields", DefaultsWithLine(2, "2,45,44,0"), Outcome::Defaults, 2, NoChange},
    {"line 2 empty field", DefaultsWithLine(2, "2,,44"), Outcome::Defaults, 2, NoChange},
    {"line 2 letter", DefaultsWithLine(2, "2,-,44"), Outcome::Defaults, 2, NoChange},
    {"line 3 beyond 16 bits", DefaultsWithLine(3, "0,0,100000"), Outcome::Defaults, 3, NoChange},
    {"only 1 line", DefaultsLines(1), Outcome::Defaults, 2, NoChange},
    {"7 lines", DefaultsLines(7), Outcome::Defaults, 8, NoChange},
    {"13 lines", DefaultsLines(13), Outcome::Defaults, 14, NoChange},
    {"open quote swallows the rest", DefaultsWithLine(11, "\"2024-01-01"), Outcome::Defaults, 11, NoChange},
    {"open quote at the end", DefaultsLines(13) + "\"pane without end\r\n", Outcome::Defaults, 14, NoChange},
    {"text after closing quote", DefaultsWithLine(12, "\"30\"x"), Outcome::Defaults, 12, NoChange},
    {"text line with two fields", DefaultsWithLine(14, "\"a\",\"b\""), Outcome::Defaults, 14, NoChange},
    {"unquoted text with comma", DefaultsWithLine(11, "1,2"), Outcome::Defaults, 11, NoChange},
    {"garbage", "\x7f" "ELF\x02\x01\x01\0\0\0\0\r\n\xff\xfe\"\"\"", Outcome::Defaults, 1, NoChange},
    {"a text file of something else", "[General]\nlanguage=de\nformat=DMY\n", Outcome::Defaults, 1, NoChange},
    {"text over the size limit", DefaultsLines(13) + "\"" + std::string(MaxSavedTextBytes + 1, 'x') + "\"\r\n0\r\n",
     Outcome::Defaults, 14, NoChange},
};

TEST(SettingsFileFormat, ReadsEveryCaseOfTheFormat) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        const SettingsReadResult r = ParseUserSettings(c.bytes);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.failedLine, c.failedLine);
        // Starting from the defaults and comparing the whole struct also catches a value that
        // lands in the wrong field. For Defaults rows it proves that good lines before the bad one
        // are thrown away: with 13 lines, nothing of those 13 may remain.
        UserSettings expected = DefaultUserSettings();
        c.expect(expected);
        EXPECT_EQ(r.settings, expected);
    }
}

TEST(SettingsFileFormat, WritesTheExactBytesOfTheDefaults) {
    // Pins the file byte by byte, including the CR LF line ends and the quotes around empty texts,
    // which a round trip alone would not notice.
    EXPECT_EQ(FormatUserSettings(DefaultUserSettings()), kDefaultsFile);
}

TEST(SettingsFileFormat, WritesEveryLine) {
    UserSettings s = RichSettings();
    s.txbOutput = "line one, with comma\r\nline \"two\"\r\n";
    s.intLanguage = -2;
    const std::string expected =
        FileOf({"-2", "1,46,0", "7,6,8", "1", "0", "0", "0", "1", "\"Mon\"", "\"JC\"", "\"17.05.2024\"",
                "\"1,000\"", "\"2024W203\"", "\"line one, with comma\r\nline \"\"two\"\"\r\n\"", "1"});
    EXPECT_EQ(FormatUserSettings(s), expected);
}

TEST(SettingsFileFormat, TextsAreWrittenOnlyWhenSaveOutputIsChecked) {
    // The row with 2 shows that the texts depend on the value being exactly 1, not on its being
    // non-zero.
    const struct {
        const char* name;
        int16_t save;
        bool textsWritten;
    } rows[] = {{"checked", 1, true}, {"unchecked", 0, false}, {"odd value", 2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserSettings s = RichSettings();
        s.chkSaveOutput = row.save;
        const SettingsReadResult r = ParseUserSettings(FormatUserSettings(s));
        ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete);
        EXPECT_EQ(r.settings.chkSaveOutput, row.save == 1 ? 1 : 0);
        for (const std::string* text : {&r.settings.txbFirstDate, &r.settings.txbDateDiff,
                                        &r.settings.txbSecondDate, &r.settings.txbOutput}) {
            // This tells something only because all four texts of RichSettings have content, so an
            // empty one after the read means it was not written.
            EXPECT_EQ(text->empty(), !row.textsWritten);
        }
    }
}

TEST(SettingsFileFormat, LongOutputPaneComesBackExactly) {
    UserSettings s = RichSettings();
    s.txbOutput = ManyLinePane(100000);  // about 5 MB of commas, CR LF and quotes
    // Guards the test itself: should the helper ever make shorter lines, the test would stop here
    // instead of passing on a small pane.
    ASSERT_GT(s.txbOutput.size(), size_t{4} << 20);
    const std::string bytes = FormatUserSettings(s);
    const SettingsReadResult r = ParseUserSettings(bytes);
    ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of several megabytes.
    EXPECT_TRUE(r.settings.txbOutput == s.txbOutput);
    EXPECT_EQ(r.settings, s);
    // Writing what was read must give the same bytes again, so repeated saving never changes an
    // unchanged file.
    EXPECT_TRUE(FormatUserSettings(r.settings) == bytes);
}

TEST(SettingsFileFormat, AnyTextRoundTrips) {
    // Every byte value, quotes and line breaks in any arrangement.
    std::mt19937 rng(20240517);
    // The quote is listed twice to make doubled and unbalanced quotes frequent. It is a char array
    // and not a string literal, so sizeof counts just the twelve characters, and the NUL among
    // them is one of the choices.
    const char alphabet[] = {'"', '"', ',', '\r', '\n', ' ', '\t', 'a', '1', '\0', '\xff', '\x80'};
    for (int i = 0; i < 2000; ++i) {
        // RichSettings has save output checked. Without that the writer would leave out the texts,
        // and the comparison below would fail.
        UserSettings s = RichSettings();
        for (std::string* t : {&s.txbFirstDate, &s.txbDateDiff, &s.txbSecondDate, &s.txbOutput}) {
            t->clear();
            // Lengths run from 0 to 23, so empty texts are covered as well.
            const int n = static_cast<int>(rng() % 24);
            // About one character in three is any of the 256 byte values, the others come from the
            // alphabet that is hard on the quoting rules.
            for (int k = 0; k < n; ++k) {
                *t += rng() % 3 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % sizeof alphabet];
            }
        }
        const SettingsReadResult r = ParseUserSettings(FormatUserSettings(s));
        // The seed is fixed and the numbers are taken straight from the generator, so the case
        // number in the message leads to the same texts on the next run.
        ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete) << "case " << i;
        ASSERT_EQ(r.settings, s) << "case " << i;
    }
}

TEST(SettingsFileFormat, EveryPrefixOfAFileReadsAsTheRulesSay) {
    // No quotes in the texts here: a file cut between the two quotes of a
    // doubled pair cannot be told from one whose text ends there.
    UserSettings s = RichSettings();
    s.txbOutput.clear();
    for (int i = 0; i < 20; ++i) s.txbOutput += "2024-05-17 CE = 2,460,448 JDN, Friday\r\n";
    const std::string bytes = FormatUserSettings(s);
    // Line 14 is complete once its closing quote is there; line 15 is "1".
    const size_t line15 = bytes.size() - 3;
    // The offsets below rest on the file ending with exactly these three bytes, so the test stops
    // here if the last line ever takes another form.
    ASSERT_EQ(bytes.substr(line15), "1\r\n");
    const size_t line14Closed = line15 - 2;  // just after the closing quote
    // Runs from the empty file to the complete one, both included, as a write broken off at any
    // byte could leave it.
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const SettingsReadResult r = ParseUserSettings(std::string_view(bytes).substr(0, n));
        if (n < line14Closed) {
            ASSERT_EQ(r.outcome, SettingsReadOutcome::Defaults) << n;
            ASSERT_EQ(r.settings, DefaultUserSettings()) << n;
        } else if (n <= line15) {
            ASSERT_EQ(r.outcome, SettingsReadOutcome::LastLineMissing) << n;
            UserSettings expected = s;
            expected.optMonths = false;
            ASSERT_EQ(r.settings, expected) << n;
        } else {
            ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete) << n;
            ASSERT_EQ(r.settings, s) << n;
        }
    }
}

TEST(SettingsFileFormat, DamagedFilesGiveValidSettings) {
    // Random damage to a real file: whatever comes out is either the
    // defaults or a state the controls can show.
    const std::string original = FormatUserSettings(RichSettings());
    std::mt19937 rng(7);
    // The two counters let the end of the test demand more than 100 of each outcome. Without that,
    // a parser that always returned the defaults would pass the whole loop.
    int defaults = 0;
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = original;
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size, meaning just past the end. Adding 1 also keeps the
            // divisor above zero once an earlier edit has emptied the text.
            const size_t at = rng() % (bytes.size() + 1);
            switch (rng() % 4) {
                case 0:
                    // There is no byte to overwrite at the position past the end, so that edit
                    // does nothing.
                    if (at < bytes.size()) bytes[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    // Inserts one of the seven characters the format reacts to. The remainder of 7
                    // stops short of the literal's closing NUL.
                    bytes.insert(at, 1, "\",\r\n0-9"[rng() % 7]);
                    break;
                case 2:
                    // Removes 1 to 40 bytes. erase stops at the end of the text by itself if fewer
                    // are left.
                    if (at < bytes.size()) bytes.erase(at, 1 + rng() % 40);
                    break;
                default:
                    // Cuts the file off at this point, as an interrupted copy would.
                    bytes.resize(at);
                    break;
            }
        }
        const SettingsReadResult r = ParseUserSettings(bytes);
        const UserSettings& s = r.settings;
        if (r.outcome == SettingsReadOutcome::Defaults) {
            ++defaults;
            // Comparing with the full defaults is stricter than the range checks below, so those
            // can be skipped for this case.
            ASSERT_EQ(s, DefaultUserSettings()) << i;
            continue;
        }
        ++read;
        // The range test relies on the three formats being numbered 0, 1 and 2 without a gap.
        ASSERT_TRUE(s.intSavedDateFormat >= MDY && s.intSavedDateFormat <= YMD) << i;
        ASSERT_TRUE(s.intSavedDateSepCode == 45 || s.intSavedDateSepCode == 46 ||
                    s.intSavedDateSepCode == 47);
        ASSERT_TRUE(s.intSavedThousSepCode == 0 || s.intSavedThousSepCode == 44 ||
                    s.intSavedThousSepCode == 46);
        // Only the kinds the two fields accept may come out, so 3 and 5 must have become CE.
        // Language and today's form are not checked here, because the reader hands them on as they
        // stand.
        for (CalendarKind k : {s.intFirstCal, s.intSecondCal}) {
            ASSERT_TRUE(k == CE || k == JC || k == JDN || k == ORD || k == ISO || k == LPW || k == LPM) << i;
        }
        for (int16_t v :
             {s.chkIncludeFirstDate, s.chkIncludeWeekends, s.chkVerbose, s.chkHyphen, s.chkSaveOutput}) {
            ASSERT_TRUE(v == 0 || v == 1) << i;
        }
    }
    // Both kinds of outcome were exercised.
    EXPECT_GT(defaults, 100);
    EXPECT_GT(read, 100);
}

TEST(SettingsFileFormat, OversizedOutputPaneKeepsItsEndFromALineStart) {
    const std::string pane = ManyLinePane(30);
    const size_t limit = 500;
    // The result is a view of the end of the pane, so the pane has to be a named string that
    // outlives it.
    const std::string_view kept = SavedOutputText(pane, limit);
    // Makes sure that something was really cut. With equal sizes the index used further down, the
    // byte before the kept part, would lie before the start of the pane.
    ASSERT_LT(kept.size(), pane.size());
    size_t stored = 0;
    // The limit applies to the text as stored in the file, where each quote takes two bytes, so
    // kept.size() by itself would be too low a figure.
    for (char c : kept) stored += c == '"' ? 2 : 1;
    EXPECT_LE(stored, limit);
    EXPECT_GT(stored, limit - 100);  // no more than one line is dropped beyond the limit
    EXPECT_EQ(pane.substr(pane.size() - kept.size()), kept);
    // The byte just before the kept part ends a line, so the pane comes back without half a line
    // at its top.
    EXPECT_EQ(pane[pane.size() - kept.size() - 1], '\n');

    // Within the limit nothing changes.
    EXPECT_EQ(SavedOutputText(pane, pane.size() * 2), pane);

    // One endless line is cut at a character boundary.
    std::string endless;
    for (int i = 0; i < 100; ++i) endless += "\xc3\xa4";  // a two-byte character
    // The text has 200 bytes in pairs. Its last 51 would begin with the second byte of a
    // character, so the cut moves on by one byte and keeps 50.
    const std::string_view tail = SavedOutputText(endless, 51);
    EXPECT_EQ(tail.size(), 50u);
    // Cast because char may be signed, in which case the byte 0xc3 would compare as a negative
    // number.
    EXPECT_EQ(static_cast<unsigned char>(tail.front()), 0xc3);
}

TEST(SettingsFileFormat, WriterKeepsFilesTheReaderAccepts) {
    UserSettings s = RichSettings();
    // A pane just over the limit, with quotes counting double.
    s.txbOutput.clear();
    // Each line has 9 characters, 4 of them quotes, so it takes 13 bytes in the file. Counting in
    // steps of 13 ends at least 1000 bytes above the limit.
    for (size_t stored = 0; stored < MaxSavedTextBytes + 1000; stored += 13) s.txbOutput += "\"a\",\"b\"\r\n";
    const std::string bytes = FormatUserSettings(s);
    const SettingsReadResult r = ParseUserSettings(bytes);
    ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete);
    EXPECT_LT(r.settings.txbOutput.size(), s.txbOutput.size());
    // What is dropped is the oldest part at the top. The kept text must be the end of the pane,
    // and the next check shows that it begins with a whole line.
    EXPECT_TRUE(s.txbOutput.ends_with(r.settings.txbOutput));
    EXPECT_TRUE(r.settings.txbOutput.starts_with("\"a\""));
}

}  // namespace
