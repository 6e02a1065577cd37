// Counting working days and stepping by them, with the user's days off.
//
// The rules are those of counting without weekend days, with "weekday" read
// as "working day" (not a weekend day, not a holiday):
// - the count from j1 to j2 is the number of working days after j1 up to and
//   including j2; when j2 lies before j1 it is minus the number of working
//   days after j2 up to and including j1; with the first date included and
//   j1 a working day, it moves one further from zero (the same day twice
//   gives 1);
// - j1 plus n (n > 0) is the n-th working day after j1, one fewer when the
//   first date is included and j1 is a working day (then plus 1 is j1
//   itself); j1 plus -n goes back the same way;
// - j2 minus n (n > 0) is the n-th working day before the last working day
//   up to j2, one fewer with the first date included; j2 minus -n is j2
//   plus n.
// So a start or a result on a day off moves toward the start to the nearest
// working day, and for every start and every n > 0, adding or subtracting n
// and counting again gives n back, with and without the first date.
//
// Counting takes constant time, never a walk over the span: the weekend
// repeats every week, the yearly holidays and rules every period of a whole
// number of 400-year cycles (146,097 days, a whole number of weeks), so the
// working days before a day follow from whole weeks, whole periods and a
// rank in a bit set of the period's holidays. Holidays that begin on a
// given day (a rule from its first day on) change that bit set: each period
// in which one begins, and the one after it, has a layout of its own, and
// the holidays before a period are a table over those periods, linear
// before and after them. The one-off holidays are another bit set (or,
// when they lie too far apart for one, a sorted list with a bucket index,
// where the search stays within one bucket). Stepping inverts each layer in
// turn: the one-off holidays, the periods, the week. All in 64-bit
// integers, exact for every 32-bit JDN.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "workdays/bucket_index.h"
#include "workdays/days_off.h"
#include "workdays/rank_bits.h"

struct RuleLayer;  // workdays/rule_layer.h

enum class WorkdayStatus : int16_t {
    Ok,
    OutOfRange,     // the result lies beyond MinJdn..MaxJdn
    NoWorkingDays,  // every day is a day off (a weekend of seven days)
};

// DaysOff laid out for counting. Build it with PrepareWorkingDays whenever
// the days off change; it does not refer to the DaysOff it came from.
struct WorkingDays {
    bool hasWorkingDays = false;
    uint8_t weekend = DefaultWeekend;

    // The week, by JDN mod 7 (0 Monday .. 6 Sunday).
    int32_t perWeek = 0;                 // working weekdays a week
    std::array<int8_t, 8> weekBefore{};  // working weekdays among the first i of the week
    std::array<int8_t, 7> weekSelect{};  // the i-th working weekday of the week (from 0)

    // The rule lines of holiday text files, when there are any: the layout
    // below then holds the days of the rules that repeat every 400 years,
    // and this the rest (rule_layer.h). Beside the week, which every count
    // reads, so that looking costs nothing.
    std::shared_ptr<const RuleLayer> ruled;

