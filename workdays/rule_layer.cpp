// Sorting the rule lines into laid, counted and walked rules and special
// years, and making the layout (rule_layer.h).
#include "workdays/rule_layer.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/cycle.h"
#include "workdays/easter.h"
#include "workdays/walk_zones.h"
#include "workdays/working_days.h"

namespace {

namespace cyc = workdays_cycle;
using RK = HolidayRuleKind;

constexpr int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
constexpr int64_t FloorDivide(int64_t a, int64_t b) { return (a - FloorMod(a, b)) / b; }

int32_t CeYearOf(int64_t jdn) { return engine_core::GregorianFromJdn(int32_t(jdn)).year; }
int64_t YearStart(int32_t year) { return engine_core::JdnOfGregorian(year, 1, 1); }

// A one-off day whose qualifiers leave it out (from= after its year, if=
// without its weekday) is no day at all.
bool DateHolds(const HolidayRule& r) {
    int64_t jdn = 0;
    return RuleDayInYear(r, CeYearOf(r.jdn), jdn);
}

bool IsEaster(const HolidayRule& r) { return r.kind == RK::Easter || r.kind == RK::OrthodoxEaster; }
bool Shifts(const HolidayRule& r) { return r.shift != WeekendShift::None; }

// Where a rule's days may lie: offsets from 1 January (CE) of the year
// whose number is the rule's year, over every year it holds, and how far
// its substitutes and the days that block them reach from its days.
struct Window {
    int32_t lo = 0, hi = 0;
    bool everywhere = false;  // any day of the year
    int32_t reach = 0;
    int32_t fromYear = 0, untilYear = 0;
    int8_t computus = 0;  // 1 Western, 2 Julian Easter: then the day is offset days from it
    int16_t offset = 0;
};

// Day of the year (0 = 1 January) of a month and day, in a common and in a
// leap year.
int32_t CommonDay(int32_t month, int32_t day) {
    return engine_core::kDaysBeforeMonth[month - 1] + day - 1 - (month == 2 && day == 29 ? 1 : 0);
}
int32_t LeapDay(int32_t month, int32_t day) {
    return engine_core::kDaysBeforeMonth[month - 1] + day - 1 + (month > 2 ? 1 : 0);
}

Window WindowOf(const HolidayRule& r) {
    Window w;
    w.reach = Shifts(r) ? MaxShiftDays : 0;
    w.fromYear = r.fromYear;
    w.untilYear = r.untilYear;
    const int32_t m = r.month, d = r.day;
    switch (r.kind) {
        case RK::Date: {
            const int32_t year = CeYearOf(r.jdn);
            w.lo = w.hi = int32_t(r.jdn - YearStart(year));
            w.fromYear = w.untilYear = year;
            break;
        }
        case RK::Yearly:
            w.lo = CommonDay(m, d);
            w.hi = LeapDay(m, d);
            break;
        case RK::NthWeekday:
            w.lo = CommonDay(m, 1) + 7 * (r.nth - 1);
            w.hi = LeapDay(m, 1) + 7 * r.nth - 1;
            break;
        case RK::LastWeekday: {
            const int32_t last = engine_core::MonthLength(2001, m, false);
            w.lo = CommonDay(m, last) - 6;
            w.hi = LeapDay(m, engine_core::MonthLength(2000, m, false));
            break;
        }
        case RK::WeekdayOnOrAfter:
            w.lo = CommonDay(m, d);
            w.hi = LeapDay(m, d) + 6;
            break;
        case RK::WeekdayOnOrBefore:
            w.lo = CommonDay(m, d) - 6;
            w.hi = LeapDay(m, d);
            break;
        case RK::Easter:
            w.computus = 1;
            w.offset = r.offset;
            // 22 March .. 25 April.
            w.lo = CommonDay(3, 22) + r.offset;
            w.hi = LeapDay(4, 25) + r.offset;
            break;
        case RK::OrthodoxEaster: {
            w.computus = 2;
            w.offset = r.offset;
            // Julian 22 March .. 25 April of the rule's year, whose place in
            // the CE year drifts by three days in 400 years.
            const int64_t first = engine_core::JdnOfJulian(r.fromYear, 3, 22) - YearStart(r.fromYear);
            const int64_t last = engine_core::JdnOfJulian(r.untilYear, 3, 22) - YearStart(r.untilYear);
            const int64_t lo = std::min(first, last) - 1 + r.offset, hi = std::max(first, last) + 35 + r.offset;
            w.everywhere = hi - lo > 700;
            w.lo = int32_t(std::clamp<int64_t>(lo, -5000, 5000));
            w.hi = int32_t(std::clamp<int64_t>(hi, -5000, 5000));
            break;
        }
    }
    return w;
}

// Leap days among |k| years in a row, at least and at most.
int32_t LeapsAtLeast(int32_t k) { return std::max(0, k / 4 - 1); }
int32_t LeapsAtMost(int32_t k) { return (k + 3) / 4; }

// Whether a day of `a` in some year it holds may lie within `distance`
// days of a day of `b` in some year that holds.
bool MayMeet(const Window& a, const Window& b, int32_t distance) {
    const bool any = a.everywhere || b.everywhere;
    for (int32_t k = -8; k <= 8; ++k) {
        // b's year is a's year plus k.
        const int64_t lo = std::max<int64_t>(a.fromYear, int64_t{b.fromYear} - k);
        const int64_t hi = std::min<int64_t>(a.untilYear, int64_t{b.untilYear} - k);
        if (lo > hi) continue;
        // Two rules from the same Easter Sunday lie their offsets apart.
        if (k == 0 && a.computus != 0 && a.computus == b.computus) {
            if (std::abs(int32_t{a.offset} - b.offset) <= distance) return true;
            continue;
        }
        if (any) return true;
        const int32_t n = k < 0 ? -k : k;
        const int64_t shortest = 365 * int64_t{n} + LeapsAtLeast(n), longest = 365 * int64_t{n} + LeapsAtMost(n);
        // The days from a's year's 1 January to b's.
        const int64_t dMin = k >= 0 ? shortest : -longest, dMax = k >= 0 ? longest : -shortest;
        // b's days (shifted by d) within distance of a's.
        const int64_t need0 = int64_t{a.lo} - b.hi - distance, need1 = int64_t{a.hi} - b.lo + distance;
        if (std::max(dMin, need0) <= std::min(dMax, need1)) return true;
    }
    return false;
}

// The years of `a` (the hull of them) in which a day of it may lie within
// `distance` days of a day of `b`; first > last when none.
struct YearSpan {
    int64_t first = INT64_MAX, last = INT64_MIN;
    void Add(int64_t a, int64_t b) {
        first = std::min(first, a);
        last = std::max(last, b);
    }
};
YearSpan MeetYears(const Window& a, const Window& b, int32_t distance) {
    YearSpan span;
    const bool any = a.everywhere || b.everywhere;
    for (int32_t k = -8; k <= 8; ++k) {
        const int64_t lo = std::max<int64_t>(a.fromYear, int64_t{b.fromYear} - k);
        const int64_t hi = std::min<int64_t>(a.untilYear, int64_t{b.untilYear} - k);
        if (lo > hi) continue;
        bool meets = any;
        if (k == 0 && a.computus != 0 && a.computus == b.computus) {
            meets = std::abs(int32_t{a.offset} - b.offset) <= distance;
        } else if (!any) {
            const int32_t n = k < 0 ? -k : k;
            const int64_t shortest = 365 * int64_t{n} + LeapsAtLeast(n), longest = 365 * int64_t{n} + LeapsAtMost(n);
            const int64_t dMin = k >= 0 ? shortest : -longest, dMax = k >= 0 ? longest : -shortest;
            const int64_t need0 = int64_t{a.lo} - b.hi - distance, need1 = int64_t{a.hi} - b.lo + distance;
            meets = std::max(dMin, need0) <= std::min(dMax, need1);
        }
        if (meets) span.Add(lo, hi);
    }
    return span;
}

// For one-off days: the windows that may reach a day of the year, by the
// day's place in its CE year.
class DayOfYearIndex {
public:
    explicit DayOfYearIndex(const std::vector<Window>& windows) : windows_(windows) {
        for (size_t i = 0; i < windows.size(); ++i) {
            const Window& w = windows[i];
            if (w.everywhere) {
                everywhere_.push_back(i);
                continue;
            }
            std::set<std::pair<int32_t, int32_t>> marks;  // (day of year, k)
            for (int64_t p = int64_t{w.lo} - w.reach - 1; p <= int64_t{w.hi} + w.reach + 1; ++p)
                for (int32_t k = -4; k <= 4; ++k)
                    for (int32_t length : {365, 366}) {
                        const int64_t day = p - int64_t{length} * k;
                        if (day >= 0 && day <= 365) marks.insert({int32_t(day), k});
                    }
            for (const auto& [day, k] : marks) buckets_[size_t(day)].push_back({i, k});
        }
    }
    // Calls reach(i) for each window i that reaches the day `day` of CE
    // year `year` in a year it holds; stops when reach returns true.
    template <typename Reach>
    bool Reaches(int32_t year, int32_t day, Reach reach) const {
        for (size_t i : everywhere_)
            if (windows_[i].fromYear <= year + 8 && windows_[i].untilYear >= year - 8 && reach(i)) return true;
        for (const auto& [i, k] : buckets_[size_t(day)]) {
            const int64_t ruleYear = int64_t{year} - k;
            if (ruleYear >= windows_[i].fromYear && ruleYear <= windows_[i].untilYear && reach(i)) return true;
        }
        return false;
    }
    bool Reaches(int32_t year, int32_t day) const {
        return Reaches(year, day, [](size_t) { return true; });
    }

private:
    const std::vector<Window>& windows_;
    std::vector<size_t> everywhere_;
    std::array<std::vector<std::pair<size_t, int32_t>>, 366> buckets_;
};

// The days of the year that the lists' yearly dates and rules may fall on.
std::array<bool, 366> ListDaysOfYear(const HolidayList& list) {
    std::array<bool, 366> on{};
    for (const YearlyHoliday& y : list.yearly) {
        if (y.month < 1 || y.month > 12 || y.day < 1 || y.day > 31) continue;
        on[size_t(CommonDay(y.month, y.day))] = on[size_t(LeapDay(y.month, y.day))] = true;
    }
    for (const CycleHoliday& r : list.rules)
        for (int32_t offset : r.days) {
            const int32_t o = int32_t(FloorMod(offset, cyc::kDays));
            const auto next = std::upper_bound(cyc::kYearStart.begin(), cyc::kYearStart.end(), o);
            on[size_t(o - *(next - 1))] = true;
        }
    return on;
}

bool WindowMeetsDays(const Window& w, const std::array<bool, 366>& on) {
    if (w.everywhere) return std::find(on.begin(), on.end(), true) != on.end();
    for (int64_t p = int64_t{w.lo} - w.reach - 1; p <= int64_t{w.hi} + w.reach + 1; ++p)
        for (int32_t length : {365, 366}) {
            const int64_t day = FloorMod(p, length);
            if (on[size_t(day)]) return true;
        }
    return false;
}

enum class Role : int8_t { Laid, Counted, Walked, Dropped };

// The years of `every` in which the laid rules repeat: 400 times the cycles.
int64_t CyclesOf(int64_t cycles, int32_t every) { return std::lcm(cycles, int64_t{every} / std::gcd(every, 400)); }

struct Plan {
    // The rules, an Easter rule cut into the stretches of years in which
    // it may meet other rules and those in which it cannot.
    std::vector<HolidayRule> pieces;
    std::vector<Role> roles;                 // of the pieces
    std::vector<bool> dateDropped;           // of list.ruleLines.dates
    std::vector<int32_t> boundaries;         // the years in which laid rules begin or end (the day after)
    int64_t laidCycles = 1;
    std::vector<int32_t> specialYears;       // ascending
    std::vector<int32_t> dropped;            // lines
};

// The laid rules' epochs: the stretches of years between boundaries.
struct Epoch {
    int32_t first = 0, last = 0;  // steady years: every rule year around them holds alike
    bool openBelow = false, openAbove = false;
    std::vector<size_t> active;
    int64_t cycles = 1;
};

std::vector<int32_t> BoundariesOf(const std::vector<HolidayRule>& rules, const std::vector<Role>& roles) {
    std::set<int32_t> b;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (roles[i] != Role::Laid) continue;
        if (rules[i].fromYear > -MaxAbsYear) b.insert(rules[i].fromYear);
        if (rules[i].untilYear < MaxAbsYear) b.insert(rules[i].untilYear + 1);
    }
    return {b.begin(), b.end()};
}

