// Typing into the three fields through their key filters, Enter, Compute,
// the Clear buttons and where the focus goes after each.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

#include "mainwindow/calendar_options.h"
#include "mainwindow/input_area.h"
#include "mainwindow/output_area.h"
#include <QPlainTextEdit>
#include "mainwindow/tests/window_fixture.h"

namespace {

// Sends key presses and clicks to the window and checks the field texts, the output lines, the
// messages and the focus. Text gets into a field in three ways that are treated differently: typed
// keys pass a filter, a paste skips it but is cut in the difference field, and SetFieldText writes
// the text as it is. After a computation or a clear, the focus goes where SetTheFocus would put
// it, which depends on the fields that hold text. Several tests build on the fields and options
// left by their earlier steps, so the order of those steps matters.
struct TypingCase {
    const char* name;
    const char* field;
    bool iso;  // the field's ISO option selected first
    const char* typed;
    const char* expected;
};

// A refused key is dropped on its own and the keys after it still count: "2a0b2:4x" leaves "2024".
// The limits cut at the end, so 20 digits typed into a date field leave the first 18.
const TypingCase TypingCases[] = {
    {"date digits and dashes", "txbFirstDate", false, "2024-05-17", "2024-05-17"},
    {"letters and other signs are dropped", "txbFirstDate", false, "2a0b2:4x", "2024"},
    {"blank, comma, point and brackets pass", "txbSecondDate", false, "1 2,3.(4)", "1 2,3.(4)"},
    {"W only with the ISO option", "txbFirstDate", false, "2024W205", "2024205"},
    {"W with the ISO option", "txbFirstDate", true, "2024-W20-5", "2024-W20-5"},
    {"second field W with its ISO option", "txbSecondDate", true, "2024w205", "2024w205"},
    {"typed dates stop at 18 characters", "txbSecondDate", false, "12345678901234567890",
     "123456789012345678"},
    {"difference: digits and minus", "txbDateDiff", false, "-1,234", "-1,234"},
    {"difference: no point, blank or letters", "txbDateDiff", false, "1. 2a3", "123"},
    {"difference: at most 13 characters", "txbDateDiff", false, "1234567890123456", "1234567890123"},
};

}  // namespace

TEST_F(MainWindowTest, TypingGoesThroughTheKeyFilters) {
    for (const TypingCase& row : TypingCases) {
        SCOPED_TRACE(row.name);
        // Without this, the keys of a row would be added to the text of the row before.
        window->ClearDateFields();
        // The difference has no calendar options, so its rows fall to 1, where selecting CE does
        // not affect the result.
        const int16_t which = std::string(row.field) == "txbSecondDate" ? 2 : 1;
        // Selected before typing because the filter judges each key as it arrives: the same W is
        // dropped under CE and kept under ISO. CE is set explicitly so that an ISO row does not
        // carry over into the next one.
        window->inputArea->DateOptions(which)->Select(row.iso ? ISO : CE);
        Type(row.field, QString::fromLatin1(row.typed));
        EXPECT_EQ(Field(row.field), row.expected);
    }
}

