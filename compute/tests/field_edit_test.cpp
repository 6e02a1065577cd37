// Calendar switching, stepping, Second -> First and the hyphen rewrite of
// the date fields, on texts and options alone.

#include "compute/field_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "compute/date_forms.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"
#include "text/translation.h"

namespace {

struct Separators {
    const char* date;
    const char* thousands;
};

class FieldEditTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_GT(LoadProgramTextsAndTables("qvx.dat"), 0) << "qvx.dat beside the test binary";
    }
    void SetUp() override {
        Use({"-", ","});
        intTextLanguage = 0;
    }
    void TearDown() override {
        Use({"-", ","});
        intTextLanguage = 0;
    }
    static void Use(Separators s) {
        strDateSep = s.date;
        strThousSep = s.thousands;
    }
};

// The seven forms a field can be written in, in the order of the tables below.
constexpr std::array<CalendarKind, 7> kKinds = {CE, JC, JDN, ORD, ISO, LPW, LPM};

const char* KindName(CalendarKind kind) {
    switch (kind) {
        case CE:
            return "CE";
        case JC:
            return "JC";
        case JDN:
            return "JDN";
        case ORD:
            return "ORD";
        case ISO:
            return "ISO";
        case LPW:
            return "LPW";
        case LPM:
            return "LPM";
        default:
            return "?";
    }
}

// ---- Converting between forms ----------------------------------------

// One day written canonically in every form under one set of options;
// nullptr where the form cannot hold the day (ordinal dates outside years
// 1 to 9999). Independent reference values.
struct FormsRow {
    const char* name;
    FieldTextOptions options;
    Separators separators;
    std::array<const char*, 7> text;  // in the order of kKinds
};

const FormsRow kFormsRows[] = {
    {"leap day 2024, YMD - , hyphens",
     {YMD, 1},
     {"-", ","},
     {"2024-02-29", "2024-02-16", "2,460,370", "2024-060", "2024-W09-4", "2024-10-4", "2024-03-04"}},
    {"2021-01-01 in ISO week 53 of 2020, MDY / no grouping",
     {MDY, 1},
     {"/", ""},
     {"01/01/2021", "12/19/2020", "2459216", "2021-001", "2020-W53-5", "2021-01-5", "2021-01-05"}},
    {"first day of the ordinal range, DMY . . no hyphens",
     {DMY, 0},
     {".", "."},
     {"01.01.1", "03.01.1", "1.721.426", "0001001", "1W011", "1-02-1", "1-01-08"}},
    {"last day of the ordinal range, YMD - ,",
     {YMD, 1},
     {"-", ","},
     {"9999-12-31", "9999-10-19", "5,373,484", "9999-365", "9999-W52-5", "10000-01-5", "10000-01-05"}},
    {"year 0, just before the ordinal range",
     {YMD, 1},
     {"-", ","},
     {"0-12-31", "1-01-02", "1,721,425", nullptr, "0-W52-7", "1-01-7", "1-01-07"}},
    {"day number 0, DMY - negative years",
     {DMY, 1},
     {"-", ","},
     {"24-11-(-4713)", "01-01-(-4712)", "0", nullptr, "-4713-W48-1", "-4713-49-1", "-4713-12-01"}},
};

TEST_F(FieldEditTest, EveryPairOfFormsConvertsBothWays) {
    int32_t pairs = 0;
    for (const FormsRow& row : kFormsRows) {
        SCOPED_TRACE(row.name);
        Use(row.separators);
        for (size_t a = 0; a < kKinds.size(); ++a) {
            if (row.text[a] == nullptr) continue;
            for (size_t b = 0; b < kKinds.size(); ++b) {
                if (a == b) continue;
                SCOPED_TRACE(std::string(KindName(kKinds[a])) + " -> " + KindName(kKinds[b]));
                const ConversionResult r = ConvertFieldText(row.text[a], kKinds[a], kKinds[b], row.options);
                if (row.text[b] == nullptr) {
                    // Not an ordinal date: refused, and silently.
                    EXPECT_FALSE(r.ok);
                    EXPECT_FALSE(r.showMessage);
                    EXPECT_EQ(r.strConverted, "");
                } else {
                    EXPECT_TRUE(r.ok);
                    EXPECT_FALSE(r.showMessage);
                    EXPECT_EQ(r.strConverted, row.text[b]);
                }
                ++pairs;
            }
        }
    }
    EXPECT_EQ(pairs, 4 * 42 + 2 * 36);
}