std::vector<Epoch> EpochsOf(const std::vector<HolidayRule>& rules, const std::vector<Role>& roles,
                            const std::vector<int32_t>& boundaries) {
    std::vector<Epoch> epochs;
    for (size_t e = 0; e <= boundaries.size(); ++e) {
        Epoch epoch;
        epoch.openBelow = e == 0;
        epoch.openAbove = e == boundaries.size();
        const int64_t a = epoch.openBelow ? int64_t{-MaxAbsYear} - 1 : boundaries[e - 1];
        const int64_t b = epoch.openAbove ? int64_t{MaxAbsYear} + 2 : boundaries[e];
        if (a + 1 > b - 2) continue;
        epoch.first = int32_t(a + 1);
        epoch.last = int32_t(b - 2);
        for (size_t i = 0; i < rules.size(); ++i)
            if (roles[i] == Role::Laid && rules[i].fromYear <= a + 1 && rules[i].untilYear >= b - 2) {
                epoch.active.push_back(i);
                epoch.cycles = CyclesOf(epoch.cycles, rules[i].every);
            }
        if (!epoch.active.empty()) epochs.push_back(std::move(epoch));
    }
    return epochs;
}

int64_t EpochYears(const Epoch& e) {
    if (e.openBelow || e.openAbove) return 400 * e.cycles;
    return std::min<int64_t>(int64_t{e.last} - e.first + 1, 400 * e.cycles);
}

