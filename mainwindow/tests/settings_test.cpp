// The settings file through the window: what start-up reads into the
// controls, what Quit and closing by the frame write, and Reset. Every
// test has its own configuration folder (the fixture's $XDG_CONFIG_HOME).
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <functional>
#include <initializer_list>

#include "calendar/date_record.h"
#include "compute/validation_messages.h"
#include "mainwindow/output_area.h"
#include "mainwindow/tests/window_fixture.h"
#include "monthdisplay/month_display.h"
#include "text/translation.h"

namespace {

// Drives the main window through whole runs of the program and compares the settings file byte for
// byte. Typically a test writes a file or leaves none, starts the window, checks the controls,
// then quits and reads back what was written. A full file has fifteen CRLF-ended entries:
// language; date format, separator and thousands separator; the calendars of today and of the two
// dates; five check boxes; two month display settings; four quoted texts; and days or months.
// Options are set before texts are typed, and a file must be in place before the start that reads
// it.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string bytes;
    for (const char* line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// The file Quit writes with the defaults and nothing typed.
const std::string DefaultsFile = Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                                        "\"\"", "\"\"", "\"\"", "\"\"", "0"});

}  // namespace

// A window is already up when a test body begins, so first-run checks can go straight to the
// controls. A later StartWindow in the same test stands for the next run and reads the same
// configuration folder.
class SettingsFileTest : public MainWindowTest {
protected:
    // The next start of the program with this settings file.
    void StartWith(const std::string& bytes) {
        // The file must be there before StartWindow, because start-up is what reads it.
        WriteSettingsFile(bytes);
        // Messages of an earlier run are dropped, so a later count covers this start alone.
        messages.clear();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StartWindow());
    }
    // Quit, and the file it left.
    std::string QuitAndRead() {
        // An earlier Quit in the same test leaves the flag true, which would hide a Quit that did
        // nothing.
        programEnded = false;
        Click("cmdQuit");
        EXPECT_TRUE(programEnded);
        return SettingsFileBytes();
    }
    // Looks the control up as QAbstractButton, so one helper serves both radio buttons and check
    // boxes.
    bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }

    // Covers options, month display and texts together, because both a start with an unusable file
    // and a Reset must restore all of them. It does not look at the focus or the messages; callers
    // check those themselves.
    void ExpectDefaults() {
        EXPECT_EQ(intLanguage, 0);
        for (const char* option : {"optDateFormatIsYMD", "optSeparatorIsDash", "optThousSepIsComma",
                                   "optFirstDateIsCE", "optSecondDateIsCE", "optDays", "chkIncludeWeekends",
                                   "chkVerbose", "chkHyphen", "chkSaveOutput"}) {
            EXPECT_TRUE(Checked(option)) << option;
        }
        EXPECT_FALSE(Checked("chkIncludeFirstDate"));
        EXPECT_EQ(window->intTodayCal, CE);
        // The month display settings are reached through free functions, not through the window,
        // so they are checked apart from the controls.
        EXPECT_FALSE(MonthDisplayMondayFirst());
        EXPECT_FALSE(MonthDisplayJulian());
        EXPECT_EQ(Field("txbFirstDate"), "");
        EXPECT_EQ(Field("txbDateDiff"), "");
        EXPECT_EQ(Field("txbSecondDate"), "");
        EXPECT_EQ(Output(), "");
    }
};

TEST_F(SettingsFileTest, AFirstRunShowsTheDefaultsAndQuitWritesThemExactly) {
    EXPECT_EQ(SettingsPath(), QDir(configHome.path()).filePath("quorvex/qvx.usr").toStdString());
    EXPECT_TRUE(QDir(configHome.path()).exists("quorvex"));  // made by start-up
    EXPECT_FALSE(SettingsFileExists());
    ExpectDefaults();
    EXPECT_EQ(FocusName(), "txbFirstDate");
    // Quit writes a complete file even though none existed and nothing was changed.
    EXPECT_EQ(QuitAndRead(), DefaultsFile);
}

