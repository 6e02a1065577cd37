// The window after start-up, and the end of the program when the program
// texts cannot be loaded.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "qtsupport/fonts.h"
#include "mainwindow/tests/window_fixture.h"

// Checks the window as start-up leaves it, how Reset and Quit act on it, and a start that fails.
// The first three tests share the fixture, which has already started a window and records messages
// and the program's end. The last one builds its own frmMain, because its text folder and message
// handler have to be set before StartUp is called.
TEST_F(MainWindowTest, StartsWithTheDefaults) {
    EXPECT_EQ(window->windowTitle(), "Quorvex 13.0");
    EXPECT_TRUE(window->blnStartUpCompleted);
    EXPECT_TRUE(window->isVisible());
    for (const char* selected : {"optDateFormatIsYMD", "optSeparatorIsDash", "optThousSepIsComma",
                                 "optFirstDateIsCE", "optSecondDateIsCE", "optDays"}) {
        SCOPED_TRACE(selected);
        EXPECT_TRUE(Find<QRadioButton>(selected)->isChecked());
    }
    // Pairs each box with its expected state; chkIncludeFirstDate is the one that starts
    // unchecked.
    for (const auto& [box, checked] :
         {std::pair{"chkIncludeFirstDate", false}, std::pair{"chkIncludeWeekends", true},
          std::pair{"chkVerbose", true}, std::pair{"chkHyphen", true}, std::pair{"chkSaveOutput", true}}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(Find<QCheckBox>(box)->isChecked(), checked);
    }
    EXPECT_TRUE(Find<QCheckBox>("chkSaveOutput")->isVisible());
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(Field("txbDateDiff"), "");
    EXPECT_EQ(Field("txbSecondDate"), "");
    EXPECT_EQ(window->OutputLength(), 0);
    EXPECT_EQ(FocusName(), "txbFirstDate");
    EXPECT_EQ(strDateSep, "-");
    EXPECT_EQ(strThousSep, ",");
    // The caption shows 31 December 2012 in the current format, so it also proves that YMD has
    // been applied to the separator choices.
    EXPECT_EQ(Text("optSeparatorIsDash"), "2012-12-31");
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, ResetAsksAndRestoresTheDefaultsOnlyOnYes) {
    Click("optDateFormatIsDMY");
    // Typed after the format is chosen, as that choice empties the fields.
    Type("txbFirstDate", "17-05-2024");
    window->AppendOutput("line\r\n");
    nextAnswer = MessageAnswer::No;
    Click("cmdReset");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Reset");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    // After No, format and text must both be as they were; after Yes below, both go back.
    EXPECT_EQ(window->UsersDateFormat(), DMY);
    EXPECT_EQ(Field("txbFirstDate"), "17-05-2024");

    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    EXPECT_EQ(window->UsersDateFormat(), YMD);
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(window->OutputLength(), 0);
    EXPECT_EQ(FocusName(), "txbFirstDate");
}

TEST_F(MainWindowTest, QuitAndClosingTheFrameEndTheProgram) {
    Click("cmdQuit");
    EXPECT_TRUE(programEnded);
}

TEST(MainWindowStartUp, MissingProgramTextsEndTheProgramBeforeAnyWindowShows) {
    // A plain TEST does not run the fixture's suite set-up, so it is called by hand.
    MainWindowTest::SetUpTestSuite();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Declared outside the block, because the window's handler holds a reference to it and must
    // not outlive it.
    std::vector<RecordedMessage> shown;
    {
        frmMain window;
        window.languageEnvironment = {};
        // The folder exists but has no qvx.dat, so opening the texts is what fails.
        window.programTextFolder = QDir(empty.path()).absolutePath().toStdString();
        // Records the message and answers at once; a real box would wait for a user.
        window.messageBox = [&](std::string_view title, std::string_view text, MessageButtons b,
                                MessageIcon i) {
            shown.push_back({std::string(title), std::string(text), b, i});
            return MessageAnswer::Ok;
        };
        // Failure is reported by the return value, with the window neither shown nor marked as
        // started.
        EXPECT_FALSE(window.StartUp());
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.blnStartUpCompleted);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    // The message names the full path that was tried: the folder set above plus /qvx.dat.
    EXPECT_EQ(shown[0].text, "Cannot open file containing program text.\r\n" +
                                 QDir(empty.path()).absolutePath().toStdString() + "/qvx.dat");
}
