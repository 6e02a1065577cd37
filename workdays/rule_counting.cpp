// Counting and stepping with the rule layer (rule_layer.h): the 400-year
// layout with the laid rules' days, plus the counted Easter rules, the
// walked rules and the special years' corrections.
#include <algorithm>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/easter.h"
#include "workdays/rule_layer.h"
#include "workdays/walk_zones.h"
#include "workdays/working_days.h"

namespace {

constexpr int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

int32_t Clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int32_t CeYearOf(int64_t jdn) { return engine_core::GregorianFromJdn(Clamp32(jdn)).year; }
int64_t YearStart(int64_t year) {
    return engine_core::JdnOfGregorian(int32_t(std::clamp<int64_t>(year, -MaxAbsYear - 8, MaxAbsYear + 8)), 1, 1);
}

bool WeekendDay(const WorkingDays& w, int64_t jdn) {
    return (w.weekend & WeekdayBit(int16_t(FloorMod(jdn + 1, 7)))) != 0;  // JDN 0 is a Monday
}

// Counted rules: the years whose day lies before z.
int64_t CountedYearsBefore(const CountedRule& c, int64_t z) {
    const int64_t last = z - 1 - c.offset;  // the last Easter Sunday whose day is before z
    const int32_t y0 = CeYearOf(last);
    const int64_t year = WesternEasterJdn(y0) <= last ? y0 : int64_t{y0} - 1;
    const int64_t hi = std::min<int64_t>(year, c.untilYear);
    if (hi < c.fromYear) return 0;
    return (hi - c.fromYear) / c.every + 1;
}

// The working days that the counted rules take off before z (as a
// negative number, from an origin of their own).
int64_t CountedBefore(const RuleLayer& layer, int64_t z) {
    int64_t n = 0;
    for (const CountedRule& c : layer.counted) {
        if (c.dayWorks) n -= CountedYearsBefore(c, z);
        if (c.substituteWorks) n -= CountedYearsBefore(c, z - c.substituteDays);
    }
    return n;
}

// The counted rules' days in CE year `year`, with what each takes off.
void CountedDaysOfYear(const RuleLayer& layer, int32_t year, std::vector<RuleDayDelta>& out) {
    const int64_t first = YearStart(year), next = YearStart(int64_t{year} + 1);
    for (const CountedRule& c : layer.counted)
        for (int64_t y = int64_t{year} - 4; y <= int64_t{year} + 4; ++y) {
            if (y < c.fromYear || y > c.untilYear || (y - c.fromYear) % c.every != 0) continue;
            const int64_t day = WesternEasterJdn(int32_t(y)) + c.offset;
            if (c.dayWorks && day >= first && day < next) out.push_back({int32_t(day), -1, 0});
            const int64_t sub = day + c.substituteDays;
            if (c.substituteWorks && sub >= first && sub < next) out.push_back({int32_t(sub), -1, 0});
        }
}

// The walked rules' days of a year as what they change: each day's working
// day (1 for a make-up day, 0 for a day off, less what the layout gives it)
// and whether it is a make-up day on a weekend day.
// The first year whose Easter Sunday (22 March .. 25 April of its year, in
// its calendar) may be on or after day x, and the last whose may be before
// day z.
int32_t FirstEasterYearFrom(bool julian, int64_t x) {
    const engine_core::Civil c = julian ? engine_core::JulianFromJdn(Clamp32(x)) : engine_core::GregorianFromJdn(Clamp32(x));
    return c.month > 4 || (c.month == 4 && c.day > 25) ? c.year + 1 : c.year;
}
int32_t LastEasterYearBefore(bool julian, int64_t z) {
    const engine_core::Civil c =
        julian ? engine_core::JulianFromJdn(Clamp32(z - 1)) : engine_core::GregorianFromJdn(Clamp32(z - 1));
    return c.month < 3 || (c.month == 3 && c.day < 22) ? c.year - 1 : c.year;
}

// The walked days of a year when every walked rule is an Easter rule that
// gives one day off and moves nothing: each rule's days in the year.
void SimpleWalkedDays(const RuleLayer& layer, int32_t year, std::vector<RuleDay>& days) {
    days.clear();
    const int64_t first = YearStart(year), next = YearStart(int64_t{year} + 1);
    int32_t cachedYear[2] = {INT32_MIN, INT32_MIN};
    int64_t cachedEaster[2] = {0, 0};
    for (const HolidayRule& r : layer.walked.rules) {
        const bool julian = r.kind == HolidayRuleKind::OrthodoxEaster;
        const int32_t lo = std::max(FirstEasterYearFrom(julian, first - r.offset), r.fromYear);
        const int32_t hi = std::min(LastEasterYearBefore(julian, next - r.offset), r.untilYear);
        for (int32_t y = lo; y <= hi; ++y) {
            if (r.every > 1 && (int64_t{y} - r.fromYear) % r.every != 0) continue;
            if (cachedYear[julian] != y) {
                cachedYear[julian] = y;
                cachedEaster[julian] = julian ? OrthodoxEasterJdn(y) : WesternEasterJdn(y);
            }
            const int64_t day = cachedEaster[julian] + r.offset;
            if (day < first || day >= next || !((r.weekdays >> FloorMod(day + 1, 7)) & 1)) continue;
            days.push_back({int32_t(day), false, false, {}});
        }
    }
    std::sort(days.begin(), days.end(), [](const RuleDay& a, const RuleDay& b) { return a.jdn < b.jdn; });
    days.erase(std::unique(days.begin(), days.end(), [](const RuleDay& a, const RuleDay& b) { return a.jdn == b.jdn; }),
               days.end());
}

void WalkedDaysOfYear(const WorkingDays& w, const RuleLayer& layer, int32_t year, RuleYearScratch& scratch,
                      std::vector<RuleDay>& days, std::vector<RuleDayDelta>& out) {
    out.clear();
    if (year < layer.walkFirstYear || year > layer.walkLastYear) return;
    if (layer.simpleWalk) {
        SimpleWalkedDays(layer, year, days);
    } else {
        HolidayRuleDaysOfYear(layer.walked, year, scratch, days);
    }
    for (const RuleDay& d : days) {
        const int16_t working = int16_t((d.working ? 1 : 0) - (LayoutIsWorkingDay(w, d.jdn) ? 1 : 0));
        const int16_t makeUps = int16_t(d.working && WeekendDay(w, d.jdn) ? 1 : 0);
        if (working != 0 || makeUps != 0) out.push_back({d.jdn, working, makeUps});
    }
}

// One thread's last walked year, so that the steps of a search through
// the same year expand it once.
struct LastYear {
    uint64_t layer = 0;
    int32_t year = 0;
    std::vector<RuleDayDelta> deltas;
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
};

const std::vector<RuleDayDelta>& WalkedYear(const WorkingDays& w, const RuleLayer& layer, int32_t year) {
    thread_local LastYear last;
    if (last.layer != layer.id || last.year != year) {
        last.layer = 0;
        WalkedDaysOfYear(w, layer, year, last.scratch, last.days, last.deltas);
        last.layer = layer.id;
        last.year = year;
    }
    return last.deltas;
}

RuleCounts Sum(const std::vector<RuleDayDelta>& deltas, int64_t before) {
    RuleCounts c;
    for (const RuleDayDelta& d : deltas)
        if (d.jdn < before) {
            c.working += d.working;
            c.makeUps += d.makeUps;
        }
    return c;
}

constexpr int32_t Pack(int64_t working, int64_t makeUps) {
    return int32_t(uint32_t(int32_t(working)) << 16 | uint32_t(makeUps & 0xFFFF));
}
constexpr RuleCounts Unpack(int32_t v) { return {int16_t(uint32_t(v) >> 16), int16_t(uint32_t(v) & 0xFFFF)}; }
static_assert(Unpack(Pack(-512, 300)).working == -512 && Unpack(Pack(-512, 300)).makeUps == 300);

WalkCache::Chunk* ChunkOf(const WalkCache& cache, size_t index) {
    WalkCache::Chunk* chunk = cache.chunks[index].load(std::memory_order_acquire);
    if (chunk != nullptr) return chunk;
    auto* fresh = new WalkCache::Chunk();
    if (cache.chunks[index].compare_exchange_strong(chunk, fresh, std::memory_order_acq_rel)) return fresh;
    delete fresh;  // another thread put one there first
    return chunk;
}

RuleCounts YearSums(const WorkingDays& w, const RuleLayer& layer, int32_t year) {
    thread_local RuleYearScratch scratch;
    thread_local std::vector<RuleDay> days;
    thread_local std::vector<RuleDayDelta> deltas;
    WalkedDaysOfYear(w, layer, year, scratch, days, deltas);
    return Sum(deltas, INT64_MAX);
}

// A block of years: kYearsPerBlock of them from the chunk's first year.
RuleCounts BlockSums(const WorkingDays& w, const RuleLayer& layer, size_t chunkIndex, int32_t block) {
    const WalkCache& cache = *layer.cache;
    WalkCache::Chunk* chunk = ChunkOf(cache, chunkIndex);
    std::atomic<int32_t>& slot = chunk->blocks[block];
    const int32_t known = slot.load(std::memory_order_acquire);
    if (known != WalkCache::kUnknownBlock) return Unpack(known);
    RuleCounts sums;
    const int64_t first = cache.firstYear + int64_t(chunkIndex) * WalkCache::kYearsPerChunk +
                          int64_t{block} * WalkCache::kYearsPerBlock;
    if (!layer.zones || !ZoneYearSums(*layer.zones, w, first, first + WalkCache::kYearsPerBlock, sums)) {
        sums = {};
        for (int64_t y = first; y < first + WalkCache::kYearsPerBlock; ++y) {
            if (y < layer.walkFirstYear || y > layer.walkLastYear) continue;
            const RuleCounts c = YearSums(w, layer, int32_t(y));
            sums.working += c.working;
            sums.makeUps += c.makeUps;
        }
    }
    slot.store(Pack(sums.working, sums.makeUps), std::memory_order_release);
    return sums;
}

// A chunk's runs of this many years within a zone, whose blocks are not
// known yet, are summed at once rather than block by block.
constexpr int64_t kLongRun = 256;

bool BlockKnown(const RuleLayer& layer, int64_t year) {
    const WalkCache& cache = *layer.cache;
    const int64_t k = year - cache.firstYear;
    constexpr int64_t C = WalkCache::kYearsPerChunk;
    const WalkCache::Chunk* chunk = cache.chunks[size_t(k / C)].load(std::memory_order_acquire);
    return chunk != nullptr &&
           chunk->blocks[(k % C) / WalkCache::kYearsPerBlock].load(std::memory_order_relaxed) != WalkCache::kUnknownBlock;
}

void Add(RuleCounts& to, RuleCounts c) {
    to.working += c.working;
    to.makeUps += c.makeUps;
}

// The sums of the whole blocks from year y to end (both where blocks
// begin), block by block (each kept); with atOnce (for a chunk's sums,
// which are kept) the long stretches within a zone whose blocks are not
// known yet at once.
RuleCounts BlockRun(const WorkingDays& w, const RuleLayer& layer, int64_t y, int64_t end, bool atOnce) {
    const WalkCache& cache = *layer.cache;
    constexpr int64_t Y = WalkCache::kYearsPerBlock, C = WalkCache::kYearsPerChunk;
    RuleCounts sums;
    auto walk = [&](int64_t to) {
        for (; y < to; y += Y) {
            const int64_t k = y - cache.firstYear;
            Add(sums, BlockSums(w, layer, size_t(k / C), int32_t((k % C) / Y)));
        }
    };
    if (layer.zones && atOnce) {
        for (const ZoneYears& z : YearsOfZones(*layer.zones)) {
            if (z.last < y) continue;
            if (z.first >= end) break;
            // The zone's whole blocks within the run.
            const int64_t from = std::max(y, z.first + FloorMod(cache.firstYear - z.first, Y));
            const int64_t to = std::min(end, z.last + 1 - FloorMod(z.last + 1 - cache.firstYear, Y));
            if (to - from < kLongRun || BlockKnown(layer, from)) continue;
            RuleCounts inside;
            if (!ZoneYearSums(*layer.zones, w, from, to, inside)) continue;
            walk(from);
            Add(sums, inside);
            y = to;
        }
    }
    walk(end);
    return sums;
}

RuleCounts ChunkSums(const WorkingDays& w, const RuleLayer& layer, size_t chunkIndex) {
    WalkCache::Chunk* chunk = ChunkOf(*layer.cache, chunkIndex);
    const int64_t known = chunk->sums.load(std::memory_order_acquire);
    if (known != WalkCache::kUnknownChunk) return {known >> 32, int64_t(int32_t(uint32_t(known)))};
    const int64_t first = layer.cache->firstYear + int64_t(chunkIndex) * WalkCache::kYearsPerChunk;
    const RuleCounts sums = BlockRun(w, layer, first, first + WalkCache::kYearsPerChunk, true);
    chunk->sums.store(int64_t(uint64_t(sums.working) << 32 | uint32_t(int32_t(sums.makeUps))),
                      std::memory_order_release);
    return sums;
}

// The walked rules' sums over the CE years a..b-1.
RuleCounts WalkedYears(const WorkingDays& w, const RuleLayer& layer, int64_t a, int64_t b) {
    RuleCounts sums;
    if (!layer.cache) return sums;
    a = std::max<int64_t>(a, layer.walkFirstYear);
    b = std::min<int64_t>(b, int64_t{layer.walkLastYear} + 1);
    const WalkCache& cache = *layer.cache;
    constexpr int64_t Y = WalkCache::kYearsPerBlock, C = WalkCache::kYearsPerChunk;
    int64_t y = a;
    // Single years up to a block's start, then blocks up to a chunk's
    // start, then chunks, and back down at the end.
    for (; y < b && FloorMod(y - cache.firstYear, Y) != 0; ++y) Add(sums, YearSums(w, layer, int32_t(y)));
    auto blocks = [&](int64_t end) {  // blocks from y up to end
        if (end <= y) return;
        Add(sums, BlockRun(w, layer, y, end, false));
        y = end;
    };
    blocks(std::min(b - FloorMod(b - cache.firstYear, Y), y + FloorMod(cache.firstYear - y, C)));
    for (; y + C <= b; y += C) Add(sums, ChunkSums(w, layer, size_t((y - cache.firstYear) / C)));
    blocks(b - FloorMod(b - cache.firstYear, Y));
    for (; y < b; ++y) Add(sums, YearSums(w, layer, int32_t(y)));
    return sums;
}

// The special years' corrections before z.
RuleCounts CorrectionsBefore(const RuleLayer& layer, int64_t z) {
    const auto it = std::lower_bound(layer.corrections.begin(), layer.corrections.end(), z,
                                     [](const RuleDayDelta& d, int64_t j) { return d.jdn < j; });
    const size_t i = size_t(it - layer.corrections.begin());
    if (layer.correctionsBefore.empty()) return {};
    return {layer.correctionsBefore[i], layer.makeUpsBefore[i]};
}

// What counting needs of a day z, to count from it to another.
struct Point {
    int64_t z = 0;
    int32_t year = 0;
    RuleCounts at;  // the layout, counted rules, corrections, and the walked days of z's year, before z
};

Point PointOf(const WorkingDays& w, int64_t z) {
    const RuleLayer& layer = *w.ruled;
    Point p;
    p.z = z;
    p.year = CeYearOf(z);
    p.at.working = LayoutBefore(w, z) + CountedBefore(layer, z);
    const RuleCounts c = CorrectionsBefore(layer, z);
    Add(p.at, c);
    if (layer.cache && p.year >= layer.walkFirstYear && p.year <= layer.walkLastYear)
        Add(p.at, Sum(WalkedYear(w, layer, p.year), z));
    return p;
}

// Working days and make-up days from a's day to b's (negative backwards).
RuleCounts Between(const WorkingDays& w, const Point& a, const Point& b) {
    RuleCounts c{b.at.working - a.at.working, b.at.makeUps - a.at.makeUps};
    if (a.year < b.year) {
        Add(c, WalkedYears(w, *w.ruled, a.year, b.year));
    } else if (b.year < a.year) {
        const RuleCounts back = WalkedYears(w, *w.ruled, b.year, a.year);
        c.working -= back.working;
        c.makeUps -= back.makeUps;
    }
    return c;
}

// Beyond every 32-bit JDN, for a working day that does not exist in the range.
constexpr int64_t kFarBelow = -(int64_t(1) << 40), kFarAbove = int64_t(1) << 40;

}  // namespace