TEST_F(SettingsFileTest, QuitAndClosingByTheFrameWriteTheSameFile) {
    // 1,46,0 is DMY, the dot and no thousands separator; 0,0,2 leaves today and the first date in
    // CE and puts the second in JDN.
    const std::string expected = Lines({"0", "1,46,0", "0,0,2", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                                        "\"17.05.2024\"", "\"\"", "\"\"", "\"\"", "0"});
    const std::function<void()> ends[] = {
        [&] { Click("cmdQuit"); },
        [&] { window->close(); },
    };
    for (const auto& end : ends) {
        // Tells the two passes apart by address, which works only because the loop takes the
        // elements by reference; a copy would never equal &ends[0].
        SCOPED_TRACE(&end == &ends[0] ? "Quit" : "frame");
        // Without this the second pass would start from the first one's settings, and a frame
        // close that wrote nothing would still find the expected bytes on disk.
        QFile::remove(QString::fromStdString(SettingsPath()));
        ASSERT_TRUE(StartWindow());
        Click("optDateFormatIsDMY");
        Click("optSeparatorIsDot");
        Click("optThousSepNone");
        Click("optSecondDateIsJDN");
        // Typed last, since choosing the format or the separator would empty the field again.
        Type("txbFirstDate", "17.05.2024");
        programEnded = false;
        end();
        EXPECT_TRUE(programEnded);
        EXPECT_EQ(SettingsFileBytes(), expected);
    }
}

