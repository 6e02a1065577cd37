// Compute end to end through the in-memory window: each row gives the
// fields and options, and what the output pane, the fields and the message
// boxes hold afterwards.
#include <random>
#include <string>
#include <vector>

#include "compute_test_support.h"

#include "compute/report_words.h"

namespace {

struct Row {
    const char* name;
    const char* first = "";
    const char* diff = "";
    const char* second = "";
    ComputeOptions options = {};
    bool months = false;
    const char* sep = "-";
    const char* thousands = ",";
    int16_t language = 0;
    ClearChoice clear = ClearChoice::DateDiff;
    // Expected. A field left nullptr keeps the text it was given; a message
    // "@21,22" stands for the caption of Compute with those program texts.
    const char* output = "";
    const char* firstAfter = nullptr;
    const char* diffAfter = nullptr;
    const char* secondAfter = nullptr;
    std::vector<std::string> messages = {};
};

const std::string E1 = "Error!: First date is not valid in specified calendar using specified date format.";
const std::string E3 = "Error!: First date is out of range.";
const std::string E4 = "Error!: Date difference is not valid.";
const std::string E5 = "Error!: Date difference is out of range.";
const std::string E6 = "Error!: Second date is not valid in specified calendar using specified date format.";
const std::string E8 = "Error!: Second date is out of range.";
const std::string E9 = "Error!: Result is out of range.";

const Row Rows[] = {
    // Which computation runs: every row of the table of ComputeInDays.
    {.name = "second only, converted into the first field's form",
     .second = "2024-05-17",
     .options = {.intFirstCal = JDN},
     .output = "2024-05-17 CE = 2,460,448 JDN, Friday\r\n",
     .firstAfter = "2,460,448"},
    {.name = "first only, converted into the second field's form",
     .first = "2024-05-17",
     .options = {.intSecondCal = JDN},
     .output = "2024-05-17 CE = 2,460,448 JDN, Friday\r\n",
     .secondAfter = "2,460,448"},
    {.name = "both dates: days between",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .output = "2024-01-01 CE to 2024-12-31 CE = 365 days, excluding 1st date (11 months, 30 days)\r\n",
     .diffAfter = "365"},
    {.name = "second date and difference: first date before it",
     .diff = "10",
     .second = "2024-01-11",
     .output = "2024-01-11 CE minus 10 days = 2024-01-01 CE, Monday, excluding 1st date\r\n",
     .firstAfter = "2024-01-01"},
    {.name = "first date and difference: second date after it",
     .first = "2024-01-01",
     .diff = "10",
     .output = "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n",
     .secondAfter = "2024-01-11"},
    {.name = "first date with a negative difference reads minus",
     .first = "2024-01-11",
     .diff = "-10",
     .output = "2024-01-11 CE minus 10 days = 2024-01-01 CE, Monday, excluding 1st date\r\n",
     .secondAfter = "2024-01-01"},
    {.name = "second date minus a negative difference reads plus",
     .diff = "-10",
     .second = "2024-01-01",
     .output = "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n",
     .firstAfter = "2024-01-11"},

    // The cases of the Compute button.
    {.name = "all empty: today in the first field",
     .output = "2024-05-17 CE, Friday\r\n",
     .firstAfter = "2024-05-17"},
    {.name = "all empty, first field JDN: today converted",
     .options = {.intFirstCal = JDN},
     .output = "2,460,448 JDN = 2024-05-17 CE, Friday\r\n",
     .firstAfter = "2,460,448",
     .secondAfter = "2024-05-17"},
    {.name = "only the difference: nothing at all", .diff = "10"},
    {.name = "single date in the same form: its weekday",
     .first = "2024-05-17",
     .output = "2024-05-17 CE, Friday\r\n"},
    {.name = "single second date in the same form",
     .second = "2024-05-17",
     .output = "2024-05-17 CE, Friday\r\n"},
    {.name = "blanks are trimmed and the text rewritten",
     .first = "  2024-5-7 ",
     .output = "2024-05-07 CE, Tuesday\r\n",
     .firstAfter = "2024-05-07"},
    {.name = "blanks trimmed from a difference and a second date",
     .diff = " 1,000 ",
     .second = " 2024-01-11",
     .output = "2024-01-11 CE minus 1,000 days = 2021-04-16 CE, Friday, excluding 1st date\r\n",
     .firstAfter = "2021-04-16",
     .diffAfter = "1,000",
     .secondAfter = "2024-01-11"},
    {.name = "blanks trimmed from a first date and a difference in months",
     .first = "2024-1-31  ",
     .diff = "  -13",
     .months = true,
     .output = "2024-01-31 CE minus 13 months = 2022-12-31 CE, Saturday\r\n",
     .firstAfter = "2024-01-31",
     .diffAfter = "-13",
     .secondAfter = "2022-12-31"},
    {.name = "blanks trimmed, then all three: the cleared field is read again",
     .first = " 2024-01-01",
     .diff = "10 ",
     .second = " 2024-05-05 ",
     .clear = ClearChoice::SecondDate,
     .output = "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n",
     .firstAfter = "2024-01-01",
     .diffAfter = "10",
     .secondAfter = "2024-01-11"},
    {.name = "all three: the difference is cleared",
     .first = "2024-01-01",
     .diff = "5",
     .second = "2024-12-31",
     .output = "2024-01-01 CE to 2024-12-31 CE = 365 days, excluding 1st date (11 months, 30 days)\r\n",
     .diffAfter = "365"},
    {.name = "all three: the first date is cleared",
     .first = "2024-05-05",
     .diff = "10",
     .second = "2024-01-11",
     .clear = ClearChoice::FirstDate,
     .output = "2024-01-11 CE minus 10 days = 2024-01-01 CE, Monday, excluding 1st date\r\n",
     .firstAfter = "2024-01-01"},
    {.name = "all three: the second date is cleared",
     .first = "2024-01-01",
     .diff = "10",
     .second = "2024-05-05",
     .clear = ClearChoice::SecondDate,
     .output = "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n",
     .secondAfter = "2024-01-11"},
    {.name = "all three: cancel leaves everything",
     .first = "2024-01-01",
     .diff = "10",
     .second = "2024-05-05",
     .clear = ClearChoice::Cancel},

    // Forms.
    {.name = "CE to JC",
     .first = "2024-05-17",
     .options = {.intSecondCal = JC},
     .output = "2024-05-17 CE = 2024-05-04 JC, Friday\r\n",
     .secondAfter = "2024-05-04"},
    {.name = "CE to ISO",
     .first = "2024-05-17",
     .options = {.intSecondCal = ISO},
     .output = "2024-05-17 CE = 2024-W20-5 ISO, Friday\r\n",
     .secondAfter = "2024-W20-5"},
    {.name = "CE to ISO without hyphens",
     .first = "2024-05-17",
     .options = {.intSecondCal = ISO, .intHyphen = 0},
     .output = "2024-05-17 CE = 2024W205 ISO, Friday\r\n",
     .secondAfter = "2024W205"},
    {.name = "CE to ORD has no abbreviation",
     .first = "2024-05-17",
     .options = {.intSecondCal = ORD},
     .output = "2024-05-17 CE = 2024-138, Friday\r\n",
     .secondAfter = "2024-138"},
    {.name = "CE to LPW",
     .first = "2024-05-17",
     .options = {.intSecondCal = LPW},
     .output = "2024-05-17 CE = 2024-21-5 LPW, Friday\r\n",
     .secondAfter = "2024-21-5"},
    {.name = "CE to LPM",
     .first = "2024-05-17",
     .options = {.intSecondCal = LPM},
     .output = "2024-05-17 CE = 2024-05-19 LPM, Friday\r\n",
     .secondAfter = "2024-05-19"},
    {.name = "LPM to CE",
     .first = "2020-12-35",
     .options = {.intFirstCal = LPM},
     .output = "2020-12-35 LPM = 2020-12-27 CE, Sunday\r\n",
     .secondAfter = "2020-12-27"},
    {.name = "ORD without hyphen read and written",
     .first = "2024138",
     .options = {.intFirstCal = ORD, .intHyphen = 0},
     .output = "2024138 = 2024-05-17 CE, Friday\r\n",
     .secondAfter = "2024-05-17"},
    {.name = "ORD with hyphen while the option is clear",
     .first = "2024-138",
     .options = {.intFirstCal = ORD, .intHyphen = 0},
     .messages = {E1}},
    {.name = "JDN without thousands separator",
     .first = "2460448",
     .options = {.intFirstCal = JDN},
     .thousands = "",
     .output = "2460448 JDN = 2024-05-17 CE, Friday\r\n",
     .secondAfter = "2024-05-17"},
    {.name = "JDN with dots",
     .first = "2460448",
     .options = {.intFirstCal = JDN},
     .thousands = ".",
     .output = "2.460.448 JDN = 2024-05-17 CE, Friday\r\n",
     .firstAfter = "2.460.448",
     .secondAfter = "2024-05-17"},
    {.name = "DMY with slashes",
     .first = "17/5/2024",
     .options = {.intSecondCal = JDN, .dateFormat = DMY},
     .sep = "/",
     .output = "17/05/2024 CE = 2,460,448 JDN, Friday\r\n",
     .firstAfter = "17/05/2024",
     .secondAfter = "2,460,448"},
    {.name = "MDY with dots",
     .first = "5.17.2024",
     .options = {.intSecondCal = ISO, .dateFormat = MDY},
     .sep = ".",
     .output = "05.17.2024 CE = 2024-W20-5 ISO, Friday\r\n",
     .firstAfter = "05.17.2024",
     .secondAfter = "2024-W20-5"},
    {.name = "Julian epoch is day 0, a Monday",
     .first = "-4712-01-01",
     .options = {.intFirstCal = JC, .intSecondCal = JDN},
     .output = "-4712-01-01 JC = 0 JDN, Monday\r\n",
     .secondAfter = "0"},
    {.name = "negative year in DMY gets parentheses",
     .first = "1-1-(-4712)",
     .options = {.intFirstCal = JC, .intSecondCal = JDN, .dateFormat = DMY},
     .output = "01-01-(-4712) JC = 0 JDN, Monday\r\n",
     .firstAfter = "01-01-(-4712)",
     .secondAfter = "0"},
    {.name = "year 0 to the first leap week day",
     .first = "0-12-25",
     .options = {.intSecondCal = LPW},
     .output = "0-12-25 CE = 1-01-1 LPW, Monday\r\n",
     .secondAfter = "1-01-1"},
    {.name = "negative JDN",
     .first = "-1",
     .options = {.intFirstCal = JDN, .intSecondCal = JC},
     .output = "-1 JDN = -4713-12-31 JC, Sunday\r\n",
     .secondAfter = "-4713-12-31"},
    {.name = "ISO without hyphens read",
     .first = "2024W205",
     .options = {.intFirstCal = ISO, .intHyphen = 0},
     .output = "2024W205 ISO = 2024-05-17 CE, Friday\r\n",
     .secondAfter = "2024-05-17"},
    {.name = "JDN 1000 is no ordinal date",
     .first = "1000",
     .options = {.intFirstCal = JDN, .intSecondCal = ORD},
     .output = "1,000 JDN = Out of Range\r\n\r\n",
     .firstAfter = "1,000",
     .secondAfter = "",
     .messages = {E9}},
    {.name = "large year grouped",
     .first = "5700000-01-01",
     .diff = "31",
     .output = "5,700,000-01-01 CE plus 31 days = 5,700,000-02-01 CE, Tuesday, excluding 1st date\r\n",
     .firstAfter = "5,700,000-01-01",
     .secondAfter = "5,700,000-02-01"},

    // Days between: notes and breakdowns.
    {.name = "first date included",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .options = {.intIncludeFirstDate = 1},
     .output = "2024-01-01 CE to 2024-12-31 CE = 366 days, including 1st date (11 months, 31 days)\r\n",
     .diffAfter = "366"},
    {.name = "a whole year",
     .first = "2023-05-17",
     .second = "2024-05-17",
     .output = "2023-05-17 CE to 2024-05-17 CE = 366 days, excluding 1st date (1 year)\r\n",
     .diffAfter = "366"},
    {.name = "below 31 days no breakdown",
     .first = "2024-01-01",
     .second = "2024-01-20",
     .output = "2024-01-01 CE to 2024-01-20 CE = 19 days, excluding 1st date\r\n",
     .diffAfter = "19"},
    {.name = "ISO weeks breakdown",
     .first = "2020-W50-1",
     .second = "2021-W02-1",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .output = "2020-W50-1 ISO to 2021-W02-1 ISO = 35 days, excluding 1st date (5 weeks)\r\n",
     .diffAfter = "35"},
    {.name = "ISO weeks over two years: years counted back from the second date",
     .first = "2019-W10-5",
     .second = "2021-W10-3",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .output =
         "2019-W10-5 ISO to 2021-W10-3 ISO = 733 days, excluding 1st date (1 year, 51 weeks, 5 days)\r\n",
     .diffAfter = "733"},
    {.name = "ISO from week 53 into a year without one",
     .first = "2020-W53-1",
     .second = "2022-W01-1",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .output = "2020-W53-1 ISO to 2022-W01-1 ISO = 371 days, excluding 1st date (1 year, 1 week)\r\n",
     .diffAfter = "371"},
    {.name = "ORD below a year: months breakdown",
     .first = "2023-200",
     .second = "2024-100",
     .options = {.intFirstCal = ORD, .intSecondCal = ORD},
     .output = "2023-200 to 2024-100 = 265 days, excluding 1st date (8 months, 21 days)\r\n",
     .diffAfter = "265"},
    {.name = "ORD a year and more: years and days",
     .first = "2023-001",
     .second = "2024-100",
     .options = {.intFirstCal = ORD, .intSecondCal = ORD},
     .output = "2023-001 to 2024-100 = 464 days, excluding 1st date (1 year, 99 days)\r\n",
     .diffAfter = "464"},
    {.name = "weekends not counted: no breakdown",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .options = {.intIncludeWeekends = 0},
     .output = "2024-01-01 CE to 2024-12-31 CE = 261 days, excluding 1st date, not counting weekend days\r\n",
     .diffAfter = "261"},
    {.name = "later first date: negative count",
     .first = "2024-01-11",
     .second = "2024-01-01",
     .output = "2024-01-11 CE to 2024-01-01 CE = -10 days, excluding 1st date\r\n",
     .diffAfter = "-10"},
    {.name = "different forms: no breakdown",
     .first = "2024-01-01",
     .second = "2460676",
     .options = {.intSecondCal = JDN},
     .output = "2024-01-01 CE to 2,460,676 JDN = 365 days, excluding 1st date\r\n",
     .diffAfter = "365",
     .secondAfter = "2,460,676"},
    {.name = "same date twice with the first date",
     .first = "2024-05-17",
     .second = "2024-05-17",
     .options = {.intIncludeFirstDate = 1},
     .output = "2024-05-17 CE to 2024-05-17 CE = 1 day, including 1st date\r\n",
     .diffAfter = "1"},
    {.name = "verbose off",
     .first = "2024-01-01",
     .diff = "10",
     .options = {.intVerbose = 0},
     .output = "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday\r\n",
     .secondAfter = "2024-01-11"},
    {.name = "verbose off: days between without notes",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .options = {.intVerbose = 0},
     .output = "2024-01-01 CE to 2024-12-31 CE = 365 days (11 months, 30 days)\r\n",
     .diffAfter = "365"},
    {.name = "plus with the first date included",
     .first = "2024-01-01",
     .diff = "10",
     .options = {.intIncludeFirstDate = 1},
     .output = "2024-01-01 CE plus 10 days = 2024-01-10 CE, Wednesday, including 1st date\r\n",
     .secondAfter = "2024-01-10"},
    {.name = "difference grouped with dots",
     .first = "2024-01-01",
     .diff = "1000",
     .thousands = ".",
     .output = "2024-01-01 CE plus 1.000 days = 2026-09-27 CE, Sunday, excluding 1st date\r\n",
     .diffAfter = "1.000",
     .secondAfter = "2026-09-27"},
    {.name = "one day",
     .first = "2024-05-17",
     .diff = "1",
     .options = {.intIncludeWeekends = 0},
     .output =
         "2024-05-17 CE plus 1 day = 2024-05-20 CE, Monday, excluding 1st date, not counting weekend days\r\n",
     .secondAfter = "2024-05-20"},

    // Months.
    {.name = "plus one month to the end of February",
     .first = "2024-01-31",
     .diff = "1",
     .months = true,
     .output = "2024-01-31 CE plus 1 month = 2024-02-29 CE, Thursday\r\n",
     .secondAfter = "2024-02-29"},
    {.name = "plus 13 months",
     .first = "2024-01-31",
     .diff = "13",
     .months = true,
     .output = "2024-01-31 CE plus 13 months = 2025-02-28 CE, Friday\r\n",
     .secondAfter = "2025-02-28"},
    {.name = "minus one month",
     .first = "2024-01-31",
     .diff = "-1",
     .months = true,
     .output = "2024-01-31 CE minus 1 month = 2023-12-31 CE, Sunday\r\n",
     .secondAfter = "2023-12-31"},
    {.name = "minus 12 months",
     .first = "2024-01-31",
     .diff = "-12",
     .months = true,
     .output = "2024-01-31 CE minus 12 months = 2023-01-31 CE, Tuesday\r\n",
     .secondAfter = "2023-01-31"},
    {.name = "second date minus a month",
     .diff = "1",
     .second = "2023-03-31",
     .months = true,
     .output = "2023-03-31 CE minus 1 month = 2023-02-28 CE, Tuesday\r\n",
     .firstAfter = "2023-02-28"},
    {.name = "second date minus minus one month",
     .diff = "-1",
     .second = "2024-01-31",
     .months = true,
     .output = "2024-01-31 CE plus 1 month = 2024-02-29 CE, Thursday\r\n",
     .firstAfter = "2024-02-29"},
    {.name = "months with first date: no counting notes",
     .first = "2024-01-31",
     .diff = "1000",
     .options = {.intIncludeFirstDate = 1, .intIncludeWeekends = 0},
     .months = true,
     .output = "2024-01-31 CE plus 1,000 months = 2107-05-31 CE, Tuesday\r\n",
     .diffAfter = "1,000",
     .secondAfter = "2107-05-31"},
    {.name = "JC months",
     .first = "2024-02-29",
     .diff = "12",
     .options = {.intFirstCal = JC, .intSecondCal = JC},
     .months = true,
     .output = "2024-02-29 JC plus 12 months = 2025-02-28 JC, Thursday\r\n",
     .secondAfter = "2025-02-28"},
    {.name = "LPM day 35 into a month of four weeks",
     .first = "2020-12-35",
     .diff = "2",
     .options = {.intFirstCal = LPM, .intSecondCal = LPM},
     .months = true,
     .output = "2020-12-35 LPM plus 2 months = 2021-02-28 LPM, Sunday\r\n",
     .secondAfter = "2021-02-28"},
    {.name = "months with a single date converts as days",
     .first = "2024-05-17",
     .options = {.intSecondCal = JDN},
     .months = true,
     .output = "2024-05-17 CE = 2,460,448 JDN, Friday\r\n",
     .secondAfter = "2,460,448"},
    {.name = "months with both dates",
     .first = "2024-01-01",
     .second = "2024-02-01",
     .months = true,
     .messages = {"@21,22"}},
    {.name = "months with different forms",
     .first = "2024-01-01",
     .diff = "1",
     .options = {.intSecondCal = JC},
     .months = true,
     .messages = {"@23,24"}},
    {.name = "months on ISO dates",
     .first = "2024-W01-1",
     .diff = "2",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on JDN",
     .first = "2460448",
     .diff = "2",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on ORD dates",
     .first = "2024-138",
     .diff = "2",
     .options = {.intFirstCal = ORD, .intSecondCal = ORD},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on LPW dates",
     .first = "2024-21-5",
     .diff = "2",
     .options = {.intFirstCal = LPW, .intSecondCal = LPW},
     .months = true,
     .messages = {"@25,26,27"}},
    // Months from the second date: the same kinds are refused and taken.
    {.name = "second JC date minus a month",
     .diff = "1",
     .second = "2024-03-31",
     .options = {.intFirstCal = JC, .intSecondCal = JC},
     .months = true,
     .output = "2024-03-31 JC minus 1 month = 2024-02-29 JC, Wednesday\r\n",
     .firstAfter = "2024-02-29"},
    {.name = "second LPM date minus two months",
     .diff = "2",
     .second = "2021-02-28",
     .options = {.intFirstCal = LPM, .intSecondCal = LPM},
     .months = true,
     .output = "2021-02-28 LPM minus 2 months = 2020-12-28 LPM, Sunday\r\n",
     .firstAfter = "2020-12-28"},
    {.name = "months on a second ISO date",
     .diff = "2",
     .second = "2024-W20-5",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on a second JDN",
     .diff = "2",
     .second = "2460448",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on a second ORD date",
     .diff = "2",
     .second = "2024-138",
     .options = {.intFirstCal = ORD, .intSecondCal = ORD},
     .months = true,
     .messages = {"@25,26,27"}},
    {.name = "months on a second LPW date",
     .diff = "2",
     .second = "2024-21-5",
     .options = {.intFirstCal = LPW, .intSecondCal = LPW},
     .months = true,
     .messages = {"@25,26,27"}},
    // Different forms are refused before the kind is looked at.
    {.name = "months from ISO into CE: different forms",
     .first = "2024-W20-5",
     .diff = "1",
     .options = {.intFirstCal = ISO},
     .months = true,
     .messages = {"@23,24"}},
    {.name = "months from a second ISO date into CE: different forms",
     .diff = "1",
     .second = "2024-W20-5",
     .options = {.intSecondCal = ISO},
     .months = true,
     .messages = {"@23,24"}},
    // Every combination of filled fields with months selected: a single
    // date is converted as with days, whichever field holds it and whatever
    // its form.
    {.name = "months, second date only: converted into the first field's form",
     .second = "2024-05-17",
     .options = {.intFirstCal = JDN},
     .months = true,
     .output = "2024-05-17 CE = 2,460,448 JDN, Friday\r\n",
     .firstAfter = "2,460,448"},
    {.name = "months, a second ISO date only is converted",
     .second = "2024-W20-5",
     .options = {.intSecondCal = ISO},
     .months = true,
     .output = "2024-W20-5 ISO = 2024-05-17 CE, Friday\r\n",
     .firstAfter = "2024-05-17"},
    {.name = "months, a first ORD date only is converted",
     .first = "2024-138",
     .options = {.intFirstCal = ORD},
     .months = true,
     .output = "2024-138 = 2024-05-17 CE, Friday\r\n",
     .secondAfter = "2024-05-17"},
    {.name = "months, a first LPW date only is converted to JDN",
     .first = "2024-21-5",
     .options = {.intFirstCal = LPW, .intSecondCal = JDN},
     .months = true,
     .output = "2024-21-5 LPW = 2,460,448 JDN, Friday\r\n",
     .secondAfter = "2,460,448"},
    {.name = "months, a single date in the same form: its weekday",
     .first = "2024-05-17",
     .months = true,
     .output = "2024-05-17 CE, Friday\r\n"},
    {.name = "months, a single second date in the same form",
     .second = "2024-05-17",
     .months = true,
     .output = "2024-05-17 CE, Friday\r\n"},
    {.name = "months, all empty: today in the first field",
     .months = true,
     .output = "2024-05-17 CE, Friday\r\n",
     .firstAfter = "2024-05-17"},
    {.name = "months, only the difference: nothing at all", .diff = "1", .months = true},
    {.name = "months, all three, the difference cleared: both dates",
     .first = "2024-01-01",
     .diff = "1",
     .second = "2024-02-01",
     .months = true,
     .diffAfter = "",
     .messages = {"@21,22"}},
    {.name = "months, all three, the first date cleared",
     .first = "2024-05-05",
     .diff = "1",
     .second = "2023-03-31",
     .months = true,
     .clear = ClearChoice::FirstDate,
     .output = "2023-03-31 CE minus 1 month = 2023-02-28 CE, Tuesday\r\n",
     .firstAfter = "2023-02-28"},
    {.name = "months, all three, the second date cleared",
     .first = "2024-01-31",
     .diff = "1",
     .second = "2024-05-05",
     .months = true,
     .clear = ClearChoice::SecondDate,
     .output = "2024-01-31 CE plus 1 month = 2024-02-29 CE, Thursday\r\n",
     .secondAfter = "2024-02-29"},
    {.name = "months, all three, cancel leaves everything",
     .first = "2024-01-31",
     .diff = "1",
     .second = "2024-05-05",
     .months = true,
     .clear = ClearChoice::Cancel},
    {.name = "months count not valid",
     .first = "2024-01-01",
     .diff = "abc",
     .months = true,
     .messages = {E4}},
    {.name = "months count out of range",
     .first = "2024-01-01",
     .diff = "2100000001",
     .months = true,
     .messages = {E5}},
    {.name = "months far beyond the years",
     .first = "2024-01-01",
     .diff = "2100000000",
     .months = true,
     .output = "Out of Range\r\n\r\n",
     .diffAfter = "2,100,000,000",
     .messages = {E9}},
    {.name = "months far before the years",
     .first = "2024-01-01",
     .diff = "-2100000000",
     .months = true,
     .output = "Out of Range\r\n\r\n",
     .diffAfter = "-2,100,000,000",
     .messages = {E9}},
    {.name = "months past the last day number",
     .first = "5799999-12-01",
     .diff = "12",
     .months = true,
     .output = "Out of Range\r\n\r\n",
     .firstAfter = "5,799,999-12-01",
     .messages = {E9}},

    // Validation messages.
    {.name = "first date not valid", .first = "2024-02-30", .messages = {E1}},
    {.name = "first date out of range", .first = "5800001-01-01", .messages = {E3}},
    {.name = "first JDN out of range",
     .first = "2100000000",
     .options = {.intFirstCal = JDN},
     .messages = {E3}},
    {.name = "difference not valid", .first = "2024-01-01", .diff = "abc", .messages = {E4}},
    {.name = "difference out of range", .first = "2024-01-01", .diff = "2100000001", .messages = {E5}},
    {.name = "second date not valid", .second = "2024-13-01", .messages = {E6}},
    {.name = "second date out of range", .second = "-5800001-01-01", .messages = {E8}},
    {.name = "both unreadable: only the second is reported", .first = "x", .second = "y", .messages = {E6}},
    {.name = "ISO text not valid", .first = "2024-W54-1", .options = {.intFirstCal = ISO}, .messages = {E1}},
    {.name = "LPW text not valid", .first = "2024-21", .options = {.intFirstCal = LPW}, .messages = {E1}},

    // Out of range results of the day arithmetic.
    {.name = "plus beyond the last day number",
     .first = "2000000000",
     .diff = "120000000",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN},
     .output = "Out of Range\r\n\r\n",
     .firstAfter = "2,000,000,000",
     .diffAfter = "120,000,000",
     .messages = {E9}},
    {.name = "plus overflowing 32 bits",
     .first = "2000000000",
     .diff = "200000000",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN},
     .output = "Out of Range\r\n\r\n",
     .firstAfter = "2,000,000,000",
     .diffAfter = "200,000,000",
     .messages = {E9}},
    {.name = "minus before the first day number",
     .diff = "200000000",
     .second = "-2000000000",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN, .intIncludeWeekends = 0},
     .output = "Out of Range\r\n\r\n",
     .diffAfter = "200,000,000",
     .secondAfter = "-2,000,000,000",
     .messages = {E9}},
    {.name = "days between more than 32 bits apart",
     .first = "-2099999999",
     .second = "2099999999",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN},
     .output = "Out of Range\r\n\r\n",
     .firstAfter = "-2,099,999,999",
     .secondAfter = "2,099,999,999",
     .messages = {E9}},
    {.name = "days between at the limits, weekends not counted",
     .first = "-2099999999",
     .second = "47483647",
     .options = {.intFirstCal = JDN, .intSecondCal = JDN, .intIncludeWeekends = 0},
     .output =
         "-2,099,999,999 JDN to 47,483,647 JDN = 1,533,916,890 days, excluding 1st date, not counting weekend days\r\n",
     .firstAfter = "-2,099,999,999",
     .diffAfter = "1,533,916,890",
     .secondAfter = "47,483,647"},

    // Languages.
    {.name = "German days between",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .language = 1,
     .output =
         "2024-01-01 CE bis 2024-12-31 CE = 365 Tage, ausschliesslich 1. Datum (11 Monate, 30 Tage)\r\n",
     .diffAfter = "365"},
    {.name = "German plus",
     .first = "2024-01-01",
     .diff = "1",
     .options = {.intIncludeFirstDate = 1, .intIncludeWeekends = 0},
     .language = 1,
     .output =
         "2024-01-01 CE plus 1 Tag = 2024-01-01 CE, Montag, einschliesslich 1. Datum, die Wochenendtage nicht gezaehlt\r\n",
     .secondAfter = "2024-01-01"},
    {.name = "German out of range",
     .first = "1000",
     .options = {.intFirstCal = JDN, .intSecondCal = ORD},
     .language = 1,
     .output = "1,000 JDN = Ausserhalb des erlaubten Bereichs\r\n\r\n",
     .firstAfter = "1,000",
     .secondAfter = "",
     .messages = {"Fehler!: Das Resultat liegt ausserhalb des erlaubten Bereichs."}},
    {.name = "German second date not valid",
     .second = "2024-02-30",
     .language = 1,
     .messages =
         {"Fehler!: Zweites Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig."}},
    {.name = "Spanish first date out of range",
     .first = "9999999-01-01",
     .language = 2,
     .messages = {"¡Error!: Primera fecha está fuera de rango."}},
    {.name = "Spanish difference not valid",
     .first = "2024-01-01",
     .diff = "x",
     .language = 2,
     .messages = {"¡Error!: Diferencia de fechas no es válida."}},
    {.name = "Spanish plus",
     .first = "2024-01-01",
     .diff = "10",
     .language = 2,
     .output = "2024-01-01 CE más 10 días = 2024-01-11 CE, jueves, sin incluir la primera fecha\r\n",
     .secondAfter = "2024-01-11"},
    {.name = "Spanish minus one day, first date included, weekends not counted",
     .first = "2024-01-08",
     .diff = "-1",
     .options = {.intIncludeFirstDate = 1, .intIncludeWeekends = 0},
     .language = 2,
     .output =
         "2024-01-08 CE menos 1 día = 2024-01-08 CE, lunes, incluida la primera fecha, sin contar los fines de semana\r\n",
     .secondAfter = "2024-01-08"},
    {.name = "Spanish days between",
     .first = "2024-01-01",
     .second = "2024-12-31",
     .language = 2,
     .output =
         "2024-01-01 CE hasta 2024-12-31 CE = 365 días, sin incluir la primera fecha (11 meses, 30 días)\r\n",
     .diffAfter = "365"},
    {.name = "Spanish days between ISO week dates",
     .first = "2024-W01-1",
     .second = "2026-W10-3",
     .options = {.intFirstCal = ISO, .intSecondCal = ISO},
     .language = 2,
     .output =
         "2024-W01-1 ISO hasta 2026-W10-3 ISO = 793 días, sin incluir la primera fecha (2 años, 9 semanas, 2 días)\r\n",
     .diffAfter = "793"},
    {.name = "Spanish out of range",
     .first = "1000",
     .options = {.intFirstCal = JDN, .intSecondCal = ORD},
     .language = 2,
     .output = "1,000 JDN = Fuera de rango\r\n\r\n",
     .firstAfter = "1,000",
     .secondAfter = "",
     .messages = {"¡Error!: El resultado está fuera de rango."}},
};

