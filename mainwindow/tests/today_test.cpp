// The today display and its cycle of forms, the Today buttons, and the
// clock that shows and enables the output buttons.
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "calendar/leap_week.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/input_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/tests/window_fixture.h"
#include "text/translation.h"

namespace {

// Clicks, presses keys and calls handlers on a started main window and compares the text, focus
// and enabled state of its widgets with expectations that hold for one pinned day. The fixture
// starts the window and supplies that day, so the Julian day number here and the fixture's date
// must name the same day. The first tests follow intTodayCal, which clicks on the labels step
// through and ShowTodaysDate turns into text. The later ones append to the output pane and look at
// what the clock, the start-up and the insertion point make of its length, where a line end counts
// as two characters.
constexpr int32_t Today = 2460448;  // Friday 2024-05-17

// Builds the expected text with the program's own conversion and formatting, so the rows need no
// hand-computed leap-week date. The value passed as 1 gives a text with the suffix " LPM", which
// the cycle test checks on its own.
std::string Lpm(int32_t jdn) {
    LeapWeekDate d;
    d.Jdn = jdn;
    JdnToLpm(d);
    return FormatLpm(d, 1);
}

std::string Lpw(int32_t jdn) {
    LeapWeekDate d;
    d.Jdn = jdn;
    JdnToLpw(d);
    return FormatLpw(d, 1);
}

}  // namespace

TEST_F(MainWindowTest, TodayDisplayCyclesOnClicksOfAnyLabel) {
    struct Step {
        const char* label;
        Qt::MouseButton button;
        std::string today;
        std::string week;
    };
    // The rows run on one window, so each starts from the form the row before it left and their
    // order matters. Left and middle clicks go forward, CE, ISO, JC, ORD, LPM, LPW, JDN and round
    // to CE; the last two right clicks go back from CE to JDN and then LPW.
    const Step steps[] = {
        {"lblTodaysDate(0)", Qt::LeftButton, "2024-W20-5 ISO", "2024-W21-5 ISO"},
        {"lblTodaysDate(1)", Qt::LeftButton, "2024-05-04 JC", "2024-05-11 JC"},
        {"lblWeekFromToday(0)", Qt::MiddleButton, "2024-138", "2024-145"},
        {"lblWeekFromToday(1)", Qt::LeftButton, Lpm(Today), Lpm(Today + 7)},
        {"lblTodaysDate(0)", Qt::LeftButton, Lpw(Today), Lpw(Today + 7)},
        {"lblTodaysDate(0)", Qt::LeftButton, "2,460,448 JDN", "2,460,455 JDN"},
        {"lblTodaysDate(1)", Qt::LeftButton, "2024-05-17 CE", "2024-05-24 CE"},
        {"lblWeekFromToday(1)", Qt::RightButton, "2,460,448 JDN", "2,460,455 JDN"},
        {"lblTodaysDate(0)", Qt::RightButton, Lpw(Today), Lpw(Today + 7)},
    };
    EXPECT_EQ(Text("lblTodaysDate(0)"), "Today is Friday,");
    EXPECT_EQ(Text("lblWeekFromToday(0)"), "A week from today is");
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024-05-17 CE");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.today);
        QTest::mouseClick(Find<ClickLabel>(step.label), step.button);
        EXPECT_EQ(Text("lblTodaysDate(1)").toStdString(), step.today);
        EXPECT_EQ(Text("lblWeekFromToday(1)").toStdString(), step.week);
    }
    EXPECT_EQ(Lpw(Today).substr(Lpw(Today).size() - 4), " LPW");
    EXPECT_EQ(Lpm(Today).substr(Lpm(Today).size() - 4), " LPM");

    // The display follows the hyphen and thousands options when it is next
    // written; with the keyboard, the focused label steps too.
    window->intTodayCal = ORD;
    Click("chkHyphen");
    window->ShowTodaysDate();
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024138");
    // Left steps back as a right click does, from ORD to JC; the JC date still has its hyphens
    // although chkHyphen was just switched off.
    QTest::keyClick(Find<ClickLabel>("lblTodaysDate(1)"), Qt::Key_Left);
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024-05-04 JC");
}

