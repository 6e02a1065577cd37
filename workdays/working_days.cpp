#include "workdays/working_days.h"

#include <algorithm>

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

// The working weekday with t working weekdays before it (perWeek > 0).
int64_t WeekSelect(const WorkingDays& w, int64_t t) {
    const int64_t q = FloorDiv(t, w.perWeek);
    return 7 * q + w.weekSelect[size_t(t - q * w.perWeek)];
}

bool YearlyBit(const WorkingDays& w, int64_t jdn) {
    if (w.yearlyBits.empty()) return false;
    const uint32_t o = uint32_t(cyc::DayOfCycle(jdn));
    return (w.yearlyBits[o >> 6] >> (o & 63)) & 1;
}

// Days that are neither weekend days nor yearly holidays: the pattern that
// repeats every 400 years. Pattern days before y.
int64_t PatternBefore(const WorkingDays& w, int64_t y) {
    const int64_t weekdays = WeekBefore(w, y);
    if (w.yearFirst.empty()) return weekdays;
    const cyc::CycleDay d = cyc::SplitDay(y);
    const int32_t year = cyc::YearOfCycle(d.offset);
    const int32_t dayOfYear = d.offset - cyc::kYearStart[size_t(year)];
    const auto first = w.yearlyDay.begin() + w.yearFirst[size_t(year)];
    const auto last = w.yearlyDay.begin() + w.yearFirst[size_t(year) + 1];
    const int64_t inYear = std::lower_bound(first, last, dayOfYear) - first;
    const int64_t yearly = d.cycle * w.yearFirst[400] + w.yearFirst[size_t(year)] + inYear;
    return weekdays - yearly;
}

// The pattern day with t pattern days before it.
int64_t PatternSelect(const WorkingDays& w, int64_t t) {
    if (w.yearFirst.empty()) return WeekSelect(w, t);
    const int64_t perCycle = w.workingBeforeYear[400];
    const int64_t u = t - WeekBefore(w, cyc::kStartJdn);
    const int64_t cycle = FloorDiv(u, perCycle);
    const int64_t v = u - cycle * perCycle;  // [0, perCycle)
    // The last year of the cycle with at most v pattern days before it.
    const int32_t year = int32_t(std::upper_bound(w.workingBeforeYear.begin(),
                                                  w.workingBeforeYear.end(), v) -
                                 w.workingBeforeYear.begin()) -
                         1;  // [0, 399]
    const int64_t r = v - w.workingBeforeYear[size_t(year)];
    // r counts pattern days in the year; the yearly holidays on working
    // weekdays before the answer are those whose key is at most r.
    const auto first = w.yearlyKey.begin() + w.yearFirst[size_t(year)];
    const auto last = w.yearlyKey.begin() + w.yearFirst[size_t(year) + 1];
    const int64_t skipped = std::upper_bound(first, last, r) - first;
    const int64_t jan1 = cyc::kStartJdn + cycle * cyc::kDays + cyc::kYearStart[size_t(year)];
    return WeekSelect(w, WeekBefore(w, jan1) + r + skipped);
}

// Working days before y. A holiday e lies before y exactly when it has
// fewer pattern days before it than y has.
int64_t Before(const WorkingDays& w, int64_t y) {
    const int64_t p = PatternBefore(w, y);
    if (w.offRanked) return p - RankBelow(w.offRank, p);
    return p - CountBelow(w.offDaysIndex, w.offDays, y);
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
WorkdayStatus StepFrom(const WorkingDays& w, int64_t j1, int64_t n, bool includeFirstDate,
                       int32_t& result) {
    int64_t count = n < 0 ? -n : n;
    if (includeFirstDate && IsWorkingDay(w, int32_t(j1))) --count;
    // Forward: count working days after j1; backward: count working days
    // before j1 (count 0 is j1, a working day then).
    const int64_t t = n > 0 ? Before(w, j1 + 1) + count - 1 : Before(w, j1) - count;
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

    w.yearFirst.assign(401, 0);
    w.workingBeforeYear.assign(401, 0);
    w.yearlyDay.clear();
    w.yearlyKey.clear();
    for (int32_t year = 0; year < 400; ++year) {
        const int32_t start = cyc::kYearStart[size_t(year)];
        const int64_t jan1 = cyc::kStartJdn + start;
        const int32_t first = int32_t(w.yearlyDay.size());
        int32_t weekdays = 0;  // working weekdays before the day, in this year
        for (int32_t day = 0; day < cyc::DaysInYear(year); ++day) {
            if (WeekendDay(w, jan1 + day)) continue;
            if (YearlyBit(w, jan1 + day)) {
                const int32_t index = int32_t(w.yearlyDay.size()) - first;
                w.yearlyDay.push_back(uint16_t(day));
                w.yearlyKey.push_back(uint16_t(weekdays - index));
            }
            ++weekdays;
        }
        const int32_t holidays = int32_t(w.yearlyDay.size()) - first;
        w.yearFirst[size_t(year) + 1] = int32_t(w.yearlyDay.size());
        w.workingBeforeYear[size_t(year) + 1] =
            w.workingBeforeYear[size_t(year)] + weekdays - holidays;
    }
}

}  // namespace

WorkingDays PrepareWorkingDays(const DaysOff& daysOff) {
    WorkingDays w;
    w.weekend = daysOff.weekend & AllWeekdayBits;
    LayOutWeek(w);
    LayOutCycle(w, daysOff.holidays);
    const int64_t perCycle = w.yearFirst.empty() ? w.perWeek * kWeeksPerCycle
                                                 : int64_t{w.workingBeforeYear[400]};
    w.hasWorkingDays = perCycle > 0;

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
        for (size_t i = 0; i < patternCounts.size(); ++i)
            w.offKeys.push_back(patternCounts[i] - int64_t(i));
        w.offDaysIndex = BuildBucketIndex(w.offDays);
        w.offKeysIndex = BuildBucketIndex(w.offKeys);
    }
    return w;
}

bool IsWorkingDay(const WorkingDays& w, int32_t jdn) {
    if (WeekendDay(w, jdn) || YearlyBit(w, jdn)) return false;
    if (w.offRanked) return !RankHas(w.offRank, PatternBefore(w, jdn));
    const int64_t i = CountBelow(w.offDaysIndex, w.offDays, jdn);
    return i == int64_t(w.offDays.size()) || w.offDays[size_t(i)] != jdn;
}

DayOffKind KindOfDay(const WorkingDays& w, int32_t jdn) {
    if (YearlyBit(w, jdn) || std::binary_search(w.holidays.begin(), w.holidays.end(), jdn))
        return DayOffKind::Holiday;
    return WeekendDay(w, jdn) ? DayOffKind::Weekend : DayOffKind::Working;
}

int64_t WorkingDaysBetween(const WorkingDays& w, int32_t j1, int32_t j2, bool includeFirstDate) {
    int64_t count = Before(w, int64_t{j2} + 1) - Before(w, int64_t{j1} + 1);
    if (includeFirstDate && IsWorkingDay(w, j1)) count += count < 0 ? -1 : 1;
    return count;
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
