#include "workdays/days_off.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "calendar/date_record.h"
#include "calendar/text_utils.h"
#include "workdays/cycle.h"

namespace {

// Keeps the first entry of each run of equal keys, with the first name of
// the run that is not empty.
template <typename T, typename Same>
void KeepOnePerKey(std::vector<T>& v, Same same) {
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (out > 0 && same(v[out - 1], v[i])) {
            if (v[out - 1].name.empty()) v[out - 1].name = std::move(v[i].name);
            continue;
        }
        if (out != i) v[out] = std::move(v[i]);
        ++out;
    }
    v.resize(out);
}

namespace cyc = workdays_cycle;

bool YearlyDateExists(const YearlyHoliday& y) {
    return y.month >= 1 && y.month <= 12 && y.day >= 1 &&
           y.day <= workdays_cycle::DaysInMonthOfLeapYear(y.month);
}

constexpr std::array<const char*, 7> kShortNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
constexpr std::array<const char*, 7> kLongNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};

// ASCII only, whatever the locale: the day names are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

int64_t PeriodDays(int64_t cycles) { return cycles * cyc::kDays; }

// The days on which an entry begins or stops holding: its first day, the
// day after its last.
struct Changes {
    int32_t from = AlwaysHeld, until = NeverEnds;
    bool Any() const { return from != AlwaysHeld || until != NeverEnds; }
};

// The levels of an entry's changes, for periods of `cycles` cycles.
void AddLevels(std::set<int64_t>& levels, Changes c, int64_t cycles) {
    auto add = [&](int64_t day) {
        const int64_t p = cyc::FloorDiv(day - cyc::kStartJdn, PeriodDays(cycles));
        levels.insert(p);
        levels.insert(p + 1);
    };
    if (c.from != AlwaysHeld) add(c.from);
    if (c.until != NeverEnds) add(int64_t{c.until} + 1);
}

// The plan's bounds, checked as entries are added one at a time.
class LayoutTally {
public:
    // False (and nothing changes) when the entry would go beyond the bounds.
    bool Add(int64_t cycles, Changes changes) {
        if (cycles < 1 || cycles > MaxHolidayCycles) return false;
        const int64_t joint = std::lcm(cycles_, cycles);
        if (joint > MaxHolidayCycles) return false;
        if (joint == cycles_) {
            std::set<int64_t> added;
            AddLevels(added, changes, joint);
            size_t count = levels_.size();
            for (int64_t p : added) count += levels_.count(p) ? 0 : 1;
            if (int64_t(count + 1) * PeriodDays(joint) > MaxHolidayLayoutDays) return false;
            levels_.insert(added.begin(), added.end());
        } else {
            std::set<int64_t> levels;
            for (Changes c : changes_) AddLevels(levels, c, joint);
            AddLevels(levels, changes, joint);
            if (int64_t(levels.size() + 1) * PeriodDays(joint) > MaxHolidayLayoutDays) return false;
            cycles_ = joint;
            levels_ = std::move(levels);
        }
        if (changes.Any()) changes_.push_back(changes);
        return true;
    }

private:
    int64_t cycles_ = 1;
    std::vector<Changes> changes_;
    std::set<int64_t> levels_;
};

}  // namespace

void NormalizeHolidays(HolidayList& list) {
    std::stable_sort(list.days.begin(), list.days.end(),
                     [](const Holiday& a, const Holiday& b) { return a.jdn < b.jdn; });
    KeepOnePerKey(list.days, [](const Holiday& a, const Holiday& b) { return a.jdn == b.jdn; });

    std::erase_if(list.yearly, [](const YearlyHoliday& y) { return !YearlyDateExists(y); });
    std::stable_sort(list.yearly.begin(), list.yearly.end(),
                     [](const YearlyHoliday& a, const YearlyHoliday& b) {
                         if (a.month != b.month) return a.month < b.month;
                         return a.day != b.day ? a.day < b.day : a.from < b.from;
                     });
    KeepOnePerKey(list.yearly, [](const YearlyHoliday& a, const YearlyHoliday& b) {
        return a.month == b.month && a.day == b.day && a.from == b.from;
    });

    std::erase_if(list.rules, [](const CycleHoliday& r) {
        return r.cycles < 1 || r.cycles > MaxHolidayCycles || r.until < r.from;
    });
    for (CycleHoliday& rule : list.rules) {
        const int64_t period = PeriodDays(rule.cycles);
        std::erase_if(rule.days, [period](int32_t d) { return d < 0 || d >= period; });
        std::sort(rule.days.begin(), rule.days.end());
        rule.days.erase(std::unique(rule.days.begin(), rule.days.end()), rule.days.end());
    }
    std::erase_if(list.rules, [](const CycleHoliday& r) { return r.days.empty(); });
    KeepHolidayLayoutInBounds(list);
}

