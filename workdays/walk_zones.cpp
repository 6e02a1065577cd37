// Zones of years in which the walked rules' sums follow from the places of
// the Easter Sundays in the 400-year cycle (walk_zones.h).
#include "workdays/walk_zones.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/cycle.h"
#include "workdays/easter.h"
#include "workdays/holiday_rules.h"
#include "workdays/working_days.h"

namespace {

namespace cyc = workdays_cycle;
using RK = HolidayRuleKind;

constexpr int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return (a - FloorMod(a, b)) / b; }

int32_t Clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int32_t CeYearOf(int64_t jdn) { return engine_core::GregorianFromJdn(Clamp32(jdn)).year; }
int32_t JulianYearOf(int64_t jdn) { return engine_core::JulianFromJdn(Clamp32(jdn)).year; }
int64_t YearStart(int64_t year) {
    return engine_core::JdnOfGregorian(int32_t(std::clamp<int64_t>(year, -MaxAbsYear - 8, MaxAbsYear + 8)), 1, 1);
}

bool IsEaster(const HolidayRule& r) { return r.kind == RK::Easter || r.kind == RK::OrthodoxEaster; }

// How far an Easter Sunday's rules may change days beyond their own days
// (a substitute and a day it is pushed on to), and the days beyond that
// which must be unchanged for the change to be taken as local.
constexpr int64_t kReach = 2 * MaxShiftDays + 2;
constexpr int64_t kBand = 2 * MaxShiftDays + 2;
// Years kept between a zone's edges and the years it answers for.
constexpr int64_t kMarginYears = 8;
// Zones shorter than this are walked.
constexpr int64_t kMinZoneYears = 20'000;
constexpr size_t kMaxZones = 4;

// The Julian computus repeats every 532 years, 194,313 days; 6,957 such
// periods are a whole number of 400-year cycles.
constexpr int64_t kJulianYears = 532;
constexpr int64_t kJulianDays = 194'313;
constexpr int64_t kJulianGroupKinds = 6'957;
static_assert(kJulianDays * kJulianGroupKinds % cyc::kDays == 0);
// Centuries of the Gregorian computus: by the century mod 4 (the
// calendar) and mod 19 (the golden number of its first year) and the
// century's correction of the epact.
constexpr int64_t kCenturyKinds = 4 * 19 * 30;

constexpr int32_t kUnknownPlace = INT32_MIN;
constexpr int64_t kUnknownGroup = INT64_MIN;
constexpr int32_t PackPlace(RuleCounts c) {
    return int32_t(uint32_t(int32_t(c.working)) << 16 | uint32_t(c.makeUps & 0xFFFF));
}
constexpr RuleCounts UnpackPlace(int32_t v) { return {int16_t(uint32_t(v) >> 16), int16_t(uint32_t(v) & 0xFFFF)}; }
constexpr int64_t PackGroup(RuleCounts c) { return int64_t(uint64_t(c.working) << 32 | uint32_t(int32_t(c.makeUps))); }
constexpr RuleCounts UnpackGroup(int64_t v) { return {v >> 32, int64_t(int32_t(uint32_t(v)))}; }
static_assert(UnpackPlace(PackPlace({-300, 7})).working == -300 && UnpackGroup(PackGroup({-9, 4})).makeUps == 4);

void Add(RuleCounts& to, RuleCounts c) {
    to.working += c.working;
    to.makeUps += c.makeUps;
}

bool WeekendDay(const WorkingDays& w, int64_t jdn) {
    return (w.weekend & WeekdayBit(int16_t(FloorMod(jdn + 1, 7)))) != 0;  // JDN 0 is a Monday
}

// A walked day's change of the count against the layout.
struct DayChange {
    int64_t jdn;
    RuleCounts c;
};
RuleCounts ChangeOf(const WorkingDays& w, const RuleDay& d) {
    return {(d.working ? 1 : 0) - (LayoutIsWorkingDay(w, d.jdn) ? 1 : 0), d.working && WeekendDay(w, d.jdn) ? 1 : 0};
}

struct Zone {
    int64_t firstYear = 0, lastYear = 0;            // CE years answered for
    int64_t firstEaster = 0, lastEaster = 0;         // Easter years whose rules are those below
    bool julian = false;
    int32_t lowOffset = 0, highOffset = 0;           // of the Easter rules
    HolidayRules dateRules;                          // the walked rules of the zone other than Easter
    std::vector<size_t> easterRules;                 // in `alone`
    bool hasEaster = false;
    bool direct = false;  // no date rules and nothing moves: an Easter's change is that of its own days

