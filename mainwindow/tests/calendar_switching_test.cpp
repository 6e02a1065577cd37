// Rewriting a date field in place through the real controls: a click on a
// calendar option converts the field's text (or puts the option back), the
// scroll bar arrows and the arrow keys step a date by one day,
// Second -> First moves the second date, and the hyphen option rewrites
// ordinal and ISO week dates.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "calendar/date_record.h"
#include "mainwindow/output_area.h"
#include "mainwindow/tests/window_fixture.h"

namespace {

// One day, Thursday 2024-02-29 CE, in every form with the default options
// (YMD, "-", ",", hyphens): as typed, and as the program writes it.
struct FormText {
    CalendarKind kind;
    const char* name;  // the end of the option's name
    const char* typed;
    const char* written;
};

const FormText LeapDay[] = {
    {CE, "CE", "2024-02-29", "2024-02-29"},   {JC, "JC", "2024-02-16", "2024-02-16"},
    {JDN, "JDN", "2460370", "2,460,370"},     {ORD, "ORD", "2024-060", "2024-060"},
    {ISO, "ISO", "2024-W09-4", "2024-W09-4"}, {LPW, "LPW", "2024-10-4", "2024-10-4"},
    {LPM, "LPM", "2024-03-04", "2024-03-04"},
};

std::string OptionName(int16_t field, const char* kind) {
    return std::string(field == 1 ? "optFirstDateIs" : "optSecondDateIs") + kind;
}

const char* FieldName(int16_t field) { return field == 1 ? "txbFirstDate" : "txbSecondDate"; }

}  // namespace

class CalendarSwitchingTest : public MainWindowTest {
protected:
    void ClickOption(int16_t field, const char* kind) { Click(OptionName(field, kind).c_str()); }
    bool Selected(int16_t field, const char* kind) const {
        return Find<QRadioButton>(OptionName(field, kind).c_str())->isChecked();
    }
    QScrollBar* Bar(int16_t index) const {
        return Find<QScrollBar>(index == 0 ? "VScroll(0)" : "VScroll(1)");
    }
    // A click on the upper (+1 day) or lower (-1 day) arrow of VScroll(index).
    void Arrow(int16_t index, bool upper) {
        QScrollBar* bar = Bar(index);
        const int y = upper ? 1 : bar->height() - 2;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, y));
    }
    void SetField(const char* name, const char* text) {
        Find<QLineEdit>(name)->setText(QString::fromUtf8(text));
    }
};

TEST_F(CalendarSwitchingTest, EveryPairOfFormsConvertsThroughTheOptionClicks) {
    int converted = 0;
    for (int16_t field : {int16_t{1}, int16_t{2}}) {
        for (const FormText& from : LeapDay) {
            for (const FormText& to : LeapDay) {
                if (from.kind == to.kind) {
                    continue;
                }
                SCOPED_TRACE(std::string(FieldName(field)) + " " + from.name + " -> " + to.name);
                // An empty field only remembers the new form; what is typed
                // afterwards is read in it.
                SetField(FieldName(field), "");
                ClickOption(field, from.name);
                Type(FieldName(field), QString::fromUtf8(from.typed));
                ClickOption(field, to.name);
                EXPECT_EQ(Field(FieldName(field)), to.written);
                EXPECT_TRUE(Selected(field, to.name));
                EXPECT_EQ(window->GetCal(field), to.kind);
                EXPECT_EQ(FocusName(), "txbDateDiff");
                ++converted;
            }
        }
    }
    EXPECT_EQ(converted, 2 * 7 * 6);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Field("txbDateDiff"), "");
}

TEST_F(CalendarSwitchingTest, AConversionThatFailsPutsTheOldOptionBack) {
    struct Row {
        const char* name;
        int16_t field;
        const char* text;
        const char* chosen;
        const char* message;     // "" for none
        const char* thenChosen;  // the text still converts from the old form
        const char* thenText;
    };
    const Row rows[] = {
        {"unreadable first date", 1, "abc", "JDN",
         "The first date cannot be read in its current calendar and date format, so the calendar was not changed.",
         nullptr, nullptr},
        {"unreadable second date", 2, "2024-13-01", "ISO",
         "The second date cannot be read in its current calendar and date format, so the calendar was not changed.",
         nullptr, nullptr},
        {"beyond the ordinal years", 1, "10000-01-01", "ORD", "", "JDN", "5,373,485"},
        {"before the ordinal years", 2, "0000-12-31", "ORD", "", "JC", "1-01-02"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        SetField(FieldName(row.field), "");
        ClickOption(row.field, "CE");
        SetField(FieldName(row.field), row.text);  // pasted: the key filter would drop letters
        ClickOption(row.field, row.chosen);
        EXPECT_TRUE(Selected(row.field, "CE"));
        EXPECT_FALSE(Selected(row.field, row.chosen));
        EXPECT_EQ(Field(FieldName(row.field)), row.text);
        if (*row.message != '\0') {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].title, "Change calendar");
            EXPECT_EQ(messages[0].text, row.message);
            EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        if (row.thenChosen != nullptr) {
            // The field is still known to be CE: the next choice converts.
            ClickOption(row.field, row.thenChosen);
            EXPECT_EQ(Field(FieldName(row.field)), row.thenText);
        }
    }
}