HolidayLayoutPlan PlanHolidayLayout(const HolidayList& list) {
    HolidayLayoutPlan plan;
    for (const CycleHoliday& r : list.rules)
        if (r.cycles >= 1) plan.cycles = std::min<int64_t>(std::lcm(plan.cycles, r.cycles), MaxHolidayCycles + 1);
    std::set<int64_t> levels;
    for (const YearlyHoliday& y : list.yearly) AddLevels(levels, {y.from, NeverEnds}, plan.cycles);
    for (const CycleHoliday& r : list.rules) AddLevels(levels, {r.from, r.until}, plan.cycles);
    plan.levels.assign(levels.begin(), levels.end());
    if (!list.yearly.empty() || !list.rules.empty())
        plan.days = int64_t(plan.levels.size() + 1) * PeriodDays(plan.cycles);
    return plan;
}

DroppedHolidays KeepHolidayLayoutInBounds(HolidayList& list) {
    DroppedHolidays dropped;
    LayoutTally tally;
    std::vector<YearlyHoliday> yearly;
    for (size_t i = 0; i < list.yearly.size(); ++i) {
        if (tally.Add(1, {list.yearly[i].from, NeverEnds}))
            yearly.push_back(std::move(list.yearly[i]));
        else
            dropped.yearly.push_back(i);
    }
    std::vector<CycleHoliday> rules;
    for (size_t i = 0; i < list.rules.size(); ++i) {
        if (tally.Add(list.rules[i].cycles, {list.rules[i].from, list.rules[i].until}))
            rules.push_back(std::move(list.rules[i]));
        else
            dropped.rules.push_back(i);
    }
    list.yearly = std::move(yearly);
    list.rules = std::move(rules);
    return dropped;
}

bool RuleHolds(const CycleHoliday& rule, int64_t jdn) {
    if (jdn < rule.from || jdn > rule.until || rule.cycles < 1) return false;
    const int64_t period = PeriodDays(rule.cycles);
    const int64_t n = jdn - cyc::kStartJdn;
    const int64_t offset = n - cyc::FloorDiv(n, period) * period;
    return std::binary_search(rule.days.begin(), rule.days.end(), offset);
}

std::string HolidayName(const DaysOff& daysOff, int32_t jdn) {
    const HolidayList& h = daysOff.holidays;
    const auto day = std::lower_bound(h.days.begin(), h.days.end(), jdn,
                                      [](const Holiday& a, int32_t j) { return a.jdn < j; });
    if (day != h.days.end() && day->jdn == jdn && !day->name.empty()) return day->name;

    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    for (const YearlyHoliday& y : h.yearly)
        if (y.month == d.Month && y.day == d.Day && jdn >= y.from && !y.name.empty()) return y.name;

    for (const CycleHoliday& rule : h.rules)
        if (!rule.name.empty() && RuleHolds(rule, jdn)) return rule.name;

    if (h.ruleLines.dates.empty() && h.ruleLines.rules.empty()) return {};
    for (const RuleDay& r : HolidayRuleDaysOfYear(h.ruleLines, d.Year))
        if (r.jdn == jdn) return r.working ? std::string() : std::string(r.name);
    return {};
}

bool ParseWeekendDays(std::string_view text, uint8_t& weekend) {
    const std::string all = Lower(TrimView(text, TrimOf::Blanks));
    if (all == "none") {
        weekend = 0;
        return true;
    }
    uint8_t mask = 0;
    std::string_view rest = all;
    for (;;) {
        const size_t comma = rest.find(',');
        const std::string_view name = TrimView(rest.substr(0, comma), TrimOf::Blanks);
        int16_t found = -1;
        for (int16_t d = 0; d < 7; ++d)
            if (name == kShortNames[size_t(d)] || name == kLongNames[size_t(d)]) found = d;
        if (found < 0) return false;
        mask |= WeekdayBit(found);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    weekend = mask;
    return true;
}

std::string FormatWeekendDays(uint8_t weekend) {
    std::string out;
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t d = int16_t(i % 7);  // Monday first, Sunday last
        if ((weekend & WeekdayBit(d)) == 0) continue;
        if (!out.empty()) out += ',';
        out += kShortNames[size_t(d)];
    }
    return out.empty() ? "none" : out;
}
