#include "workdays/working_days.h"

#include <algorithm>
#include <cmath>

#include "calendar/date_record.h"
#include "workdays/cycle.h"
#include "workdays/rule_layer.h"

// Counts are kept as "working days before day y" for a day number y: the
// count from j1 to j2 is Before(j2 + 1) - Before(j1 + 1), and the working
// day with exactly t working days before it is Select(t). Each layer (week,
// 400-year cycle, one-off holidays) is such a pair. The origin of each
// layer's count is arbitrary; only differences and the layer's own inverse
// use it.

namespace {

using workdays_cycle::FloorDiv;
namespace cyc = workdays_cycle;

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

// The period of a day, and the day's offset in it.
int64_t PeriodOfDay(const WorkingDays& w, int64_t jdn) {
    const int64_t cycle = cyc::FloorDiv(jdn - cyc::kStartJdn, cyc::kDays);
    return w.periodCycles == 1 ? cycle : FloorDiv(cycle, w.periodCycles);
}

const WorkingDays::Period& PeriodEntry(const WorkingDays& w, int64_t period) {
    // Without first days both entries are the same: no need to wait for the period.
    if (w.periods.size() == 2) return w.periods[1];
    const int64_t last = int64_t(w.periods.size()) - 1;
    return w.periods[size_t(std::clamp<int64_t>(period - w.firstPeriod + 1, 0, last))];
}

// A yearly holiday or a rule on this day (any weekday)?
bool YearlyBit(const WorkingDays& w, int64_t jdn) {
    if (w.periods.empty()) return false;
    const int64_t period = PeriodOfDay(w, jdn);
    const uint64_t o = uint64_t(jdn - cyc::kStartJdn - period * w.periodDays);
    const std::vector<uint64_t>& bits = PeriodEntry(w, period).layer->bits;
    return (bits[size_t(o >> 6)] >> (o & 63)) & 1;
}

// Days that are neither weekend days nor yearly holidays nor days of a
// rule: the pattern. A holiday of the period on a working weekday lies
// before day y exactly when fewer working weekdays lie before it than
// before y, so the pattern days before y are the working weekdays before y
// less the holidays of the periods before and the rank of that count in
// the period's holidays.
int64_t PatternBefore(const WorkingDays& w, int64_t y) {
    const int64_t weekdays = WeekBefore(w, y);
    if (!w.countsHolidays) return weekdays;
    // The period of the day before y: y itself may start the next one.
    const int64_t period = PeriodOfDay(w, y - 1);
    const int64_t u = weekdays - w.weekdaysBeforeOrigin - period * w.weekdaysPerPeriod;
    const WorkingDays::Period& p = PeriodEntry(w, period);
    return weekdays - p.holidaysBefore - p.holidaysPer * period - RankBelow(p.layer->rank, u);
}

// a / per rounded down from a multiplication by the reciprocal, made
// exact: it is off by at most one for these magnitudes.
int64_t DivideByPeriod(int64_t a, int64_t per, double reciprocal) {
    int64_t q = int64_t(std::floor(double(a) * reciprocal));
    if (a - q * per < 0) --q;
    if (a - q * per >= per) ++q;
    return q;
}

// Beyond every 32-bit JDN, for a working day that does not exist.
constexpr int64_t kFarBelow = -(int64_t(1) << 40), kFarAbove = int64_t(1) << 40;

// The pattern day with t pattern days before it: its period, then in it the
// working weekday whose count less its rank is what remains of t.
int64_t PatternSelect(const WorkingDays& w, int64_t t) {
    if (!w.countsHolidays) return WeekSelect(w, t);
    const WorkingDays::Period* p = &w.periods.back();
    int64_t period = 0, rest = 0;  // rest: pattern days of the period before the day
    if (t >= w.lastPatternBefore) {
        // From the last entry on (the one period of a list without first days).
        if (w.patternPerAbove == 0) return kFarAbove;
        const int64_t a = t - w.lastPatternBefore;
        const int64_t q = DivideByPeriod(a, w.patternPerAbove, w.reciprocalAbove);
        period = w.lastPeriod + q;
        rest = a - q * w.patternPerAbove;
        if (period > w.farPeriods) return kFarAbove;  // keep the products small
    } else if (t < w.periods[1].patternBefore) {
        if (w.patternPerBelow == 0) return kFarBelow;
        const int64_t a = t - w.periods[1].patternBefore;
        const int64_t q = DivideByPeriod(a, w.patternPerBelow, w.reciprocalBelow);
        period = w.firstPeriod + q;
        rest = a - q * w.patternPerBelow;
        if (period < -w.farPeriods) return kFarBelow;
        p = &w.periods[0];
    } else {
        // The last period of the table whose count does not exceed t.
        const auto it = std::upper_bound(w.periods.begin() + 1, w.periods.end() - 1, t,
                                         [](int64_t v, const WorkingDays::Period& e) { return v < e.patternBefore; });
        p = &*(it - 1);
        period = w.firstPeriod + (it - w.periods.begin()) - 2;
        rest = t - p->patternBefore;
    }
    return WeekSelect(w, w.weekdaysBeforeOrigin + period * w.weekdaysPerPeriod + SelectGap(p->layer->rank, rest));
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

void SetBit(std::vector<uint64_t>& bits, int64_t offset) {
    bits[size_t(offset) >> 6] |= uint64_t(1) << (offset & 63);
}

// The entries of the lists as offsets of one joint period, each from its
// first day to its last: its days repeated over the period, added to a
// layer's bits between two offsets. Yearly dates come once each, from their
// earliest first day (the days of the others are among its days).
struct Entry {
    int32_t from;
    int32_t until;
    const YearlyHoliday* yearly;
    const CycleHoliday* rule;
};

void AddEntry(const WorkingDays& w, const Entry& e, int64_t fromOffset, int64_t untilOffset,
              std::vector<uint64_t>& bits) {
    if (e.yearly != nullptr) {
        for (int64_t c = 0; c < w.periodCycles; ++c)
            for (int32_t year = 0; year < 400; ++year) {
                const int32_t day = cyc::DayOfYear(year, e.yearly->month, e.yearly->day);
                const int64_t offset = c * cyc::kDays + cyc::kYearStart[size_t(year)] + day;
                if (day >= 0 && offset >= fromOffset && offset <= untilOffset) SetBit(bits, offset);
            }
        return;
    }
    const CycleHoliday& rule = *e.rule;
    const int64_t own = int64_t{rule.cycles} * cyc::kDays;
    for (int64_t base = 0; base < w.periodDays; base += own)
        for (int32_t offset : rule.days)
            if (offset >= 0 && offset < own && base + offset >= fromOffset && base + offset <= untilOffset)
                SetBit(bits, base + offset);
}

// The rank of a layer's bits: the holidays on working weekdays, by the
// working weekdays before them from the start of the period (ascending, as
// the bits are visited).
void RankLayer(const WorkingDays& w, WorkingDays::Layer& layer) {
    std::vector<int32_t> onWeekdays;
    for (size_t k = 0; k < layer.bits.size(); ++k)
        for (uint64_t bits = layer.bits[k]; bits != 0; bits &= bits - 1) {
            const int64_t jdn = cyc::kStartJdn + int64_t(64 * k) + __builtin_ctzll(bits);
            if (!WeekendDay(w, jdn)) onWeekdays.push_back(int32_t(WeekBefore(w, jdn) - w.weekdaysBeforeOrigin));
        }
    BuildRankBits(onWeekdays, layer.rank);  // the plan keeps the period within MaxRankBits
}

// The layers: one for the periods before every level (the entries that
// always hold), then one a level: the entries whole in its period (from
// the layer before, or afresh when one of them has stopped holding), and
// those that begin or end within it between their first and last days.
std::vector<WorkingDays::Layer> LayOutLayers(const WorkingDays& w, const HolidayList& h,
                                             const std::vector<int64_t>& levels) {
    std::vector<Entry> entries;
    std::vector<const YearlyHoliday*> byDate(13 * 32, nullptr);
    for (const YearlyHoliday& y : h.yearly) {
        if (y.month < 1 || y.month > 12 || y.day < 1 || y.day > 31) continue;
        const YearlyHoliday*& first = byDate[size_t(y.month * 32 + y.day)];
        if (first == nullptr || y.from < first->from) first = &y;
    }
    for (const YearlyHoliday* y : byDate)
        if (y != nullptr) entries.push_back({y->from, NeverEnds, y, nullptr});
    for (const CycleHoliday& r : h.rules)
        if (r.cycles >= 1 && int64_t{r.cycles} <= w.periodCycles && r.from <= r.until)
            entries.push_back({r.from, r.until, nullptr, &r});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.from < b.from; });

