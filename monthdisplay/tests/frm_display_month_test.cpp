// frmDisplayMonth on the offscreen platform: layout, opening, stepping, the
// year checks, the option rules with the ISO panel, the clipboard text,
// activation, Close and the saved options.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTextDocument>
#include <QToolTip>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "qtsupport/tests/qt_test_environment.h"
#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "monthpage/month_page.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/window_message.h"

namespace {

// Registering at namespace scope runs this before main, so the environment is in place when the
// tests start. GoogleTest takes ownership of the object, so nothing here deletes it; the pointer
// exists just to give the call a place to run.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

// A heading of 35 characters, then five weeks of 36, joined by CR LF with none after the last. A
// day in column c, counted from 0, has its last digit at position 5c + 3: the 1 under Tue stands
// at 5 + 3 = 8. The tests of marks and tool tips rely on these positions.
const char* const kNovember2005 =
    " Mon  Tue  Wed  Thu  Fri  Sat  Sun \r\n"
    "  31    1    2    3    4    5    6  \r\n"
    "   7    8    9   10   11   12   13  \r\n"
    "  14   15   16   17   18   19   20  \r\n"
    "  21   22   23   24   25   26   27  \r\n"
    "  28   29   30    1    2    3    4  ";

// Cells are nine characters wide, which is why Wednesday is cut to eight letters and a blank. A
// cell holds the last digit of the year, the week and the weekday: Monday 31 October 2005 is
// 5-W44-1. The last cell of a line has no padding, and the last line no line ending.
const char* const kIsoNovember2005 =
    "Monday   Tuesday  Wednesda Thursday Friday   Saturday Sunday\r\n"
    "5-W44-1  5-W44-2  5-W44-3  5-W44-4  5-W44-5  5-W44-6  5-W44-7\r\n"
    "5-W45-1  5-W45-2  5-W45-3  5-W45-4  5-W45-5  5-W45-6  5-W45-7\r\n"
    "5-W46-1  5-W46-2  5-W46-3  5-W46-4  5-W46-5  5-W46-6  5-W46-7\r\n"
    "5-W47-1  5-W47-2  5-W47-3  5-W47-4  5-W47-5  5-W47-6  5-W47-7\r\n"
    "5-W48-1  5-W48-2  5-W48-3  5-W48-4  5-W48-5  5-W48-6  5-W48-7";

// One call of the message handler, kept so that a test can count the messages and compare their
// words.
struct Message {
    QString title;
    QString text;
};

// Gives each test a known language, a fixed today, a recorder in place of the message box and a
// main window that is not shown. The month window and its two options live outside the fixture, so
// SetUp resets the options and TearDown unloads the window; otherwise one test's state would reach
// the next.
class MonthDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        intLanguage = 0;
        intTextLanguage = 0;
        InitCalendarTables();
        // Today is fixed in May 2024, so a test that falls back to today's month expects the year
        // 2024 and month index 4 whatever day it runs.
        SetLocalDateSource([] { return std::string("2024-05-17"); });
        // Without this handler a refused year would open a real modal box and the test would wait
        // in it for an answer. The lambda holds this, so TearDown has to take it out again before
        // the fixture goes.
        SetWindowMessageHandler(
            [this](QWidget*, const QString& title, const QString& text, QMessageBox::Icon) {
                messages.push_back({title, text});
            });
        // The options outlast the window, so they are put back to Sunday first and Common Era
        // before a window is loaded with them.
        SetMonthDisplayMondayFirst(false);
        SetMonthDisplayJulian(false);
        main = new QWidget;
        // Sizes and places are written in twips and turned into pixels by Px. The left and top
        // used here, 1500 and 1200, come back in the placement test.
        main->setGeometry(Px(main, 1500), Px(main, 1200), Px(main, 12000), Px(main, 9000));
        first = new QLineEdit(main);
        first->setObjectName(QStringLiteral("txbFirstDate"));
    }
    void TearDown() override {
        // A window hidden by its Close button is still loaded, so this also catches a window no
        // longer seen. close() leaves the deletion pending and RunDeferredDeletes carries it out,
        // so that MonthDisplayWindow() is null when the next test starts.
        if (frmDisplayMonth* w = MonthDisplayWindow()) {
            w->close();
            RunDeferredDeletes();
        }
        SetWindowMessageHandler({});
        SetLocalDateSource({});
        delete main;
        intLanguage = 0;
        intTextLanguage = 0;
    }

    // Goes through the public entry point, so a second call in the same test reuses the loaded
    // window. The callback stands in for the main window's own, giving the first date field the
    // focus. The null check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    frmDisplayMonth* Open(const std::string& text, CalendarKind kind = CE) {
        ShowDisplayMonth(main, MonthDisplayRequest{text, kind, YMD}, [this] { first->setFocus(); });
        frmDisplayMonth* w = MonthDisplayWindow();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Opened on November 2005, Common Era, Monday first.
    frmDisplayMonth* OpenNovember2005() {
        // Set before the window opens, so a window loaded by this call starts with Monday first
        // and its first page is already kNovember2005.
        SetMonthDisplayMondayFirst(true);
        return Open("2005-11-17");
    }
    static std::string Month(const frmDisplayMonth* w) { return w->MonthText(); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    // The height with the window frame, which is what the collapsed and expanded heights of 4280
    // and 6455 twips are measured in; the width is compared without the frame.
    static int OuterHeight(const QWidget* w) { return w->frameGeometry().height(); }

    QWidget* main = nullptr;
    QLineEdit* first = nullptr;
    std::vector<Message> messages;
};