// Rule years worked out to lay the rules out.
int64_t LaidWork(const std::vector<Epoch>& epochs, const std::vector<int32_t>& boundaries, size_t laid) {
    int64_t work = int64_t(2 * boundaries.size() * laid);
    for (const Epoch& e : epochs) work += EpochYears(e) * int64_t(e.active.size());
    return work;
}

// Whether the lists with a rule for each epoch stay within the bounds of
// the 400-year layout.
bool LayoutFits(const HolidayList& list, const std::vector<Epoch>& epochs) {
    HolidayList trial;
    trial.yearly = list.yearly;
    trial.rules = list.rules;
    for (const Epoch& e : epochs) {
        CycleHoliday r;
        r.days = {0};
        r.cycles = EpochYears(e) < 400 ? 1 : int32_t(e.cycles);
        r.from = e.openBelow ? AlwaysHeld : int32_t(YearStart(e.first));
        r.until = e.openAbove ? NeverEnds : int32_t(YearStart(e.last + 1) - 1);
        trial.rules.push_back(r);
    }
    const DroppedHolidays dropped = KeepHolidayLayoutInBounds(trial);
    for (size_t i : dropped.rules)
        if (i >= list.rules.size()) return false;
    return true;
}

// The years that a one-off day at jdn may change.
void AddSpecialYears(std::set<int32_t>& years, int64_t jdn) {
    const int32_t a = CeYearOf(std::max<int64_t>(jdn - 16, INT32_MIN));
    const int32_t b = CeYearOf(std::min<int64_t>(jdn + 16, INT32_MAX));
    for (int32_t y = a; y <= b; ++y) years.insert(y);
}