    // Yearly holidays and rules, over periods of periodCycles 400-year
    // cycles from 0000-01-01 CE; no layers without any.
    struct Layer {
        std::vector<uint64_t> bits;  // a bit per day of the period: a holiday (any weekday)
        RankBits rank;               // those on working weekdays, by working weekdays before
                                     // them from the start of the period
    };
    // The periods from firstPeriod on, one entry each up to the last one
    // whose layout differs; entry 0 stands for every period before
    // firstPeriod, the last entry for every period from its own on. Period
    // c has holidaysBefore + holidaysPer * c holidays on working weekdays
    // before it (from an arbitrary origin).
    struct Period {
        int64_t holidaysBefore = 0;
        int64_t holidaysPer = 0;
        int64_t patternBefore = 0;  // working days of the pattern before the period
        const Layer* layer = nullptr;
    };
    int64_t periodCycles = 1;
    int64_t periodDays = DaysPer400Years;
    int64_t weekdaysPerPeriod = 0;
    int64_t weekdaysBeforeOrigin = 0;  // working weekdays before 0000-01-01 CE
    int64_t firstPeriod = 0;
    int64_t lastPeriod = 0;  // the period of the last entry, and its working days of the pattern before
    int64_t lastPatternBefore = 0;
    int64_t farPeriods = 0;       // periods this far from the origin lie beyond every 32-bit JDN
    bool countsHolidays = false;  // a yearly holiday or a rule falls on a working weekday
    // Shared by copies, so that the periods' pointers stay valid.
    std::shared_ptr<const std::vector<Layer>> layers;
    std::vector<Period> periods;
    // Working days of the pattern (neither weekend days nor yearly holidays
    // or rules) a period before and after the table, with their reciprocals.
    int64_t patternPerBelow = 0, patternPerAbove = 0;
    double reciprocalBelow = 0, reciprocalAbove = 0;

    // One-off holidays on days that would be working days otherwise, as
    // the pattern days before each (as bits when they lie close enough
    // together, else as sorted lists with bucket indexes).
    std::vector<int32_t> offDays;
    RankBits offRank;
    bool offRanked = true;
    std::vector<int64_t> offKeys;  // pattern days before each, less its index
    BucketIndex offDaysIndex, offKeysIndex;
    // Every one-off holiday, for KindOfDay.
    std::vector<int32_t> holidays;
};

// Lays out the days off (with the rule lines, if any). hasWorkingDays is false when no day is a working
// day apart from one-off holidays (a weekend of all seven days, or the rest
// covered by yearly holidays and rules); counting then gives 0 and stepping
// NoWorkingDays. A step that runs into a stretch without working days to the
// end of the range (a rule on every day from its first day on) lies beyond
// the range.
WorkingDays PrepareWorkingDays(const DaysOff& daysOff);

bool IsWorkingDay(const WorkingDays& w, int32_t jdn);

enum class DayOffKind : int16_t { Working, Weekend, Holiday };
// A listed holiday (also on a weekend day) is Holiday.
DayOffKind KindOfDay(const WorkingDays& w, int32_t jdn);

// The count from j1 to j2 (rules above). Exact for any two 32-bit JDNs; the
// caller refuses spans that do not fit its count as it does today.
int64_t WorkingDaysBetween(const WorkingDays& w, int32_t j1, int32_t j2, bool includeFirstDate);

// The holidays among the days after `after` up to and including `upTo`
// that would be working days otherwise (a holiday on a weekend day is a
// weekend day already); 0 when upTo <= after. Constant time, as counting.
int64_t HolidaysOnWorkingWeekdays(const WorkingDays& w, int32_t after, int32_t upTo);

// The make-up days of the rule lines (working days on weekend days) among
// the days after `after` up to and including `upTo`; 0 when upTo <= after.
int64_t MakeUpDaysOnWeekendDays(const WorkingDays& w, int32_t after, int32_t upTo);

// j1 plus n working days (rules above); n = 0 gives j1.
WorkdayStatus WorkingDateAfter(const WorkingDays& w, int32_t j1, int32_t n, bool includeFirstDate,
                               int32_t& j2);
// j2 minus n working days (rules above); n = 0 gives j2.
WorkdayStatus WorkingDateBefore(const WorkingDays& w, int32_t j2, int32_t n, bool includeFirstDate,
                                int32_t& j1);

// The 400-year layout alone, without what the rule lines add to it (the
// days of the laid rules are in it): working days before day y, the day
// with t working days before it, and whether a day is one.
int64_t LayoutBefore(const WorkingDays& w, int64_t y);
int64_t LayoutSelect(const WorkingDays& w, int64_t t);
bool LayoutIsWorkingDay(const WorkingDays& w, int64_t jdn);
bool LayoutHasWorkingDays(const WorkingDays& w);