std::string ExpandMessage(const std::string& expected) {
    if (expected.empty() || expected[0] != '@') return expected;
    std::string text;
    size_t start = 1;
    while (start < expected.size()) {
        size_t comma = expected.find(',', start);
        if (comma == std::string::npos) comma = expected.size();
        if (!text.empty()) text += "\r\n";
        text += GetProgramText(static_cast<int16_t>(std::stoi(expected.substr(start, comma - start))));
        start = comma + 1;
    }
    return "Compute: " + text;
}

std::string Trimmed(const char* text) {
    std::string t = text;
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

class ComputeTableTest : public ComputeTest {};

TEST_F(ComputeTableTest, EveryRow) {
    int rows = 0;
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        ResetModuleOptions();
        strDateSep = row.sep;
        strThousSep = row.thousands;
        MemoryWindow w;
        w.field[0] = row.first;
        w.field[1] = row.diff;
        w.field[2] = row.second;
        w.options = row.options;
        w.options.language = row.language;
        w.daysSelected = !row.months;
        w.clearAnswer = row.clear;
        ComputeState s;
        cmdCompute_Click(w, s);

        EXPECT_EQ(w.output, row.output);
        EXPECT_EQ(w.field[0], row.firstAfter ? std::string(row.firstAfter) : Trimmed(row.first));
        EXPECT_EQ(w.field[1], row.diffAfter ? std::string(row.diffAfter) : Trimmed(row.diff));
        EXPECT_EQ(w.field[2], row.secondAfter ? std::string(row.secondAfter) : Trimmed(row.second));
        std::vector<std::string> expected;
        for (const std::string& m : row.messages) expected.push_back(ExpandMessage(m));
        EXPECT_EQ(MessageLines(w), expected);
        for (const ShownMessage& m : w.messages) {
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
            EXPECT_EQ(m.icon, MessageIcon::None);
        }
        // A line that was written leaves the caret on it.
        if (!w.output.empty()) {
            EXPECT_EQ(w.insertionPoint, static_cast<int64_t>(w.output.size()) - 1);
        }
        const bool allThree = *row.first && *row.diff && *row.second;
        EXPECT_EQ(w.clearQuestions, allThree ? 1 : 0);
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<int>(std::size(Rows)));
}