    std::vector<WorkingDays::Layer> layers(levels.size() + 1);
    const size_t words = size_t(w.periodDays + 63) / 64;
    // Before every level each entry that holds at all holds throughout:
    // its changes lie in the levels.
    std::vector<uint64_t> whole(words, 0);
    std::vector<const Entry*> wholeEntries;
    size_t next = 0;  // entries before it have begun
    for (; next < entries.size() && entries[next].from == AlwaysHeld; ++next) {
        AddEntry(w, entries[next], 0, w.periodDays - 1, whole);
        wholeEntries.push_back(&entries[next]);
    }
    layers[0].bits = whole;
    std::vector<const Entry*> partial;  // begun, not whole in the level before
    for (size_t i = 0; i < levels.size(); ++i) {
        const int64_t start = cyc::kStartJdn + levels[i] * w.periodDays;
        const int64_t end = start + w.periodDays - 1;
        auto isWhole = [&](const Entry* e) { return e->from <= start && e->until >= end; };
        auto isOver = [&](const Entry* e) { return e->until < start; };
        for (; next < entries.size() && entries[next].from <= end; ++next) partial.push_back(&entries[next]);
        if (std::any_of(wholeEntries.begin(), wholeEntries.end(), [&](const Entry* e) { return !isWhole(e); })) {
            // One of them stops holding: lay them out again.
            std::fill(whole.begin(), whole.end(), 0);
            std::vector<const Entry*> still;
            for (const Entry* e : wholeEntries) (isWhole(e) ? still : partial).push_back(e);
            wholeEntries = std::move(still);
            for (const Entry* e : wholeEntries) AddEntry(w, *e, 0, w.periodDays - 1, whole);
        }
        std::vector<const Entry*> stillPartial;
        for (const Entry* e : partial) {
            if (isOver(e)) continue;
            if (isWhole(e)) {
                AddEntry(w, *e, 0, w.periodDays - 1, whole);
                wholeEntries.push_back(e);
            } else {
                stillPartial.push_back(e);
            }
        }
        partial = std::move(stillPartial);
        std::vector<uint64_t> bits = whole;
        for (const Entry* e : partial)
            AddEntry(w, *e, std::max<int64_t>(0, int64_t{e->from} - start),
                     std::min<int64_t>(w.periodDays - 1, int64_t{e->until} - start), bits);
        layers[i + 1].bits = std::move(bits);
    }
    for (WorkingDays::Layer& layer : layers) RankLayer(w, layer);
    return layers;
}