TEST_F(SettingsFileTest, EverySettingComesBackAtTheNextStartAndIsWrittenAgainUnchanged) {
    // Options first: a date format or separator empties the fields.
    Click("optDateFormatIsDMY");
    Click("optSeparatorIsSlash");
    Click("optThousSepIsDot");
    Click("chkIncludeFirstDate");
    Click("chkIncludeWeekends");
    Click("chkVerbose");
    Click("chkHyphen");
    Click("optFirstDateIsORD");
    Click("optSecondDateIsJDN");
    Click("optMonths");
    window->TodayDisplay_Click(Qt::LeftButton);  // CE -> ISO
    // Set directly through the month display's own functions; Quit has to pick the values up from
    // there.
    SetMonthDisplayMondayFirst(true);
    SetMonthDisplayJulian(true);
    // With hyphens off, day 1 of 2024 in ORD is 2024001. The JDN typed below, 2460311, is the same
    // day, 1 January 2024.
    Type("txbFirstDate", "2024001");
    Type("txbDateDiff", "3");
    Type("txbSecondDate", "2460311");
    // Commas, an inner line end and a final one all sit inside the quoted text, so a reader that
    // split at commas or line ends would lose part of it.
    window->AppendOutput("2024001 = 2.460.311 JDN, Monday\r\nsecond line, with commas, \r\n");
    // 1,47,46 is DMY, slash and dot; 6,4,2 is ISO for today, ORD for the first date and JDN for
    // the second. The closing 1 stands for months.
    const std::string expected =
        Lines({"0", "1,47,46", "6,4,2", "1", "0", "0", "0", "1", "\"Mon\"", "\"JC\"", "\"2024001\"", "\"3\"",
               "\"2460311\"", "\"2024001 = 2.460.311 JDN, Monday\r\nsecond line, with commas, \r\n\"", "1"});
    ASSERT_EQ(QuitAndRead(), expected);

    // These two values live outside the window and would survive a restart, so they are put back
    // to the defaults; only the file can make them true again.
    SetMonthDisplayMondayFirst(false);
    SetMonthDisplayJulian(false);
    ASSERT_TRUE(StartWindow());
    EXPECT_EQ(window->UsersDateFormat(), DMY);
    EXPECT_EQ(Text("optSeparatorIsSlash"), "31/12/2012");  // the format's handler ran
    EXPECT_EQ(strDateSep, "/");
    EXPECT_EQ(strThousSep, ".");
    EXPECT_EQ(window->intTodayCal, ISO);
    // 17 May 2024 is the Friday of ISO week 20, hence W20 and day 5.
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024W205 ISO");  // written after start-up, without hyphens
    EXPECT_EQ(window->GetCal(1), ORD);
    EXPECT_EQ(window->GetCal(2), JDN);
    EXPECT_TRUE(Checked("optMonths"));
    // The box is hidden in this state but keeps its check mark, and the Quit below still writes 1
    // for it.
    EXPECT_FALSE(Find<QCheckBox>("chkIncludeFirstDate")->isVisible());
    EXPECT_TRUE(Checked("chkIncludeFirstDate"));
    EXPECT_FALSE(Checked("chkIncludeWeekends"));
    EXPECT_FALSE(Checked("chkVerbose"));
    EXPECT_FALSE(Checked("chkHyphen"));
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyyddd)");
    EXPECT_TRUE(Checked("chkSaveOutput"));
    EXPECT_TRUE(MonthDisplayMondayFirst());
    EXPECT_TRUE(MonthDisplayJulian());
    EXPECT_EQ(Field("txbFirstDate"), "2024001");
    EXPECT_EQ(Field("txbDateDiff"), "3");
    EXPECT_EQ(Field("txbSecondDate"), "2460311");
    EXPECT_EQ(Output(), "2024001 = 2.460.311 JDN, Monday\r\nsecond line, with commas, \r\n");
    EXPECT_TRUE(Find<QPlainTextEdit>("txbOutput")->textCursor().atEnd());
    EXPECT_EQ(FocusName(), "txbFirstDate");
    // Behind the last of the seven characters of 2024001.
    EXPECT_EQ(Find<QLineEdit>("txbFirstDate")->cursorPosition(), 7);
    EXPECT_TRUE(messages.empty());
    // Reading and writing again must lose or alter nothing, the line ends inside the output text
    // included.
    EXPECT_EQ(QuitAndRead(), expected);

    // The fields are known to be in their saved forms: a new choice converts.
    ASSERT_TRUE(StartWindow());
    // 2024001 is read as ORD and shown as CE in the restored format, DMY with slashes. This works
    // only if the start also recorded which form the restored text is in.
    Click("optFirstDateIsCE");
    EXPECT_EQ(Field("txbFirstDate"), "01/01/2024");
    Click("optSecondDateIsLPM");
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-08");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsFileTest, SettingsFilesAreReadAsTheFormatSaysAndWrittenBack) {
    // Holds a zero byte, so it is turned into a string by its length below; a plain C string
    // conversion would stop at the first character. The -1 leaves out the terminator.
    static const char garbage[] = "\x00\xff\x01 garbage\r\n\"\"\"\n,,,\r";
    std::string longPane;
    // Gives about 1.5 million bytes, to show that neither reading nor writing cuts a long pane
    // short.
    for (int i = 0; i < 20000; ++i) {
        longPane += "2024-05-17 CE plus " + std::to_string(i) +
                    " days = 2,460,448 JDN, Friday, excluding 1st date\r\n";
    }
    const std::string longFile = Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"",
                                        "\"\"", "\"\"", "\"\""}) +
                                 "\"" + longPane + "\"\r\n1\r\n";
    // One start and one Quit per row. check runs in between and must not change a setting or a
    // text, because written describes the file of an untouched window.
    struct Row {
        const char* name;
        std::string file;
        std::function<void()> check;
        std::string written;  // what Quit writes right after the start
    };
    // The lambdas capture by reference and use the fixture and longPane, so the table is only good
    // inside this test body. In the third row the calendar line has two values instead of three,
    // and the valid lines around it are dropped as well.
    const Row rows[] = {
        {"the defaults file", DefaultsFile, [&] { ExpectDefaults(); }, DefaultsFile},
        {"garbage", std::string(garbage, sizeof garbage - 1), [&] { ExpectDefaults(); }, DefaultsFile},
        {"a failure before the last line gives the defaults, texts too",
         Lines({"0", "1,46,0", "1,2", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"17.05.2024\"", "\"\"",
                "\"\"", "\"kept?\"", "1"}),
         [&] { ExpectDefaults(); }, DefaultsFile},
        {"14 lines: everything read, days selected",
         Lines({"0", "1,46,0", "2,0,6", "1", "0", "1", "0", "1", "\"Mon\"", "\"JC\"", "\"17.05.2024\"",
                "\"10\"", "\"\"", "\"out\r\n\""}),
         [&] {
             // Only the fifteenth line is absent here, and that is no failure: the fourteen before
             // it count, and days is the default that Quit then adds as 0.
             EXPECT_EQ(window->UsersDateFormat(), DMY);
             EXPECT_TRUE(Checked("optSeparatorIsDot"));
             EXPECT_TRUE(Checked("optThousSepNone"));
             EXPECT_EQ(window->intTodayCal, JDN);
             // The thousands separator is 0, none, so the day number appears without grouping.
             EXPECT_EQ(Text("lblTodaysDate(1)"), "2460448 JDN");
             EXPECT_EQ(window->GetCal(2), ISO);
             EXPECT_TRUE(Checked("optDays"));
             EXPECT_TRUE(Checked("chkIncludeFirstDate"));
             EXPECT_FALSE(Checked("chkIncludeWeekends"));
             EXPECT_FALSE(Checked("chkHyphen"));
             EXPECT_TRUE(MonthDisplayMondayFirst());
             EXPECT_TRUE(MonthDisplayJulian());
             EXPECT_EQ(Field("txbFirstDate"), "17.05.2024");
             EXPECT_EQ(Field("txbDateDiff"), "10");
             EXPECT_EQ(Output(), "out\r\n");
         },
         Lines({"0", "1,46,0", "2,0,6", "1", "0", "1", "0", "1", "\"Mon\"", "\"JC\"", "\"17.05.2024\"",
                "\"10\"", "\"\"", "\"out\r\n\"", "0"})},
        {"line 2 with no format code",
         Lines({"0", "5,46,0", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                "\"\"", "0"}),
         [&] {
             // 5 matches no date format, so YMD stays, while 46 and 0 from the same line are still
             // applied. Quit replaces the 5 by 2.
             EXPECT_TRUE(Checked("optDateFormatIsYMD"));
             EXPECT_TRUE(Checked("optSeparatorIsDot"));
             EXPECT_TRUE(Checked("optThousSepNone"));
         },
         Lines({"0", "2,46,0", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                "\"\"", "0"})},
        {"DMY with saved texts: the texts come back",
         Lines({"0", "1,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"17-05-2024\"",
                "\"30\"", "\"16-06-2024\"", "\"17-05-2024 CE plus 30 days = 16-06-2024 CE, Sunday\r\n\"",
                "0"}),
         [&] {
             // Choosing DMY empties the fields, so the texts have to be put in after the format
             // has been set, or these checks would find them empty.
             EXPECT_EQ(window->UsersDateFormat(), DMY);
             EXPECT_EQ(Field("txbFirstDate"), "17-05-2024");
             EXPECT_EQ(Field("txbDateDiff"), "30");
             EXPECT_EQ(Field("txbSecondDate"), "16-06-2024");
             EXPECT_EQ(Output(), "17-05-2024 CE plus 30 days = 16-06-2024 CE, Sunday\r\n");
         },
         Lines({"0", "1,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"17-05-2024\"",
                "\"30\"", "\"16-06-2024\"", "\"17-05-2024 CE plus 30 days = 16-06-2024 CE, Sunday\r\n\"",
                "0"})},
        {"German in line 1: German messages and captions",
         Lines({"1", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"2024-02-30\"",
                "\"\"", "\"\"", "\"\"", "0"}),
         [&] {
             EXPECT_EQ(intLanguage, 1);
             EXPECT_EQ(Text("cmdReset"), "Rueckstellen");
             EXPECT_EQ(Text("optDays"), "Tage");
             // The start takes 2024-02-30 over without complaint; the impossible date is reported
             // only when the scroll bar is used. The key press provokes that message in order to
             // see its language.
             Find<QScrollBar>("VScroll(0)")->setFocus();
             QTest::keyClick(Find<QScrollBar>("VScroll(0)"), Qt::Key_Up);
             // Leaves just the lambda on failure, which keeps messages[0] from being read when the
             // list is empty.
             ASSERT_EQ(messages.size(), 1u);
             EXPECT_EQ(messages[0].title, "Fehler!");
             EXPECT_EQ(messages[0].text, ValidationMessage(1, 1));
             // The loop expects no messages after check, so the provoked one is removed.
             messages.clear();
         },
         Lines({"1", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"2024-02-30\"",
                "\"\"", "\"\"", "\"\"", "0"})},
        {"a long output pane with commas and line ends", longFile,
         [&] {
             EXPECT_EQ(Output(), longPane);
             EXPECT_TRUE(Checked("optMonths"));
         },
         longFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartWith(row.file);
        row.check();
        EXPECT_TRUE(messages.empty());
        const std::string written = QuitAndRead();
        // Sizes come first and the contents are compared as a bool, so a mismatch in the long row
        // prints 400 bytes and not the whole pane.
        EXPECT_EQ(written.size(), row.written.size());
        EXPECT_TRUE(written == row.written) << written.substr(0, 400);
    }
}

