// Cost of one Compute through the in-memory window, and of the calendar
// operations it is made of.
#include <benchmark/benchmark.h>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/iso_ordinal.h"
#include "compute/compute.h"
#include "compute/memory_window.h"
#include "compute/validation_messages.h"
#include "text/translation.h"

namespace {

struct Setup {
    Setup() {
        FillTranslationTable();
        InitCalendarTables();
        BuildValidationMessages();
    }
};
// Built on first use: the tables of the other layers are not ready while
// static objects are constructed.
void EnsureSetup() { static const Setup setup; }

const char* const Dates[] = {"1986-10-01", "3235-02-17", "4033-11-25", "1601-01-01",
                             "2024-05-17", "2999-12-31", "1777-07-04", "3500-02-28"};

void BM_ComputeConversion(benchmark::State& state) {
    EnsureSetup();
    MemoryWindow w;
    w.options.intSecondCal = static_cast<CalendarKind>(state.range(0));
    ComputeState s;
    size_t i = 0;
    for (auto _ : state) {
        w.field[0].assign(Dates[i++ & 7]);
        w.field[1].clear();
        w.field[2].clear();
        w.ResetResults();
        cmdCompute_Click(w, s);
        benchmark::DoNotOptimize(w.output.data());
    }
}
BENCHMARK(BM_ComputeConversion)->Arg(ISO)->Arg(JDN)->Arg(JC)->Arg(LPM)->Arg(ORD);

void BM_ComputeDaysBetween(benchmark::State& state) {
    EnsureSetup();
    MemoryWindow w;
    w.options.intIncludeWeekends = static_cast<int16_t>(state.range(0));
    ComputeState s;
    size_t i = 0;
    for (auto _ : state) {
        w.field[0].assign(Dates[i & 7]);
        w.field[1].clear();
        w.field[2].assign(Dates[(i + 3) & 7]);
        ++i;
        w.ResetResults();
        cmdCompute_Click(w, s);
        benchmark::DoNotOptimize(w.output.data());
    }
}
BENCHMARK(BM_ComputeDaysBetween)->Arg(1)->Arg(0);

void BM_ParseDate(benchmark::State& state) {
    EnsureSetup();
    EuroDate d;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ParseDate(Dates[i++ & 7], "-", CE, YMD, d));
}
BENCHMARK(BM_ParseDate);

void BM_FormatEuroDate(benchmark::State& state) {
    EnsureSetup();
    EuroDate d{2024, 5, 17, LetterGregorian, 2460448, 0};
    for (auto _ : state) benchmark::DoNotOptimize(FormatEuroDate(d, YMD, "-", ",", 0));
}
BENCHMARK(BM_FormatEuroDate);

void BM_FormatIsoWeekDate(benchmark::State& state) {
    EnsureSetup();
    IsoWeekDate iso;
    iso.Jdn = 2460448;
    JdnToIsoWeekDate(iso);
    for (auto _ : state) benchmark::DoNotOptimize(FormatIsoWeekDate(iso, 1));
}
BENCHMARK(BM_FormatIsoWeekDate);

}  // namespace
