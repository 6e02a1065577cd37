// The rule lines of holiday text files (holiday_rules.h) laid out for
// counting, on top of the 400-year layout of working_days.h.
//
// What a year's days are is HolidayRuleDaysOfYear of all the rule lines;
// counting must give the same as walking those days one by one, over the
// whole range, fast. So each rule is taken the cheapest way that is exact:
// - Laid: the date and weekday rules (--12-25, --11-thu-4, --05-24-mon, with
//   their substitutes) repeat every 400 years between the years in which
//   some of them begin or end. Their days, worked out for one period of
//   each such stretch of years, become rules of the 400-year layout (and
//   the few years at the ends of the stretches one-off days), so they count
//   in constant time as the lists do.
// - Counted: an Easter rule has a weekday of its own, so the days before a
//   day that it takes off are the number of its years whose day lies
//   before: a year found from the day, no walk. That holds while nothing
//   else can fall on its days or move into them; a rule that may meet
//   another in some years only is counted in the others (it is cut at the
//   years where that may begin and end).
// - Walked: rules that may fall on one day with another rule that is not
//   laid (an Ascension Day on 1 May, an orthodox Easter that comes round to
//   any date over the millennia), or whose substitutes may be moved by
//   them, and the make-up working days of rules: their years are expanded
//   one at a time, and the sums of blocks of years are kept once worked out
//   (in memory that the range bounds), shared by every thread. Over long
//   stretches of years away from those in which they begin or end, the
//   sums come from the places of the Easter Sundays in the 400-year cycle
//   instead (walk_zones.h), so that a first count over millions of years
//   walks none of them.
// - Special years: a one-off day that may meet a substitute or a counted
//   rule makes its year a year whose differences are worked out, once,
//   when the layout is made.
// The rules that would take the layout beyond its bounds (too many Easter
// rules or walked rules, too many years in which rules begin or end, too
// much to lay out) are left out; KeepRuleLinesInBounds says which, before
// the layout is made, so that the reader can say so.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "workdays/days_off.h"
#include "workdays/holiday_rules.h"

struct WorkingDays;
struct WalkZones;  // walk_zones.h

// How much the layout may take: Easter and other rules of their own
// weekday, rules expanded year by year, years in which the laid rules
// begin or end, rule years worked out to lay the rules out, and special
// years.
inline constexpr size_t MaxEasterRules = 200;
inline constexpr size_t MaxWalkedRules = 32;
inline constexpr size_t MaxRuleBoundaries = 2'000;
inline constexpr int64_t MaxLaidRuleYears = 4'000'000;
inline constexpr size_t MaxSpecialYears = 20'000;
inline constexpr size_t MaxRuleLines = 20'000;  // rules other than one-off days

// An Easter rule counted from the number of its years.
struct CountedRule {
    int16_t offset = 0;  // days from Easter Sunday
    int16_t every = 1;
    int32_t fromYear = 0, untilYear = 0;
    int8_t dayWorks = 0;        // 1: its weekday is a working weekday
    int8_t substituteDays = 0;  // its substitute, days after it (0: none)
    int8_t substituteWorks = 0;
};

// Working days and make-up days on weekend days that the walked rules, or
// the corrections of a special year, add on one day (negative: take off).
struct RuleDayDelta {
    int32_t jdn = 0;
    int16_t working = 0;
    int16_t makeUps = 0;
};

// The sums of the walked rules' days over blocks of years, worked out when
// first asked for: a block's working days and make-up days packed in one
// number, written once (the same by any thread that works it out); and
// each chunk's sums. At most 4 bytes for 4 years of the range.
struct WalkCache {
    static constexpr int32_t kYearsPerBlock = 4;
    static constexpr int32_t kBlocksPerChunk = 1024;
    static constexpr int32_t kYearsPerChunk = kYearsPerBlock * kBlocksPerChunk;
    static constexpr int32_t kUnknownBlock = INT32_MIN;
    static constexpr int64_t kUnknownChunk = INT64_MIN;
    struct Chunk {
        std::atomic<int64_t> sums{kUnknownChunk};
        std::atomic<int32_t> blocks[kBlocksPerChunk];
        Chunk();
    };
    int64_t firstYear = 0;  // of chunk 0
    std::unique_ptr<std::atomic<Chunk*>[]> chunks;
    size_t chunkCount = 0;
    WalkCache() = default;
    WalkCache(const WalkCache&) = delete;
    WalkCache& operator=(const WalkCache&) = delete;
    ~WalkCache();
};

struct RuleLayer {
    uint64_t id = 0;                 // different for every layer ever made
    HolidayRules rules;              // every rule line that counts: what the days are
    std::shared_ptr<const WorkingDays> plain;  // the weekend and the lists without the rule lines
    std::vector<CountedRule> counted;
    HolidayRules walked;             // the walked rules
    bool simpleWalk = false;         // all Easter rules that give a day off each and move nothing
    int32_t walkFirstYear = 0, walkLastYear = -1;  // CE years in which they may have days
    std::vector<RuleDayDelta> corrections;         // the special years', by day
    std::vector<int64_t> correctionsBefore;        // working days, sums before each
    std::vector<int64_t> makeUpsBefore;            // make-up days on weekend days
    bool makeUps = false;                          // any make-up working day
    bool layoutHasWorkingDays = false;
    std::unique_ptr<WalkCache> cache;
    std::shared_ptr<WalkZones> zones;  // long stretches of the walked years, summed without walking
};

// Which rule lines are left out to keep the layout within its bounds: their
// lines, ascending. The list's days, yearly dates and rules take part (a
// rule that may fall on one of their days is walked).
std::vector<int32_t> RuleLinesBeyondBounds(const HolidayList& list);
// Leaves those out of list.ruleLines and returns their lines.
std::vector<int32_t> KeepRuleLinesInBounds(HolidayList& list);

// The 400-year layout of the lists with the laid rules' days, and the rule
// layer for the rest; `w` gets both.
void LayOutRuleLines(const DaysOff& daysOff, WorkingDays& w);

// Counting with the rule layer (w.ruled set), by the rules of
// working_days.h: working days in a..b-1 (a <= b), and the make-up days on
// weekend days among them.
struct RuleCounts {
    int64_t working = 0;
    int64_t makeUps = 0;
};
RuleCounts RuledCountRange(const WorkingDays& w, int64_t a, int64_t b);
// The working day x with count(origin, x) == t (the working days from
// origin to x - 1 are t, or those from x to origin - 1 are -t): beyond
// MinJdn..MaxJdn when there is none within it.
int64_t RuledSelect(const WorkingDays& w, int64_t origin, int64_t t);
bool RuledIsWorkingDay(const WorkingDays& w, int64_t jdn);
// What a day is by the rule lines: 1 a make-up working day, -1 a day off
// (holiday or substitute), 0 neither.
int RuledDayKind(const WorkingDays& w, int32_t jdn);
