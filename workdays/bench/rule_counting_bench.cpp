// Counting and stepping with the rule lines of built-in regions: Bavaria
// (Easter rules counted from the number of Easters, Ascension Day walked
// against 1 May), England and Wales (substitutes laid out, one-off days),
// the United States (every rule laid out), Greece (orthodox Easter walked),
// South Africa (substitutes walked with Easter), Bulgaria (substitutes
// walked with orthodox Easter). Random dates of the 20th
// and 21st centuries (_Near); spans of up to 10,000 years, which should
// answer within tens of microseconds once the walked years' sums are kept
// (_TenThousandYears); spans across the whole range (_Whole); what the first
// whole-range count after loading costs, when the walked years' sums are
// worked out (_FirstWhole; the others run after it), and of the first one
// over 10,000 years (_FirstTenThousandYears); and the loading itself
// (_Prepare).
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/holiday_rules.h"
#include "workdays/working_days.h"

namespace {

constexpr size_t kInputs = 4096;  // a power of two

DaysOff Region(const char* code) {
    std::ifstream in(std::string(QUORVEX_REGIONS_DIR) + "/" + code + ".txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    DaysOff off;
    off.holidays.ruleLines = ReadHolidayRules(s.str()).rules;
    return off;
}

const char* const kCodes[] = {"DE-BY", "GB-ENG", "US", "GR", "ZA", "BG"};

const WorkingDays& Prepared(int which) {
    static const std::vector<WorkingDays> all = [] {
        std::vector<WorkingDays> v;
        for (const char* code : kCodes) {
            v.push_back(PrepareWorkingDays(Region(code)));
            // The walked years' sums over the whole range, worked out once
            // (_FirstWhole measures that).
            benchmark::DoNotOptimize(WorkingDaysBetween(v.back(), MinJdn, MaxJdn, false));
        }
        return v;
    }();
    return all[size_t(which)];
}

struct Input {
    int32_t j1, j2, n;
};

enum Span { kNear, kTenThousand, kWhole };

std::array<std::vector<Input>, 3> MakeInputs() {
    std::array<std::vector<Input>, 3> out;
    std::mt19937 random(2026);
    const int32_t y2000 = int32_t(engine_core::JdnOfGregorian(2000, 1, 1));
    std::uniform_int_distribution<int32_t> near(int32_t(engine_core::JdnOfGregorian(1900, 1, 1)),
                                                int32_t(engine_core::JdnOfGregorian(2100, 12, 31)));
    std::uniform_int_distribution<int32_t> around(y2000 - 1'826'211, y2000 + 1'826'211);  // 5,000 years each way
    std::uniform_int_distribution<int32_t> anywhere(MinJdn, MaxJdn);
    std::uniform_int_distribution<int32_t> small(-20'000, 20'000), large(-1'800'000'000, 1'800'000'000);
    for (size_t i = 0; i < kInputs; ++i) {
        out[kNear].push_back({near(random), near(random), small(random)});
        out[kTenThousand].push_back({around(random), around(random), small(random) * 60});
        out[kWhole].push_back({anywhere(random), anywhere(random), large(random)});
    }
    return out;
}

const std::vector<Input>& Inputs(Span span) {
    static const std::array<std::vector<Input>, 3> all = MakeInputs();
    return all[size_t(span)];
}

void Count(benchmark::State& state, int which, Span span) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs(span);
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        benchmark::DoNotOptimize(WorkingDaysBetween(w, x.j1, x.j2, (i & 1) != 0));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void Add(benchmark::State& state, int which, Span span) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs(span);
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(WorkingDateAfter(w, x.j1, x.n, (i & 1) != 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void Subtract(benchmark::State& state, int which, Span span) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs(span);
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(WorkingDateBefore(w, x.j2, x.n, (i & 1) != 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void FirstWhole(benchmark::State& state, int which) {
    const DaysOff off = Region(kCodes[which]);
    for (auto _ : state) {
        state.PauseTiming();
        const WorkingDays w = PrepareWorkingDays(off);
        state.ResumeTiming();
        benchmark::DoNotOptimize(WorkingDaysBetween(w, MinJdn, MaxJdn, false));
    }
}

void FirstTenThousandYears(benchmark::State& state, int which) {
    const DaysOff off = Region(kCodes[which]);
    const std::vector<Input>& in = Inputs(kTenThousand);
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const WorkingDays w = PrepareWorkingDays(off);
        const Input& x = in[i++ & (kInputs - 1)];
        state.ResumeTiming();
        benchmark::DoNotOptimize(WorkingDaysBetween(w, x.j1, x.j2, false));
    }
}

void Prepare(benchmark::State& state, int which) {
    const DaysOff off = Region(kCodes[which]);
    for (auto _ : state) benchmark::DoNotOptimize(PrepareWorkingDays(off));
}

#define QUORVEX_REGION_BENCHES(Name, index)                                                              \
    void BM_Count##Name##_Near(benchmark::State& s) { Count(s, index, kNear); }                          \
    void BM_Add##Name##_Near(benchmark::State& s) { Add(s, index, kNear); }                              \
    void BM_Subtract##Name##_Near(benchmark::State& s) { Subtract(s, index, kNear); }                    \
    void BM_Count##Name##_TenThousandYears(benchmark::State& s) { Count(s, index, kTenThousand); }       \
    void BM_Add##Name##_TenThousandYears(benchmark::State& s) { Add(s, index, kTenThousand); }           \
    void BM_Count##Name##_Whole(benchmark::State& s) { Count(s, index, kWhole); }                        \
    void BM_Add##Name##_Whole(benchmark::State& s) { Add(s, index, kWhole); }                            \
    void BM_Prepare##Name(benchmark::State& s) { Prepare(s, index); }                                    \
    void BM_FirstWhole##Name(benchmark::State& s) { FirstWhole(s, index); }                              \
    void BM_FirstTenThousandYears##Name(benchmark::State& s) { FirstTenThousandYears(s, index); }        \
    BENCHMARK(BM_Count##Name##_Near);                                                                    \
    BENCHMARK(BM_Add##Name##_Near);                                                                      \
    BENCHMARK(BM_Subtract##Name##_Near);                                                                 \
    BENCHMARK(BM_Count##Name##_TenThousandYears);                                                        \
    BENCHMARK(BM_Add##Name##_TenThousandYears);                                                          \
    BENCHMARK(BM_Count##Name##_Whole);                                                                   \
    BENCHMARK(BM_Add##Name##_Whole);                                                                     \
    BENCHMARK(BM_Prepare##Name)->Unit(benchmark::kMillisecond);                                          \
    BENCHMARK(BM_FirstWhole##Name)->Unit(benchmark::kMillisecond)->Iterations(4);                        \
    BENCHMARK(BM_FirstTenThousandYears##Name)->Unit(benchmark::kMicrosecond)->Iterations(64);

QUORVEX_REGION_BENCHES(Bavaria, 0)
QUORVEX_REGION_BENCHES(England, 1)
QUORVEX_REGION_BENCHES(UnitedStates, 2)
QUORVEX_REGION_BENCHES(Greece, 3)
QUORVEX_REGION_BENCHES(SouthAfrica, 4)
QUORVEX_REGION_BENCHES(Bulgaria, 5)

}  // namespace