// An Easter rule cut where it may begin or stop meeting other rules: the
// years between are walked, the others counted.
void CutEasterRules(const std::vector<HolidayRule>& kept, const std::array<bool, 366>& listDays,
                    std::vector<HolidayRule>& pieces) {
    std::vector<Window> windows;
    for (const HolidayRule& r : kept) windows.push_back(WindowOf(r));
    for (size_t i = 0; i < kept.size(); ++i) {
        const HolidayRule& r = kept[i];
        if (r.kind != RK::Easter || r.working || r.every != 1 || WindowMeetsDays(windows[i], listDays)) {
            pieces.push_back(r);
            continue;
        }
        YearSpan span;
        for (size_t j = 0; j < kept.size(); ++j) {
            if (j == i) continue;
            const YearSpan s = MeetYears(windows[i], windows[j], windows[i].reach + windows[j].reach);
            if (s.first <= s.last) span.Add(s.first, s.last);
        }
        if (span.first > span.last || (span.first <= r.fromYear && span.last >= r.untilYear)) {
            pieces.push_back(r);
            continue;
        }
        const int64_t cuts[4] = {r.fromYear, std::max<int64_t>(span.first, r.fromYear),
                                 std::min<int64_t>(span.last, r.untilYear) + 1, int64_t{r.untilYear} + 1};
        for (int k = 0; k < 3; ++k) {
            if (cuts[k] >= cuts[k + 1]) continue;
            HolidayRule piece = r;
            piece.fromYear = int32_t(cuts[k]);
            piece.untilYear = int32_t(cuts[k + 1] - 1);
            pieces.push_back(std::move(piece));
        }
    }
}