void LayOutPeriods(WorkingDays& w, const HolidayList& list) {
    HolidayLayoutPlan plan = PlanHolidayLayout(list);
    HolidayList bounded;
    const HolidayList* h = &list;
    if (plan.cycles > MaxHolidayCycles || plan.days > MaxHolidayLayoutDays) {
        bounded = list;
        KeepHolidayLayoutInBounds(bounded);
        plan = PlanHolidayLayout(bounded);
        h = &bounded;
    }
    w.periodCycles = plan.cycles;
    w.periodDays = plan.cycles * cyc::kDays;
    w.weekdaysPerPeriod = w.perWeek * (w.periodDays / 7);
    w.weekdaysBeforeOrigin = WeekBefore(w, cyc::kStartJdn);
    w.farPeriods = (int64_t(1) << 36) / w.periodDays + 2;
    if (h->yearly.empty() && h->rules.empty()) return;

    // Layer 0 before every level, then one a level; the table runs from the
    // first level to the last (one entry a period), with an entry for
    // before it.
    const std::vector<int64_t>& levels = plan.levels;
    auto layers = std::make_shared<std::vector<WorkingDays::Layer>>(LayOutLayers(w, *h, levels));
    w.layers = layers;
    w.firstPeriod = levels.empty() ? 0 : levels.front();
    const int64_t lastPeriod = levels.empty() ? 0 : levels.back();
    w.periods.resize(size_t(lastPeriod - w.firstPeriod + 2));
    const int64_t onesBelow = (*layers)[0].rank.ones;
    w.periods[0] = {-onesBelow * w.firstPeriod, onesBelow, 0, &(*layers)[0]};
    int64_t holidays = 0;  // before the current period, from firstPeriod on
    size_t level = 0;      // levels in force
    for (int64_t period = w.firstPeriod; period <= lastPeriod; ++period) {
        while (level < levels.size() && levels[level] <= period) ++level;
        WorkingDays::Period& p = w.periods[size_t(period - w.firstPeriod + 1)];
        p.layer = &(*layers)[level];
        p.holidaysBefore = holidays;
        holidays += p.layer->rank.ones;
    }
    WorkingDays::Period& top = w.periods.back();
    top.holidaysPer = top.layer->rank.ones;
    top.holidaysBefore -= top.holidaysPer * lastPeriod;
    for (size_t i = 1; i < w.periods.size(); ++i) {
        const int64_t period = w.firstPeriod + int64_t(i) - 1;
        WorkingDays::Period& p = w.periods[i];
        p.patternBefore = w.weekdaysBeforeOrigin + period * w.weekdaysPerPeriod - p.holidaysBefore -
                          p.holidaysPer * period;
    }
    w.periods[0].patternBefore = w.periods[1].patternBefore;
    w.lastPeriod = lastPeriod;
    w.lastPatternBefore = top.patternBefore;
    w.patternPerBelow = w.weekdaysPerPeriod - onesBelow;
    w.patternPerAbove = w.weekdaysPerPeriod - top.holidaysPer;
    if (w.patternPerBelow > 0) w.reciprocalBelow = 1.0 / double(w.patternPerBelow);
    if (w.patternPerAbove > 0) w.reciprocalAbove = 1.0 / double(w.patternPerAbove);
    for (const WorkingDays::Layer& layer : *layers) w.countsHolidays |= layer.rank.ones > 0;
}

}  // namespace