    // The date rules' changes over one 400-year cycle from base.
    std::once_flag profileOnce;
    int64_t base = 0;
    std::vector<int32_t> places;  // days from base
    std::vector<RuleCounts> before;
    RuleCounts perCycle;

    std::atomic<bool> broken{false};
    std::unique_ptr<std::atomic<int32_t>[]> changeAt;  // an Easter Sunday's change, by its place / 7
    std::unique_ptr<std::atomic<int64_t>[]> groups;     // a group's sums, by its kind
    std::mutex aloneLock;
    HolidayRules alone;  // the date rules and the Easter rules of one Easter year
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
};

}  // namespace

struct WalkZones {
    std::vector<std::unique_ptr<Zone>> zones;  // ascending
    std::vector<ZoneYears> years;
};

namespace {

// What a zone keeps, made when it is first asked for.
void MakeProfile(const WorkingDays& w, Zone& z) {
    z.changeAt = std::make_unique<std::atomic<int32_t>[]>(size_t(cyc::kDays / 7 + 1));
    for (size_t i = 0; i <= size_t(cyc::kDays / 7); ++i) z.changeAt[i].store(kUnknownPlace, std::memory_order_relaxed);
    const size_t kinds = size_t(z.julian ? kJulianGroupKinds : kCenturyKinds);
    z.groups = std::make_unique<std::atomic<int64_t>[]>(kinds);
    for (size_t i = 0; i < kinds; ++i) z.groups[i].store(kUnknownGroup, std::memory_order_relaxed);
    z.base = YearStart(FloorDiv(z.firstYear + 399, 400) * 400);
    const int32_t first = CeYearOf(z.base);
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
    z.before.push_back({});
    for (int32_t y = first; y < first + 400; ++y) {
        HolidayRuleDaysOfYear(z.dateRules, y, scratch, days);
        for (const RuleDay& d : days) {
            const RuleCounts c = ChangeOf(w, d);
            if (c.working == 0 && c.makeUps == 0) continue;
            z.places.push_back(int32_t(d.jdn - z.base));
            RuleCounts b = z.before.back();
            Add(b, c);
            z.before.push_back(b);
        }
    }
    z.perCycle = z.before.back();
}

// The date rules' changes on the days before j.
RuleCounts ProfileBefore(const Zone& z, int64_t j) {
    const int64_t q = FloorDiv(j - z.base, cyc::kDays);
    const int64_t r = j - z.base - q * cyc::kDays;
    const size_t i = size_t(std::lower_bound(z.places.begin(), z.places.end(), r) - z.places.begin());
    return {q * z.perCycle.working + z.before[i].working, q * z.perCycle.makeUps + z.before[i].makeUps};
}

// The date rules' changes on days lo..hi (inclusive), into `out`.
void ProfileDays(const Zone& z, int64_t lo, int64_t hi, std::vector<DayChange>& out) {
    for (int64_t q = FloorDiv(lo - z.base, cyc::kDays); q <= FloorDiv(hi - z.base, cyc::kDays); ++q) {
        const int64_t start = z.base + q * cyc::kDays;
        auto it = std::lower_bound(z.places.begin(), z.places.end(), lo - start);
        for (; it != z.places.end() && start + *it <= hi; ++it) {
            const size_t i = size_t(it - z.places.begin());
            out.push_back({start + *it,
                           {z.before[i + 1].working - z.before[i].working, z.before[i + 1].makeUps - z.before[i].makeUps}});
        }
    }
}

int64_t EasterOf(const Zone& z, int64_t year) {
    return z.julian ? OrthodoxEasterJdn(int32_t(year)) : WesternEasterJdn(int32_t(year));
}

// What the Easter rules of Easter year `year` (its Sunday on `easter`)
// change against the date rules alone on the days lo..hi-1; false when the
// change does not fade out within kReach of their days.
bool ChangeOfEaster(const WorkingDays& w, Zone& z, int64_t year, int64_t easter, int64_t lo, int64_t hi,
                    RuleCounts& sum) {
    if (z.direct) {
        // Its days, each once (a make-up day before a holiday), against the layout.
        std::array<std::pair<int64_t, bool>, 64> own;
        size_t n = 0;
        for (size_t i : z.easterRules) {
            const HolidayRule& r = z.alone.rules[i];
            const int64_t day = easter + r.offset;
            if (day < lo || day >= hi || !((r.weekdays >> FloorMod(day + 1, 7)) & 1)) continue;
            own[n++] = {day, r.working};
        }
        std::sort(own.begin(), own.begin() + ptrdiff_t(n),
                  [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });
        sum = {};
        for (size_t k = 0; k < n; ++k) {
            if (k > 0 && own[k].first == own[k - 1].first) continue;
            RuleDay d;
            d.jdn = int32_t(own[k].first);
            d.working = own[k].second;
            Add(sum, ChangeOf(w, d));
        }
        return true;
    }
    const int64_t from = easter + z.lowOffset - kReach, until = easter + z.highOffset + kReach;
    const int64_t checkFrom = from - kBand, checkUntil = until + kBand;
    std::vector<DayChange> full, dates;
    {
        std::lock_guard<std::mutex> hold(z.aloneLock);
        for (size_t i : z.easterRules) z.alone.rules[i].fromYear = z.alone.rules[i].untilYear = int32_t(year);
        for (int32_t y = CeYearOf(checkFrom); y <= CeYearOf(checkUntil); ++y) {
            HolidayRuleDaysOfYear(z.alone, y, z.scratch, z.days);
            for (const RuleDay& d : z.days) {
                if (d.jdn < checkFrom || d.jdn > checkUntil) continue;
                const RuleCounts c = ChangeOf(w, d);
                if (c.working != 0 || c.makeUps != 0) full.push_back({d.jdn, c});
            }
        }
    }
    ProfileDays(z, checkFrom, checkUntil, dates);
    sum = {};
    size_t i = 0, k = 0;
    while (i < full.size() || k < dates.size()) {
        int64_t j;
        RuleCounts c;
        if (k == dates.size() || (i < full.size() && full[i].jdn < dates[k].jdn)) {
            j = full[i].jdn;
            c = full[i++].c;
        } else if (i == full.size() || dates[k].jdn < full[i].jdn) {
            j = dates[k].jdn;
            c = {-dates[k].c.working, -dates[k].c.makeUps};
            ++k;
        } else {
            j = full[i].jdn;
            c = {full[i].c.working - dates[k].c.working, full[i].c.makeUps - dates[k].c.makeUps};
            ++i;
            ++k;
        }
        if (c.working == 0 && c.makeUps == 0) continue;
        if (j < from || j > until) return false;
        if (j >= lo && j < hi) Add(sum, c);
    }
    return true;
}

// The whole change of Easter year `year`, kept by its Sunday's place.
bool ChangeAt(const WorkingDays& w, Zone& z, int64_t year, RuleCounts& c) {
    const int64_t easter = EasterOf(z, year);
    const size_t at = size_t(FloorMod(easter - cyc::kStartJdn, cyc::kDays) / 7);
    const int32_t known = z.changeAt[at].load(std::memory_order_acquire);
    if (known != kUnknownPlace) {
        c = UnpackPlace(known);
        return true;
    }
    if (!ChangeOfEaster(w, z, year, easter, INT64_MIN, INT64_MAX, c)) {
        z.broken.store(true, std::memory_order_relaxed);
        return false;
    }
    z.changeAt[at].store(PackPlace(c), std::memory_order_release);
    return true;
}

// Groups of Easter years whose Sundays take the same places.
int64_t GroupYears(const Zone& z) { return z.julian ? kJulianYears : 100; }
size_t GroupKind(const Zone& z, int64_t first) {
    if (z.julian) return size_t(FloorMod(FloorDiv(first, kJulianYears), kJulianGroupKinds));
    // As in WesternEasterJdn: the year moved by whole cycles of the computus.
    const int64_t y = first + int64_t{400} * 5'700'000;
    const int64_t b = y / 100;
    const int64_t g = (b - (b + 8) / 25 + 1) / 3;
    const int64_t epact = (b - b / 4 - g + 15) % 30;
    return size_t(((b % 4) * 19 + b % 19) * 30 + epact);
}

// The places of the orthodox Easter Sundays of years 0..531 in the
// 400-year cycle; a year 532 later lies kJulianDays further on.
const std::array<int32_t, kJulianYears>& JulianPlaces() {
    static const std::array<int32_t, kJulianYears> places = [] {
        std::array<int32_t, kJulianYears> p{};
        for (int32_t t = 0; t < kJulianYears; ++t)
            p[size_t(t)] = int32_t(FloorMod(OrthodoxEasterJdn(t) - cyc::kStartJdn, cyc::kDays));
        return p;
    }();
    return places;
}

bool GroupSums(const WorkingDays& w, Zone& z, int64_t first, RuleCounts& sums) {
    std::atomic<int64_t>& slot = z.groups[GroupKind(z, first)];
    const int64_t known = slot.load(std::memory_order_acquire);
    if (known != kUnknownGroup) {
        sums = UnpackGroup(known);
        return true;
    }
    sums = {};
    if (z.julian) {
        // The places of this group's Sundays from those of years 0..531.
        const std::array<int32_t, kJulianYears>& places = JulianPlaces();
        const int64_t shift = FloorMod(FloorDiv(first, kJulianYears) * kJulianDays, cyc::kDays);
        for (int64_t t = 0; t < kJulianYears; ++t) {
            int64_t at = places[size_t(t)] + shift;
            if (at >= cyc::kDays) at -= cyc::kDays;
            const int32_t v = z.changeAt[size_t(at / 7)].load(std::memory_order_acquire);
            RuleCounts c;
            if (v != kUnknownPlace) {
                c = UnpackPlace(v);
            } else if (!ChangeAt(w, z, first + t, c)) {
                return false;
            }
            Add(sums, c);
        }
        slot.store(PackGroup(sums), std::memory_order_release);
        return true;
    }
    for (int64_t x = first; x < first + GroupYears(z); ++x) {
        RuleCounts c;
        if (!ChangeAt(w, z, x, c)) return false;
        Add(sums, c);
    }
    slot.store(PackGroup(sums), std::memory_order_release);
    return true;
}

bool Sums(const WorkingDays& w, Zone& z, int64_t a, int64_t b, RuleCounts& sums) {
    std::call_once(z.profileOnce, [&] { MakeProfile(w, z); });
    const int64_t j0 = YearStart(a), j1 = YearStart(b);
    const RuleCounts p0 = ProfileBefore(z, j0), p1 = ProfileBefore(z, j1);
    sums = {p1.working - p0.working, p1.makeUps - p0.makeUps};
    if (!z.hasEaster) return true;
    // The Easter years whose days may change something in j0..j1-1.
    int64_t lo = (z.julian ? JulianYearOf(j0) : a) - 2;
    int64_t hi = (z.julian ? JulianYearOf(j1) : b) + 2;
    if (lo < z.firstEaster || hi > z.lastEaster) return false;
    auto span = [&](int64_t x, int64_t& from, int64_t& until) {
        const int64_t e = EasterOf(z, x);
        from = e + z.lowOffset - kReach;
        until = e + z.highOffset + kReach;
    };
    // At each end: years whose change lies outside (checked to be local
    // all the same) or partly outside (its part inside).
    auto edge = [&](int64_t x) {
        int64_t from = 0, until = 0;
        span(x, from, until);
        if (from >= j0 && until < j1) return 1;  // inside
        RuleCounts c;
        if (!ChangeAt(w, z, x, c)) return -1;
        if (until >= j0 && from < j1) {
            if (!ChangeOfEaster(w, z, x, EasterOf(z, x), j0, j1, c)) return -1;
            Add(sums, c);
        }
        return 0;
    };
    for (;; ++lo) {
        if (lo > hi) return true;
        const int e = edge(lo);
        if (e < 0) return false;
        if (e == 1) break;
    }
    for (;; --hi) {
        const int e = edge(hi);
        if (e < 0) return false;
        if (e == 1) break;
    }
    // lo..hi: every change inside; whole groups from what is kept.
    const int64_t n = GroupYears(z);
    int64_t x = lo;
    for (; x <= hi && FloorMod(x, n) != 0; ++x) {
        RuleCounts c;
        if (!ChangeAt(w, z, x, c)) return false;
        Add(sums, c);
    }
    for (; x + n - 1 <= hi; x += n) {
        RuleCounts c;
        if (!GroupSums(w, z, x, c)) return false;
        Add(sums, c);
    }
    for (; x <= hi; ++x) {
        RuleCounts c;
        if (!ChangeAt(w, z, x, c)) return false;
        Add(sums, c);
    }
    return true;
}

// The layout's own stretches (periods of their own, one-off days), as CE years.
void LayoutBreaks(const WorkingDays& w, std::set<int64_t>& breaks) {
    if (w.periods.size() > 2) {
        bool same = true;
        for (const WorkingDays::Period& p : w.periods) same = same && p.layer == w.periods[0].layer;
        if (!same) {
            breaks.insert(CeYearOf(cyc::kStartJdn + w.firstPeriod * w.periodDays));
            breaks.insert(int64_t{CeYearOf(cyc::kStartJdn + (w.lastPeriod + 1) * w.periodDays)} + 1);
        }
    }
    if (!w.holidays.empty()) {
        breaks.insert(CeYearOf(w.holidays.front()));
        breaks.insert(int64_t{CeYearOf(w.holidays.back())} + 1);
    }
}

}  // namespace