Plan MakePlan(const HolidayList& list) {
    const std::vector<HolidayRule>& original = list.ruleLines.rules;
    const std::vector<HolidayRule>& dates = list.ruleLines.dates;
    Plan plan;
    plan.dateDropped.assign(dates.size(), false);
    // Bounds on the number of rules, in the order of the lines.
    std::vector<size_t> order(original.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return original[a].line < original[b].line; });
    std::vector<HolidayRule> kept;
    size_t easter = 0;
    for (size_t i : order) {
        if (kept.size() == MaxRuleLines || (IsEaster(original[i]) && easter == MaxEasterRules)) {
            plan.dropped.push_back(original[i].line);
            continue;
        }
        kept.push_back(original[i]);
        easter += IsEaster(original[i]) ? 1 : 0;
    }
    const std::array<bool, 366> listDays = ListDaysOfYear(list);
    CutEasterRules(kept, listDays, plan.pieces);
    const std::vector<HolidayRule>& rules = plan.pieces;
    plan.roles.assign(rules.size(), Role::Laid);
    // A rule left out is left out with all its pieces.
    auto drop = [&](size_t i) {
        const int32_t line = rules[i].line;
        if (plan.roles[i] == Role::Dropped) return;
        for (size_t j = 0; j < rules.size(); ++j)
            if (rules[j].line == line) plan.roles[j] = Role::Dropped;
        plan.dropped.push_back(line);
    };
    std::vector<size_t> byLine(rules.size());
    std::iota(byLine.begin(), byLine.end(), size_t{0});
    std::stable_sort(byLine.begin(), byLine.end(), [&](size_t a, size_t b) { return rules[a].line < rules[b].line; });
    std::vector<Window> windows(rules.size());
    for (size_t i = 0; i < rules.size(); ++i) windows[i] = WindowOf(rules[i]);

    // Rounds: each leaves out more rules and sorts the rest again, until
    // the bounds hold.
    for (;;) {
        std::vector<Role>& roles = plan.roles;
        for (size_t i = 0; i < rules.size(); ++i) {
            if (roles[i] == Role::Dropped) continue;
            const HolidayRule& r = rules[i];
            roles[i] = Role::Laid;
            if (r.kind == RK::Easter && !r.working) roles[i] = Role::Counted;
            if (r.kind == RK::OrthodoxEaster || r.working) roles[i] = Role::Walked;
        }
        // The laid rules repeat every so many cycles; those that would make
        // the period too long are walked.
        int64_t cycles = 1;
        for (size_t i : byLine) {
            if (roles[i] != Role::Laid) continue;
            const int64_t joint = CyclesOf(cycles, rules[i].every);
            if (joint > MaxHolidayCycles) {
                roles[i] = Role::Walked;
            } else {
                cycles = joint;
            }
        }
        // A counted rule that may meet another rule, or a day of the lists,
        // is walked.
        for (size_t i = 0; i < rules.size(); ++i) {
            if (roles[i] != Role::Counted) continue;
            bool meets = WindowMeetsDays(windows[i], listDays);
            for (size_t j = 0; j < rules.size() && !meets; ++j)
                meets = j != i && roles[j] != Role::Dropped &&
                        MayMeet(windows[i], windows[j], windows[i].reach + windows[j].reach);
            if (meets) roles[i] = Role::Walked;
        }
        // Or a one-off day of the lists.
        if (!list.days.empty()) {
            std::vector<size_t> which;
            std::vector<Window> countedWindows;
            for (size_t i = 0; i < rules.size(); ++i)
                if (roles[i] == Role::Counted) {
                    which.push_back(i);
                    countedWindows.push_back(windows[i]);
                }
            const DayOfYearIndex index(countedWindows);
            for (const Holiday& h : list.days) {
                const int32_t year = CeYearOf(h.jdn);
                index.Reaches(year, int32_t(h.jdn - YearStart(year)), [&](size_t k) {
                    roles[which[k]] = Role::Walked;
                    return false;
                });
            }
        }
        // A laid rule whose substitutes may meet a walked rule's days, or
        // the other way round, is walked with it.
        std::vector<size_t> queue;
        for (size_t i = 0; i < rules.size(); ++i)
            if (roles[i] == Role::Walked) queue.push_back(i);
        for (size_t q = 0; q < queue.size(); ++q) {
            const size_t i = queue[q];
            for (size_t j = 0; j < rules.size(); ++j) {
                if (roles[j] != Role::Laid) continue;
                const int32_t distance = windows[i].reach + windows[j].reach;
                if (distance > 0 && MayMeet(windows[i], windows[j], distance)) {
                    roles[j] = Role::Walked;
                    queue.push_back(j);
                }
            }
        }
        // Bounds: walked rules, boundaries, the work of laying out.
        std::vector<size_t> walked, laid;
        for (size_t i : byLine) {
            if (roles[i] == Role::Walked) walked.push_back(i);
            if (roles[i] == Role::Laid) laid.push_back(i);
        }
        if (walked.size() > MaxWalkedRules) {
            for (size_t k = MaxWalkedRules; k < walked.size(); ++k) drop(walked[k]);
            continue;
        }
        plan.boundaries = BoundariesOf(rules, roles);
        if (plan.boundaries.size() > MaxRuleBoundaries) {
            // Keep the laid rules whose boundaries fit, in the order of the lines.
            std::set<int32_t> seen;
            for (size_t i : laid) {
                std::set<int32_t> mine = seen;
                if (rules[i].fromYear > -MaxAbsYear) mine.insert(rules[i].fromYear);
                if (rules[i].untilYear < MaxAbsYear) mine.insert(rules[i].untilYear + 1);
                if (mine.size() > MaxRuleBoundaries) {
                    drop(i);
                } else {
                    seen = std::move(mine);
                }
            }
            continue;
        }
        const std::vector<Epoch> epochs = EpochsOf(rules, roles, plan.boundaries);
        if (LaidWork(epochs, plan.boundaries, laid.size()) > MaxLaidRuleYears || !LayoutFits(list, epochs)) {
            // Leave out the later half of the laid rules, then try again.
            for (size_t k = laid.size() / 2; k < laid.size(); ++k) drop(laid[k]);
            continue;
        }
        plan.laidCycles = cycles;
        break;
    }

    // Special years: those of one-off days that may meet a substitute or a
    // counted rule, or that move or are make-up days themselves.
    std::vector<Window> shifting, counted;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (plan.roles[i] == Role::Dropped) continue;
        if (Shifts(rules[i])) shifting.push_back(windows[i]);
        if (plan.roles[i] == Role::Counted) counted.push_back(windows[i]);
    }
    const DayOfYearIndex nearShifts(shifting), nearCounted(counted);
    std::set<int32_t> special;
    auto placeOf = [](int64_t jdn, int32_t& year, int32_t& day) {
        year = CeYearOf(jdn);
        day = int32_t(jdn - YearStart(year));
    };
    for (size_t i = 0; i < dates.size(); ++i) {
        const HolidayRule& d = dates[i];
        if (!DateHolds(d)) continue;
        int32_t year = 0, day = 0;
        placeOf(d.jdn, year, day);
        const bool own = Shifts(d) || d.working;
        if (!own && !nearShifts.Reaches(year, day) && !nearCounted.Reaches(year, day)) continue;
        std::set<int32_t> more = special;
        AddSpecialYears(more, d.jdn);
        if (more.size() > MaxSpecialYears) {
            plan.dateDropped[i] = true;
            plan.dropped.push_back(d.line);
            continue;
        }
        special = std::move(more);
    }
    plan.specialYears.assign(special.begin(), special.end());
    std::sort(plan.dropped.begin(), plan.dropped.end());
    return plan;
}