void WorkOutSpecialYears(const WorkingDays& w, RuleLayer& layer, const std::vector<int32_t>& years) {
    RuleYearScratch scratch;
    std::vector<RuleDay> truth, walkedDays;
    std::vector<RuleDayDelta> walked, counted;
    const WorkingDays& plain = *layer.plain;
    for (int32_t year : years) {
        if (year < -MaxAbsYear || year > MaxAbsYear) continue;
        const int64_t first = YearStart(year), next = YearStart(int64_t{year} + 1);
        if (next <= MinJdn || first > MaxJdn) continue;
        HolidayRuleDaysOfYear(layer.rules, year, scratch, truth);
        WalkedDaysOfYear(w, layer, year, scratch, walkedDays, walked);
        counted.clear();
        CountedDaysOfYear(layer, year, counted);
        size_t t = 0, k = 0;
        std::sort(counted.begin(), counted.end(), [](const RuleDayDelta& a, const RuleDayDelta& b) { return a.jdn < b.jdn; });
        size_t wi = 0;
        for (int64_t d = std::max<int64_t>(first, MinJdn); d < next && d <= MaxJdn; ++d) {
            while (t < truth.size() && truth[t].jdn < d) ++t;
            const bool named = t < truth.size() && truth[t].jdn == d;
            const bool makeUp = named && truth[t].working;
            const int64_t truthWorking = makeUp ? 1 : named ? 0 : (IsWorkingDay(plain, int32_t(d)) ? 1 : 0);
            const int64_t truthMakeUps = makeUp && WeekendDay(w, d) ? 1 : 0;
            int64_t model = LayoutIsWorkingDay(w, d) ? 1 : 0, modelMakeUps = 0;
            while (k < counted.size() && counted[k].jdn < d) ++k;
            for (size_t j = k; j < counted.size() && counted[j].jdn == d; ++j) model += counted[j].working;
            while (wi < walked.size() && walked[wi].jdn < d) ++wi;
            if (wi < walked.size() && walked[wi].jdn == d) {
                model += walked[wi].working;
                modelMakeUps += walked[wi].makeUps;
            }
            if (truthWorking != model || truthMakeUps != modelMakeUps)
                layer.corrections.push_back(
                    {int32_t(d), int16_t(truthWorking - model), int16_t(truthMakeUps - modelMakeUps)});
        }
    }
    std::sort(layer.corrections.begin(), layer.corrections.end(),
              [](const RuleDayDelta& a, const RuleDayDelta& b) { return a.jdn < b.jdn; });
    if (layer.corrections.empty()) return;
    layer.correctionsBefore.assign(layer.corrections.size() + 1, 0);
    layer.makeUpsBefore.assign(layer.corrections.size() + 1, 0);
    for (size_t i = 0; i < layer.corrections.size(); ++i) {
        layer.correctionsBefore[i + 1] = layer.correctionsBefore[i] + layer.corrections[i].working;
        layer.makeUpsBefore[i + 1] = layer.makeUpsBefore[i] + layer.corrections[i].makeUps;
    }
}