TEST_F(MonthDisplayTest, EveryControlStandsAtItsPlace) {
    frmDisplayMonth* w = Open("");
    // Places are in twips and relative to the parent, so the labels and option buttons inside the
    // two frames start at 0, 0 of their frame and not of the window.
    struct Row {
        const char* name;
        int left, top, width, height;
    } rows[] = {
        {"lblYear", 210, 105, 645, 330},
        {"txbYear", 840, 105, 960, 330},
        {"lblMonth", 210, 630, 645, 330},
        {"cboMonths", 840, 630, 1400, 360},
        {"fraCalendar", 2500, 105, 1800, 1065},
        {"lblCalendar", 0, 0, 1800, 330},
        {"optCommonEra", 0, 315, 1800, 330},
        {"optJulian", 0, 630, 1800, 330},
        {"fraFirstDayOfWeek", 4830, 105, 2745, 1065},
        {"lblFirstDayOfWeek", 0, 0, 2745, 330},
        {"optSunday", 0, 315, 2745, 330},
        {"optMonday", 0, 630, 2745, 330},
        {"cmdDisplay", 4830, 1260, 3000, 330},
        {"cmdDisplayNextMonth(0)", 4830, 1680, 3000, 330},
        {"cmdDisplayNextMonth(1)", 4830, 2100, 3000, 330},
        {"cmdCopyToClipboard", 4830, 2520, 3000, 330},
        {"cmdClose", 4830, 2940, 3000, 330},
        {"txbMonth", 210, 1260, 4425, 1980},
        {"cmdShowHideISO", 210, 3400, 3420, 330},
        {"chkWithYear", 3780, 3400, 3585, 330},
        {"txbISODates", 315, 3925, 7470, 1980},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // findChild searches the children of children too, so the controls inside the frames are
        // found from the window by name alone.
        const QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(),
                  QRect(Px(w, row.left), Px(w, row.top), Px(w, row.width), Px(w, row.height)));
    }
    EXPECT_EQ(w->width(), Px(w, 8025));
    // The ISO pane reaches from 3925 to 3925 + 1980 = 5905 twips, past this height, so the window
    // has to grow before the pane can be seen whole.
    EXPECT_EQ(OuterHeight(w), Px(w, 4280));
    // Nine characters hold a minus sign and eight digits. The field cuts longer text, which limits
    // the out-of-range years that the tests below can set.
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->maxLength(), 9);
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "txbMonth")->isReadOnly());
    EXPECT_EQ(Child<QPlainTextEdit>(w, "txbMonth")->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->count(), 12);
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->itemText(0), QStringLiteral("January"));
}

TEST_F(MonthDisplayTest, OpensOnTheMonthOfTheFirstDateOrOfToday) {
    // The index counts months from 0, so 10 is November. Day number 2453692 is 2005-11-17, 2147
    // days after 2451545, which is 2000-01-01.
    struct Row {
        const char* name;
        const char* text;
        CalendarKind kind;
        const char* year;
        int index;
    } rows[] = {
        {"Common Era date", "2005-11-17", CE, "2005", 10},
        {"Julian date", "2005-12-20", JC, "2005", 11},
        {"day number", "2453692", JDN, "2005", 10},
        {"ISO week date opens today", "2005-W44-1", ISO, "2024", 4},
        {"ordinal date opens today", "2005-300", ORD, "2024", 4},
        {"leap week date opens today", "2005-44-1", LPW, "2024", 4},
        {"unreadable date opens today", "2005-13-40", CE, "2024", 4},
        {"empty field opens today", "", CE, "2024", 4},
        {"negative year", "-44-03-15", JC, "-44", 2},
    };
    // The rows share one window, which stays visible between them, so each call must replace the
    // month left by the row before. The Julian date 2005-12-20 is 2 January 2006 in the Common
    // Era, yet December 2005 is expected: the date's own year and month are taken over without
    // conversion.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        frmDisplayMonth* w = Open(row.text, row.kind);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QString::fromLatin1(row.year));
        EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), row.index);
        // The window's own options stay: Sunday first, Common Era.
        EXPECT_TRUE(Child<QRadioButton>(w, "optSunday")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(w, "optCommonEra")->isChecked());
        // The expected grid is a Common Era one with Sunday first for every row, also for dates
        // given in the Julian calendar, since the kind of the date does not change the window's
        // options. The month number is the index plus one.
        EXPECT_EQ(Month(w),
                  BuildMonthGrid(std::stoi(row.year), int16_t(row.index + 1), false, false, 0).text);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MonthDisplayTest, PlacedBesideTheMainWindowOnlyWhenHidden) {
    frmDisplayMonth* w = Open("");
    // The main window's left and top plus the offsets give 5500 and 2910 twips.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(Px(w, 1500 + 4000), Px(w, 1200 + 1710)));
    // Stands for a user dragging the window. The next request finds it visible and must leave it
    // there although the month changes; after Close has hidden it, the same request places it
    // beside the main window again.
    w->move(w->pos() + QPoint(33, 44));
    const QPoint moved = w->frameGeometry().topLeft();
    Open("2005-11-17");
    EXPECT_EQ(w->frameGeometry().topLeft(), moved);
    w->cmdClose_Click();
    Open("2005-11-17");
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(Px(w, 1500 + 4000), Px(w, 1200 + 1710)));
}

TEST_F(MonthDisplayTest, NovemberTwoThousandFiveIsTheDocumentedPage) {
    frmDisplayMonth* w = OpenNovember2005();
    EXPECT_EQ(Month(w), kNovember2005);
    // The text pane separates its lines by a bare line feed, while MonthText() keeps the CR LF
    // that the clipboard needs, hence the replacement before comparing.
    EXPECT_EQ(Child<QPlainTextEdit>(w, "txbMonth")->toPlainText().toStdString() + "",
              QString::fromLatin1(kNovember2005)
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .toStdString());
    // Counts the week rows without the heading.
    EXPECT_EQ(w->intGridRows, 5);
    EXPECT_EQ(w->focusWidget(), Child<QPushButton>(w, "cmdClose"));

    Child<QRadioButton>(w, "optJulian")->click();
    // The heading and its line ending take 35 + 2 = 37 characters, so this cuts out the first
    // week. In the Julian calendar 1 November 2005 falls on Common Era 14 November, a Monday, so
    // the week starts with day 1 and has no days of October.
    EXPECT_EQ(Month(w).substr(37, 36), "   1    2    3    4    5    6    7  ");
}