TEST_F(FieldEditTest, ConversionFailures) {
    struct Row {
        const char* name;
        const char* text;
        CalendarKind from, to;
        FieldTextOptions options;
        bool showMessage;
    };
    const Row rows[] = {
        {"unreadable text", "abc", CE, JDN, {YMD, 1}, true},
        {"no such day", "2024-02-30", CE, ISO, {YMD, 1}, true},
        {"ordinal typed without hyphen while the option is set", "2024366", ORD, CE, {YMD, 1}, true},
        {"year beyond the limits", "5800001-01-01", CE, JDN, {YMD, 1}, true},
        {"day number beyond the limits", "2,100,000,001", JDN, CE, {YMD, 1}, true},
        {"ISO week 53 of a short year", "2021-W53-1", ISO, CE, {YMD, 1}, true},
        {"year 10000 into an ordinal date", "10000-01-01", CE, ORD, {YMD, 1}, false},
        {"year 0 into an ordinal date", "0-12-31", CE, ORD, {YMD, 1}, false},
        {"empty text", "", CE, JDN, {YMD, 1}, false},
        {"the same form", "2024-02-29", CE, CE, {YMD, 1}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ConversionResult r = ConvertFieldText(row.text, row.from, row.to, row.options);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.showMessage, row.showMessage);
        EXPECT_EQ(r.strConverted, "");
    }
}

TEST_F(FieldEditTest, TypedTextsConvertToCanonicalForm) {
    struct Row {
        const char* name;
        const char* text;
        CalendarKind from, to;
        const char* expected;
    };
    const Row rows[] = {
        {"short CE date", "2024-2-9", CE, JDN, "2,460,350"},
        {"CE date with its suffix", "2024-02-29 CE", CE, ORD, "2024-060"},
        {"day number without grouping", "2460370", JDN, CE, "2024-02-29"},
        {"ISO date without hyphens read, written with them", "2024W094", ISO, ORD, "2024-060"},
        {"leap week date with suffix", "2024-21-5 LPW", LPW, CE, "2024-05-17"},
        {"year above 9999 is grouped", "2,100,000,000", JDN, CE, "5,744,892-08-11"},
        {"upper limit in ISO", "2,100,000,000", JDN, ISO, "5744892-W33-1"},
        {"upper limit in JC", "2,100,000,000", JDN, JC, "5,744,774-08-27"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ConversionResult r = ConvertFieldText(row.text, row.from, row.to, {YMD, 1});
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.strConverted, row.expected);
    }
}

// ---- Choosing a calendar option --------------------------------------

