#include "workdays/working_days.h"

#include <algorithm>
#include <cmath>

#include "calendar/date_record.h"
#include "workdays/cycle.h"

// Counts are kept as "working days before day y" for a day number y: the
// count from j1 to j2 is Before(j2 + 1) - Before(j1 + 1), and the working
// day with exactly t working days before it is Select(t). Each layer (week,
// 400-year cycle, one-off holidays) is such a pair. The origin of each
// layer's count is arbitrary; only differences and the layer's own inverse
// use it.

namespace {

using workdays_cycle::FloorDiv;
namespace cyc = workdays_cycle;

constexpr int64_t kWeeksPerCycle = cyc::kDays / 7;  // 20,871

int32_t WeekIndex(int64_t jdn) { return int32_t(jdn - 7 * FloorDiv(jdn, 7)); }  // 0 Monday

bool WeekendDay(const WorkingDays& w, int64_t jdn) {
    const int32_t dayOfWeek = (WeekIndex(jdn) + 1) % 7;  // 0 Sunday
    return (w.weekend & WeekdayBit(int16_t(dayOfWeek))) != 0;
}

// Working weekdays before day y.
int64_t WeekBefore(const WorkingDays& w, int64_t y) {
    const int64_t q = FloorDiv(y, 7);
    return q * w.perWeek + w.weekBefore[size_t(y - 7 * q)];
}

// a / perWeek rounded down, each divisor a constant so that no division
// instruction is needed.
int64_t DivideByWeek(int64_t a, int32_t perWeek) {
    switch (perWeek) {
        case 1:
            return a;
        case 2:
            return FloorDiv(a, 2);
        case 3:
            return FloorDiv(a, 3);
        case 4:
            return FloorDiv(a, 4);
        case 5:
            return FloorDiv(a, 5);
        case 6:
            return FloorDiv(a, 6);
        default:
            return FloorDiv(a, 7);
    }
}

// The working weekday with t working weekdays before it (perWeek > 0).
int64_t WeekSelect(const WorkingDays& w, int64_t t) {
    const int64_t q = DivideByWeek(t, w.perWeek);
    return 7 * q + w.weekSelect[size_t(t - q * w.perWeek)];
}

bool YearlyBit(const WorkingDays& w, int64_t jdn) {
    if (w.yearlyBits.empty()) return false;
    const uint32_t o = uint32_t(cyc::DayOfCycle(jdn));
    return (w.yearlyBits[o >> 6] >> (o & 63)) & 1;
}

// Days that are neither weekend days nor yearly holidays: the pattern that
// repeats every 400 years. A yearly holiday on a working weekday lies before
// day y exactly when fewer working weekdays lie before it than before y, so
// the pattern days before y are the working weekdays before y less the
// rank of that count in the cycle's holidays.
int64_t PatternBefore(const WorkingDays& w, int64_t y) {
    const int64_t weekdays = WeekBefore(w, y);
    if (w.yearlyRank.ones == 0) return weekdays;
    // The cycle of the day before y: y itself may start the next one.
    const int64_t cycle = cyc::SplitDay(y - 1).cycle;
    const int64_t u = weekdays - WeekBefore(w, cyc::kStartJdn) - cycle * w.perWeek * kWeeksPerCycle;
    return weekdays - cycle * w.yearlyRank.ones - RankBelow(w.yearlyRank, u);
}

// The pattern day with t pattern days before it: in its cycle, the working
// weekday whose count less its rank is what remains of t.
int64_t PatternSelect(const WorkingDays& w, int64_t t) {
    if (w.yearlyRank.ones == 0) return WeekSelect(w, t);
    const int64_t weekdaysPerCycle = w.perWeek * kWeeksPerCycle;
    const int64_t perCycle = weekdaysPerCycle - w.yearlyRank.ones;  // > 0 with working days
    const int64_t start = WeekBefore(w, cyc::kStartJdn);
    // The quotient from a multiplication by the reciprocal, made exact: it
    // is off by at most one for these magnitudes.
    int64_t cycle = int64_t(std::floor(double(t - start) * w.perCycleReciprocal));
    if (t - start - cycle * perCycle < 0) --cycle;
    if (t - start - cycle * perCycle >= perCycle) ++cycle;
    const int64_t u = SelectGap(w.yearlyRank, t - start - cycle * perCycle);
    return WeekSelect(w, start + cycle * weekdaysPerCycle + u);
}

// Working days before y, and the pattern days before y. A holiday e lies
// before y exactly when it has fewer pattern days before it than y has.
struct Counts {
    int64_t pattern;
    int64_t working;
};
Counts CountBefore(const WorkingDays& w, int64_t y) {
    const int64_t p = PatternBefore(w, y);
    if (w.offRanked) return {p, p - RankBelow(w.offRank, p)};
    return {p, p - CountBelow(w.offDaysIndex, w.offDays, y)};
}
int64_t Before(const WorkingDays& w, int64_t y) { return CountBefore(w, y).working; }

// A pattern day with p pattern days before it: a one-off holiday?
bool OneOffHoliday(const WorkingDays& w, int64_t jdn, int64_t p) {
    if (w.offRanked) return RankHas(w.offRank, p);
    const int64_t i = CountBelow(w.offDaysIndex, w.offDays, jdn);
    return i < int64_t(w.offDays.size()) && w.offDays[size_t(i)] == jdn;
}

// The working day with t working days before it. It is the pattern day
// with p pattern days before it, p - (holidays before it) == t: the gap of
// the holidays' pattern counts with that number, or, from the lists, t plus
// the holidays whose key (pattern count less index) is at most t.
int64_t Select(const WorkingDays& w, int64_t t) {
    if (w.offRanked) return PatternSelect(w, SelectGap(w.offRank, t));
    return PatternSelect(w, t + CountBelow(w.offKeysIndex, w.offKeys, t + 1));
}

WorkdayStatus Finish(int64_t jdn, int32_t& out) {
    if (jdn < MinJdn || jdn > MaxJdn) return WorkdayStatus::OutOfRange;
    out = int32_t(jdn);
    return WorkdayStatus::Ok;
}

// n != 0, |n| up to 2^31.
WorkdayStatus StepFrom(const WorkingDays& w, int64_t j1, int64_t n, bool includeFirstDate, int32_t& result) {
    const Counts c1 = CountBefore(w, j1 + 1);
    const bool working = !WeekendDay(w, j1) && !YearlyBit(w, j1) && !OneOffHoliday(w, j1, c1.pattern - 1);
    const int64_t count = (n < 0 ? -n : n) - (includeFirstDate && working ? 1 : 0);
    // Forward: count working days after j1; backward: count working days
    // before j1 (count 0 is j1, a working day then).
    const int64_t t = n > 0 ? c1.working + count - 1 : c1.working - (working ? 1 : 0) - count;
    return Finish(Select(w, t), result);
}

void LayOutWeek(WorkingDays& w) {
    w.perWeek = 0;
    for (int32_t i = 0; i < 7; ++i) {
        w.weekBefore[size_t(i)] = int8_t(w.perWeek);
        if (!WeekendDay(w, i)) w.weekSelect[size_t(w.perWeek++)] = int8_t(i);
    }
    w.weekBefore[7] = int8_t(w.perWeek);
}

void SetBit(std::vector<uint64_t>& bits, int32_t offset) {
    bits[size_t(offset) >> 6] |= uint64_t(1) << (offset & 63);
}

void LayOutCycle(WorkingDays& w, const HolidayList& h) {
    if (h.yearly.empty() && h.rules.empty()) return;
    w.yearlyBits.assign(size_t(cyc::kDays + 63) / 64, 0);
    for (const YearlyHoliday& y : h.yearly)
        for (int32_t year = 0; year < 400; ++year) {
            const int32_t day = cyc::DayOfYear(year, y.month, y.day);
            if (day >= 0) SetBit(w.yearlyBits, cyc::kYearStart[size_t(year)] + day);
        }
    for (const CycleHoliday& rule : h.rules)
        for (int32_t offset : rule.days)
            if (offset >= 0 && offset < cyc::kDays) SetBit(w.yearlyBits, offset);

    // The holidays on working weekdays, by the working weekdays before them
    // from the start of the cycle (ascending, as the bits are visited).
    std::vector<int32_t> onWeekdays;
    const int64_t start = WeekBefore(w, cyc::kStartJdn);
    for (size_t k = 0; k < w.yearlyBits.size(); ++k)
        for (uint64_t bits = w.yearlyBits[k]; bits != 0; bits &= bits - 1) {
            const int64_t jdn = cyc::kStartJdn + int64_t(64 * k) + __builtin_ctzll(bits);
            if (!WeekendDay(w, jdn)) onWeekdays.push_back(int32_t(WeekBefore(w, jdn) - start));
        }
    BuildRankBits(onWeekdays, w.yearlyRank);  // at most 146,097 wide
}

}  // namespace