TEST_F(MonthDisplayTest, SteppingRollsTheYearOver) {
    frmDisplayMonth* w = Open("2005-12-01");
    // Element 0 of the button array steps forward and element 1 back; the same numbers are passed
    // to cmdDisplayNextMonth_Click.
    QTest::mouseClick(w->cmdDisplayNextMonth[0], Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("2006"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 0);
    EXPECT_EQ(Month(w), BuildMonthGrid(2006, 1, false, false, 0).text);
    // Two steps back from January 2006 pass December 2005 and end in November 2005, so the year
    // must fall with the first step and stay with the second.
    QTest::mouseClick(w->cmdDisplayNextMonth[1], Qt::LeftButton);
    QTest::mouseClick(w->cmdDisplayNextMonth[1], Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("2005"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 10);

    // Fourteen months on, every page as the plain grid has it.
    int32_t year = 2005;
    int16_t month = 11;
    // The test keeps its own year and month beside the window's. Fourteen steps from November 2005
    // end in January 2007 and so cross two year ends.
    for (int i = 0; i < 14; ++i) {
        w->cmdDisplayNextMonth_Click(0);
        if (++month == 13) {
            month = 1;
            ++year;
        }
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QString::number(year));
        EXPECT_EQ(Month(w), BuildMonthGrid(year, month, false, false, 0).text);
    }

    // The blanks around the number are accepted, and 0 is a year like another: the month before
    // January of year 0 is December of year -1.
    Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("  0 "));
    Child<QComboBox>(w, "cboMonths")->setCurrentIndex(0);
    w->cmdDisplayNextMonth_Click(1);
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("-1"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 11);

    // Back one month within a year, from either end of it and from its
    // middle: the year stays.
    const struct {
        int16_t fromIndex, toIndex;
    } back[] = {{1, 0}, {6, 5}, {11, 10}};
    for (const auto& row : back) {
        SCOPED_TRACE(testing::Message() << "from month index " << row.fromIndex);
        Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("2024"));
        Child<QComboBox>(w, "cboMonths")->setCurrentIndex(row.fromIndex);
        QTest::mouseClick(w->cmdDisplayNextMonth[1], Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("2024"));
        EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), row.toIndex);
        EXPECT_EQ(Month(w), BuildMonthGrid(2024, int16_t(row.toIndex + 1), false, false, 0).text);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MonthDisplayTest, SteppingWithAnEmptyYearDoesNothing) {
    frmDisplayMonth* w = Open("2005-11-17");
    const std::string before = Month(w);
    // Blanks alone count as an empty year. The step trims the field to nothing and stops there
    // without a message, whereas cmdDisplay asks for the year when the field is empty.
    Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("   "));
    w->cmdDisplayNextMonth_Click(0);
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QString());
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 10);
    EXPECT_EQ(Month(w), before);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MonthDisplayTest, AYearThatIsNoNumberIsRejectedAndNotStepped) {
    frmDisplayMonth* w = Open("2005-12-17");
    const std::string before = Month(w);
    // Each text starts with or contains digits or signs that a lenient conversion might accept in
    // part: 20x5 as 20, 2005.5 as 2005, 1e5 as 100000. Apart from abc, they check that the whole
    // field has to be a whole number.
    struct Row {
        const char* text;
    } rows[] = {{"abc"}, {"20x5"}, {"2005.5"}, {"+-5"}, {"1e5"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        messages.clear();
        Child<QLineEdit>(w, "txbYear")->setText(QString::fromLatin1(row.text));
        // December is set again before each step, because a step forward from there would change
        // both the month and the year if the text were taken for a number.
        Child<QComboBox>(w, "cboMonths")->setCurrentIndex(11);
        w->cmdDisplayNextMonth_Click(0);
        EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QString::fromLatin1(row.text));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Invalid input"));
        EXPECT_EQ(messages[0].text, QStringLiteral("Please specify year"));
        EXPECT_EQ(Month(w), before);
    }
    // None of them rolled over past December: the month stayed too.
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 11);

    // Nor does a whole number beyond the engine's years (a 9-character
    // field would also cut -100000000 short).
    for (const char* text : {"999999999", "-99999999"}) {
        SCOPED_TRACE(text);
        messages.clear();
        Child<QLineEdit>(w, "txbYear")->setText(QString::fromLatin1(text));
        // Steps away from zero: a negative year goes back and a positive one forward. The month is
        // still December for the first text, so a step forward would need 1000000000, one
        // character more than the field takes.
        w->cmdDisplayNextMonth_Click(text[0] == '-' ? 1 : 0);
        EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QString::fromLatin1(text));
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(Month(w), before);
    }
}