TEST_F(CalendarSwitchingTest, ArrowsStepOneDayAcrossMonthYearAndRangeEnds) {
    struct Row {
        const char* name;
        int16_t index;  // VScroll(index)
        const char* kind;
        const char* text;
        bool upper;
        const char* result;   // the field afterwards
        const char* message;  // "" for none
    };
    const char* outOfRange = "Result is out of range.";
    const Row rows[] = {
        {"year end up", 0, "CE", "2024-12-31", true, "2025-01-01", ""},
        {"year start down", 0, "CE", "2025-01-01", false, "2024-12-31", ""},
        {"leap day", 0, "CE", "2024-02-28", true, "2024-02-29", ""},
        {"Julian leap day", 1, "JC", "1900-02-29", true, "1900-03-01", ""},
        {"ISO week year", 1, "ISO", "2020-W53-7", true, "2021-W01-1", ""},
        {"leap week month", 0, "LPM", "2020-12-35", true, "2021-01-01", ""},
        {"ordinal year end", 1, "ORD", "2023-365", true, "2024-001", ""},
        {"day number through zero", 1, "JDN", "-1", true, "0", ""},
        {"top of the day numbers", 0, "JDN", "2,100,000,000", true, "2,100,000,000", outOfRange},
        {"bottom of the day numbers", 1, "JDN", "-2100000000", false, "-2100000000", outOfRange},
        {"last ordinal day", 0, "ORD", "9999-365", true, "9999-365", outOfRange},
        {"first ordinal day", 1, "ORD", "0001-001", false, "0001-001", outOfRange},
        {"unreadable first date", 0, "CE", "2024-02-30", true, "2024-02-30",
         "First date is not valid in specified calendar using specified date format."},
        {"unreadable second date", 1, "CE", "x", false, "x",
         "Second date is not valid in specified calendar using specified date format."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        Find<QPlainTextEdit>("txbOutput")->clear();
        const int16_t field = static_cast<int16_t>(row.index + 1);
        SetField(FieldName(field), "");
        ClickOption(field, row.kind);
        SetField(FieldName(field), row.text);
        SetField("txbDateDiff", "30");
        Arrow(row.index, row.upper);
        EXPECT_EQ(Bar(row.index)->value(), 0);
        EXPECT_EQ(Field(FieldName(field)), row.result);
        EXPECT_EQ(Field("txbDateDiff"), "");
        EXPECT_EQ(FocusName(), FieldName(field));
        const QLineEdit* edit = Find<QLineEdit>(FieldName(field));
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
        if (*row.message == '\0') {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(Output(), "");
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].title, "Error!");
            EXPECT_EQ(messages[0].text, row.message);
            EXPECT_EQ(Output(), std::string(row.message) == outOfRange ? "Out of Range\r\n" : "");
        }
    }
}