TEST_F(MainWindowTest, GermanDisplayPutsDerBeforeCalendarDatesOnly) {
    intLanguage = 1;
    window->ShowTodaysDate();
    EXPECT_EQ(Text("lblTodaysDate(0)"), "Heute ist Freitag,");
    EXPECT_EQ(Text("lblTodaysDate(1)"), "der 2024-05-17 CE");
    EXPECT_EQ(Text("lblWeekFromToday(0)"), "Eine Woche weiter ist");
    EXPECT_EQ(Text("lblWeekFromToday(1)"), "der 2024-05-24 CE");
    window->TodayDisplay_Click(Qt::LeftButton);  // ISO
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024-W20-5 ISO");
    window->TodayDisplay_Click(Qt::LeftButton);  // JC
    EXPECT_EQ(Text("lblTodaysDate(1)"), "der 2024-05-04 JC");
    window->intTodayCal = 5;  // not a form of the cycle: shown as CE
    window->ShowTodaysDate();
    EXPECT_EQ(Text("lblTodaysDate(1)"), "der 2024-05-17 CE");
}

TEST_F(MainWindowTest, ResetShowsTodayInTheDefaultForm) {
    // Reset brings intTodayCal back to CE; the labels follow at once, also
    // when no option that rewrites them changes on the way.
    const struct {
        const char* name;
        std::function<void()> before;
        std::string todayBefore;
        MessageAnswer answer;
        std::string today, week;
        std::string afterClick;  // the next left click goes on from the form shown
    } rows[] = {
        {"JDN by a right click, options at their defaults",
         [this] { QTest::mouseClick(Find<ClickLabel>("lblTodaysDate(1)"), Qt::RightButton); },
         "2,460,448 JDN", MessageAnswer::Yes, "2024-05-17 CE", "2024-05-24 CE", "2024-W20-5 ISO"},
        {"JDN with the dot separator",
         [this] {
             Click("optThousSepIsDot");
             window->TodayDisplay_Click(Qt::RightButton);
         },
         "2.460.448 JDN", MessageAnswer::Yes, "2024-05-17 CE", "2024-05-24 CE", "2024-W20-5 ISO"},
        {"ORD without hyphen, day month year",
         [this] {
             Click("optDateFormatIsDMY");
             Click("chkHyphen");
             // Three forward steps from CE pass ISO and JC and stop at ORD.
             for (int i = 0; i < 3; ++i) window->TodayDisplay_Click(Qt::LeftButton);
         },
         "2024138", MessageAnswer::Yes, "2024-05-17 CE", "2024-05-24 CE", "2024-W20-5 ISO"},
        {"CE in German (the settings file's language)", [] { intLanguage = 1; }, "der 2024-05-17 CE",
         MessageAnswer::Yes, "2024-05-17 CE", "2024-05-24 CE", "2024-W20-5 ISO"},
        {"answered No: JDN stays", [this] { window->TodayDisplay_Click(Qt::RightButton); }, "2,460,448 JDN",
         MessageAnswer::No, "2,460,448 JDN", "2,460,455 JDN", "2024-05-17 CE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(StartWindow());
        row.before();
        // The German row only sets the global, which writes no label by itself; this call brings
        // the labels up to date before they are compared.
        window->ShowTodaysDate();
        ASSERT_EQ(Text("lblTodaysDate(1)").toStdString(), row.todayBefore);
        // The message box hook returns nextAnswer during the click on cmdReset, so it has to be
        // set first.
        nextAnswer = row.answer;
        Click("cmdReset");
        EXPECT_EQ(Text("lblTodaysDate(0)"), "Today is Friday,");
        EXPECT_EQ(Text("lblTodaysDate(1)").toStdString(), row.today);
        EXPECT_EQ(Text("lblWeekFromToday(1)").toStdString(), row.week);
        // Shows that the stored form was reset along with the text: after Yes the step leads from
        // CE to ISO, after No from JDN to CE.
        window->TodayDisplay_Click(Qt::LeftButton);
        EXPECT_EQ(Text("lblTodaysDate(1)").toStdString(), row.afterClick);
        // The next row must start in English even when an expectation above has failed, as EXPECT
        // lets the loop go on.
        intLanguage = 0;
    }
}

TEST_F(MainWindowTest, TodayButtonsWriteTodayInTheFieldsForm) {
    const struct {
        int16_t button;
        CalendarKind kind;
        const char* field;
        // The fields hold the date without the calendar's suffix that the labels show, so the LPW
        // and LPM rows cut the last four characters, the space and three letters.
        std::string text;
    } rows[] = {
        {0, CE, "txbFirstDate", "2024-05-17"},
        {1, JC, "txbSecondDate", "2024-05-04"},
        {0, JDN, "txbFirstDate", "2,460,448"},
        {1, ORD, "txbSecondDate", "2024-138"},
        {0, ISO, "txbFirstDate", "2024-W20-5"},
        {1, LPW, "txbSecondDate", Lpw(Today).substr(0, Lpw(Today).size() - 4)},
        {0, LPM, "txbFirstDate", Lpm(Today).substr(0, Lpm(Today).size() - 4)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        window->ClearDateFields();
        // Buttons are numbered from 0 but DateOptions from 1, so button 0 goes with the options of
        // the first date.
        window->inputArea->DateOptions(row.button + 1)->Select(row.kind);
        Click(row.button == 0 ? "cmdToday(0)" : "cmdToday(1)");
        EXPECT_EQ(Field(row.field), row.text);
        EXPECT_EQ(FocusName(), row.button == 0 ? "txbDateDiff" : "txbFirstDate");
    }
}

TEST_F(MainWindowTest, ClockShowsTheOutputButtonsAndEnablesThemByLength) {
    OutputArea* out = window->outputArea;
    // Shown from the start, disabled over the empty pane.
    for (QPushButton* button : {out->cmdClearOutputWindow, out->cmdEnlarge, out->cmdCopyToClipboard}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_EQ(window->Clock->interval(), 1000);
    EXPECT_TRUE(window->Clock->isActive());
    // A real tick follows the pane.
    window->AppendOutput(std::string(139, 'a') + "\r\n");
    // 139 letters and CR LF make 141 characters, one more than the limit for cmdEnlarge. The wait
    // of 2500 ms leaves room for two ticks of the 1000 ms clock.
    EXPECT_TRUE(QTest::qWaitFor([&] { return out->cmdEnlarge->isEnabled(); }, 2500));
    EXPECT_TRUE(out->cmdClearOutputWindow->isEnabled());
    EXPECT_TRUE(out->cmdCopyToClipboard->isEnabled());

    // The rows sit on both sides of each limit: clear needs at least 1 character, copy more than
    // 10 and enlarge more than 140. In the last row 3 lines of 45 letters plus 2 for each line end
    // give 3 * 47 = 141, so it is the total that counts and not the length of one line.
    const struct {
        const char* name;
        std::string pane;  // CR LF counts two
        bool clear, copy, enlarge;
    } rows[] = {
        {"empty", "", false, false, false},
        {"one character", "x", true, false, false},
        {"ten characters", "12345678\r\n", true, false, false},
        {"eleven characters", "123456789\r\n", true, true, false},
        {"140 characters", std::string(138, 'a') + "\r\n", true, true, false},
        {"141 characters", std::string(139, 'a') + "\r\n", true, true, true},
        {"141 over several lines",
         std::string(45, 'a') + "\r\n" + std::string(45, 'b') + "\r\n" + std::string(45, 'c') + "\r\n", true,
         true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        out->SetOutputText("");
        window->AppendOutput(row.pane);
        EXPECT_EQ(window->OutputLength(), static_cast<int64_t>(row.pane.size()));
        window->Clock_Timer();
        EXPECT_EQ(out->cmdClearOutputWindow->isEnabled(), row.clear);
        EXPECT_EQ(out->cmdCopyToClipboard->isEnabled(), row.copy);
        EXPECT_EQ(out->cmdEnlarge->isEnabled(), row.enlarge);
        EXPECT_EQ(Output(), row.pane);
    }
}

TEST_F(MainWindowTest, TheWindowNeverShowsWithoutTheOutputButtons) {
    // A saved pane long enough for all three buttons.
    WriteSettingsFile(
        "0\r\n2,45,44\r\n0,0,0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"Sun\"\r\n\"CE\"\r\n\"\"\r\n\"\"\r\n"
        "\"\"\r\n\"" +
        std::string(150, 'a') + "\r\n\"\r\n0\r\n");

    // What the buttons are when the window is shown and when it first paints.
    struct Watch : QObject {
        std::vector<QPushButton*> buttons;
        std::vector<std::pair<QEvent::Type, bool>> seen;  // event, all three shown
        bool eventFilter(QObject*, QEvent* event) override {
            const QEvent::Type type = event->type();
            // Records just the first event of each type, so seen ends with two entries, one Show
            // and one Paint, however often the window repaints.
            const bool first =
                std::none_of(seen.begin(), seen.end(), [type](const auto& s) { return s.first == type; });
            if ((type == QEvent::Show || type == QEvent::Paint) && first && !buttons.empty()) {
                // isHidden tells whether the button itself was hidden, whether or not its parents
                // are on screen yet; isVisible would also depend on them.
                seen.emplace_back(type, std::all_of(buttons.begin(), buttons.end(),
                                                    [](QPushButton* b) { return !b->isHidden(); }));
            }
            return false;
        }
    } watch;

    // The fixture's window started before the settings were written, so a new one has to read
    // them. StartWindow is not used because the event filter has to go in between the construction
    // and StartUp, which shows the window.
    window.reset();
    window = std::make_unique<frmMain>();
    window->messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    OutputArea* out = window->outputArea;
    watch.buttons = {out->cmdClearOutputWindow, out->cmdEnlarge, out->cmdCopyToClipboard};
    window->installEventFilter(&watch);
    ASSERT_TRUE(window->StartUp());
    // Before any event has run: shown, and enabled by the pane just read.
    EXPECT_EQ(Output().size(), 152u);
    for (QPushButton* button : watch.buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 2; }, 5000));
    window->removeEventFilter(&watch);
    for (const auto& [type, shown] : watch.seen) {
        EXPECT_TRUE(shown) << (type == QEvent::Show ? "when shown" : "at the first frame");
    }
}

TEST_F(MainWindowTest, AppendingKeepsWhatIsAlreadyInThePane) {
    // The text is added at the end of the document, never set as a whole:
    // a selection in the earlier text survives an append.
    window->AppendOutput("2024-01-01 CE, Monday\r\n");
    QTextCursor select(Find<QPlainTextEdit>("txbOutput")->document());
    select.setPosition(0);
    select.setPosition(10, QTextCursor::KeepAnchor);
    Find<QPlainTextEdit>("txbOutput")->setTextCursor(select);
    QTextDocument* before = Find<QPlainTextEdit>("txbOutput")->document();
    window->AppendOutput("2024-01-02 CE, Tuesday\r\n");
    EXPECT_EQ(Find<QPlainTextEdit>("txbOutput")->document(), before);
    EXPECT_EQ(Find<QPlainTextEdit>("txbOutput")->textCursor().selectedText(), "2024-01-01");
    EXPECT_EQ(Output(), "2024-01-01 CE, Monday\r\n2024-01-02 CE, Tuesday\r\n");
    // 23 characters for the Monday line and 24 for the Tuesday line, CR LF included.
    EXPECT_EQ(window->OutputLength(), 47);
}

TEST_F(MainWindowTest, InsertionPointCountsLineEndsAsTwoCharacters) {
    // 11 characters for the caller, 3 + 2 + 4 + 2, but 9 in the document, where each line end is a
    // single separator.
    window->AppendOutput("abc\r\ndefg\r\n");
    const struct {
        int64_t position;
        int document;  // position in the document, one separator a line end
    } rows[] = {{0, 0}, {3, 3}, {4, 3}, {5, 4}, {9, 8}, {10, 8}, {11, 9}, {99, 9}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        // Position 4 lies between CR and LF and maps to the end of the first line, 3, as 10 maps
        // to 8. Position 99 is past the end and is held at 9.
        window->SetOutputInsertionPoint(row.position);
        EXPECT_EQ(Find<QPlainTextEdit>("txbOutput")->textCursor().position(), row.document);
    }
}