TEST_F(ComputeTest, MonthsWithBothDatesSelectsDaysAndTheNextComputeCounts) {
    MemoryWindow w;
    w.field[0] = "2024-01-01";
    w.field[2] = "2024-02-01";
    w.daysSelected = false;
    ComputeState s;
    cmdCompute_Click(w, s);
    EXPECT_TRUE(w.daysSelected);
    EXPECT_EQ(w.output, "");
    cmdCompute_Click(w, s);
    EXPECT_EQ(w.output, "2024-01-01 CE to 2024-02-01 CE = 31 days, excluding 1st date (1 month)\r\n");
}

TEST_F(ComputeTest, ProgramTextsOfMonthsMessagesAreLoaded) {
    for (int16_t n = 21; n <= 27; ++n) EXPECT_FALSE(GetProgramText(n).empty()) << n;
}

TEST_F(ComputeTest, FollowingComputeStartsFromTheWrittenResults) {
    MemoryWindow w;
    w.field[0] = "2024-01-01";
    w.field[1] = "10";
    ComputeState s;
    cmdCompute_Click(w, s);
    EXPECT_EQ(w.field[2], "2024-01-11");
    // All three now hold text: the difference is cleared and counted again.
    cmdCompute_Click(w, s);
    EXPECT_EQ(w.clearQuestions, 1);
    EXPECT_EQ(w.field[1], "10");
    EXPECT_EQ(w.output,
              "2024-01-01 CE plus 10 days = 2024-01-11 CE, Thursday, excluding 1st date\r\n"
              "2024-01-01 CE to 2024-01-11 CE = 10 days, excluding 1st date\r\n");
    EXPECT_EQ(w.focus, FocusTarget::Compute);
}