// At the ends of the day count every month with a day within the limits is
// shown; only a month none of whose days lies within is refused, with the
// message of a year that cannot be read, and stepping stops at the last.
TEST_F(MonthDisplayTest, MonthsAtTheEndsOfTheDayCount) {
    frmDisplayMonth* w = Open("5744800-01-15");
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("5744800"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 0);
    EXPECT_EQ(Month(w), BuildMonthGrid(5744800, 1, false, false, 0).text);
    EXPECT_TRUE(messages.empty());

    // The rows come in pairs: the outermost month that still has a day within the limits, then its
    // neighbour beyond. The Julian limits lie in other years than the Common Era ones, so each
    // calendar has its own.
    struct Row {
        const char* name;
        const char* year;
        int index;
        bool julian;
        bool shown;
    } rows[] = {
        {"last Common Era month", "5744892", 7, false, true},
        {"after the last Common Era month", "5744892", 8, false, false},
        {"first Common Era month", "-5754317", 2, false, true},
        {"before the first Common Era month", "-5754317", 1, false, false},
        {"last Julian month", "5744774", 7, true, true},
        {"after the last Julian month", "5744774", 8, true, false},
        {"first Julian month", "-5754199", 4, true, true},
        {"before the first Julian month", "-5754199", 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The click redraws at once, and the year field may still hold the month refused in the
        // row before. Its message, if there is one, is dropped by the clear further down.
        Child<QRadioButton>(w, row.julian ? "optJulian" : "optCommonEra")->click();
        Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("2005"));
        // Setting the index from code does not draw a page, so DisplayMonth has to be called.
        // November 2005 then gives a known page to compare with when the row's month is refused.
        Child<QComboBox>(w, "cboMonths")->setCurrentIndex(10);
        w->DisplayMonth();
        const std::string before = Month(w);
        messages.clear();
        Child<QLineEdit>(w, "txbYear")->setText(QString::fromLatin1(row.year));
        Child<QComboBox>(w, "cboMonths")->setCurrentIndex(row.index);
        QTest::mouseClick(Child<QPushButton>(w, "cmdDisplay"), Qt::LeftButton);
        if (row.shown) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(Month(w),
                      BuildMonthGrid(std::stoi(row.year), int16_t(row.index + 1), row.julian, false, 0).text);
        } else {
            // Exactly one message also shows that filling in the fields drew nothing: the single
            // attempt came from the button.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].title, QStringLiteral("Invalid input"));
            EXPECT_EQ(messages[0].text, QStringLiteral("Please specify year"));
            EXPECT_EQ(Month(w), before);
        }
    }

    // Stepping goes no further than the last Common Era month, and back.
    Child<QRadioButton>(w, "optCommonEra")->click();
    // The ISO panel is offered just for Common Era with Monday first, so both options are set
    // before it is opened below.
    Child<QRadioButton>(w, "optMonday")->click();
    Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("5744892"));
    Child<QComboBox>(w, "cboMonths")->setCurrentIndex(7);
    w->DisplayMonth();
    w->cmdShowHideISO_Click();
    const std::string last = Month(w);
    EXPECT_EQ(w->IsoText(), IsoWeekDatesText(w->lngFirstCellJdn, w->intGridRows, true, 0));
    // The last 11 characters are the seven of 2-W33-1 and two line endings. The last day that can
    // be shown is thus a Monday, alone in its row, and the two week rows after it are empty though
    // still counted in intGridRows.
    EXPECT_EQ(w->IsoText().substr(w->IsoText().size() - 11), "2-W33-1\r\n\r\n");
    messages.clear();
    // A step from a month that can be shown to one that cannot is dropped without a message, and
    // the fields keep the last month. This differs from stepping away from a year that is itself
    // out of range, which gives the message.
    w->cmdDisplayNextMonth_Click(0);
    EXPECT_EQ(Child<QLineEdit>(w, "txbYear")->text(), QStringLiteral("5744892"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 7);
    EXPECT_EQ(Month(w), last);
    EXPECT_TRUE(messages.empty());
    w->cmdDisplayNextMonth_Click(1);
    EXPECT_EQ(w->cboMonths->currentIndex(), 6);
    EXPECT_EQ(Month(w), BuildMonthGrid(5744892, 7, false, true, 0).text);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MonthDisplayTest, AnEmptyYearIsAskedFor) {
    frmDisplayMonth* w = Open("2005-11-17");
    const std::string before = Month(w);
    // The language is changed without activating the window, so the message has to take its words
    // from intLanguage at the time it is given.
    intLanguage = 1;
    Child<QLineEdit>(w, "txbYear")->setText(QString());
    QTest::mouseClick(Child<QPushButton>(w, "cmdDisplay"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Ungueltige Eingabe"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Spezifizieren Sie bitte das Jahr"));
    EXPECT_EQ(Month(w), before);
}

TEST_F(MonthDisplayTest, EnterInTheYearFieldAndAChoiceOfMonthDisplay) {
    frmDisplayMonth* w = OpenNovember2005();
    Child<QLineEdit>(w, "txbYear")->setFocus();
    // With the old year selected, the typed digits replace it; otherwise they would be added to
    // 2005.
    Child<QLineEdit>(w, "txbYear")->selectAll();
    QTest::keyClicks(Child<QLineEdit>(w, "txbYear"), QStringLiteral("2009"));
    EXPECT_EQ(Month(w), kNovember2005);  // typing alone shows nothing new
    QTest::keyClick(Child<QLineEdit>(w, "txbYear"), Qt::Key_Return);
    EXPECT_EQ(Month(w), BuildMonthGrid(2009, 11, false, true, 0).text);

    Child<QComboBox>(w, "cboMonths")->setFocus();
    // A key press counts as the user's choice and draws the page at once, unlike setCurrentIndex
    // in the tests above.
    QTest::keyClick(Child<QComboBox>(w, "cboMonths"), Qt::Key_Down);
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 11);
    EXPECT_EQ(Month(w), BuildMonthGrid(2009, 12, false, true, 0).text);
}

TEST_F(MonthDisplayTest, IsoPanelShowsAndHidesWithTheWindowHeight) {
    frmDisplayMonth* w = OpenNovember2005();
    EXPECT_FALSE(w->blnIsoShown);
    // Text 14 is the caption that offers to show the panel and text 15 the one that offers to hide
    // it, so the caption tells the panel's state.
    EXPECT_EQ(Child<QPushButton>(w, "cmdShowHideISO")->text(), QString::fromStdString(GetProgramText(14)));
    EXPECT_TRUE(Child<QPushButton>(w, "cmdShowHideISO")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(w, "chkWithYear")->isChecked());

    QTest::mouseClick(Child<QPushButton>(w, "cmdShowHideISO"), Qt::LeftButton);
    EXPECT_TRUE(w->blnIsoShown);
    EXPECT_EQ(Child<QPushButton>(w, "cmdShowHideISO")->text(), QString::fromStdString(GetProgramText(15)));
    EXPECT_EQ(OuterHeight(w), Px(w, 6455));
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "txbISODates")->isVisible());
    EXPECT_EQ(w->IsoText(), kIsoNovember2005);

    QTest::mouseClick(Child<QCheckBox>(w, "chkWithYear"), Qt::LeftButton);
    EXPECT_FALSE(Child<QCheckBox>(w, "chkWithYear")->isChecked());
    // Without the year a cell is seven characters wide and the headings are short. The heading
    // line has 7 × 7 = 49 characters, its line ending 2, and the first week 6 × 7 + 5 = 47,
    // because the last cell is not padded.
    EXPECT_EQ(w->IsoText().substr(0, 49 + 2 + 47),
              " Mon    Tue    Wed    Thu    Fri    Sat    Sun   \r\n"
              "W44-1  W44-2  W44-3  W44-4  W44-5  W44-6  W44-7");

    // Stepping refills the panel.
    w->cmdDisplayNextMonth_Click(0);
    // Position 51 is the start of the first week, after 49 + 2 characters. December 2005 begins on
    // a Thursday, so its first row starts on Monday 28 November, which is W48-1.
    EXPECT_EQ(w->IsoText().substr(51, 5), "W48-1");

    QTest::mouseClick(Child<QPushButton>(w, "cmdShowHideISO"), Qt::LeftButton);
    EXPECT_FALSE(w->blnIsoShown);
    EXPECT_EQ(OuterHeight(w), Px(w, 4280));
    EXPECT_FALSE(Child<QPlainTextEdit>(w, "txbISODates")->isVisible());
}

