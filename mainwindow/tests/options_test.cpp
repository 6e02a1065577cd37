// What each option does at once, by a click or when the program sets it,
// and GetCal / UsersDateFormat.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "calendar/date_record.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/tests/window_fixture.h"

namespace {

// Clicks options or sets them from code and checks what changes at once: captions, separators,
// visible boxes, field texts and focus. An option acts when its state changes, whoever changes it,
// so the tests depend on the starting state: year-month-day order, dash, comma, CE and days.
// Choosing another date format or date separator empties the typed fields, while another thousands
// separator leaves them as they are. The separators are read from the globals strDateSep and
// strThousSep, the other settings through the window.
struct FormatCase {
    const char* option;
    DateFormat format;
    // This and the next two are the captions of the separator options, a sample date in the row's
    // order. Its day, 31, cannot be taken for a month, so the order is plain to see.
    const char* dash;
    const char* slash;
    const char* dot;
    const char* today;  // lblTodaysDate(1)
};

// The order of the rows matters: YMD is selected at the start, so as the first row its click would
// change nothing. After MDY it is a real change.
const FormatCase FormatCases[] = {
    {"optDateFormatIsDMY", DMY, "31-12-2012", "31/12/2012", "31.12.2012", "17-05-2024 CE"},
    {"optDateFormatIsMDY", MDY, "12-31-2012", "12/31/2012", "12.31.2012", "05-17-2024 CE"},
    {"optDateFormatIsYMD", YMD, "2012-12-31", "2012/12/31", "2012.12.31", "2024-05-17 CE"},
};

}  // namespace

TEST_F(MainWindowTest, ChoosingADateFormatRewritesSamplesEmptiesFieldsAndRewritesToday) {
    for (const FormatCase& row : FormatCases) {
        SCOPED_TRACE(row.option);
        // Filled anew for each row because the click empties all three. Nothing is computed, so
        // the texts need not match the format in force.
        Type("txbFirstDate", "2024-01-31");
        Type("txbDateDiff", "30");
        Type("txbSecondDate", "2024-03-01");
        Click(row.option);
        EXPECT_EQ(window->UsersDateFormat(), row.format);
        EXPECT_EQ(Text("optSeparatorIsDash"), row.dash);
        EXPECT_EQ(Text("optSeparatorIsSlash"), row.slash);
        EXPECT_EQ(Text("optSeparatorIsDot"), row.dot);
        EXPECT_EQ(Field("txbFirstDate"), "");
        EXPECT_EQ(Field("txbDateDiff"), "");
        EXPECT_EQ(Field("txbSecondDate"), "");
        EXPECT_EQ(Text("lblTodaysDate(1)"), row.today);
        EXPECT_EQ(FocusName(), "txbFirstDate");
    }
}

TEST_F(MainWindowTest, AnOptionRunsItsHandlerOnlyWhenItChanges) {
    // Clicking the option already selected changes nothing: the fields stay.
    Type("txbFirstDate", "2024-01-31");
    Click("optDateFormatIsYMD");
    Click("optSeparatorIsDash");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-31");

    // Set by the program, a changed option acts as a click would.
    window->optionsArea->SelectDateSeparator("/");
    // The rest of the test shows the same effects as a click: the fields are emptied and today is
    // rewritten with the slash, still in year-month-day order.
    EXPECT_EQ(strDateSep, "/");
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(Text("lblTodaysDate(1)"), "2024/05/17 CE");

    Find<QRadioButton>("optMonths")->setChecked(true);
    EXPECT_FALSE(Find<QCheckBox>("chkIncludeFirstDate")->isVisible());
    window->SelectDays();
    EXPECT_TRUE(Find<QCheckBox>("chkIncludeFirstDate")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>("chkIncludeWeekends")->isVisible());
}