TEST_F(SettingsFileTest, TodayDisplayFollowsTheFormTheSettingsGive) {
    // Settings read once the window runs: the labels show today in the form
    // and with the options just read, whatever they showed before.
    const struct {
        // In the first row 46 groups the day number with dots. In the second the hyphen box is 0,
        // and 17 May is day 31+29+31+30+17 = 138 of the year.
        const char* name;
        std::string file;
        std::string today;
    } rows[] = {
        {"JDN with the dot separator",
         Lines({"0", "2,45,46", "2,0,0", "0", "1", "1", "1", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                "\"\"", "0"}),
         "2.460.448 JDN"},
        {"ORD without hyphen",
         Lines({"0", "2,45,44", "4,0,0", "0", "1", "1", "0", "1", "\"Sun\"", "\"CE\"", "\"\"", "\"\"", "\"\"",
                "\"\"", "0"}),
         "2024138"},
        {"a broken file gives the defaults", Lines({"x"}), "2024-05-17 CE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Two steps lead to LPW, a form none of the rows expects, so a label left as it was cannot
        // pass.
        window->TodayDisplay_Click(Qt::RightButton);  // CE -> JDN
        window->TodayDisplay_Click(Qt::RightButton);  // JDN -> LPW
        ASSERT_EQ(window->intTodayCal, LPW);
        WriteSettingsFile(row.file);
        // Called on the running window, without a new start, so ReadSettings itself has to refresh
        // the label.
        window->ReadSettings();
        EXPECT_EQ(Text("lblTodaysDate(1)").toStdString(), row.today);
        // Brings today's form back to CE, where the two right clicks of the next row must begin.
        window->SetDefaultOptions();
    }
}

TEST_F(SettingsFileTest, QuitWithSaveOutputUncheckedKeepsNoTexts) {
    Click("chkSaveOutput");
    Type("txbFirstDate", "2024-01-01");
    window->AppendOutput("result\r\n");
    // The eighth line is 0 and the four texts are empty, though both a date and an output line
    // were present at Quit. The options themselves are still written.
    EXPECT_EQ(QuitAndRead(), Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "0", "\"Sun\"", "\"CE\"",
                                    "\"\"", "\"\"", "\"\"", "\"\"", "0"}));
    ASSERT_TRUE(StartWindow());
    EXPECT_FALSE(Checked("chkSaveOutput"));
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(Output(), "");

    // Checked again, the typed date comes back.
    Click("chkSaveOutput");
    Type("txbFirstDate", "2024-01-01");
    // Called for the file it leaves; the bytes are not needed here.
    QuitAndRead();
    ASSERT_TRUE(StartWindow());
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-01");
}