TEST_F(MonthDisplayTest, OptionsLeavingCommonEraWithMondayHideThePanel) {
    // Pairs an option that rules out the ISO panel with the one that allows it again. Pointers to
    // members let one loop body click either pair.
    struct Row {
        const char* name;
        QRadioButton* frmDisplayMonth::*option;
        QRadioButton* frmDisplayMonth::*back;
    } rows[] = {
        {"Sunday", &frmDisplayMonth::optSunday, &frmDisplayMonth::optMonday},
        {"Julian", &frmDisplayMonth::optJulian, &frmDisplayMonth::optCommonEra},
    };
    frmDisplayMonth* w = OpenNovember2005();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w->cmdShowHideISO_Click();
        ASSERT_TRUE(w->blnIsoShown);
        (w->*row.option)->click();
        // ISO weeks start on Monday and are shown for Common Era dates, so leaving either option
        // closes the panel and disables its button and check box. Going back enables both but does
        // not open the panel again, which is why the loop opens it anew for each row.
        EXPECT_FALSE(w->blnIsoShown);
        EXPECT_EQ(OuterHeight(w), Px(w, 4280));
        EXPECT_FALSE(Child<QPushButton>(w, "cmdShowHideISO")->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(w, "chkWithYear")->isEnabled());
        (w->*row.back)->click();
        EXPECT_TRUE(Child<QPushButton>(w, "cmdShowHideISO")->isEnabled());
        EXPECT_TRUE(Child<QCheckBox>(w, "chkWithYear")->isEnabled());
        EXPECT_FALSE(w->blnIsoShown);
    }
    EXPECT_EQ(Month(w), kNovember2005);
}

TEST_F(MonthDisplayTest, ClipboardTextWithAndWithoutTheIsoPanel) {
    frmDisplayMonth* w = OpenNovember2005();
    QTest::mouseClick(Child<QPushButton>(w, "cmdCopyToClipboard"), Qt::LeftButton);
    // The copy is a title with month, year and calendar, a blank line and the grid with its CR LF
    // line endings.
    EXPECT_EQ(Clipboard(), QStringLiteral("November 2005 (Common Era Calendar)\r\n\r\n") +
                               QString::fromLatin1(kNovember2005));
    EXPECT_EQ(w->focusWidget(), Child<QPushButton>(w, "cmdClose"));

    w->cmdShowHideISO_Click();
    w->cmdCopyToClipboard_Click();
    // An open panel adds its heading, text 13, between two blank lines, and then the ISO dates in
    // the form the check box gives them.
    EXPECT_EQ(Clipboard(), QStringLiteral("November 2005 (Common Era Calendar)\r\n\r\n") +
                               QString::fromLatin1(kNovember2005) + QStringLiteral("\r\n\r\n") +
                               QString::fromStdString(GetProgramText(13)) + QStringLiteral("\r\n\r\n") +
                               QString::fromLatin1(kIsoNovember2005));
    EXPECT_EQ(GetProgramText(13), "ISO week dates");

    // Choosing Julian closes the panel, so the ISO part drops out of the copy as well as the title
    // changing.
    Child<QRadioButton>(w, "optJulian")->click();
    w->cmdCopyToClipboard_Click();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("November 2005 (Julian Calendar)\r\n\r\n")));
    EXPECT_FALSE(Clipboard().contains(QStringLiteral("W44")));
}

TEST_F(MonthDisplayTest, ClipboardTitleNamesTheMonthShownNotAYearTypedSince) {
    frmDisplayMonth* w = OpenNovember2005();
    // The year is typed but not displayed. The title is made from the page drawn last, so that it
    // fits the grid copied under it.
    Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("2010"));
    w->cmdCopyToClipboard_Click();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("November 2005 (Common Era Calendar)\r\n")));
}

TEST_F(MonthDisplayTest, ActivationInTheInterfaceLanguage) {
    frmDisplayMonth* w = OpenNovember2005();
    w->cmdShowHideISO_Click();
    intLanguage = 1;
    // Called directly, so the test does not depend on the window system. Activation takes over the
    // language, sets the title and the month names anew, keeps the chosen month and hides the ISO
    // panel.
    w->Form_Activate();
    EXPECT_EQ(intTextLanguage, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Monat zeigen"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->itemText(2), QStringLiteral("Maerz"));
    EXPECT_EQ(Child<QComboBox>(w, "cboMonths")->currentIndex(), 10);
    EXPECT_FALSE(w->blnIsoShown);
    EXPECT_EQ(OuterHeight(w), Px(w, 4280));
    EXPECT_EQ(Child<QPushButton>(w, "cmdShowHideISO")->text(), QString::fromStdString(GetProgramText(14)));
    EXPECT_EQ(GetProgramText(14), "ISO-Wochendaten zeigen");
    EXPECT_TRUE(Child<QLineEdit>(w, "txbYear")->isEnabled());

    // The German weekday headings are compared after drawing the page again in the new language.
    w->DisplayMonth();
    EXPECT_EQ(Month(w).substr(0, 35), " Mon  Die  Mit  Don  Fre  Sam  Son ");
    w->cmdCopyToClipboard_Click();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("November 2005 (Common Era Kalender)\r\n")));
}

TEST_F(MonthDisplayTest, ActivationFromAnotherWindowButNotFromItsOwnMessageBox) {
    // The main window is shown here because this test needs a second window that can really take
    // the activation away.
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    frmDisplayMonth* w = OpenNovember2005();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Display month"));
    w->cmdShowHideISO_Click();
    ASSERT_TRUE(w->blnIsoShown);

    // The real message box, answered at once: coming back from it is no
    // activation, so the panel stays.
    SetWindowMessageHandler({});
    bool answered = false;
    // DisplayMonth does not return until the box is closed, so the answer must come from a timer
    // that runs inside the box's own event loop. The flag held by reference shows that a box was
    // really there.
    QTimer::singleShot(100, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            answered = true;
            box->close();
        }
    });
    Child<QLineEdit>(w, "txbYear")->setText(QStringLiteral("abc"));
    w->DisplayMonth();
    EXPECT_TRUE(answered);
    // The window system gives the window back its activation once the box
    // is gone (the offscreen platform leaves that to the program).
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(w->blnIsoShown);

    // Over to the main window and back: the activation hides the panel.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(w->blnIsoShown);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_FALSE(w->blnIsoShown);
    EXPECT_EQ(OuterHeight(w), Px(w, 4280));
}