TEST_F(FieldEditTest, CalendarOptionDecisions) {
    using A = CalendarSwitchAction;
    struct Row {
        const char* name;
        const char* text;
        CalendarKind cur, chosen;
        bool startUpCompleted, reverting;
        int16_t hyphen;
        A action;
        const char* fieldText;
        CalendarKind curAfter;
        bool showMessage, showTodaysDate;
    };
    const Row rows[] = {
        {"empty field only remembers the kind", "", CE, JDN, true, false, 1, A::RememberKind, "", JDN, false,
         false},
        {"blanks only count as empty", "   ", CE, ISO, true, false, 1, A::RememberKind, "", ISO, false,
         false},
        {"during start-up nothing is converted", "2024-02-29", CE, JC, false, false, 1, A::RememberKind,
         "2024-02-29", JC, false, false},
        {"the click of putting an option back does nothing", " abc ", CE, CE, true, true, 1, A::Ignore, "abc",
         CE, false, false},
        {"CE to JC", " 2024-02-29 ", CE, JC, true, false, 1, A::TakeConverted, "2024-02-16", JC, false, true},
        {"CE to ISO with hyphens", "2024-02-29", CE, ISO, true, false, 1, A::TakeConverted, "2024-W09-4", ISO,
         false, true},
        {"CE to ISO without hyphens", "2024-02-29", CE, ISO, true, false, 0, A::TakeConverted, "2024W094",
         ISO, false, true},
        {"unreadable text goes back with a message", "abc", CE, JDN, true, false, 1, A::Restore, "abc", CE,
         true, true},
        {"no ordinal date beyond 9999: back without a message", "10000-01-01", CE, ORD, true, false, 1,
         A::Restore, "10000-01-01", CE, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CalendarSwitchResult r = OnCalendarSelected(row.text, row.cur, row.chosen, row.startUpCompleted,
                                                          row.reverting, {YMD, row.hyphen});
        EXPECT_EQ(r.action, row.action);
        EXPECT_EQ(r.fieldText, row.fieldText);
        EXPECT_EQ(r.curCal, row.curAfter);
        EXPECT_EQ(r.showMessage, row.showMessage);
        EXPECT_EQ(r.showTodaysDate, row.showTodaysDate);
    }
}

// The option group of one field as the window drives it: selecting an
// option runs its handler only when the selection changes, and putting an
// option back re-enters the handler with blnReverting set.
struct OptionGroup {
    std::string text;
    CalendarKind selected = CE;
    CalendarKind curCal = CE;
    bool reverting = false;
    int16_t field = 1;
    std::vector<std::string> messages;
    int32_t todayRefreshes = 0;
    bool focusOnDateDiff = false;

    void Select(CalendarKind kind) {
        if (selected == kind) return;
        selected = kind;
        const CalendarSwitchResult r = OnCalendarSelected(text, curCal, kind, true, reverting, {YMD, 1});
        text = r.fieldText;
        if (r.showTodaysDate) ++todayRefreshes;
        switch (r.action) {
            case CalendarSwitchAction::RememberKind:
            case CalendarSwitchAction::TakeConverted:
                curCal = r.curCal;
                focusOnDateDiff = r.action == CalendarSwitchAction::TakeConverted;
                break;
            case CalendarSwitchAction::Ignore:
                break;
            case CalendarSwitchAction::Restore:
                reverting = true;
                Select(r.curCal);
                if (r.showMessage) messages.push_back(CalendarRestoreMessage(field).text);
                reverting = false;
                break;
        }
    }
};

TEST_F(FieldEditTest, RevertingPutsTheOldOptionBackOnce) {
    struct Row {
        const char* name;
        int16_t field;
        const char* text;
        CalendarKind chosen;
        int16_t messageNumber;  // 0: no message
    };
    const Row rows[] = {
        {"first field, unreadable", 1, "abc", JDN, 156},
        {"second field, unreadable", 2, "abc", LPW, 157},
        {"first field, no ordinal date", 1, "10000-01-01", ORD, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OptionGroup g;
        g.field = row.field;
        g.text = row.text;
        g.Select(row.chosen);
        EXPECT_EQ(g.selected, CE);
        EXPECT_EQ(g.curCal, CE);
        EXPECT_EQ(g.text, row.text);
        EXPECT_FALSE(g.reverting);
        EXPECT_FALSE(g.focusOnDateDiff);
        EXPECT_EQ(g.todayRefreshes, 1);
        if (row.messageNumber == 0) {
            EXPECT_TRUE(g.messages.empty());
        } else {
            ASSERT_EQ(g.messages.size(), 1u);
            EXPECT_EQ(g.messages[0], GetProgramText(row.messageNumber));
        }
    }
}

TEST_F(FieldEditTest, KindChosenOnAnEmptyFieldReadsTheTypedDate) {
    OptionGroup g;
    g.Select(JDN);
    EXPECT_EQ(g.curCal, JDN);
    EXPECT_EQ(g.todayRefreshes, 0);
    g.text = "2460370";  // typed afterwards: a day number
    g.Select(CE);
    EXPECT_EQ(g.text, "2024-02-29");
    EXPECT_EQ(g.curCal, CE);
    EXPECT_TRUE(g.focusOnDateDiff);
    // And on through every other form and back.
    for (CalendarKind kind : {ISO, LPM, ORD, LPW, JC, JDN, CE}) g.Select(kind);
    EXPECT_EQ(g.text, "2024-02-29");
    EXPECT_TRUE(g.messages.empty());
}

TEST_F(FieldEditTest, RestoreMessageTexts) {
    const FieldEditMessage first = CalendarRestoreMessage(1);
    const FieldEditMessage second = CalendarRestoreMessage(2);
    EXPECT_EQ(first.title, "Change calendar");
    EXPECT_EQ(second.title, first.title);
    EXPECT_EQ(first.text, GetProgramText(TextFirstDateNotChanged));
    EXPECT_EQ(second.text, GetProgramText(TextSecondDateNotChanged));
    EXPECT_NE(first.text.find("first date"), std::string::npos);
    EXPECT_NE(second.text.find("second date"), std::string::npos);
    intTextLanguage = 1;
    EXPECT_EQ(CalendarRestoreMessage(1).title, "Kalender wechseln");
}

// ---- Stepping ---------------------------------------------------------

struct StepRow {
    const char* name;
    int16_t field;
    const char* text;
    int32_t step;
    CalendarKind kind;
    FieldTextOptions options;
    Separators separators;
    const char* expected;  // "" when refused
    int16_t message;
    bool outOfRangeLine;
};

TEST_F(FieldEditTest, StepDate) {
    const Separators dash{"-", ","};
    const StepRow rows[] = {
        // Across month and year ends.
        {"CE new year up", 1, "2024-12-31", 1, CE, {YMD, 1}, dash, "2025-01-01", -1, false},
        {"CE new year down", 1, "2025-01-01", -1, CE, {YMD, 1}, dash, "2024-12-31", -1, false},
        {"CE into a leap day", 2, "2024-02-28", 1, CE, {YMD, 1}, dash, "2024-02-29", -1, false},
        {"CE 1900 has no leap day", 1, "1900-02-28", 1, CE, {YMD, 1}, dash, "1900-03-01", -1, false},
        {"JC 1900 has one", 1, "1900-02-28", 1, JC, {YMD, 1}, dash, "1900-02-29", -1, false},
        {"JC new year down", 2, "2024-01-01", -1, JC, {YMD, 1}, dash, "2023-12-31", -1, false},
        {"CE DMY with dots", 1, "31.12.1999", 1, CE, {DMY, 1}, {".", "."}, "01.01.2000", -1, false},
        {"CE into year -1", 1, "0-01-01", -1, CE, {YMD, 1}, dash, "-1-12-31", -1, false},
        {"ORD leap year end", 1, "2024-366", 1, ORD, {YMD, 1}, dash, "2025-001", -1, false},
        {"ORD without hyphen", 1, "2024366", 1, ORD, {YMD, 0}, dash, "2025001", -1, false},
        {"ORD first day up", 1, "0001-001", 1, ORD, {YMD, 1}, dash, "0001-002", -1, false},
        {"ISO week 53 to week 1", 1, "2020-W53-7", 1, ISO, {YMD, 1}, dash, "2021-W01-1", -1, false},
        {"ISO week 1 back to 53", 2, "2021-W01-1", -1, ISO, {YMD, 1}, dash, "2020-W53-7", -1, false},
        {"ISO without hyphens", 1, "2020W537", 1, ISO, {YMD, 0}, dash, "2021W011", -1, false},
        {"LPW leap week to new year", 1, "2020-53-7", 1, LPW, {YMD, 1}, dash, "2021-01-1", -1, false},
        {"LPM leap week to new year", 1, "2020-12-35", 1, LPM, {YMD, 1}, dash, "2021-01-01", -1, false},
        {"LPM short December", 1, "2024-12-28", 1, LPM, {YMD, 1}, dash, "2025-01-01", -1, false},
        {"LPM five-week month", 2, "2024-04-35", 1, LPM, {YMD, 1}, dash, "2024-05-01", -1, false},
        {"JDN just below the limit", 1, "2,099,999,999", 1, JDN, {YMD, 1}, dash, "2,100,000,000", -1, false},
        {"JDN just above the lower limit",
         1,
         "-2,099,999,999",
         -1,
         JDN,
         {YMD, 1},
         dash,
         "-2,100,000,000",
         -1,
         false},
        {"JDN with dots", 2, "2.460.370", -1, JDN, {YMD, 1}, {".", "."}, "2.460.369", -1, false},
        // Range ends: the field keeps its text.
        {"JDN upper limit up", 1, "2,100,000,000", 1, JDN, {YMD, 1}, dash, "", 9, true},
        {"JDN lower limit down", 2, "-2,100,000,000", -1, JDN, {YMD, 1}, dash, "", 9, true},
        {"CE at the upper limit", 1, "5,744,892-08-11", 1, CE, {YMD, 1}, dash, "", 9, true},
        {"ORD 9999-365 up", 1, "9999-365", 1, ORD, {YMD, 1}, dash, "", 9, true},
        {"ORD 0001-001 down", 2, "0001-001", -1, ORD, {YMD, 1}, dash, "", 9, true},
        {"a step far beyond int32 sums", 1, "0", INT32_MAX, JDN, {YMD, 1}, dash, "", 9, true},
        {"a step far below", 1, "0", INT32_MIN, JDN, {YMD, 1}, dash, "", 9, true},
        // Unreadable or out of range: the message of the field.
        {"first unreadable", 1, "abc", 1, CE, {YMD, 1}, dash, "", 1, false},
        {"second unreadable", 2, "abc", 1, CE, {YMD, 1}, dash, "", 6, false},
        {"first year too large", 1, "5800001-01-01", 1, CE, {YMD, 1}, dash, "", 3, false},
        {"second year too large", 2, "5800001-01-01", -1, JC, {YMD, 1}, dash, "", 8, false},
        {"ordinal year 0", 1, "0000-001", 1, ORD, {YMD, 1}, dash, "", 3, false},
        {"second day number too large", 2, "2,100,000,001", -1, JDN, {YMD, 1}, dash, "", 8, false},
        {"ordinal hyphen not as the option says", 2, "2024-001", 1, ORD, {YMD, 0}, dash, "", 6, false},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.name);
        Use(row.separators);
        const StepResult r = StepDate(row.field, row.text, row.step, row.kind, row.options);
        EXPECT_EQ(r.text, row.expected);
        EXPECT_EQ(r.message, row.message);
        EXPECT_EQ(r.outOfRangeLine, row.outOfRangeLine);
    }
}

// Every day of a century, in every form: a step up gives the next day's
// canonical text and a step down gives the text back.
TEST_F(FieldEditTest, StepWalksEveryDayInEveryForm) {
    const int32_t from = 2451179;  // 1998-12-31
    const int32_t to = 2488069;    // 2100-01-01
    int64_t steps = 0;
    for (const int16_t hyphen : {int16_t{0}, int16_t{1}}) {
        const FieldTextOptions options{YMD, hyphen};
        for (const CalendarKind kind : kKinds) {
            SCOPED_TRACE(std::string(KindName(kind)) + " hyphen " + std::to_string(hyphen));
            std::string text = *FormatJdnInKind(from, kind, YMD, hyphen, false);
            for (int32_t j = from; j < to; ++j) {
                const StepResult up = StepDate(1, text, 1, kind, options);
                ASSERT_EQ(up.message, -1) << text;
                ASSERT_EQ(up.text, *FormatJdnInKind(j + 1, kind, YMD, hyphen, false));
                const StepResult down = StepDate(2, up.text, -1, kind, options);
                ASSERT_EQ(down.text, text);
                text = up.text;
                ++steps;
            }
        }
    }
    EXPECT_EQ(steps, int64_t{2} * 7 * (to - from));
}

TEST_F(FieldEditTest, ArrowRequests) {
    struct Row {
        const char* name;
        const char* fieldText;
        SpinAction action;
        const char* text;
        int16_t message;
    };
    const Row rows[] = {
        {"empty field only moves the focus", "", SpinAction::FocusOnly, "", -1},
        {"blanks only: nothing to step, focus to the field", "   ", SpinAction::Stepped, "", -1},
        {"a date with blanks around it", " 2024-12-31 ", SpinAction::Stepped, "2025-01-01", -1},
        {"an unreadable date", "2024-13-01", SpinAction::Stepped, "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SpinResult r = OnStepRequest(1, row.fieldText, 1, CE, {YMD, 1});
        EXPECT_EQ(r.action, row.action);
        EXPECT_EQ(r.step.text, row.text);
        EXPECT_EQ(r.step.message, row.message);
        EXPECT_FALSE(r.step.outOfRangeLine);
    }
}

TEST_F(FieldEditTest, MessagesOfAStepOrMove) {
    struct Row {
        const char* name;
        int16_t language;
        int16_t message;
        bool line;
        const char* output;
        const char* title;
        const char* text;  // nullptr: no box
    };
    const Row rows[] = {
        {"out of range", 0, 9, true, "Out of Range\r\n", "Error!", "Result is out of range."},
        {"out of range in German", 1, 9, true, "Ausserhalb des erlaubten Bereichs\r\n", "Fehler!",
         "Das Resultat liegt ausserhalb des erlaubten Bereichs."},
        {"unreadable second date", 0, 6, false, "", "Error!",
         "Second date is not valid in specified calendar using specified date format."},
        {"first date out of range", 0, 3, false, "", "Error!", "First date is out of range."},
        {"refused move into an ordinal date", 0, 9, false, "", "Error!", "Result is out of range."},
        {"nothing to show", 0, -1, false, "", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryWindow w;
        w.options.language = row.language;
        w.output = "earlier line\r\n";
        ShowFieldEditMessage(w, row.message, row.line);
        EXPECT_EQ(w.output, std::string("earlier line\r\n") + row.output);
        if (row.line) {
            EXPECT_EQ(w.insertionPoint, static_cast<int64_t>(w.output.size()));
        }
        if (row.text == nullptr) {
            EXPECT_TRUE(w.messages.empty());
        } else {
            ASSERT_EQ(w.messages.size(), 1u);
            EXPECT_EQ(w.messages[0].title, row.title);
            EXPECT_EQ(w.messages[0].text, row.text);
            EXPECT_EQ(w.messages[0].buttons, MessageButtons::Ok);
        }
    }
}

// ---- Second -> First --------------------------------------------------

TEST_F(FieldEditTest, MoveSecondDateToFirst) {
    using A = MoveSecondAction;
    struct Row {
        const char* name;
        const char* second;
        CalendarKind secondKind, firstKind;
        FieldTextOptions options;
        Separators separators;
        A action;
        const char* first;
        int16_t message;
    };
    const Separators dash{"-", ","};
    const Row rows[] = {
        {"day number into CE, DMY with dots",
         "2451545",
         JDN,
         CE,
         {DMY, 1},
         {".", "."},
         A::Moved,
         "01.01.2000",
         -1},
        {"CE into JC", "2024-02-29", CE, JC, {YMD, 1}, dash, A::Moved, "2024-02-16", -1},
        {"the same form is written canonically",
         "2024-2-9",
         CE,
         CE,
         {YMD, 1},
         dash,
         A::Moved,
         "2024-02-09",
         -1},
        {"ISO into LPM", "2020-W53-7", ISO, LPM, {YMD, 1}, dash, A::Moved, "2021-01-07", -1},
        {"upper limit into CE", "2,100,000,000", JDN, CE, {YMD, 1}, dash, A::Moved, "5,744,892-08-11", -1},
        {"first ordinal day", "1721426", JDN, ORD, {YMD, 1}, dash, A::Moved, "0001-001", -1},
        {"last ordinal day without hyphen", "5373484", JDN, ORD, {YMD, 0}, dash, A::Moved, "9999365", -1},
        {"before the ordinal range", "1721425", JDN, ORD, {YMD, 1}, dash, A::Refused, "", 9},
        {"after the ordinal range", "10000-01-01", CE, ORD, {YMD, 1}, dash, A::Refused, "", 9},
        {"empty second field", "", CE, CE, {YMD, 1}, dash, A::FocusOnly, "", -1},
        {"blanks are not a date", "  ", CE, CE, {YMD, 1}, dash, A::Refused, "", 6},
        {"unreadable", "abc", CE, JDN, {YMD, 1}, dash, A::Refused, "", 6},
        {"out of range", "5800001-01-01", CE, JDN, {YMD, 1}, dash, A::Refused, "", 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Use(row.separators);
        const MoveSecondResult r =
            MoveSecondDateToFirst(row.second, row.secondKind, row.firstKind, row.options);
        EXPECT_EQ(r.action, row.action);
        EXPECT_EQ(r.firstText, row.first);
        EXPECT_EQ(r.message, row.message);
    }
}

// ---- Hyphen option ----------------------------------------------------

TEST_F(FieldEditTest, HyphenRewrite) {
    struct Row {
        const char* name;
        const char* text;
        int16_t hyphen;
        CalendarKind kind;
        const char* expected;
    };
    const Row rows[] = {
        {"ordinal gets its hyphen", "2024366", 1, ORD, "2024-366"},
        {"hyphenated ordinal stays", "2024-001", 1, ORD, "2024-001"},
        {"ordinal loses its hyphen", "2024-366", 0, ORD, "2024366"},
        {"ordinal loses its hyphen, day 1", "2024-001", 0, ORD, "2024001"},
        {"ordinal without hyphen stays", "2024001", 0, ORD, "2024001"},
        {"blanks around are trimmed", "  2024366 ", 1, ORD, "2024-366"},
        {"not a valid ordinal date", "2023366", 1, ORD, "2023366"},
        {"ISO gets its hyphens", "2024W013", 1, ISO, "2024-W01-3"},
        {"ISO loses its hyphens", "2024-W01-3", 0, ISO, "2024W013"},
        {"ISO with one hyphen loses it", "2024-W013", 0, ISO, "2024W013"},
        {"ISO with one hyphen stays when checked", "2024-W013", 1, ISO, "2024-W013"},
        {"negative ISO year loses hyphens, keeps its sign", "-500-W05-3", 0, ISO, "-500W053"},
        {"negative ISO year gets hyphens", "-500W053", 1, ISO, "-500-W05-3"},
        {"negative ISO year with leading zeros", "-0500-W05-3", 0, ISO, "-0500W053"},
        {"lower-case w is no ISO date", "2024w013", 1, ISO, "2024w013"},
        {"whatever the option: ISO text in a CE field", "2024W013", 1, CE, "2024-W01-3"},
        {"CE date stays", "2024-02-29", 0, CE, "2024-02-29"},
        {"leap week date stays", "2024-10-4", 0, LPW, "2024-10-4"},
        {"ordinal-looking text in an LPM field", "2024366", 1, LPM, "2024-366"},
        {"a day number is never split", "2460311", 1, JDN, "2460311"},
        {"a day number field is only trimmed", " 2460311 ", 1, JDN, "2460311"},
        {"empty", "", 1, ORD, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HyphenRewrite(row.text, row.hyphen, row.kind), row.expected);
    }
}

TEST_F(FieldEditTest, HyphenRewriteKeepsTextsReadable) {
    // Every written ordinal and ISO text of a span, rewritten for the other
    // option value, reads back as the same day under that value.
    int32_t days = 0;
    for (int32_t j = 2451179; j < 2451179 + 800; ++j) {
        for (const CalendarKind kind : {ORD, ISO}) {
            for (const int16_t hyphen : {int16_t{0}, int16_t{1}}) {
                const std::string written = *FormatJdnInKind(j, kind, YMD, hyphen, false);
                const int16_t other = hyphen == 1 ? 0 : 1;
                const std::string rewritten = HyphenRewrite(written, other, kind);
                ASSERT_EQ(rewritten, *FormatJdnInKind(j, kind, YMD, other, false)) << written;
            }
        }
        ++days;
    }
    EXPECT_EQ(days, 800);
}

// ---- Any text ---------------------------------------------------------

// Texts of date characters in any order, plus a few extreme ones: nothing
// crashes, and a conversion that succeeds writes a text that reads back in
// its new form as the same day.
TEST_F(FieldEditTest, AnyTextIsHandled) {
    std::vector<std::string> texts = {
        "",
        "-",
        "W",
        "--W",
        "-W-",
        "0",
        "-0",
        "9999999999999999999999",
        "-2147483648",
        "2147483647",
        std::string(1000, '9'),
        std::string(300, '-'),
        "2024-W53-7",
        "5799999-W01-1",
        "-5799999-W01-1",
        "5800000-01-01",
        "9999-366",
        std::string("2024\0-01-01", 11),
        "(-1)-01-01",
        "1-1-1-1",
        "2,1,0,0",
        "..",
        "2024-02-29 CE JC",
    };
    const char alphabet[] = "0123456789-W./, ()+";
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string t;
        if (i % 2 == 0) {
            // Characters in any order.
            const uint32_t length = next() % 16;
            for (uint32_t k = 0; k < length; ++k) t += alphabet[next() % (sizeof alphabet - 1)];
        } else {
            // Date-shaped: up to four numbers of 1 to 7 digits, some signed,
            // joined by a separator or "W".
            const uint32_t parts = 1 + next() % 4;
            for (uint32_t k = 0; k < parts; ++k) {
                if (k > 0) t += "-./W-"[next() % 5];
                if (next() % 8 == 0) t += '-';
                const uint32_t digits = 1 + next() % 7;
                for (uint32_t d = 0; d < digits; ++d) t += char('0' + next() % 10);
            }
        }
        texts.push_back(t);
    }
    int32_t converted = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        for (const int16_t hyphen : {int16_t{0}, int16_t{1}}) {
            const FieldTextOptions options{DMY, hyphen};
            for (const CalendarKind from : kKinds) {
                int32_t jdn = 0;
                const bool readable =
                    ReadKindText(text, from, options.format, hyphen, false, jdn) == ReadStatus::Read;
                for (const CalendarKind to : kKinds) {
                    const ConversionResult r = ConvertFieldText(text, from, to, options);
                    if (!r.ok) continue;
                    ASSERT_TRUE(readable);
                    ++converted;
                    if (jdn < MinJdn || jdn > MaxJdn) continue;  // beyond the day numbers
                    int32_t back = 0;
                    ASSERT_EQ(ReadKindText(r.strConverted, to, options.format, hyphen, false, back),
                              ReadStatus::Read)
                        << r.strConverted;
                    EXPECT_EQ(back, jdn) << r.strConverted;
                }
                const StepResult up = StepDate(1, text, 1, from, options);
                EXPECT_EQ(up.text.empty(), up.message != -1);
                MoveSecondDateToFirst(text, from, ORD, options);
                HyphenRewrite(text, hyphen, from);
            }
        }
    }
    EXPECT_GT(converted, 1000);
}

}  // namespace