WorkingDays PrepareWorkingDays(const DaysOff& daysOff) {
    WorkingDays w;
    if (!daysOff.holidays.ruleLines.rules.empty() || !daysOff.holidays.ruleLines.dates.empty()) {
        LayOutRuleLines(daysOff, w);
        return w;
    }
    w.weekend = daysOff.weekend & AllWeekdayBits;
    LayOutWeek(w);
    LayOutPeriods(w, daysOff.holidays);
    w.hasWorkingDays = w.perWeek > 0;
    if (w.countsHolidays) {
        // Some period with a working day of the pattern.
        w.hasWorkingDays = w.patternPerBelow > 0 || w.patternPerAbove > 0;
        for (size_t i = 1; i + 1 < w.periods.size(); ++i)
            w.hasWorkingDays |= w.periods[i + 1].patternBefore > w.periods[i].patternBefore;
    }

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
    if (w.ruled) [[unlikely]] return RuledIsWorkingDay(w, jdn);
    return LayoutIsWorkingDay(w, jdn);
}

DayOffKind KindOfDay(const WorkingDays& w, int32_t jdn) {
    if (w.ruled) [[unlikely]] {
        const int kind = RuledDayKind(w, jdn);
        if (kind != 0) return kind > 0 ? DayOffKind::Working : DayOffKind::Holiday;
        return KindOfDay(*w.ruled->plain, jdn);
    }
    if (YearlyBit(w, jdn) || std::binary_search(w.holidays.begin(), w.holidays.end(), jdn))
        return DayOffKind::Holiday;
    return WeekendDay(w, jdn) ? DayOffKind::Weekend : DayOffKind::Working;
}