TEST_F(MainWindowTest, BackspaceAndPasteAreNotFilteredButTheDifferenceStaysShort) {
    Type("txbFirstDate", "2024-05-17");
    QTest::keyClick(Find<QLineEdit>("txbFirstDate"), Qt::Key_Backspace);
    EXPECT_EQ(Field("txbFirstDate"), "2024-05-1");

    // Pasted text is not offered key by key; the readers cope with it.
    QApplication::clipboard()->setText(QStringLiteral("abc 17 May"));
    // Emptied first so that the field holds nothing but the pasted text. Typed key by key, its
    // letters would have been dropped.
    window->SetFieldText(InputField::FirstDate, "");
    QTest::keyClick(Find<QLineEdit>("txbFirstDate"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field("txbFirstDate"), "abc 17 May");

    // A paste into the difference keeps what fits in 13 characters.
    QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
    Type("txbDateDiff", "99");
    // The 2 characters already there leave room for 11, so the first 11 of the 20 pasted digits
    // follow the "99".
    QTest::keyClick(Find<QLineEdit>("txbDateDiff"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field("txbDateDiff"), "9912345678901");

    // Text the program writes is never cut.
    window->SetFieldText(InputField::DateDiff, "-2,147,483,647");
    // This text has 14 characters, one more than can be typed, and still arrives whole.
    EXPECT_EQ(Field("txbDateDiff"), "-2,147,483,647");
}

TEST_F(MainWindowTest, EnterRunsComputeInEveryFieldAndNeverEntersTheField) {
    // Only the difference: nothing is computed, nothing is said.
    Type("txbDateDiff", "10");
    PressEnter("txbDateDiff");
    EXPECT_EQ(Field("txbDateDiff"), "10");
    EXPECT_EQ(Output(), "");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FocusName(), "txbFirstDate");

    // First date and difference: the second date, focus to Compute.
    Type("txbFirstDate", "2024-01-01");
    // The difference of 10 is still there from the step above, so two fields are filled and the
    // third can be computed.
    PressEnter("txbFirstDate");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-01");
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-11");
    EXPECT_EQ(Output(), "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n");
    EXPECT_EQ(FocusName(), "cmdCompute");

    // Enter in the second field with the second date only: the first date.
    window->ClearDateFields();
    // ClearDateFields leaves the output alone, so the earlier line has to go before the whole
    // output is compared with one new line.
    Find<QPlainTextEdit>("txbOutput")->clear();
    Type("txbSecondDate", "2024-05-17");
    PressEnter("txbSecondDate");
    EXPECT_EQ(Output(), "2024-05-17 CE, Friday\r\n");
    EXPECT_EQ(Field("txbSecondDate"), "2024-05-17");
}

TEST_F(MainWindowTest, KeyboardAloneTypesTabsAndComputesWithEnterOnTheFocusedButton) {
    // Relies on the focus being in the first date when the window is ready. focusWidget() is asked
    // again for every later key, because each Tab moves the focus.
    QTest::keyClicks(window->focusWidget(), "2024-01-01");
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);  // to VScroll(0), then on
    // The number of stops in between is left open, so the test does not depend on how many
    // controls lie between the two fields.
    while (FocusName() != "txbDateDiff") {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClicks(window->focusWidget(), "30");
    // The first date and the difference are filled, so the focus goes to Compute and the Return
    // below presses that button.
    window->SetTheFocus();
    ASSERT_EQ(FocusName(), "cmdCompute");
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-31");
    EXPECT_EQ(Output(), "2024-01-01 CE plus 30 days = 2024-01-31 CE, Wednesday, excluding 1st date\r\n");
}

TEST_F(MainWindowTest, ComputeButtonConvertsAndReportsErrorsThroughTheWindow) {
    // With different calendars for the two dates, a single date is converted into the other field
    // instead of only getting its weekday.
    window->inputArea->secondDateOptions->Select(JDN);
    Type("txbFirstDate", "2024-05-17");
    Click("cmdCompute");
    EXPECT_EQ(Output(), "2024-05-17 CE = 2,460,448 JDN, Friday\r\n");
    EXPECT_EQ(Field("txbSecondDate"), "2,460,448");
    EXPECT_EQ(FocusName(), "cmdCompute");

    // An unreadable date: one message box, titled as the validation
    // messages are, and no line.
    window->ClearDateFields();
    Type("txbFirstDate", "2024-13-01");
    Click("cmdCompute");
    // An ASSERT, because messages[0] below must exist.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error!");
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(Output(), "2024-05-17 CE = 2,460,448 JDN, Friday\r\n");

    // All fields empty: today goes into the first field and is converted.
    window->ClearDateFields();
    Click("cmdCompute");
    // The test's current day is 2024-05-17. The second date still has JDN selected from the start
    // of the test, hence 2,460,448 again.
    EXPECT_EQ(Field("txbFirstDate"), "2024-05-17");
    EXPECT_EQ(Field("txbSecondDate"), "2,460,448");
}

TEST_F(MainWindowTest, SetTheFocusGoesToTheNextFieldToFill) {
    struct Row {
        const char* name;
        const char* first;
        const char* diff;
        const char* second;
        const char* focus;
    };
    // With fewer than two texts the focus goes to the first date if that is empty, otherwise to
    // the difference. With two texts it goes to Compute, since the third can be worked out. Only
    // an empty string counts as empty, which the row of blanks shows.
    const Row rows[] = {
        {"all empty", "", "", "", "txbFirstDate"},
        {"first only", "2024-01-01", "", "", "txbDateDiff"},
        {"second only", "", "", "2024-01-01", "txbFirstDate"},
        {"difference only", "", "5", "", "txbFirstDate"},
        {"first and second", "2024-01-01", "", "2024-02-01", "cmdCompute"},
        {"difference and second", "", "5", "2024-02-01", "cmdCompute"},
        {"a blank counts as text", " ", " ", "", "cmdCompute"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->SetFieldText(InputField::FirstDate, row.first);
        window->SetFieldText(InputField::DateDiff, row.diff);
        window->SetFieldText(InputField::SecondDate, row.second);
        window->SetTheFocus();
        EXPECT_EQ(FocusName(), row.focus);
    }

    // Nothing moves while the window is disabled or starting up.
    window->SetFieldText(InputField::FirstDate, "");
    Find<QWidget>("cmdQuit")->setFocus();
    // Only the difference holds text now, a blank from the last row, so SetTheFocus would move to
    // the first date if this flag did not hold it back.
    window->blnStartUpCompleted = false;
    window->SetTheFocus();
    EXPECT_EQ(FocusName(), "cmdQuit");
    window->blnStartUpCompleted = true;
}

TEST_F(MainWindowTest, ClearButtonsEmptyTheirFieldAndMoveTheFocus) {
    Type("txbFirstDate", "2024-01-01");
    Type("txbDateDiff", "10");
    Type("txbSecondDate", "2024-02-01");
    // Two dates remain, so the focus goes to Compute; once the first date is cleared as well, it
    // returns to that empty field.
    Click("cmdClearDateDiff");
    EXPECT_EQ(Field("txbDateDiff"), "");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-01");
    EXPECT_EQ(FocusName(), "cmdCompute");
    Click("cmdClearFirstDate");
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(FocusName(), "txbFirstDate");
    Click("cmdClearSecondDate");
    EXPECT_EQ(Field("txbSecondDate"), "");

    window->AppendOutput("2024-01-01 CE, Monday\r\n");
    window->Clock_Timer();
    // The focus is already in the first date after the clears above, so it is moved away to make
    // its return visible.
    Find<QWidget>("cmdCompute")->setFocus();
    Click("cmdClearOutputWindow");
    EXPECT_EQ(window->OutputLength(), 0);
    EXPECT_EQ(FocusName(), "txbFirstDate");
}

TEST_F(MainWindowTest, TabFollowsTheReadingOrderThroughTheFields) {
    Find<QLineEdit>("txbFirstDate")->setFocus();
    std::vector<std::string> visited;
    // Ends when the focus is back at the first date, or after 40 stops if the chain never returns
    // there.
    for (int i = 0; i < 60 && visited.size() < 40; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusName());
        if (visited.back() == "txbFirstDate") break;
    }
    const auto at = [&](const char* name) {
        // A name that was never visited gets visited.size(), which is greater than every real
        // position.
        return std::find(visited.begin(), visited.end(), name) - visited.begin();
    };
    // Each option group is one stop; the fields come in reading order.
    EXPECT_LT(at("optFirstDateIsCE"), at("txbDateDiff"));
    EXPECT_LT(at("txbDateDiff"), at("txbSecondDate"));
    EXPECT_LT(at("txbSecondDate"), at("cmdCompute"));
    EXPECT_LT(at("cmdCompute"), at("txbOutput"));
    // Tab stops at the selected button of a group, here CE, so the ISO button of the same group is
    // never reached.
    EXPECT_EQ(std::count(visited.begin(), visited.end(), "optFirstDateIsISO"), 0);
    EXPECT_EQ(visited.back(), "txbFirstDate") << "the chain comes round";
}