TEST_F(SettingsFileTest, ResetDeletesTheFileOnlyWhenAnsweredYes) {
    // Differs from the defaults in format, first calendar, first weekday and months, and holds two
    // texts, so both a wrong reset after No and an incomplete one after Yes would be noticed.
    const std::string saved = Lines({"0", "1,45,44", "0,6,0", "0", "1", "1", "1", "1", "\"Mon\"", "\"CE\"",
                                     "\"17-05-2024\"", "\"\"", "\"\"", "\"a result\r\n\"", "1"});
    StartWith(saved);
    const std::string question =
        "All options go back to their defaults, and the date fields and the output are emptied.\r\n"
        "The saved settings file is deleted.\r\n\r\nDo you want to reset?";

    // Set before the click, because the question is answered while the click is being handled.
    nextAnswer = MessageAnswer::No;
    Click("cmdReset");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Reset");
    EXPECT_EQ(messages[0].text, question);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    // No must leave the file as well as the controls alone; the checks below cover the controls.
    EXPECT_EQ(SettingsFileBytes(), saved);
    EXPECT_EQ(window->UsersDateFormat(), DMY);
    EXPECT_EQ(window->GetCal(1), ISO);
    EXPECT_TRUE(Checked("optMonths"));
    EXPECT_TRUE(MonthDisplayMondayFirst());
    EXPECT_EQ(Field("txbFirstDate"), "17-05-2024");
    EXPECT_EQ(Output(), "a result\r\n");
    EXPECT_EQ(FocusName(), "txbDateDiff");

    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    // The list was not cleared, so this is the first question plus the second, with no extra
    // message about the deletion.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(SettingsFileExists());
    ExpectDefaults();
    EXPECT_EQ(FocusName(), "txbFirstDate");

    // Reset with no file is no failure; Quit then writes the defaults.
    Click("cmdReset");
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_EQ(QuitAndRead(), DefaultsFile);
}