// The result line and the messages are in the language of the options,
// whatever the window's own intLanguage says.
TEST_F(ComputeTest, TheLanguageIsTheOptionsOne) {
    intLanguage = LanguageGerman;
    MemoryWindow w;
    w.options.language = 2;
    w.field[0] = "2024-01-01";
    w.field[2] = "2024-12-31";
    ComputeState s;
    cmdCompute_Click(w, s);
    EXPECT_EQ(
        w.output,
        "2024-01-01 CE hasta 2024-12-31 CE = 365 días, sin incluir la primera fecha (11 meses, 30 días)\r\n");
    w.field[0] = "2024-02-30";
    w.field[1] = "";
    w.field[2] = "";
    cmdCompute_Click(w, s);
    EXPECT_EQ(MessageLines(w), std::vector<std::string>{
                                   "¡Error!: La primera fecha no es válida en un calendario especificado."});
    intLanguage = 0;
}

// Every word of a result line is an item of the translation table, in
// every language; outside the table there are none.
TEST_F(ComputeTest, EveryReportWordInEveryLanguage) {
    for (int16_t language = 0; language < LanguageCount; ++language)
        for (int word = 0; word < ReportWordCount; ++word)
            EXPECT_FALSE(ReportWordText(language, ReportWord(word)).empty()) << language << " " << word;
    EXPECT_EQ(ReportWordText(LanguageCount, ReportWord::To), "");
    EXPECT_EQ(ReportWordText(-1, ReportWord::Days), "");
    EXPECT_EQ(ReportWordText(1, ReportWord::To), "bis");
    EXPECT_EQ(ReportWordText(1, ReportWord::Weeks), "Wochen");
    EXPECT_EQ(ReportWordText(2, ReportWord::Years), "años");
    EXPECT_EQ(ReportWordText(2, ReportWord::OutOfRange), "Fuera de rango");
}