TEST_F(MonthDisplayTest, CloseHidesAndTheTitleBarUnloadsButTheOptionsStay) {
    frmDisplayMonth* w = OpenNovember2005();
    w->cmdShowHideISO_Click();
    // Close hides the window, closes the panel and calls the callback, which moves the focus in
    // the main window. The same window object stays loaded, so the pointer w remains valid.
    QTest::mouseClick(Child<QPushButton>(w, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->blnIsoShown);
    EXPECT_EQ(main->focusWidget(), first);
    EXPECT_EQ(MonthDisplayWindow(), w);

    // Shown again: year, month and options kept.
    ShowDisplayMonth(main, MonthDisplayRequest{"", CE, YMD}, [this] { first->setFocus(); });
    EXPECT_EQ(MonthDisplayWindow(), w);
    EXPECT_TRUE(Child<QRadioButton>(w, "optMonday")->isChecked());

    // close() is the way of the title bar and unloads the window, so w must not be used after the
    // deferred deletes. The Monday option is kept outside the window and is still read back, then
    // taken over by the window loaded next.
    w->close();
    RunDeferredDeletes();
    EXPECT_EQ(MonthDisplayWindow(), nullptr);
    EXPECT_TRUE(MonthDisplayMondayFirst());
    frmDisplayMonth* again = Open("2005-11-17");
    EXPECT_TRUE(Child<QRadioButton>(again, "optMonday")->isChecked());
    EXPECT_FALSE(again->blnIsoShown);
    EXPECT_TRUE(Child<QCheckBox>(again, "chkWithYear")->isChecked());
    EXPECT_EQ(Month(again), kNovember2005);
}

TEST_F(MonthDisplayTest, SavedOptionsSelectTheWindowsOptions) {
    // Set before the window exists: it loads with them.
    SetMonthDisplayJulian(true);
    SetMonthDisplayMondayFirst(true);
    frmDisplayMonth* w = Open("2005-11-17");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Child<QRadioButton>(w, "optJulian")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(w, "optMonday")->isChecked());
    const std::string julianPage = BuildMonthGrid(2005, 11, true, true, 0).text;
    EXPECT_EQ(Month(w), julianPage);

    // Then on a hidden window: the option follows, no page is drawn.
    QTest::mouseClick(Child<QPushButton>(w, "cmdClose"), Qt::LeftButton);
    ASSERT_FALSE(w->isVisible());
    // The option button changes while the page stays Julian, since a hidden window is not redrawn;
    // the next opening draws it with the option then in force.
    SetMonthDisplayJulian(false);
    EXPECT_TRUE(Child<QRadioButton>(w, "optCommonEra")->isChecked());
    EXPECT_EQ(Month(w), julianPage);
    EXPECT_TRUE(messages.empty());

    // A click is what the settings read back.
    Open("2005-11-17");
    Child<QRadioButton>(w, "optSunday")->click();
    EXPECT_FALSE(MonthDisplayMondayFirst());
    Child<QRadioButton>(w, "optJulian")->click();
    EXPECT_TRUE(MonthDisplayJulian());
    EXPECT_EQ(Month(w), BuildMonthGrid(2005, 11, true, false, 0).text);

    // On a visible window a setting redraws the page.
    SetMonthDisplayMondayFirst(true);
    EXPECT_EQ(Month(w), BuildMonthGrid(2005, 11, true, true, 0).text);
}

TEST_F(MonthDisplayTest, CaptionsInGerman) {
    // Asked for before the window exists, they wait for its loading.
    SetMonthDisplayCaptions(1);
    EXPECT_EQ(MonthDisplayWindow(), nullptr) << "captions load no window";
    // Loading the window takes the captions asked for. The language of the program texts stays 0
    // here, so the German captions come from SetMonthDisplayCaptions alone. Form_Activate gives
    // the ISO button its caption from text 14 instead, which is worded a little differently in
    // German.
    frmDisplayMonth* w = Open("");
    ASSERT_NE(w, nullptr);
    struct Row {
        QString actual;
        const char* expected;
    } rows[] = {
        {Child<QLabel>(w, "lblYear")->text(), "Jahr:"},
        {Child<QLabel>(w, "lblMonth")->text(), "Monat:"},
        {Child<QLabel>(w, "lblCalendar")->text(), "Kalender:"},
        {Child<QLabel>(w, "lblFirstDayOfWeek")->text(), "Erster Tag der Woche:"},
        {Child<QRadioButton>(w, "optCommonEra")->text(), "Common Era"},
        {Child<QRadioButton>(w, "optJulian")->text(), "Julianisch"},
        {Child<QRadioButton>(w, "optSunday")->text(), "Sonntag"},
        {Child<QRadioButton>(w, "optMonday")->text(), "Montag"},
        {Child<QPushButton>(w, "cmdClose")->text(), "Schliessen"},
        {Child<QPushButton>(w, "cmdCopyToClipboard")->text(), "Kopieren in Zwischenablage"},
        {Child<QPushButton>(w, "cmdDisplay")->text(), "Monat zeigen"},
        {w->cmdDisplayNextMonth[0]->text(), "Folgender Monat zeigen"},
        {w->cmdDisplayNextMonth[1]->text(), "Vorhergehender Monat zeigen"},
        {Child<QCheckBox>(w, "chkWithYear")->text(), "mit letzter Ziffer des Jahres"},
        {Child<QPushButton>(w, "cmdShowHideISO")->text(), "ISO-Woche-Daten zeigen"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, QString::fromLatin1(row.expected));

    // Unloaded by its title bar and loaded again with no captions asked for
    // since: the design captions.
    w->close();
    RunDeferredDeletes();
    frmDisplayMonth* again = Open("");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Child<QLabel>(again, "lblYear")->text(), QStringLiteral("Year:"));
    EXPECT_EQ(Child<QPushButton>(again, "cmdClose")->text(), QStringLiteral("Close"));
}