TEST_F(SettingsFileTest, AQuitThatCannotWriteStillEndsTheProgram) {
    // The settings folder has become a file: nothing can be written there.
    const QString folder = QDir(configHome.path()).filePath("quorvex");
    // The folder made at start-up has to go first, since a file cannot take the name of an
    // existing directory.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Creating the file is enough; it stays empty, which the size check at the end relies on.
    blocker.close();
    Type("txbFirstDate", "2024-01-01");
    programEnded = false;
    Click("cmdQuit");
    EXPECT_TRUE(programEnded);
    // The failed write is silent: no message box holds up the ending.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QFileInfo(folder).size(), 0);
}

TEST_F(SettingsFileTest, QuitEndsTheEventLoopWithEveryWindowClosedAfterWriting) {
    // The program's own ending, not the test's.
    window->endProgram = nullptr;
    // Shows that Quit closes more than the main window.
    QWidget other;  // another top-level window of the program
    other.show();
    Type("txbFirstDate", "2024-01-01");
    // Runs once exec() is processing events; a click made before that would come when there is no
    // loop to end.
    QTimer::singleShot(0, window.get(), [this] { Click("cmdQuit"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(other.isVisible());
    // Read after the loop has ended, so the write must have been finished by then.
    EXPECT_EQ(SettingsFileBytes(), Lines({"0", "2,45,44", "0,0,0", "0", "1", "1", "1", "1", "\"Sun\"",
                                          "\"CE\"", "\"2024-01-01\"", "\"\"", "\"\"", "\"\"", "0"}));
}

TEST_F(SettingsFileTest, ResetBringsBackTheDefaultFormsWhateverTheFieldsHold) {
    // Texts that cannot be read in their forms must not hold the forms
    // back: Reset empties the fields anyway.
    Click("optFirstDateIsJDN");
    Click("optSecondDateIsISO");
    Find<QLineEdit>("txbFirstDate")->setText("abc");
    // ISO years have at most 53 weeks and weeks have 7 days, so W60-9 names no day; abc is no day
    // number either. A conversion back to CE would have nothing to work from.
    Find<QLineEdit>("txbSecondDate")->setText("2024-W60-9");
    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    EXPECT_EQ(messages.size(), 1u);  // the question only
    ExpectDefaults();
}