// The rules of some roles, as rules of their own.
HolidayRules RulesOf(const Plan& plan, Role role) {
    HolidayRules out;
    for (size_t i = 0; i < plan.pieces.size(); ++i)
        if (plan.roles[i] == role) out.rules.push_back(plan.pieces[i]);
    return out;
}

// The laid rules' days: a rule of the 400-year layout for each epoch, and
// one-off days for the years around each boundary.
void LayDays(const Plan& plan, HolidayList& out) {
    const HolidayRules laid = RulesOf(plan, Role::Laid);
    if (laid.rules.empty()) return;
    std::vector<Role> roles(laid.rules.size(), Role::Laid);
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
    const int64_t origin = cyc::kStartJdn;  // 0000-01-01 CE starts every period
    for (const Epoch& e : EpochsOf(laid.rules, roles, plan.boundaries)) {
        CycleHoliday rule;
        rule.from = e.openBelow ? AlwaysHeld : int32_t(YearStart(e.first));
        rule.until = e.openAbove ? NeverEnds : int32_t(YearStart(e.last + 1) - 1);
        const int64_t years = EpochYears(e);
        if (years == 400 * e.cycles) {
            // A whole period of the epoch's rules, holding in every year
            // (every= keeps its count of years).
            HolidayRules steady;
            for (size_t i : e.active) {
                HolidayRule r = laid.rules[i];
                r.fromYear = r.every > 1 ? int32_t(FloorMod(r.fromYear, r.every) - r.every) : -MaxAbsYear;
                r.untilYear = MaxAbsYear;
                steady.rules.push_back(std::move(r));
            }
            rule.cycles = int32_t(e.cycles);
            for (int32_t y = 0; y < years; ++y) {
                HolidayRuleDaysOfYear(steady, y, scratch, days);
                for (const RuleDay& d : days) rule.days.push_back(int32_t(d.jdn - origin));
            }
        } else {
            // Fewer years than a period: each as it is.
            rule.cycles = years < 400 ? 1 : int32_t(e.cycles);
            const int64_t period = int64_t{rule.cycles} * cyc::kDays;
            for (int32_t y = e.first; y <= e.last; ++y) {
                HolidayRuleDaysOfYear(laid, y, scratch, days);
                for (const RuleDay& d : days) rule.days.push_back(int32_t(FloorMod(d.jdn - origin, period)));
            }
        }
        if (!rule.days.empty()) out.rules.push_back(std::move(rule));
    }
    std::set<int32_t> mixed;
    for (int32_t b : plan.boundaries)
        for (int32_t y : {b - 1, b})
            if (y >= -MaxAbsYear && y <= MaxAbsYear) mixed.insert(y);
    for (int32_t y : mixed) {
        HolidayRuleDaysOfYear(laid, y, scratch, days);
        for (const RuleDay& d : days)
            if (d.jdn >= MinJdn && d.jdn <= MaxJdn) out.days.push_back({d.jdn, ""});
    }
}

