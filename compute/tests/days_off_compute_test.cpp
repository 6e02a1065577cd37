// Compute with the user's days off: the full Compute through the in-memory
// window against a day-by-day walk over random weekends and holidays, the
// counting notes in three languages, and the lines that must not change.
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "compute/date_forms.h"
#include "compute/days_off_in_force.h"
#include "compute/days_off_texts.h"
#include "compute_test_support.h"
#include "workdays/cycle.h"
#include "workdays/holiday_file.h"
#include "workdays/rule_layer.h"
#include "workdays/tests/brute_days_off.h"
#include "workdays/working_days.h"

namespace {

int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

std::shared_ptr<const DaysOffInForce> InForce(DaysOff off, std::string file = "holidays.txt") {
    NormalizeHolidays(off.holidays);
    auto d = std::make_shared<DaysOffInForce>();
    d->prepared = PrepareWorkingDays(off);
    d->daysOff = std::move(off);
    d->holidayFile = std::move(file);
    return d;
}

// Days off from the text form of a holiday file.
std::shared_ptr<const DaysOffInForce> InForce(uint8_t weekend, const char* holidayText,
                                              std::string file = "holidays.txt") {
    DaysOff off;
    off.weekend = weekend;
    if (*holidayText != '\0') {
        HolidayReadResult read = ReadHolidayBytes(holidayText);
        EXPECT_TRUE(read.messages.empty()) << holidayText;
        off.holidays = std::move(read.holidays);
    }
    return InForce(std::move(off), std::move(file));
}

constexpr uint8_t Sun = WeekdayBit(0), Mon = WeekdayBit(1), Wed = WeekdayBit(3), Fri = WeekdayBit(5),
                  Sat = WeekdayBit(6);

// One Compute on the three fields; the window and state it leaves.
struct Computed {
    MemoryWindow w;
    ComputeState s;
};
Computed Compute(const ComputeOptions& options, const std::string& first, const std::string& diff,
                 const std::string& second) {
    Computed c;
    c.w.options = options;
    c.w.field[0] = first;
    c.w.field[1] = diff;
    c.w.field[2] = second;
    cmdCompute_Click(c.w, c.s);
    return c;
}

// ---------------------------------------------------------------------------
// Against the walk: every working-day start of a stretch of days, every N of
// 1..45, plus and minus, with and without the first date, in every form.

struct DaysOffSetup {
    const char* name;
    uint8_t weekend;
    int oneOffs;  // random one-offs in the stretch (with duplicates and some on weekend days)
    bool yearly;  // yearly dates, 29 February among them
    bool rule;    // a 400-year rule
};
const DaysOffSetup kSetups[] = {
    {"Sunday only", Sun, 30, true, false},
    {"Friday and Saturday", Fri | Sat, 30, true, true},
    {"Saturday and Sunday with holidays", Sat | Sun, 40, true, true},
    {"Sunday and Monday, one-offs only", Sun | Mon, 50, false, false},
    {"no weekend", 0, 40, true, true},
    {"Saturday and Sunday, no holidays", Sat | Sun, 0, false, false},
};

DaysOff RandomDaysOff(const DaysOffSetup& setup, int32_t base, std::mt19937& random) {
    DaysOff off;
    off.weekend = setup.weekend;
    HolidayList& h = off.holidays;
    std::uniform_int_distribution<int32_t> near(base - 200, base + 500);
    for (int i = 0; i < setup.oneOffs; ++i) {
        const int32_t j = near(random);
        h.days.push_back({j, ""});
        if (i % 5 == 0) h.days.push_back({j, "twice"});
    }
    if (setup.oneOffs > 0) {
        h.days.push_back({base - 50'000, "long before"});
        h.days.push_back({base + 50'000, "long after"});
    }
    if (setup.yearly) {
        h.yearly.push_back({1, 1, "new year"});
        h.yearly.push_back({2, 29, "leap day"});
        h.yearly.push_back({12, 31, "last day"});
    }
    if (setup.rule) {
        CycleHoliday r{{}, "rule"};
        for (int i = 0; i < 12; ++i) r.days.push_back(workdays_cycle::DayOfCycle(near(random)));
        h.rules.push_back(r);
    }
    return off;
}

TEST_F(ComputeTest, AddingThenCountingGivesNBackInEveryForm) {
    const CalendarKind kinds[] = {CE, JDN, ISO, JC, ORD, LPW, LPM};
    // Across a year end (the yearly dates), and a leap day.
    const int32_t bases[] = {Jdn(2023, 12, 1), Jdn(2024, 2, 10)};
    int64_t checked = 0;
    size_t round = 0;
    for (const int32_t base : bases)
        for (const DaysOffSetup& setup : kSetups) {
            SCOPED_TRACE(setup.name);
            std::mt19937 random(uint32_t(base) + setup.weekend);
            const DaysOff raw = RandomDaysOff(setup, base, random);
            const auto off = InForce(raw);
            const BruteWindow brute(off->daysOff, base - 300, base + 400);
            const CalendarKind kind = kinds[round++ % std::size(kinds)];
            for (int16_t includeFirst = 0; includeFirst <= 1; ++includeFirst) {
                ComputeOptions o;
                o.intFirstCal = kind;
                o.intSecondCal = kind;
                o.intIncludeWeekends = 0;
                o.intIncludeFirstDate = includeFirst;
                o.daysOff = off.get();
                for (int32_t j = base; j < base + 60; ++j) {
                    if (!brute.Working(j)) continue;
                    const std::string start = *FormatJdnInKind(j, kind, YMD, 1, false);
                    for (int32_t n = 1; n <= 45; ++n) {
                        SCOPED_TRACE(testing::Message() << start << " n " << n << " first " << includeFirst);
                        const std::string nText = std::to_string(n);
                        Computed plus = Compute(o, start, nText, "");
                        ASSERT_TRUE(plus.w.messages.empty()) << plus.w.output;
                        const int32_t j2 = plus.s.recSecondDate.Jdn;
                        ASSERT_EQ(j2, BruteStep(brute, j, n, includeFirst, true));
                        Computed back = Compute(o, start, "", plus.w.field[2]);
                        ASSERT_EQ(back.s.lngDateDiff, n) << back.w.output;

                        Computed minus = Compute(o, "", nText, start);
                        ASSERT_TRUE(minus.w.messages.empty()) << minus.w.output;
                        const int32_t j1 = minus.s.recFirstDate.Jdn;
                        ASSERT_EQ(j1, BruteStep(brute, j, n, includeFirst, false));
                        back = Compute(o, minus.w.field[0], "", start);
                        ASSERT_EQ(back.s.lngDateDiff, n) << back.w.output;
                        ++checked;
                    }
                }
            }
        }
    EXPECT_GT(checked, 2 * 6 * 2 * 25 * 45);  // at least 25 working days of each 60
}

TEST_F(ComputeTest, CountsMatchTheWalkFromAnyStart) {
    int64_t checked = 0;
    for (const DaysOffSetup& setup : kSetups) {
        SCOPED_TRACE(setup.name);
        const int32_t base = Jdn(2024, 11, 1);
        std::mt19937 random(setup.weekend + 99u);
        const auto off = InForce(RandomDaysOff(setup, base, random));
        const BruteWindow brute(off->daysOff, base - 300, base + 600);
        std::uniform_int_distribution<int32_t> day(base - 250, base + 550);
        for (int i = 0; i < 400; ++i) {
            const int32_t j1 = day(random), j2 = day(random);
            for (int16_t includeFirst = 0; includeFirst <= 1; ++includeFirst) {
                ComputeOptions o{.intFirstCal = JDN,
                                 .intSecondCal = JDN,
                                 .intIncludeFirstDate = includeFirst,
                                 .intIncludeWeekends = 0};
                o.daysOff = off.get();
                const Computed c = Compute(o, std::to_string(j1), "", std::to_string(j2));
                ASSERT_EQ(c.s.lngDateDiff, BruteCount(brute, j1, j2, includeFirst == 1))
                    << j1 << " to " << j2 << " first " << includeFirst;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, int64_t(std::size(kSetups)) * 400 * 2);
}

// ---------------------------------------------------------------------------
// The lines that must not change.

// Random fields and options: with weekend days counted any days off leave
// every line as it is; Saturday and Sunday without holidays, when in force,
// change only the note.
TEST_F(ComputeTest, DaysOffChangeNothingButTheirNote) {
    const auto holidays = InForce(Fri | Sat, "2024-05-20\n--01-01\n2024-12-25\n");
    const auto plain = InForce(DaysOff{}, "");
    std::mt19937 random(5);
    const char* const pieces[] = {"2024-05-17", "2024-05-19", "2024-12-24", "1999-12-31", "10",
                                  "-7",         "0",          "1",          "365",        "2460448",
                                  "2024-W20-5", "2024-138",   "2100000000", "-3",         "x"};
    std::uniform_int_distribution<int> piece(-5, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> kind(0, 6);
    std::uniform_int_distribution<int> bit(0, 1);
    const CalendarKind kinds[] = {CE, JC, JDN, ORD, ISO, LPW, LPM};
    int lines = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string f[3];
        for (std::string& t : f) {
            const int p = piece(random);
            if (p >= 0) t = pieces[p];
        }
        ComputeOptions o{kinds[kind(random)],  kinds[kind(random)],  YMD,
                         int16_t(bit(random)), int16_t(bit(random)), int16_t(bit(random)),
                         int16_t(bit(random))};
        o.language = int16_t(i % LanguageCount);
        SCOPED_TRACE(testing::Message() << f[0] << "|" << f[1] << "|" << f[2]);
        o.intIncludeWeekends = 1;
        const Computed today = Compute(o, f[0], f[1], f[2]);
        o.daysOff = holidays.get();
        EXPECT_EQ(Compute(o, f[0], f[1], f[2]).w.output, today.w.output);

        o.intIncludeWeekends = 0;
        o.daysOff = nullptr;
        const Computed weekends = Compute(o, f[0], f[1], f[2]);
        o.daysOff = plain.get();
        const Computed same = Compute(o, f[0], f[1], f[2]);
        std::string expected = weekends.w.output;
        const std::string& note = Translate("not counting weekend days", o.language);
        const size_t at = expected.find(note);
        if (at != std::string::npos) {
            std::string counting;
            AppendDaysOffCountingNote(counting, *plain, 0, o.language);
            expected.replace(at, note.size(), counting);
        }
        EXPECT_EQ(same.w.output, expected);
        EXPECT_EQ(same.w.field[0], weekends.w.field[0]);
        EXPECT_EQ(same.w.field[1], weekends.w.field[1]);
        EXPECT_EQ(same.w.field[2], weekends.w.field[2]);
        if (at != std::string::npos) ++lines;
    }
    EXPECT_GT(lines, 100);
}

TEST_F(ComputeTest, SaturdayAndSundayWithoutAHolidayFileAreNotInForce) {
    const DaysOffLoad load = LoadDaysOff(DefaultWeekend, "");
    EXPECT_EQ(load.inForce, nullptr) << "null keeps every line as it has always been";
    EXPECT_TRUE(load.messages.empty());
    EXPECT_NE(LoadDaysOff(Fri | Sat, "").inForce, nullptr);
}

// ---------------------------------------------------------------------------
// The result lines with days off.

// 2024-12-20 is a Friday; the holidays of the rows are 24 to 26 December
// and 1 January every year.
constexpr const char* kChristmas = "2024-12-24 Eve\n2024-12-25 Christmas\n2024-12-26\n--01-01 New Year\n";
// 2024-02-03 and 2024-02-10 are Saturdays made working days, 2024-02-05 a
// Monday off.
constexpr const char* kMakeUps =
    "2024-02-03;kind=working Working Saturday\n2024-02-05 Holiday\n2024-02-10;kind=working Working Saturday\n";

struct LineRow {
    const char* name;
    uint8_t weekend;
    const char* holidays;  // text of the holiday file, nullptr for none
    const char* first = "";
    const char* diff = "";
    const char* second = "";
    int16_t language = 0;
    int16_t includeFirst = 0;
    const char* output;
    int16_t includeWeekends = 0;
    int16_t verbose = 1;
};

const LineRow kLineRows[] = {
    {"holidays and weekend, plural", Sat | Sun, kChristmas, "2024-12-20", "", "2025-01-03", 0, 0,
     "2024-12-20 CE to 2025-01-03 CE = 6 days, excluding 1st date, not counting weekend days (Sat, Sun) and 4 holidays\r\n"},
    {"German", Sat | Sun, kChristmas, "2024-12-20", "", "2025-01-03", 1, 0,
     "2024-12-20 CE bis 2025-01-03 CE = 6 Tage, ausschliesslich 1. Datum, die Wochenendtage (Sa, So) und 4 Feiertage nicht gezaehlt\r\n"},
    {"Spanish", Sat | Sun, kChristmas, "2024-12-20", "", "2025-01-03", 2, 0,
     "2024-12-20 CE hasta 2025-01-03 CE = 6 días, sin incluir la primera fecha, sin contar los fines de semana (sáb, dom) ni 4 festivos\r\n"},
    {"one holiday", Sat | Sun, kChristmas, "2024-12-23", "", "2024-12-24", 0, 0,
     "2024-12-23 CE to 2024-12-24 CE = 0 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\r\n"},
    {"one holiday, German", Fri | Sat, kChristmas, "2024-12-23", "", "2024-12-24", 1, 0,
     "2024-12-23 CE bis 2024-12-24 CE = 0 Tage, ausschliesslich 1. Datum, die Wochenendtage (Fr, Sa) und 1 Feiertag nicht gezaehlt\r\n"},
    {"one holiday, Spanish", Fri | Sat, kChristmas, "2024-12-23", "", "2024-12-24", 2, 0,
     "2024-12-23 CE hasta 2024-12-24 CE = 0 días, sin incluir la primera fecha, sin contar los fines de semana (vie, sáb) ni 1 festivo\r\n"},
    {"holidays on the weekend are weekend days", Sat | Sun, "2024-12-21\n2024-12-22\n", "2024-12-20", "",
     "2024-12-23", 0, 0,
     "2024-12-20 CE to 2024-12-23 CE = 1 day, excluding 1st date, not counting weekend days (Sat, Sun) and 0 holidays\r\n"},
    {"a holiday file without holidays in the span", Sat | Sun, kChristmas, "2024-05-06", "", "2024-05-13", 0,
     0,
     "2024-05-06 CE to 2024-05-13 CE = 5 days, excluding 1st date, not counting weekend days (Sat, Sun) and 0 holidays\r\n"},
    {"own weekend, no holiday file", Fri | Sat, nullptr, "2024-05-06", "", "2024-05-13", 0, 0,
     "2024-05-06 CE to 2024-05-13 CE = 5 days, excluding 1st date, not counting weekend days (Fri, Sat)\r\n"},
    {"one weekend day, German", Sun, nullptr, "2024-05-06", "", "2024-05-13", 1, 0,
     "2024-05-06 CE bis 2024-05-13 CE = 6 Tage, ausschliesslich 1. Datum, die Wochenendtage (So) nicht gezaehlt\r\n"},
    {"no weekend, holidays", 0, kChristmas, "2024-12-20", "", "2025-01-03", 0, 0,
     "2024-12-20 CE to 2025-01-03 CE = 10 days, excluding 1st date, not counting 4 holidays\r\n"},
    {"no weekend, one holiday, Spanish", 0, kChristmas, "2024-12-30", "", "2025-01-02", 2, 0,
     "2024-12-30 CE hasta 2025-01-02 CE = 2 días, sin incluir la primera fecha, sin contar 1 festivo\r\n"},
    {"no weekend, one holiday, German", 0, kChristmas, "2024-12-30", "", "2025-01-02", 1, 0,
     "2024-12-30 CE bis 2025-01-02 CE = 2 Tage, ausschliesslich 1. Datum, 1 Feiertag nicht gezaehlt\r\n"},
    {"no weekend, no holidays", 0, nullptr, "2024-12-20", "", "2025-01-03", 0, 0,
     "2024-12-20 CE to 2025-01-03 CE = 14 days, excluding 1st date, no days off\r\n"},
    {"no days off, German", 0, nullptr, "2024-12-20", "", "2025-01-03", 1, 0,
     "2024-12-20 CE bis 2025-01-03 CE = 14 Tage, ausschliesslich 1. Datum, keine freien Tage\r\n"},
    {"no days off, Spanish", 0, nullptr, "2024-12-20", "", "2025-01-03", 2, 0,
     "2024-12-20 CE hasta 2025-01-03 CE = 14 días, sin incluir la primera fecha, sin días libres\r\n"},
    {"a first date that is a holiday, included, is not counted", Sat | Sun, kChristmas, "2024-12-25", "",
     "2024-12-27", 0, 1,
     "2024-12-25 CE to 2024-12-27 CE = 1 day, including 1st date, not counting weekend days (Sat, Sun) and 2 holidays\r\n"},
    {"the same, first date excluded", Sat | Sun, kChristmas, "2024-12-25", "", "2024-12-27", 0, 0,
     "2024-12-25 CE to 2024-12-27 CE = 1 day, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\r\n"},
    {"the same day twice, a holiday, included", Sat | Sun, kChristmas, "2024-12-25", "", "2024-12-25", 0, 1,
     "2024-12-25 CE to 2024-12-25 CE = 0 days, including 1st date, not counting weekend days (Sat, Sun) and 1 holiday\r\n"},
    {"a later first date", Sat | Sun, kChristmas, "2025-01-03", "", "2024-12-20", 0, 1,
     "2025-01-03 CE to 2024-12-20 CE = -7 days, including 1st date, not counting weekend days (Sat, Sun) and 4 holidays\r\n"},
    {"backwards, first date included: both holidays of the span are noted", Sat | Sun,
     "2024-12-24\n2024-12-25\n", "2024-12-25", "", "2024-12-20", 0, 1,
     "2024-12-25 CE to 2024-12-20 CE = -1 day, including 1st date, not counting weekend days (Sat, Sun) and 2 holidays\r\n"},
    {"no weekend, holidays, Spanish", 0, kChristmas, "2024-12-20", "", "2025-01-03", 2, 0,
     "2024-12-20 CE hasta 2025-01-03 CE = 10 días, sin incluir la primera fecha, sin contar 4 festivos\r\n"},
    {"plus", Sat | Sun, kChristmas, "2024-12-23", "3", "", 0, 0,
     "2024-12-23 CE plus 3 days = 2024-12-31 CE, Tuesday, excluding 1st date, not counting weekend days (Sat, Sun) and 3 holidays\r\n"},
    {"plus from a holiday: the first working day after it", Sat | Sun, kChristmas, "2024-12-25", "1", "", 0,
     1,
     "2024-12-25 CE plus 1 day = 2024-12-27 CE, Friday, including 1st date, not counting weekend days (Sat, Sun) and 2 holidays\r\n"},
    {"minus", Sat | Sun, kChristmas, "", "2", "2025-01-02", 0, 0,
     "2025-01-02 CE minus 2 days = 2024-12-30 CE, Monday, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\r\n"},
    {"minus from a holiday: counted from the working day before it", Sat | Sun, kChristmas, "", "1",
     "2025-01-01", 0, 0,
     "2025-01-01 CE minus 1 day = 2024-12-30 CE, Monday, excluding 1st date, not counting weekend days (Sat, Sun) and 1 holiday\r\n"},
    {"minus a negative difference reads plus, counted from the second date", Sat | Sun, kChristmas, "", "-1",
     "2024-12-25", 0, 1,
     "2024-12-25 CE plus 1 day = 2024-12-27 CE, Friday, including 1st date, not counting weekend days (Sat, Sun) and 2 holidays\r\n"},
    {"plus a negative difference reads minus", Sat | Sun, kChristmas, "2024-12-27", "-1", "", 0, 0,
     "2024-12-27 CE minus 1 day = 2024-12-23 CE, Monday, excluding 1st date, not counting weekend days (Sat, Sun) and 3 holidays\r\n"},
    {"holidays grouped by thousands, a yearly date over 2,400 years", 0, "--12-25\n", "0001-01-01", "",
     "2400-01-01", 0, 0,
     "1-01-01 CE to 2400-01-01 CE = 873,817 days, excluding 1st date, not counting 2,399 holidays\r\n"},
    {"weekend days counted: days off change nothing", Fri | Sat, kChristmas, "2024-12-20", "", "2025-01-03",
     0, 0, "2024-12-20 CE to 2025-01-03 CE = 14 days, excluding 1st date\r\n", 1},
    {"not verbose: no notes", Fri | Sat, kChristmas, "2024-12-23", "3", "", 0, 0,
     "2024-12-23 CE plus 3 days = 2024-12-31 CE, Tuesday\r\n", 0, 0},
    {"a difference of 0: no notes", Fri | Sat, kChristmas, "2024-12-25", "0", "", 0, 0,
     "2024-12-25 CE plus 0 days = 2024-12-25 CE, Wednesday\r\n"},
    // Make-up days: Saturdays that are working days were counted, and the
    // note says so; a span without one keeps its note.
    {"a make-up Saturday counted", Sat | Sun, kMakeUps, "2024-02-01", "", "2024-02-08", 0, 0,
     "2024-02-01 CE to 2024-02-08 CE = 5 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 "
     "holiday, but counting 1 working weekend day\r\n"},
    {"two make-up Saturdays, backwards", Sat | Sun, kMakeUps, "2024-02-10", "", "2024-02-01", 0, 0,
     "2024-02-10 CE to 2024-02-01 CE = -7 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 "
     "holiday, but counting 2 working weekend days\r\n"},
    {"a make-up Saturday as the first date, included", Sat | Sun, kMakeUps, "2024-02-03", "", "2024-02-05", 0, 1,
     "2024-02-03 CE to 2024-02-05 CE = 1 day, including 1st date, not counting weekend days (Sat, Sun) and 1 "
     "holiday, but counting 1 working weekend day\r\n"},
    {"a make-up Saturday as the first date, excluded", Sat | Sun, kMakeUps, "2024-02-03", "", "2024-02-05", 0, 0,
     "2024-02-03 CE to 2024-02-05 CE = 0 days, excluding 1st date, not counting weekend days (Sat, Sun) and 1 "
     "holiday\r\n"},
    {"no make-up day in the span", Sat | Sun, kMakeUps, "2024-02-05", "", "2024-02-09", 0, 0,
     "2024-02-05 CE to 2024-02-09 CE = 4 days, excluding 1st date, not counting weekend days (Sat, Sun) and 0 "
     "holidays\r\n"},
    {"make-up days, German", Sat | Sun, kMakeUps, "2024-02-01", "5", "", 1, 0,
     "2024-02-01 CE plus 5 Tage = 2024-02-08 CE, Donnerstag, ausschliesslich 1. Datum, die Wochenendtage (Sa, So) "
     "und 1 Feiertag nicht gezaehlt, aber 1 Arbeitstag am Wochenende gezaehlt\r\n"},
    {"make-up days, Spanish", Sat | Sun, kMakeUps, "2024-02-03", "", "2024-02-10", 2, 1,
     "2024-02-03 CE hasta 2024-02-10 CE = 6 días, incluida la primera fecha, sin contar los fines de semana (sáb, "
     "dom) ni 1 festivo, pero contando 2 días laborables en fin de semana\r\n"},
    {"make-up days, minus", Sat | Sun, kMakeUps, "", "7", "2024-02-12", 0, 0,
     "2024-02-12 CE minus 7 days = 2024-02-02 CE, Friday, excluding 1st date, not counting weekend days (Sat, "
     "Sun) and 1 holiday, but counting 2 working weekend days\r\n"},
    {"a make-up Saturday of a Friday and Saturday weekend", Fri | Sat, kMakeUps, "2024-02-08", "", "2024-02-10", 0,
     0,
     "2024-02-08 CE to 2024-02-10 CE = 1 day, excluding 1st date, not counting weekend days (Fri, Sat) and 0 "
     "holidays, but counting 1 working weekend day\r\n"},
    {"a make-up day on a working weekday changes nothing", 0, kMakeUps, "2024-02-01", "", "2024-02-04", 0, 0,
     "2024-02-01 CE to 2024-02-04 CE = 3 days, excluding 1st date, not counting 0 holidays\r\n"},
};

TEST_F(ComputeTest, CountingNotesWithDaysOff) {
    for (const LineRow& row : kLineRows) {
        SCOPED_TRACE(row.name);
        ResetModuleOptions();
        const auto off = row.holidays ? InForce(row.weekend, row.holidays) : InForce(row.weekend, "", "");
        ComputeOptions o;
        o.language = row.language;
        o.intIncludeWeekends = row.includeWeekends;
        o.intIncludeFirstDate = row.includeFirst;
        o.intVerbose = row.verbose;
        o.daysOff = off.get();
        const Computed c = Compute(o, row.first, row.diff, row.second);
        EXPECT_EQ(c.w.output, row.output);
        EXPECT_TRUE(c.w.messages.empty());
    }
}

TEST_F(ComputeTest, HolidayFileThatCouldNotBeReadCountsNoHolidays) {
    const DaysOffLoad load = LoadDaysOff(DefaultWeekend, "/nonexistent/holidays.txt");
    ASSERT_NE(load.inForce, nullptr);
    ASSERT_EQ(load.messages.size(), 1u);
    EXPECT_EQ(load.messages[0].kind, HolidayMessageKind::FileMissing);
    ComputeOptions o;
    o.intIncludeWeekends = 0;
    o.daysOff = load.inForce.get();
    EXPECT_EQ(Compute(o, "2024-12-20", "", "2025-01-03").w.output,
              "2024-12-20 CE to 2025-01-03 CE = 10 days, excluding 1st date, not counting weekend "
              "days (Sat, Sun) and 0 holidays\r\n");
}

// A weekend of six days and a rule taking the seventh leave no working day:
// stepping has nowhere to go and says so as any result out of range does.
TEST_F(ComputeTest, NoWorkingDayAtAllIsOutOfRange) {
    DaysOff off;
    off.weekend = AllWeekdayBits & ~Wed;
    CycleHoliday everyWednesday{{}, "every Wednesday"};
    const int32_t start = workdays_cycle::kStartJdn;
    for (int32_t d = 0; d < DaysPer400Years; ++d)
        if (DayOfWeek(start + d) == 3) everyWednesday.days.push_back(d);
    off.holidays.rules.push_back(everyWednesday);
    const auto inForce = InForce(off);
    ASSERT_FALSE(inForce->prepared.hasWorkingDays);
    ComputeOptions o;
    o.intIncludeWeekends = 0;
    o.daysOff = inForce.get();
    const Computed plus = Compute(o, "2024-12-20", "1", "");
    EXPECT_EQ(plus.w.output, "Out of Range\r\n\r\n");
    EXPECT_EQ(MessageLines(plus.w), std::vector<std::string>{"Error!: Result is out of range."});
    const Computed minus = Compute(o, "", "5", "2024-12-20");
    EXPECT_EQ(minus.w.output, "Out of Range\r\n\r\n");
    EXPECT_EQ(Compute(o, "2024-12-20", "", "2025-12-20").s.lngDateDiff, 0);
}

// The limits: a count of every working day of the range, and steps that
// would leave it.
TEST_F(ComputeTest, DaysOffAtTheLimitsOfTheRange) {
    const auto off = InForce(Fri | Sat, "--01-01\n");
    ComputeOptions o{.intFirstCal = JDN, .intSecondCal = JDN, .intIncludeWeekends = 0};
    o.daysOff = off.get();
    const Computed far = Compute(o, "-1,000,000,000", "", "1,000,000,000");
    EXPECT_TRUE(far.w.messages.empty());
    EXPECT_GT(far.s.lngDateDiff, 2'000'000'000 / 7 * 5 - 6'000'000);
    // Stepping that count forward gives the last working day up to the end.
    const Computed back = Compute(o, "-1,000,000,000", far.w.field[1], "");
    EXPECT_TRUE(back.w.messages.empty());
    EXPECT_LE(back.s.recSecondDate.Jdn, 1'000'000'000);
    EXPECT_GT(back.s.recSecondDate.Jdn, 1'000'000'000 - 7);

    const Computed over = Compute(o, "2,099,999,990", "100", "");
    EXPECT_EQ(over.w.output, "Out of Range\r\n\r\n");
    EXPECT_EQ(Compute(o, "", "100", "-2,099,999,990").w.output, "Out of Range\r\n\r\n");
    // More than 2,147,483,647 days apart: refused as without days off.
    EXPECT_EQ(Compute(o, "-2,000,000,000", "", "2,000,000,000").w.output, "Out of Range\r\n\r\n");
}

// Batch threads share one DaysOffInForce: counting, stepping and the note
// read it only, and each thread keeps its own last note.
TEST_F(ComputeTest, ThreadsShareTheDaysOff) {
    const auto off = InForce(Fri | Sat, kChristmas);
    const WorkingDays* w = &off->prepared;
    struct Result {
        std::vector<int32_t> numbers;
        std::vector<std::string> notes;
    };
    const auto work = [&](int seed, Result& r) {
        std::mt19937 random{uint32_t(seed)};
        std::uniform_int_distribution<int32_t> day(Jdn(2024, 1, 1), Jdn(2026, 1, 1));
        std::uniform_int_distribution<int32_t> n(-400, 400);
        for (int i = 0; i < 3000; ++i) {
            const int32_t j1 = day(random), j2 = day(random), k = n(random);
            const int16_t first = int16_t(i & 1);
            int32_t a = 0, b = 0, c = 0;
            CountDaysBetween(j1, j2, first, 0, a, w);
            DateAfterDays(j1, k, first, 0, b, w);
            DateBeforeDays(j2, k, first, 0, c, w);
            r.numbers.insert(r.numbers.end(), {a, b, c});
            std::string note;
            AppendDaysOffCountingNote(note, *off, HolidaysInCountedSpan(*off, j1, j2, first == 1),
                                      int16_t(i % LanguageCount));
            r.notes.push_back(std::move(note));
        }
    };
    Result alone[4], together[4];
    for (int t = 0; t < 4; ++t) work(t, alone[t]);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work, t, std::ref(together[t]));
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(together[t].numbers, alone[t].numbers);
        EXPECT_EQ(together[t].notes, alone[t].notes);
    }
}

// With the rule lines of a region, threads fill the shared sums of walked
// years at once: the same results as one thread on a fresh layout.
TEST_F(ComputeTest, ThreadsShareTheRulesOfARegion) {
    const auto work = [](const WorkingDays* w, int seed, std::vector<int32_t>& numbers) {
        std::mt19937 random{uint32_t(seed)};
        // Within 200,000 years of today: some fifty blocks of walked years.
        std::uniform_int_distribution<int32_t> day(Jdn(-198'000, 1, 1), Jdn(202'000, 1, 1));
        std::uniform_int_distribution<int32_t> n(-20'000'000, 20'000'000);
        for (int i = 0; i < 200; ++i) {
            const int32_t j1 = day(random), j2 = day(random), k = n(random);
            const int16_t first = int16_t(i & 1);
            int32_t a = 0, b = 0, c = 0;
            CountDaysBetween(j1, j2, first, 0, a, w);
            DateAfterDays(j1, k, first, 0, b, w);
            DateBeforeDays(j2, k, first, 0, c, w);
            numbers.insert(numbers.end(), {a, b, c});
        }
    };
    const DaysOffLoad shared = LoadDaysOff(DefaultWeekend, "", "DE-BY");
    ASSERT_NE(shared.inForce, nullptr);
    std::vector<int32_t> together[4], alone[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work, &shared.inForce->prepared, t % 2, std::ref(together[t]));
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 4; ++t) {
        const DaysOffLoad fresh = LoadDaysOff(DefaultWeekend, "", "DE-BY");
        work(&fresh.inForce->prepared, t % 2, alone[t]);
        EXPECT_EQ(together[t], alone[t]);
    }
}

// A region with the user's file: both count, the file's names first, each
// file's messages in its own list.
TEST_F(ComputeTest, RegionsWithTheUsersFile) {
    const std::string path = ::testing::TempDir() + "/days_off_region_test.txt";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("2024-05-09 Our own name\n2024-05-13 Company day\nnot a date\n", f);
        std::fclose(f);
    }
    const DaysOffLoad both = LoadDaysOff(DefaultWeekend, path, "DE-BY");
    const DaysOffLoad region = LoadDaysOff(DefaultWeekend, "", "de-by");
    const DaysOffLoad file = LoadDaysOff(DefaultWeekend, path);
    std::remove(path.c_str());
    ASSERT_NE(both.inForce, nullptr);
    ASSERT_NE(region.inForce, nullptr);
    EXPECT_EQ(both.messages, (std::vector<HolidayMessage>{{3, HolidayMessageKind::NotADate}}));
    EXPECT_TRUE(both.regionMessages.empty());
    EXPECT_EQ(both.regionFile, RegionsFolder() + "/DE-BY.txt");
    EXPECT_EQ(both.inForce->region, "DE-BY");
    const DaysOff& off = both.inForce->daysOff;
    EXPECT_EQ(HolidayName(off, Jdn(2024, 5, 9)), "Our own name");
    EXPECT_EQ(HolidayName(off, Jdn(2024, 5, 13)), "Company day");
    EXPECT_EQ(HolidayName(off, Jdn(2024, 5, 20)), "Pfingstmontag / Whit Monday");
    EXPECT_EQ(HolidayName(region.inForce->daysOff, Jdn(2024, 5, 9)), "Christi Himmelfahrt / Ascension Day");
    // The days off of either are days off.
    const int32_t may1 = Jdn(2024, 5, 1), june1 = Jdn(2024, 6, 1);
    EXPECT_EQ(WorkingDaysBetween(both.inForce->prepared, may1, june1, false), 18);
    EXPECT_EQ(WorkingDaysBetween(region.inForce->prepared, may1, june1, false), 19);
    EXPECT_EQ(WorkingDaysBetween(file.inForce->prepared, may1, june1, false), 20);
    std::string note;
    AppendDaysOffCountingNote(note, *region.inForce, 3, 0);
    EXPECT_EQ(note, "not counting weekend days (Sat, Sun) and 3 holidays");

    const DaysOffLoad unknown = LoadDaysOff(DefaultWeekend, "", "XX");
    EXPECT_EQ(unknown.regionMessages, (std::vector<HolidayMessage>{{0, HolidayMessageKind::FileMissing}}));
    const DaysOffLoad noFolder = LoadDaysOff(DefaultWeekend, "", "DE", "/nonexistent");
    EXPECT_EQ(noFolder.regionMessages, (std::vector<HolidayMessage>{{0, HolidayMessageKind::FileMissing}}));
}

// Rules beyond the bounds of counting are left out with a message at their
// line, in the file they come from.
TEST_F(ComputeTest, RulesBeyondTheBoundsAreNamed) {
    const std::string path = ::testing::TempDir() + "/days_off_bounds_test.txt";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Orthodox Easter rules come round to every date: each is walked.
        for (size_t i = 0; i < MaxWalkedRules + 3; ++i) std::fprintf(f, "orthodox-easter+%zu\n", 3 * i);
        std::fclose(f);
    }
    const DaysOffLoad load = LoadDaysOff(DefaultWeekend, path);
    std::remove(path.c_str());
    std::vector<HolidayMessage> expected;
    for (int32_t line = int32_t(MaxWalkedRules) + 1; line <= int32_t(MaxWalkedRules) + 3; ++line)
        expected.push_back({line, HolidayMessageKind::RuleTooMuchWork});
    EXPECT_EQ(load.messages, expected);
    ASSERT_NE(load.inForce, nullptr);
    EXPECT_EQ(load.inForce->daysOff.holidays.ruleLines.rules.size(), MaxWalkedRules);
    EXPECT_EQ(HolidayMessageText(expected[0], 0),
              "Line 33: Counting with this rule together with the others takes too long; it was left out.");
}

// ---------------------------------------------------------------------------
// The texts the window shows.

// The weekend days of the counting note, abbreviated and Monday first.
TEST_F(ComputeTest, WeekendDaysAbbreviatedMondayFirst) {
    const struct {
        uint8_t weekend;
        int16_t language;
        const char* note;
    } rows[] = {
        {Sat | Sun, 0, "not counting weekend days (Sat, Sun)"},
        {Fri | Sat, 0, "not counting weekend days (Fri, Sat)"},
        {Sun | Mon, 0, "not counting weekend days (Mon, Sun)"},
        {AllWeekdayBits, 0, "not counting weekend days (Mon, Tue, Wed, Thu, Fri, Sat, Sun)"},
        {AllWeekdayBits, 1, "die Wochenendtage (Mo, Di, Mi, Do, Fr, Sa, So) nicht gezaehlt"},
        {AllWeekdayBits, 2, "sin contar los fines de semana (lun, mar, mié, jue, vie, sáb, dom)"},
        {0, 0, "no days off"},
        {Wed, 1, "die Wochenendtage (Mi) nicht gezaehlt"},
    };
    for (const auto& r : rows) {
        DaysOffInForce off;
        off.daysOff.weekend = r.weekend;
        std::string note;
        AppendDaysOffCountingNote(note, off, 0, r.language);
        EXPECT_EQ(note, r.note);
    }
}

TEST_F(ComputeTest, HolidayMessagesInEachLanguage) {
    for (int16_t k = 0; k <= int16_t(HolidayMessageKind::CalendarCutOff); ++k) {
        const auto kind = HolidayMessageKind(k);
        SCOPED_TRACE(EnglishHolidayMessage(kind));
        const HolidayMessage whole{0, kind};
        EXPECT_EQ(HolidayMessageText(whole, 0), EnglishHolidayMessage(kind));
        EXPECT_EQ(HolidayMessageText({7, kind}, 0), "Line 7: " + std::string(EnglishHolidayMessage(kind)));
        // Every kind has its own text in German and Spanish.
        const std::string german = HolidayMessageText(whole, 1);
        const std::string spanish = HolidayMessageText(whole, 2);
        EXPECT_FALSE(Translate(EnglishHolidayMessage(kind), 1).empty());
        EXPECT_FALSE(Translate(EnglishHolidayMessage(kind), 2).empty());
        EXPECT_NE(german, EnglishHolidayMessage(kind));
        EXPECT_NE(spanish, EnglishHolidayMessage(kind));
        EXPECT_EQ(HolidayMessageText({12, kind}, 1), "Zeile 12: " + german);
        EXPECT_EQ(HolidayMessageText({12, kind}, 2), "Línea 12: " + spanish);
    }
    EXPECT_EQ(HolidayMessageText({3, HolidayMessageKind::NoSuchDay}, 1),
              "Zeile 3: Diesen Tag gibt es nicht.");
    EXPECT_EQ(HolidayMessageText({0, HolidayMessageKind::FileMissing}, 2),
              "No se encontró el archivo de festivos; no se usa ningún festivo.");
    // A language outside the table gives English.
    EXPECT_EQ(HolidayMessageText({3, HolidayMessageKind::NoSuchDay}, 7), "Line 3: There is no such day.");
}

TEST_F(ComputeTest, SummaryOfTheHolidays) {
    DaysOffLoad many;
    many.oneOffCount = 1200;
    many.firstJdn = Jdn(2024, 1, 1);
    many.lastJdn = Jdn(12024, 12, 26);
    many.yearlyCount = 9;
    many.ruleCount = 2;
    DaysOffLoad one;
    one.oneOffCount = 1;
    one.firstJdn = one.lastJdn = Jdn(2025, 12, 25);
    one.yearlyCount = 1;
    one.ruleCount = 1;
    DaysOffLoad yearlyOnly;
    yearlyOnly.yearlyCount = 3;
    const struct {
        const char* name;
        const DaysOffLoad& load;
        int16_t language;
        DateFormat format;
        const char* text;
    } rows[] = {
        {"English", many, 0, YMD,
         "1,200 holidays from 2024-01-01 to 12,024-12-26, 9 dates every year, 2 yearly rules"},
        {"German, DMY", many, 1, DMY,
         "1,200 Feiertage vom 01-01-2024 bis 26-12-12,024, 9 jedes Jahr wiederkehrende Daten, 2 jaehrliche Regeln"},
        {"Spanish", many, 2, YMD,
         "1,200 festivos del 2024-01-01 al 12,024-12-26, 9 fechas cada año, 2 reglas anuales"},
        {"one of each", one, 0, YMD, "1 holiday on 2025-12-25, 1 date every year, 1 yearly rule"},
        {"one of each, German", one, 1, YMD,
         "1 Feiertag am 2025-12-25, 1 jedes Jahr wiederkehrendes Datum, 1 jaehrliche Regel"},
        {"one of each, Spanish", one, 2, MDY, "1 festivo el 12-25-2025, 1 fecha cada año, 1 regla anual"},
        {"yearly only", yearlyOnly, 0, YMD, "3 dates every year"},
        {"none", DaysOffLoad{}, 0, YMD, "no holidays"},
        {"none, German", DaysOffLoad{}, 1, YMD, "keine Feiertage"},
        {"none, Spanish", DaysOffLoad{}, 2, YMD, "ningún festivo"},
    };
    for (const auto& r : rows) EXPECT_EQ(DaysOffSummaryText(r.load, r.language, r.format), r.text) << r.name;
}

TEST_F(ComputeTest, SummaryOfAHolidayFileAsLoaded) {
    const std::string path = ::testing::TempDir() + "/days_off_compute_test.txt";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("# test\n2025-12-25 Christmas\n2024-12-24\nnot a date\n--05-01 Labour Day\n", f);
        std::fclose(f);
    }
    const DaysOffLoad load = LoadDaysOff(DefaultWeekend, path);
    std::remove(path.c_str());
    EXPECT_EQ(DaysOffSummaryText(load, 0), "2 holidays from 2024-12-24 to 2025-12-25, 1 date every year");
    ASSERT_EQ(load.messages.size(), 1u);
    EXPECT_EQ(HolidayMessageText(load.messages[0], 1),
              "Zeile 4: Kein Datum: schreiben Sie JJJJ-MM-TT fuer einen Tag oder --MM-TT fuer jedes "
              "Jahr, dann den Namen.");
}

// The window's captions and the note's patterns are in the table in every
// language, and each pattern keeps its placeholders.
TEST_F(ComputeTest, DaysOffItemsOfTheTranslationTable) {
    const struct {
        const char* english;
        const char* german;
        const char* spanish;
    } rows[] = {
        {"Days off...", "Freie Tage...", "Días libres..."},
        {"Days off", "Freie Tage", "Días libres"},
        {"Weekend days", "Wochenendtage", "Días de fin de semana"},
        {"Holiday file", "Feiertagsdatei", "Archivo de festivos"},
        {"Browse...", "Durchsuchen...", "Examinar..."},
        {"Reload", "Neu laden", "Volver a cargar"},
        {"OK", "OK", "Aceptar"},
        {"Cancel", "Abbrechen", "Cancelar"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Translate(r.english, 1), r.german);
        EXPECT_EQ(Translate(r.english, 2), r.spanish);
    }
    const struct {
        const char* pattern;
        const char* placeholders;
    } patterns[] = {
        {"not counting weekend days (%1)", "1"},
        {"not counting weekend days (%1) and %2 holidays", "12"},
        {"not counting weekend days (%1) and 1 holiday", "1"},
        {"not counting %1 holidays", "1"},
        {"%1 holidays from %2 to %3", "123"},
        {"1 holiday on %1", "1"},
        {"%1 dates every year", "1"},
        {"%1 yearly rules", "1"},
        {"Line %1: %2", "12"},
    };
    for (const auto& p : patterns)
        for (int16_t language = 0; language < LanguageCount; ++language) {
            SCOPED_TRACE(testing::Message() << p.pattern << " " << language);
            const std::string& text = Translate(p.pattern, language);
            for (const char* c = p.placeholders; *c; ++c)
                EXPECT_NE(text.find(std::string("%") + *c), std::string::npos);
        }
}

}  // namespace