std::shared_ptr<WalkZones> MakeWalkZones(const WorkingDays& w, const RuleLayer& layer) {
    const std::vector<HolidayRule>& walked = layer.walked.rules;
    if (walked.empty() || w.periodCycles != 1) return nullptr;
    std::set<int64_t> breaks = {-int64_t{MaxAbsYear}, int64_t{MaxAbsYear} + 1};
    std::set<int64_t> easterBreaks = breaks;
    for (const HolidayRule& r : walked) {
        std::set<int64_t>& to = IsEaster(r) ? easterBreaks : breaks;
        for (std::set<int64_t>* s : {&to, &breaks}) {
            if (r.fromYear > -MaxAbsYear) s->insert(r.fromYear);
            if (r.untilYear < MaxAbsYear) s->insert(int64_t{r.untilYear} + 1);
        }
    }
    LayoutBreaks(w, breaks);
    std::vector<std::pair<int64_t, int64_t>> spans;  // the years of each zone
    for (auto it = breaks.begin(); std::next(it) != breaks.end(); ++it) {
        const int64_t first = *it + kMarginYears, last = *std::next(it) - 1 - kMarginYears;
        if (last - first + 1 >= kMinZoneYears) spans.push_back({first, last});
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; });
    if (spans.size() > kMaxZones) spans.resize(kMaxZones);

    auto zones = std::make_shared<WalkZones>();
    for (const auto& [first, last] : spans) {
        const int64_t middle = first + (last - first) / 2;
        auto z = std::make_unique<Zone>();
        z->firstYear = first;
        z->lastYear = last;
        bool fits = true, western = false, julian = false;
        int32_t low = INT32_MAX, high = INT32_MIN;
        for (const HolidayRule& r : walked) {
            if (r.fromYear > middle || r.untilYear < middle) continue;
            if (r.every != 1) fits = false;
            if (IsEaster(r)) {
                (r.kind == RK::OrthodoxEaster ? julian : western) = true;
                low = std::min<int32_t>(low, r.offset);
                high = std::max<int32_t>(high, r.offset);
                z->easterRules.push_back(z->alone.rules.size());
            } else {
                z->dateRules.rules.push_back(r);
            }
            z->alone.rules.push_back(r);
        }
        z->hasEaster = !z->easterRules.empty();
        z->direct = z->dateRules.rules.empty() && z->easterRules.size() <= 64 &&
                    std::none_of(z->alone.rules.begin(), z->alone.rules.end(),
                                 [](const HolidayRule& r) { return r.shift != WeekendShift::None; });
        if (z->hasEaster) {
            // One computus, and the days of one Easter far enough from the next.
            if (western && julian) fits = false;
            if (high - low > 200 || low < -300 || high > 300) fits = false;
            z->julian = julian;
            z->lowOffset = low;
            z->highOffset = high;
            const auto up = easterBreaks.upper_bound(middle);
            z->firstEaster = std::max<int64_t>(*std::prev(up), -int64_t{MaxAbsYear} + 2);
            z->lastEaster = std::min<int64_t>(*up - 1, int64_t{MaxAbsYear} - 2);
        }
        if (!fits) continue;
        zones->zones.push_back(std::move(z));
    }
    if (zones->zones.empty()) return nullptr;
    std::sort(zones->zones.begin(), zones->zones.end(),
              [](const std::unique_ptr<Zone>& a, const std::unique_ptr<Zone>& b) { return a->firstYear < b->firstYear; });
    for (const std::unique_ptr<Zone>& z : zones->zones) zones->years.push_back({z->firstYear, z->lastYear});
    return zones;
}

const std::vector<ZoneYears>& YearsOfZones(const WalkZones& zones) { return zones.years; }

bool ZoneYearSums(WalkZones& zones, const WorkingDays& w, int64_t a, int64_t b, RuleCounts& sums) {
    for (const std::unique_ptr<Zone>& z : zones.zones) {
        if (a < z->firstYear || b - 1 > z->lastYear) continue;
        if (z->broken.load(std::memory_order_relaxed)) return false;
        return Sums(w, *z, a, b, sums);
    }
    return false;
}