// The grid's marks as one character per character of the text: 'w' a
// weekend day's colour, 'H' a holiday's (bold), ' ' none.
std::vector<std::string> Marks(const frmDisplayMonth* w) {
    std::vector<std::string> lines;
    const QTextDocument* document = Child<QPlainTextEdit>(w, "txbMonth")->document();
    for (QTextBlock line = document->begin(); line.isValid(); line = line.next()) {
        std::string mask;
        // The length of a text block includes its separator, which is not a character of the line,
        // hence the minus one.
        for (int i = 0; i < line.length() - 1; ++i) {
            QTextCursor at(line);
            at.setPosition(line.position() + i + 1);  // the format of the character before
            const QTextCharFormat f = at.charFormat();
            const bool coloured = f.hasProperty(QTextFormat::ForegroundBrush);
            const bool bold = f.fontWeight() == QFont::Bold;
            if (coloured && f.foreground().color() == frmDisplayMonth::HolidayColour() && bold) {
                mask += 'H';
            } else if (coloured && f.foreground().color() == frmDisplayMonth::WeekendDayColour() && !bold) {
                mask += 'w';
            } else {
                mask += coloured || bold ? '?' : ' ';
            }
        }
        lines.push_back(mask);
    }
    return lines;
}

// What the tool tip on the screen shows, as its label lays it out and
// paints it: the characters, and the document they make.
struct Shown {
    std::string text;
    QString html;
};
// Qt shows tool tips in a private label class, so the label is found among the top-level windows
// by its class name. Laying it out and grabbing it make it paint now, so anything its text refers
// to would be loaded before the caller checks. The text is then read by the label's own rule:
// plain when its format says so or when automatic detection finds no markup, otherwise as HTML.
Shown ShownToolTip() {
    QLabel* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
    }
    if (tip == nullptr) return {"(no tool tip)", {}};
    tip->adjustSize();
    (void)tip->grab();
    QTextDocument shown;
    if (tip->textFormat() == Qt::PlainText ||
        (tip->textFormat() == Qt::AutoText && !Qt::mightBeRichText(tip->text()))) {
        shown.setPlainText(tip->text());
    } else {
        shown.setHtml(tip->text());
    }
    return {shown.toPlainText().toStdString(), shown.toHtml()};
}

// Adds days off to the fixture. They are kept outside the window like the options, so TearDown
// puts back the default before the base class unloads the window.
class MonthDisplayDaysOffTest : public MonthDisplayTest {
protected:
    void TearDown() override {
        SetMonthDisplayDaysOff(nullptr);
        MonthDisplayTest::TearDown();
    }
    // Holidays read from a small text file, the weekend as given.
    std::shared_ptr<const DaysOffInForce> Load(uint8_t weekend) {
        const std::string path = QDir(folder.path()).filePath(QStringLiteral("holidays.txt")).toStdString();
        // The stream is a temporary and is closed at the end of the statement, so the file is
        // complete when LoadDaysOff reads it. The three entries cover a working day, a day that is
        // also a weekend day, and a date without a year.
        std::ofstream(path) << "# a few holidays\n"
                               "2005-11-01 All Saints\n"
                               "2005-11-05 On a Saturday\n"
                               "--12-01 First of December\n";
        DaysOffLoad load = LoadDaysOff(weekend, path);
        EXPECT_TRUE(load.messages.empty());
        EXPECT_NE(load.inForce, nullptr);
        return load.inForce;
    }
    QTemporaryDir folder;
};