int64_t WorkingDaysBetween(const WorkingDays& w, int32_t j1, int32_t j2, bool includeFirstDate) {
    if (w.ruled) [[unlikely]] {
        const int64_t a = int64_t{j1} + 1, b = int64_t{j2} + 1;
        int64_t count = b >= a ? RuledCountRange(w, a, b).working : -RuledCountRange(w, b, a).working;
        if (includeFirstDate && RuledIsWorkingDay(w, j1)) count += count < 0 ? -1 : 1;
        return count;
    }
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
    if (w.ruled) [[unlikely]] {
        // Weekdays that are not working days: a make-up day on a weekend
        // day is a working day that is no weekday.
        const RuleCounts c = RuledCountRange(w, y1, y2);
        return (WeekBefore(w, y2) - WeekBefore(w, y1)) - (c.working - c.makeUps);
    }
    return (WeekBefore(w, y2) - WeekBefore(w, y1)) - (Before(w, y2) - Before(w, y1));
}

int64_t MakeUpDaysOnWeekendDays(const WorkingDays& w, int32_t after, int32_t upTo) {
    if (upTo <= after || !w.ruled || !w.ruled->makeUps) return 0;
    return RuledCountRange(w, int64_t{after} + 1, int64_t{upTo} + 1).makeUps;
}

namespace {

// With the rule lines: the working day with t working days from `origin`
// before it (rule_layer.h).
WorkdayStatus RuledFinish(const WorkingDays& w, int64_t origin, int64_t t, int32_t& out) {
    return Finish(RuledSelect(w, origin, t), out);
}

WorkdayStatus RuledStepFrom(const WorkingDays& w, int64_t j1, int64_t n, bool includeFirstDate, int32_t& result) {
    const bool working = RuledIsWorkingDay(w, j1);
    const int64_t count = (n < 0 ? -n : n) - (includeFirstDate && working ? 1 : 0);
    const int64_t t = n > 0 ? count - 1 : -(working ? 1 : 0) - count;
    return RuledFinish(w, j1 + 1, t, result);
}

}  // namespace

WorkdayStatus WorkingDateAfter(const WorkingDays& w, int32_t j1, int32_t n, bool includeFirstDate,
                               int32_t& j2) {
    if (n == 0) {
        j2 = j1;
        return WorkdayStatus::Ok;
    }
    if (!w.hasWorkingDays) return WorkdayStatus::NoWorkingDays;
    if (w.ruled) [[unlikely]] return RuledStepFrom(w, j1, n, includeFirstDate, j2);
    return StepFrom(w, j1, n, includeFirstDate, j2);
}

WorkdayStatus WorkingDateBefore(const WorkingDays& w, int32_t j2, int32_t n, bool includeFirstDate,
                                int32_t& j1) {
    if (n == 0) {
        j1 = j2;
        return WorkdayStatus::Ok;
    }
    if (!w.hasWorkingDays) return WorkdayStatus::NoWorkingDays;
    if (w.ruled) [[unlikely]] {
        if (n < 0) return RuledStepFrom(w, j2, -int64_t{n}, includeFirstDate, j1);
        return RuledFinish(w, int64_t{j2} + 1, -int64_t{n} - (includeFirstDate ? 0 : 1), j1);
    }
    // "j2 minus -n" is the same day as "j2 plus n".
    if (n < 0) return StepFrom(w, j2, -int64_t{n}, includeFirstDate, j1);
    // The n-th working day before the last working day up to j2 (the
    // (n-1)-th with the first date included) has this many working days
    // before it.
    const int64_t t = Before(w, int64_t{j2} + 1) - n - (includeFirstDate ? 0 : 1);
    return Finish(Select(w, t), j1);
}

int64_t LayoutBefore(const WorkingDays& w, int64_t y) { return Before(w, y); }
int64_t LayoutSelect(const WorkingDays& w, int64_t t) { return Select(w, t); }
bool LayoutIsWorkingDay(const WorkingDays& w, int64_t jdn) {
    if (WeekendDay(w, jdn) || YearlyBit(w, jdn)) return false;
    // A few one-off days are found faster by a search than by their rank.
    if (w.holidays.size() < 4096) return !std::binary_search(w.holidays.begin(), w.holidays.end(), jdn);
    return !OneOffHoliday(w, jdn, PatternBefore(w, jdn));
}
bool LayoutHasWorkingDays(const WorkingDays& w) {
    return w.ruled ? w.ruled->layoutHasWorkingDays : w.hasWorkingDays;
}