WorkingDays PrepareWorkingDays(const DaysOff& daysOff) {
    WorkingDays w;
    w.weekend = daysOff.weekend & AllWeekdayBits;
    LayOutWeek(w);
    LayOutCycle(w, daysOff.holidays);
    const int64_t perCycle = w.perWeek * kWeeksPerCycle - w.yearlyRank.ones;
    w.hasWorkingDays = perCycle > 0;
    if (w.hasWorkingDays) w.perCycleReciprocal = 1.0 / double(perCycle);

    w.holidays.reserve(daysOff.holidays.days.size());
    for (const Holiday& h : daysOff.holidays.days) w.holidays.push_back(h.jdn);
    std::sort(w.holidays.begin(), w.holidays.end());
    w.holidays.erase(std::unique(w.holidays.begin(), w.holidays.end()), w.holidays.end());
    std::vector<int64_t> patternCounts;
    for (int32_t jdn : w.holidays) {
        if (WeekendDay(w, jdn) || YearlyBit(w, jdn)) continue;  // off anyway: counted once
        patternCounts.push_back(PatternBefore(w, jdn));
        w.offDays.push_back(jdn);
    }
    w.offRanked = BuildRankBits(patternCounts, w.offRank);
    if (!w.offRanked) {
        for (size_t i = 0; i < patternCounts.size(); ++i) w.offKeys.push_back(patternCounts[i] - int64_t(i));
        w.offDaysIndex = BuildBucketIndex(w.offDays);
        w.offKeysIndex = BuildBucketIndex(w.offKeys);
    }
    return w;
}