TEST_F(MonthDisplayDaysOffTest, TheGridColoursWeekendDaysAndHolidaysAndItsTextStays) {
    // Saturday and Sunday without holidays: the weekend columns.
    frmDisplayMonth* w = OpenNovember2005();
    // Each mask lies under its grid line. Marks stand under digits and not under the blanks of a
    // cell: two for 12, one for 5. The 3 and 4 of December are marked too, although November is
    // shown.
    const std::vector<std::string> weekend = {
        // " Mon  Tue  Wed  Thu  Fri  Sat  Sun "
        "                                   ",
        // "  31    1    2    3    4    5    6  "
        "                            w    w  ",
        // "   7    8    9   10   11   12   13  "
        "                           ww   ww  ",
        "                           ww   ww  ",
        "                           ww   ww  ",
        // "  28   29   30    1    2    3    4  "
        "                            w    w  ",
    };
    EXPECT_EQ(Marks(w), weekend);

    // Holidays from a file: marked at once in the grid shown, on a weekend
    // day too, in the neighbouring month's days too; the names as tool tips.
    SetMonthDisplayDaysOff(Load(DefaultWeekend));
    const std::vector<std::string> holidays = {
        "                                   ",
        // "  31    1    2    3    4    5    6  "
        "        H                   H    w  ",
        "                           ww   ww  ",
        "                           ww   ww  ",
        "                           ww   ww  ",
        // "  28   29   30    1    2    3    4  "
        "                  H         w    w  ",
    };
    EXPECT_EQ(Marks(w), holidays);
    auto* pane = Child<QPlainTextEdit>(w, "txbMonth");
    // The column counts from 0. The cursor goes one further because its format is that of the
    // character before it, as in Marks.
    const auto toolTipAt = [pane](int line, int column) {
        QTextCursor at(pane->document()->findBlockByNumber(line));
        at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column + 1);
        return at.charFormat().toolTip().toStdString();
    };
    // The columns follow 5c + 3: Tuesday 1 November at 8, Saturday 5 November at 28 and Thursday 1
    // December at 18. Column 33 is Sunday 6 November, a weekend day without a name, so its tool
    // tip is empty.
    EXPECT_EQ(toolTipAt(1, 8), "All Saints");
    EXPECT_EQ(toolTipAt(1, 28), "On a Saturday");
    EXPECT_EQ(toolTipAt(5, 18), "First of December");
    EXPECT_EQ(toolTipAt(1, 33), "");

    // Hovering over either half of a holiday's digit shows its name, over
    // the blank beside it nothing.
    const auto point = [pane](int line, int column, int from) {
        QTextCursor c(pane->document()->findBlockByNumber(line));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        return pane->cursorRect(c).topLeft() + QPoint(from, 2);
    };
    const int width = pane->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Both halves are tried because looking up the nearest cursor position would give the next
    // character for a point in the right half. The blanks at columns 9 and 7, on either side of
    // the digit, must give nothing.
    EXPECT_EQ(w->ToolTipAt(point(1, 8, 1)), QStringLiteral("All Saints"));
    EXPECT_EQ(w->ToolTipAt(point(1, 8, width - 2)), QStringLiteral("All Saints"));
    EXPECT_EQ(w->ToolTipAt(point(1, 9, 1)), QString());
    EXPECT_EQ(w->ToolTipAt(point(1, 7, width - 2)), QString());
    EXPECT_EQ(w->ToolTipAt(point(5, 18, width / 2)), QStringLiteral("First of December"));
    const QPoint at = point(5, 18, width / 2);
    QHelpEvent hover(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
    // The event goes to the viewport, where the pane receives its mouse and help events, and is
    // handled before sendEvent returns.
    QCoreApplication::sendEvent(pane->viewport(), &hover);
    EXPECT_EQ(ShownToolTip().text, "First of December");
    QToolTip::hideText();

    // The text, and so the clipboard's, is the plain grid.
    EXPECT_EQ(Month(w), kNovember2005);
    EXPECT_EQ(pane->toPlainText(),
              QString::fromLatin1(kNovember2005).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(w->ClipboardText(), std::string("November 2005 (Common Era Calendar)\r\n\r\n") + kNovember2005);

    // Another weekend, Sunday first, another month: the marks follow.
    SetMonthDisplayDaysOff(Load(uint8_t(WeekdayBit(5) | WeekdayBit(6))));
    Child<QRadioButton>(w, "optSunday")->click();
    EXPECT_EQ(Marks(w), (std::vector<std::string>{
                            // " Sun  Mon  Tue  Wed  Thu  Fri  Sat "
                            "                                   ",
                            // "  30   31    1    2    3    4    5  "
                            "             H              w    H  ",
                            "                           ww   ww  ",
                            "                           ww   ww  ",
                            "                           ww   ww  ",
                            // "  27   28   29   30    1    2    3  "
                            "                       H    w    w  ",
                        }))
        << Month(w);
    // Back to the default: no holidays.
    SetMonthDisplayDaysOff(nullptr);
    Child<QRadioButton>(w, "optMonday")->click();
    EXPECT_EQ(Marks(w), weekend);
}

// Holiday names come from a file anyone may have written: the tool tip
// shows each one as the text it is. Markup in a name is neither rendered
// nor followed: an image it names is never opened.
TEST_F(MonthDisplayDaysOffTest, AHolidaysNameIsShownAsPlainTextNeverAsMarkup) {
    const QString bait = QDir(folder.path()).filePath(QStringLiteral("bait.png"));
    std::ofstream(bait.toStdString()) << "not an image";
    // The watch is set after the file has been written and closed, so the test's own writing is
    // not reported. Being non-blocking, a read with nothing to report returns at once with an
    // error instead of waiting.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, bait.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS), 0);
    // Tells whether the file was opened or read since the last call. A read takes the waiting
    // events with it, and the buffer is aligned as the event structure requires.
    const auto opened = [watch] {
        alignas(struct inotify_event) char buffer[4096];
        return ::read(watch, buffer, sizeof buffer) > 0;
    };

    // Covers an image alone and one inside the tag that marks rich text for Qt, bold and italic, a
    // heading and a link. The last name has an entity and double blanks, which would be changed if
    // the text were read as HTML.
    const struct {
        const char* date;
        std::string name;
    } rows[] = {
        {"2005-11-01", "Day<img src=\"" + bait.toStdString() + "\">"},
        {"2005-11-02", "<b>Bold</b> & <i>bolder</i>"},
        {"2005-11-03", "<h1>Heading</h1>"},
        {"2005-11-04", "<a href=\"https://example.org/\">Link</a>"},
        {"2005-11-07", "<qt><img src=\"" + bait.toStdString() + "\"></qt>"},
        {"2005-11-08", "&lt;not an entity&gt;  two  blanks"},
    };
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("hostile.txt")).toStdString();
    {
        std::ofstream file(path);
        for (const auto& row : rows) file << row.date << " " << row.name << "\n";
    }
    DaysOffLoad load = LoadDaysOff(DefaultWeekend, path);
    ASSERT_TRUE(load.messages.empty());
    SetMonthDisplayDaysOff(load.inForce);
    frmDisplayMonth* w = OpenNovember2005();
    auto* pane = Child<QPlainTextEdit>(w, "txbMonth");
    // Checked once before any tool tip is shown: loading the names and drawing the grid have not
    // touched the image file.
    ASSERT_FALSE(opened());

    // Day 1 is on line 1 in column 8, each day five columns on.
    const int columns[] = {8, 13, 18, 23, 3, 8};
    const int lines[] = {1, 1, 1, 1, 2, 2};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const QString name = QString::fromStdString(rows[i].name);
        QTextCursor c(pane->document()->findBlockByNumber(lines[i]));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, columns[i]);
        const QPoint at = pane->cursorRect(c).topLeft() + QPoint(1, 2);
        // Compares the name found for the point first, so that a wrong position is told apart from
        // a name shown wrongly.
        ASSERT_EQ(w->ToolTipAt(at), name);
        QHelpEvent hover(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(pane->viewport(), &hover);
        ASSERT_TRUE(QToolTip::isVisible());
        const Shown shown = ShownToolTip();
        EXPECT_EQ(shown.text, rows[i].name);
        // In the HTML made from the document, a less-than sign that is part of the text is written
        // as an entity. These strings can therefore appear just when a name was taken as an image,
        // a link or bold type.
        EXPECT_FALSE(shown.html.contains(QStringLiteral("<img")));
        EXPECT_FALSE(shown.html.contains(QStringLiteral("<a ")));
        EXPECT_FALSE(shown.html.contains(QStringLiteral("font-weight:700")));
        QToolTip::hideText();
        QCoreApplication::processEvents();
    }
    // Asked after all the tool tips have been laid out and painted, since an image would be
    // fetched no earlier than that.
    EXPECT_FALSE(opened()) << "the image a name points to was opened";
    ::close(watch);
}

}  // namespace