std::atomic<uint64_t> gLayerIds{0};

}  // namespace

WalkCache::Chunk::Chunk() {
    for (auto& b : blocks) b.store(kUnknownBlock, std::memory_order_relaxed);
}

WalkCache::~WalkCache() {
    for (size_t i = 0; i < chunkCount; ++i) delete chunks[i].load(std::memory_order_relaxed);
}

std::vector<int32_t> RuleLinesBeyondBounds(const HolidayList& list) {
    if (list.ruleLines.rules.empty() && list.ruleLines.dates.empty()) return {};
    return MakePlan(list).dropped;
}

std::vector<int32_t> KeepRuleLinesInBounds(HolidayList& list) {
    const std::vector<int32_t> dropped = RuleLinesBeyondBounds(list);
    if (dropped.empty()) return dropped;
    auto out = [&](const HolidayRule& r) { return std::binary_search(dropped.begin(), dropped.end(), r.line); };
    std::erase_if(list.ruleLines.rules, out);
    std::erase_if(list.ruleLines.dates, out);
    return dropped;
}

// Defined in rule_counting.cpp: the corrections of the special years.
void WorkOutSpecialYears(const WorkingDays& w, RuleLayer& layer, const std::vector<int32_t>& years);

void LayOutRuleLines(const DaysOff& daysOff, WorkingDays& w) {
    HolidayList list = daysOff.holidays;
    std::erase_if(list.ruleLines.dates, [](const HolidayRule& r) { return !DateHolds(r); });
    KeepRuleLinesInBounds(list);
    const Plan plan = MakePlan(list);
    auto layer = std::make_shared<RuleLayer>();
    layer->id = ++gLayerIds;
    layer->rules = list.ruleLines;

    DaysOff plain;
    plain.weekend = daysOff.weekend;
    plain.holidays = list;
    plain.holidays.ruleLines = {};
    DaysOff laid = plain;
    layer->plain = std::make_shared<const WorkingDays>(PrepareWorkingDays(plain));

    LayDays(plan, laid.holidays);
    for (const HolidayRule& d : list.ruleLines.dates)
        if (!d.working) laid.holidays.days.push_back({d.jdn, ""});
    NormalizeHolidays(laid.holidays);
    w = PrepareWorkingDays(laid);

    // Counted rules: their weekday and substitute with this weekend.
    const uint8_t weekend = daysOff.weekend & AllWeekdayBits;
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        if (plan.roles[i] != Role::Counted) continue;
        const HolidayRule& r = plan.pieces[i];
        const int32_t weekday = int32_t(FloorMod(r.offset, 7));  // Easter Sunday is a Sunday
        if (!((r.weekdays >> weekday) & 1)) continue;             // if= leaves out every year
        CountedRule c;
        c.offset = r.offset;
        c.every = r.every;
        c.fromYear = r.fromYear;
        c.untilYear = r.untilYear;
        c.dayWorks = (weekend & WeekdayBit(int16_t(weekday))) ? 0 : 1;
        if (weekday == 6 && r.shift == WeekendShift::NextMonday) c.substituteDays = 2;
        if (weekday == 6 && r.shift == WeekendShift::Nearest) c.substituteDays = -1;
        if (weekday == 0 && r.shift != WeekendShift::None) c.substituteDays = 1;
        if (c.substituteDays != 0) {
            const int32_t s = int32_t(FloorMod(weekday + c.substituteDays, 7));
            c.substituteWorks = (weekend & WeekdayBit(int16_t(s))) ? 0 : 1;
        }
        layer->counted.push_back(c);
    }
    layer->walked = RulesOf(plan, Role::Walked);
    layer->simpleWalk = std::all_of(layer->walked.rules.begin(), layer->walked.rules.end(),
                                    [](const HolidayRule& r) { return IsEaster(r) && !r.working && !Shifts(r); });
    for (const HolidayRule& r : list.ruleLines.rules) layer->makeUps |= r.working;
    for (const HolidayRule& r : list.ruleLines.dates) layer->makeUps |= r.working;
    if (!layer->walked.rules.empty()) {
        int64_t first = MaxAbsYear, last = -MaxAbsYear;
        for (const HolidayRule& r : layer->walked.rules) {
            // Easter rules reach three years from their own.
            first = std::min<int64_t>(first, int64_t{r.fromYear} - 4);
            last = std::max<int64_t>(last, int64_t{r.untilYear} + 4);
        }
        layer->walkFirstYear = int32_t(std::max<int64_t>(first, -MaxAbsYear));
        layer->walkLastYear = int32_t(std::min<int64_t>(last, MaxAbsYear));
        auto cache = std::make_unique<WalkCache>();
        cache->firstYear = FloorDivide(layer->walkFirstYear, WalkCache::kYearsPerChunk) * WalkCache::kYearsPerChunk;
        cache->chunkCount =
            size_t((int64_t{layer->walkLastYear} - cache->firstYear) / WalkCache::kYearsPerChunk + 1);
        cache->chunks = std::make_unique<std::atomic<WalkCache::Chunk*>[]>(cache->chunkCount);
        for (size_t i = 0; i < cache->chunkCount; ++i) cache->chunks[i].store(nullptr, std::memory_order_relaxed);
        layer->cache = std::move(cache);
        layer->zones = MakeWalkZones(w, *layer);
    }
    layer->layoutHasWorkingDays = w.hasWorkingDays;
    w.ruled = layer;
    WorkOutSpecialYears(w, *layer, plan.specialYears);
    w.hasWorkingDays = w.hasWorkingDays || layer->makeUps;
}