TEST_F(CalendarSwitchingTest, ArrowKeysOnTheScrollBarStepAndAnEmptyFieldOnlyTakesTheFocus) {
    // Keyboard alone: Tab from the field reaches its scroll bar, each arrow
    // key is one step, and the focus comes back to the field.
    Type("txbSecondDate", "2024-03-01");
    Find<QLineEdit>("txbSecondDate")->setFocus();
    QTest::keyClick(Find<QLineEdit>("txbSecondDate"), Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "VScroll(1)");
    QScrollBar* bar = Bar(1);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(Field("txbSecondDate"), "2024-02-29");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(FocusName(), "txbSecondDate");
    QTest::keyClick(bar, Qt::Key_Up);
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(Field("txbSecondDate"), "2024-03-02");
    EXPECT_EQ(bar->value(), 0);

    // An arrow on an empty field: only SetTheFocus (two fields hold text,
    // so Compute is next); the date difference is not emptied.
    Type("txbDateDiff", "7");
    Arrow(0, true);
    EXPECT_EQ(Field("txbFirstDate"), "");
    EXPECT_EQ(Field("txbDateDiff"), "7");
    EXPECT_EQ(FocusName(), "cmdCompute");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalendarSwitchingTest, SecondToFirstWritesTheSecondDateInTheFirstForm) {
    Click("optDateFormatIsDMY");
    Click("optSeparatorIsDot");
    Click("optSecondDateIsJDN");
    Type("txbSecondDate", "2451545");
    Click("cmdMoveSecondDateToFirst");
    EXPECT_EQ(Field("txbFirstDate"), "01.01.2000");
    EXPECT_EQ(Field("txbSecondDate"), "");
    EXPECT_EQ(FocusName(), "txbDateDiff");
    EXPECT_TRUE(Selected(1, "CE"));
    EXPECT_TRUE(messages.empty());

    // Refused: nothing changes, the caret goes to the end of the second date.
    struct Row {
        const char* name;
        const char* firstKind;
        const char* secondKind;
        const char* second;
        const char* message;
    };
    const Row rows[] = {
        {"unreadable", "CE", "CE", "30.02.2024",
         "Second date is not valid in specified calendar using specified date format."},
        {"beyond the day numbers", "CE", "JDN", "2100000001", "Second date is out of range."},
        {"no ordinal date", "ORD", "JDN", "1721425", "Result is out of range."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        SetField("txbFirstDate", "");
        SetField("txbSecondDate", "");
        ClickOption(1, row.firstKind);
        ClickOption(2, row.secondKind);
        SetField("txbFirstDate", "kept");
        SetField("txbSecondDate", row.second);
        Click("cmdMoveSecondDateToFirst");
        EXPECT_EQ(Field("txbFirstDate"), "kept");
        EXPECT_EQ(Field("txbSecondDate"), row.second);
        EXPECT_EQ(FocusName(), "txbSecondDate");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, row.message);
        EXPECT_EQ(Output(), "");
    }

    // An empty second date: only the focus moves (first date filled, so to
    // the date difference).
    messages.clear();
    SetField("txbSecondDate", "");
    Click("cmdMoveSecondDateToFirst");
    EXPECT_EQ(Field("txbFirstDate"), "kept");
    EXPECT_EQ(FocusName(), "txbDateDiff");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalendarSwitchingTest, TheHyphenOptionRewritesOrdinalAndIsoDatesInBothFields) {
    QCheckBox* hyphen = Find<QCheckBox>("chkHyphen");
    Click("chkHyphen");
    ASSERT_FALSE(hyphen->isChecked());
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyyddd)");

    struct Row {
        const char* name;
        const char* firstKind;
        const char* first;
        const char* secondKind;
        const char* second;
        const char* checkedFirst;
        const char* checkedSecond;
        const char* uncheckedFirst;
        const char* uncheckedSecond;
    };
    const Row rows[] = {
        {"ordinal dates", "ORD", "2024366", "ORD", "2024-001", "2024-366", "2024-001", "2024366", "2024001"},
        {"ISO week dates", "ISO", "-500W053", "ISO", " 2024-W01-3 ", "-500-W05-3", "2024-W01-3", "-500W053",
         "2024W013"},
        {"any form, not a day number", "CE", "2024366", "JDN", "2460311", "2024-366", "2460311", "2024366",
         "2460311"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetField("txbFirstDate", "");
        SetField("txbSecondDate", "");
        ClickOption(1, row.firstKind);
        ClickOption(2, row.secondKind);
        SetField("txbFirstDate", row.first);
        SetField("txbSecondDate", row.second);
        Click("chkHyphen");
        ASSERT_TRUE(hyphen->isChecked());
        EXPECT_EQ(Field("txbFirstDate"), row.checkedFirst);
        EXPECT_EQ(Field("txbSecondDate"), row.checkedSecond);
        EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyy-ddd)");
        EXPECT_EQ(FocusName(), "cmdCompute");
        Click("chkHyphen");
        EXPECT_EQ(Field("txbFirstDate"), row.uncheckedFirst);
        EXPECT_EQ(Field("txbSecondDate"), row.uncheckedSecond);
        EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinal date (yyyyddd)");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalendarSwitchingTest, AnArrowHeldDownBehindAMessageAsksOnlyOnce) {
    // The message box takes the mouse, so the arrow never sees its release;
    // it must not go on repeating (and stacking boxes) while the box is up.
    int shown = 0;
    window->messageBox = [&](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        ++shown;
        QTest::qWait(1200);  // the user reads the message
        return MessageAnswer::Ok;
    };
    ClickOption(1, "JDN");
    SetField("txbFirstDate", "2,100,000,000");
    QScrollBar* bar = Bar(0);
    const QPoint upper(bar->width() / 2, 1);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, upper);
    QTest::qWait(1200);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, upper);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Field("txbFirstDate"), "2,100,000,000");
    EXPECT_EQ(Output(), "Out of Range\r\n");
    EXPECT_EQ(bar->value(), 0);
}