TEST_F(MainWindowTest, SeparatorOptionsSetTheSeparators) {
    Click("optSeparatorIsDot");
    EXPECT_EQ(strDateSep, ".");
    // Only there to be emptied by the next click; the text is never read as a date.
    Type("txbFirstDate", "17.05.2024");
    Click("optSeparatorIsSlash");
    EXPECT_EQ(strDateSep, "/");
    EXPECT_EQ(Field("txbFirstDate"), "");
    Click("optSeparatorIsDash");
    EXPECT_EQ(strDateSep, "-");

    // The thousands separator keeps the typed fields.
    Type("txbFirstDate", "2024-01-31");
    Type("txbDateDiff", "1,000");
    Click("optThousSepIsDot");
    EXPECT_EQ(strThousSep, ".");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-31");
    // The typed text keeps its comma and is not rewritten as "1.000".
    EXPECT_EQ(Field("txbDateDiff"), "1,000");
    EXPECT_EQ(FocusName(), "cmdCompute");
    Click("optThousSepNone");
    EXPECT_EQ(strThousSep, "");
    Click("optThousSepIsComma");
    EXPECT_EQ(strThousSep, ",");
}

TEST_F(MainWindowTest, UnitOfTheDifferenceShowsOrHidesTheCountingBoxes) {
    // With only this field filled, the focus is expected in the difference after each of the
    // clicks on options and boxes below.
    Type("txbFirstDate", "2024-01-31");
    Click("optMonths");
    EXPECT_FALSE(Find<QCheckBox>("chkIncludeFirstDate")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>("chkIncludeWeekends")->isVisible());
    EXPECT_FALSE(window->DaysSelected());
    EXPECT_EQ(FocusName(), "txbDateDiff");
    Click("optDays");
    EXPECT_TRUE(Find<QCheckBox>("chkIncludeFirstDate")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>("chkIncludeWeekends")->isVisible());

    // The check boxes only move the focus; Compute reads them.
    Click("chkIncludeFirstDate");
    // This box starts unchecked, so one click gives 1. The weekends and verbose boxes start
    // checked, so one click gives 0.
    EXPECT_EQ(window->IncludeFirstDateValue(), 1);
    EXPECT_EQ(FocusName(), "txbDateDiff");
    Click("chkIncludeWeekends");
    EXPECT_EQ(window->IncludeWeekendsValue(), 0);
    Click("chkVerbose");
    EXPECT_EQ(window->VerboseValue(), 0);
    EXPECT_EQ(FocusName(), "txbDateDiff");
}

TEST_F(MainWindowTest, GetCalReadsTheOptionsOfEachField) {
    const struct {
        const char* option;
        int16_t field;
        CalendarKind kind;
    } rows[] = {
        {"optFirstDateIsLPM", 1, LPM},  {"optFirstDateIsJC", 1, JC},    {"optFirstDateIsISO", 1, ISO},
        {"optFirstDateIsORD", 1, ORD},  {"optFirstDateIsLPW", 1, LPW},  {"optFirstDateIsJDN", 1, JDN},
        {"optFirstDateIsCE", 1, CE},    {"optSecondDateIsJDN", 2, JDN}, {"optSecondDateIsCE", 2, CE},
        {"optSecondDateIsLPW", 3, LPW},  // any value but 1 reads the second date
    };
    // Every row selects an option that is not yet selected in its group, so each result comes from
    // the click just made.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        Click(row.option);
        EXPECT_EQ(window->GetCal(row.field), row.kind);
    }
    // The first date was last set to CE, and the later clicks on second date options have not
    // changed it: the two groups are independent.
    EXPECT_EQ(window->GetCal(1), CE);
    Click("optDateFormatIsMDY");
    EXPECT_EQ(window->UsersDateFormat(), MDY);
}

TEST_F(MainWindowTest, HyphenOptionRewritesTheOrdinalCaption) {
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyy-ddd)");
    Click("chkHyphen");
    // The box starts checked, so this click turns the hyphen off and "yyyy-ddd" becomes "yyyyddd".
    EXPECT_EQ(window->HyphenValue(), 0);
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyyddd)");
    // The second date's caption shows no pattern, so there is no hyphen in it to change.
    EXPECT_EQ(Text("optSecondDateIsORD"), "Ordinal date");
    // Checking the box from code rewrites the caption too, without a click.
    Find<QCheckBox>("chkHyphen")->setChecked(true);
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyy-ddd)");
}