bool IsWorkingDay(const WorkingDays& w, int32_t jdn) {
    if (WeekendDay(w, jdn) || YearlyBit(w, jdn)) return false;
    return !OneOffHoliday(w, jdn, PatternBefore(w, jdn));
}

DayOffKind KindOfDay(const WorkingDays& w, int32_t jdn) {
    if (YearlyBit(w, jdn) || std::binary_search(w.holidays.begin(), w.holidays.end(), jdn))
        return DayOffKind::Holiday;
    return WeekendDay(w, jdn) ? DayOffKind::Weekend : DayOffKind::Working;
}

int64_t WorkingDaysBetween(const WorkingDays& w, int32_t j1, int32_t j2, bool includeFirstDate) {
    const Counts c1 = CountBefore(w, int64_t{j1} + 1);
    int64_t count = Before(w, int64_t{j2} + 1) - c1.working;
    // A pattern day j1 has one pattern day fewer before it than j1 + 1.
    if (includeFirstDate && !WeekendDay(w, j1) && !YearlyBit(w, j1) && !OneOffHoliday(w, j1, c1.pattern - 1))
        count += count < 0 ? -1 : 1;
    return count;
}

int64_t HolidaysOnWorkingWeekdays(const WorkingDays& w, int32_t after, int32_t upTo) {
    if (upTo <= after) return 0;
    const int64_t y1 = int64_t{after} + 1, y2 = int64_t{upTo} + 1;
    return (WeekBefore(w, y2) - WeekBefore(w, y1)) - (Before(w, y2) - Before(w, y1));
}

WorkdayStatus WorkingDateAfter(const WorkingDays& w, int32_t j1, int32_t n, bool includeFirstDate,
                               int32_t& j2) {
    if (n == 0) {
        j2 = j1;
        return WorkdayStatus::Ok;
    }
    if (!w.hasWorkingDays) return WorkdayStatus::NoWorkingDays;
    return StepFrom(w, j1, n, includeFirstDate, j2);
}

WorkdayStatus WorkingDateBefore(const WorkingDays& w, int32_t j2, int32_t n, bool includeFirstDate,
                                int32_t& j1) {
    if (n == 0) {
        j1 = j2;
        return WorkdayStatus::Ok;
    }
    if (!w.hasWorkingDays) return WorkdayStatus::NoWorkingDays;
    // "j2 minus -n" is the same day as "j2 plus n".
    if (n < 0) return StepFrom(w, j2, -int64_t{n}, includeFirstDate, j1);
    // The n-th working day before the last working day up to j2 (the
    // (n-1)-th with the first date included) has this many working days
    // before it.
    const int64_t t = Before(w, int64_t{j2} + 1) - n - (includeFirstDate ? 0 : 1);
    return Finish(Select(w, t), j1);
}
