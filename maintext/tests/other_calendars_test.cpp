// The rows of the other-calendars window and what a typed date does: every
// form of the table has its row, an empty or unreadable first date leaves
// no text in any row, and a typed date goes into the first field in the
// field's form or gives the validation message of the first date.
#include <gtest/gtest.h>

#include <string>

#include "calendar/date_record.h"
#include "calendar/form_table.h"
#include "maintext/other_calendars.h"
#include "text/translation.h"

namespace {

class OtherCalendarsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FillTranslationTable();
        InitCalendarTables();
    }
    void TearDown() override {
        strDateSep = "-";
        strThousSep = ",";
    }
    static constexpr FieldTextOptions kYmdHyphen{YMD, 1};
};

const OtherCalendarRow& RowOf(const OtherCalendarsView& view, CalendarKind kind) {
    for (const OtherCalendarRow& row : view.rows)
        if (row.kind == kind) return row;
    ADD_FAILURE() << "no row of kind " << kind;
    return view.rows.front();
}

TEST_F(OtherCalendarsTest, EveryFormOfTheTableHasItsRowInTheTableOrder) {
    for (const char* text : {"2024-10-03", "", "   ", "2024-13-01"}) {
        SCOPED_TRACE(text);
        const OtherCalendarsView view = OtherCalendarsFor(text, CE, kYmdHyphen, 0);
        ASSERT_EQ(view.rows.size(), kDateFormCount);
        for (size_t i = 0; i < kDateFormCount; ++i) {
            EXPECT_EQ(view.rows[i].kind, kDateForms[i].kind);
            EXPECT_FALSE(view.rows[i].name.empty());
        }
    }
}

TEST_F(OtherCalendarsTest, ADateShowsInEveryForm) {
    const struct {
        const char* name;
        const char* first;
        CalendarKind firstKind;
        FieldTextOptions options;
    } cases[] = {
        {"CE field", "2024-10-03", CE, kYmdHyphen},
        {"CE field, blanks around", "  2024-10-03 ", CE, kYmdHyphen},
        {"JC field", "2024-09-20", JC, kYmdHyphen},
        {"JDN field", "2460587", JDN, kYmdHyphen},
        {"ISO field without hyphens", "2024W404", ISO, {YMD, 0}},
        {"CE field, day month year", "03-10-2024", CE, {DMY, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OtherCalendarsView view = OtherCalendarsFor(c.first, c.firstKind, c.options, 0);
        EXPECT_EQ(view.state, FirstDateState::Shown);
        EXPECT_EQ(view.status, "The first date in every form:");
        EXPECT_EQ(RowOf(view, CE).text, c.options.format == DMY ? "03-10-2024" : "2024-10-03");
        EXPECT_EQ(RowOf(view, JC).text, c.options.format == DMY ? "20-09-2024" : "2024-09-20");
        EXPECT_EQ(RowOf(view, JDN).text, "2,460,587");
        EXPECT_EQ(RowOf(view, ORD).text, c.options.hyphen ? "2024-277" : "2024277");
        EXPECT_EQ(RowOf(view, ISO).text, c.options.hyphen ? "2024-W40-4" : "2024W404");
        for (const OtherCalendarRow& row : view.rows) {
            EXPECT_FALSE(row.text.empty()) << row.name;
        }
        EXPECT_EQ(RowOf(view, CE).name, "Common Era date");
    }
}

TEST_F(OtherCalendarsTest, AnEmptyOrUnreadableFieldLeavesNoText) {
    const struct {
        const char* first;
        CalendarKind kind;
        FirstDateState state;
        const char* status;
    } cases[] = {
        {"", CE, FirstDateState::Empty, "The first date field is empty."},
        {" \t ", CE, FirstDateState::Empty, "The first date field is empty."},
        {"2023-02-29", CE, FirstDateState::NotValid, "The first date is not a date of its form."},
        {"2024-10-03", ISO, FirstDateState::NotValid, "The first date is not a date of its form."},
        {"hello", JDN, FirstDateState::NotValid, "The first date is not a date of its form."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const OtherCalendarsView view = OtherCalendarsFor(c.first, c.kind, kYmdHyphen, 0);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.status, c.status);
        for (const OtherCalendarRow& row : view.rows) {
            EXPECT_EQ(row.text, "") << row.name;
            EXPECT_EQ(row.longText, "") << row.name;
            EXPECT_EQ(OtherCalendarLine(row), row.name);
        }
    }
}

TEST_F(OtherCalendarsTest, AFormWithoutADateForTheDaySaysSo) {
    const OtherCalendarsView view = OtherCalendarsFor("10000-01-01", CE, kYmdHyphen, 1);
    ASSERT_EQ(view.state, FirstDateState::Shown);
    EXPECT_EQ(RowOf(view, ORD).text, "");
    EXPECT_EQ(RowOf(view, ORD).longText, "Kein Datum dieser Form");
    EXPECT_EQ(RowOf(view, CE).text, "10,000-01-01");
    EXPECT_EQ(RowOf(view, CE).name, "Common Era Datum");
}

TEST_F(OtherCalendarsTest, ClipboardLinesCarryNameTextAndSuffix) {
    const OtherCalendarsView view = OtherCalendarsFor("2024-10-03", CE, kYmdHyphen, 0);
    EXPECT_EQ(OtherCalendarLine(RowOf(view, CE)), "Common Era date\t2024-10-03 CE");
    EXPECT_EQ(OtherCalendarLine(RowOf(view, ORD)), "Ordinal date\t2024-277 ORD");
    const std::string all = OtherCalendarLines(view);
    std::string expected;
    for (const OtherCalendarRow& row : view.rows) expected += OtherCalendarLine(row) + "\r\n";
    EXPECT_EQ(all, expected);
    EXPECT_EQ(all.rfind("Common Era date\t2024-10-03 CE\r\n", 0), 0u);
}

TEST_F(OtherCalendarsTest, ATypedDateGoesIntoTheFirstFieldInItsForm) {
    const struct {
        const char* name;
        const char* typed;
        CalendarKind row;
        CalendarKind first;
        TypedDateAction action;
        const char* firstText;
        int16_t message;
    } cases[] = {
        {"JC into CE", "2024-09-20", JC, CE, TypedDateAction::Applied, "2024-10-03", -1},
        {"JDN into ISO", "2460587", JDN, ISO, TypedDateAction::Applied, "2024-W40-4", -1},
        {"ISO into JDN", " 2024-W40-4 ", ISO, JDN, TypedDateAction::Applied, "2,460,587", -1},
        {"CE into CE", "2024-10-03", CE, CE, TypedDateAction::Applied, "2024-10-03", -1},
        {"blank", "   ", CE, CE, TypedDateAction::Nothing, "", -1},
        {"no such day", "2023-02-29", CE, JC, TypedDateAction::Refused, "", 1},
        {"not a text of the form", "2024-10-03", ISO, CE, TypedDateAction::Refused, "", 1},
        {"year beyond the range", "9999999-01-01", CE, CE, TypedDateAction::Refused, "", 3},
        {"no ordinal date for the day", "10000-01-01", CE, ORD, TypedDateAction::Refused, "", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedDateResult result = ApplyTypedDate(c.typed, c.row, c.first, kYmdHyphen);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.firstText, c.firstText);
        EXPECT_EQ(result.message, c.message);
    }
}

}  // namespace