TEST_F(ComputeTest, DayAndMonthWords) {
    const struct {
        int16_t language;
        int32_t count;
        const char* day;
        const char* month;
    } rows[] = {{0, 1, "day", "month"},   {0, -1, "day", "month"}, {0, 0, "days", "months"},
                {0, 2, "days", "months"}, {1, 1, "Tag", "Monat"},  {1, 5, "Tage", "Monate"},
                {2, 1, "día", "mes"},     {2, -1, "día", "mes"},   {2, 3, "días", "meses"}};
    for (const auto& r : rows) {
        EXPECT_EQ(DayOrDays(r.count, r.language), r.day) << r.language << " " << r.count;
        EXPECT_EQ(MonthOrMonths(r.count, r.language), r.month) << r.language << " " << r.count;
    }
}

}  // namespace

namespace {

// Random fields and options: Compute never fails in any other way than by
// one message, and every line it writes ends with CR LF.
TEST_F(ComputeTest, AnyFieldsAndOptions) {
    std::mt19937 random(17);
    const char* const pieces[] = {
        "2024", "-", "05",  "17", "W",          "1",           "0",          "9999999",  ",",          ".",
        "/",    " ", "(",   ")",  "2100000000", "-2099999999", "13",         "35",       "\x01",       "\xff",
        "x",    "+", "366", "53", "2024-05-17", "2460448",     "2024-W20-5", "2024-138", "2024-05-19", "10"};
    std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    const CalendarKind kinds[] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    std::uniform_int_distribution<int> kind(0, 6);
    std::uniform_int_distribution<int> bit(0, 1);
    const char* const seps[] = {"-", ".", "/"};
    const char* const thousands[] = {",", ".", ""};
    std::uniform_int_distribution<int> three(0, 2);
    int lines = 0;
    for (int i = 0; i < 20000; ++i) {
        MemoryWindow w;
        for (TextBuffer& f : w.field) {
            const int n = count(random) / 2;
            for (int k = 0; k < n; ++k) f += pieces[piece(random)];
        }
        const std::string before[3] = {w.field[0], w.field[1], w.field[2]};
        const CalendarKind firstCal = kinds[kind(random)];
        w.options = ComputeOptions{firstCal,
                                   bit(random) ? firstCal : kinds[kind(random)],
                                   static_cast<DateFormat>(three(random)),
                                   static_cast<int16_t>(bit(random)),
                                   static_cast<int16_t>(bit(random)),
                                   static_cast<int16_t>(bit(random)),
                                   static_cast<int16_t>(bit(random))};
        w.daysSelected = bit(random);
        w.clearAnswer = static_cast<ClearChoice>(three(random) + bit(random));
        strDateSep = seps[three(random)];
        strThousSep = thousands[three(random)];
        w.options.language = static_cast<int16_t>(three(random));
        ComputeState s;
        cmdCompute_Click(w, s);
        SCOPED_TRACE(testing::Message()
                     << "'" << before[0] << "' '" << before[1] << "' '" << before[2] << "'");
        ASSERT_LE(w.messages.size(), 1u);
        if (!w.output.empty()) {
            ASSERT_GE(w.output.size(), 2u);
            ASSERT_EQ(w.output.substr(w.output.size() - 2), "\r\n");
            ++lines;
        }
        for (const TextBuffer& f : w.field) ASSERT_LE(f.size(), 40u + 6u * 10u);
    }
    EXPECT_GT(lines, 500);  // the computing paths are reached, not only the messages
}

}  // namespace