RuleCounts RuledCountRange(const WorkingDays& w, int64_t a, int64_t b) {
    return Between(w, PointOf(w, a), PointOf(w, b));
}

bool RuledIsWorkingDay(const WorkingDays& w, int64_t jdn) { return RuledCountRange(w, jdn, jdn + 1).working == 1; }

int64_t RuledSelect(const WorkingDays& w, int64_t origin, int64_t t) {
    // The least y whose count from origin reaches t + 1: the day before it
    // is the working day asked for.
    const Point o = PointOf(w, origin);
    const int64_t lo = int64_t{MinJdn}, hi = int64_t{MaxJdn} + 1;
    // A first guess from the layout alone, then with the rules' part of the
    // count to it.
    int64_t guess = origin;
    if (LayoutHasWorkingDays(w)) {
        const int64_t base = LayoutBefore(w, origin);
        guess = std::clamp<int64_t>(LayoutSelect(w, base + t) + 1, lo, hi);
        const int64_t rules = Between(w, o, PointOf(w, guess)).working - (LayoutBefore(w, guess) - base);
        guess = std::clamp<int64_t>(LayoutSelect(w, base + t - rules), lo - 1, hi - 1) + 1;
    }
    guess = std::clamp<int64_t>(guess, lo, hi);
    // The count to days near the guess from the count to the guess: the
    // years between them are few.
    const Point pivot = PointOf(w, guess);
    const int64_t toPivot = Between(w, o, pivot).working;
    auto reaches = [&](int64_t y) { return toPivot + Between(w, pivot, PointOf(w, y)).working >= t + 1; };
    // Gallop to a bracket below < y* <= above, then halve it.
    int64_t below, above;
    if (reaches(guess)) {
        above = guess;
        int64_t step = 1;
        for (;;) {
            below = above - step;
            if (below < lo) {
                if (reaches(lo)) return kFarBelow;
                below = lo;
                break;
            }
            if (!reaches(below)) break;
            above = below;
            step *= 2;
        }
    } else {
        below = guess;
        int64_t step = 1;
        for (;;) {
            above = below + step;
            if (above > hi) {
                if (!reaches(hi)) return kFarAbove;
                above = hi;
                break;
            }
            if (reaches(above)) break;
            below = above;
            step *= 2;
        }
    }
    while (above - below > 1) {
        const int64_t mid = below + (above - below) / 2;
        (reaches(mid) ? above : below) = mid;
    }
    return above - 1;
}

int RuledDayKind(const WorkingDays& w, int32_t jdn) {
    const RuleLayer& layer = *w.ruled;
    struct Last {
        uint64_t layer = 0;
        int32_t year = 0;
        RuleYearScratch scratch;
        std::vector<RuleDay> days;
    };
    thread_local Last last;
    const int32_t year = CeYearOf(jdn);
    if (last.layer != layer.id || last.year != year) {
        last.layer = 0;
        HolidayRuleDaysOfYear(layer.rules, year, last.scratch, last.days);
        last.layer = layer.id;
        last.year = year;
    }
    const auto it = std::lower_bound(last.days.begin(), last.days.end(), jdn,
                                     [](const RuleDay& d, int32_t j) { return d.jdn < j; });
    if (it == last.days.end() || it->jdn != jdn) return 0;
    return it->working ? 1 : -1;
}
