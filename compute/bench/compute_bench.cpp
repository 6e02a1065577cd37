// Cost of one Compute through the in-memory window, and of the calendar
// operations it is made of.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/iso_ordinal.h"
#include "compute/compute.h"
#include "compute/days_off_in_force.h"
#include "compute/memory_window.h"
#include "compute/report_words.h"
#include "compute/validation_messages.h"
#include "text/translation.h"

namespace {

struct Setup {
    Setup() {
        FillTranslationTable();
        InitCalendarTables();
        BuildValidationMessages();
        BuildReportWords();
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
    s.pane = &w.output;  // written in place, as qvx's batch does
    size_t i = 0;
    for (auto _ : state) {
        w.field[0].assign(Dates[i++ & 7]);
        w.field[1].clear();
        w.field[2].clear();
        w.output.clear();
        w.ClearMessages();
        cmdCompute_Click(w, s);
        benchmark::DoNotOptimize(w.output.data());
    }
}
// HEB: a world calendar's line, with its long form (verbose).
BENCHMARK(BM_ComputeConversion)->Arg(ISO)->Arg(JDN)->Arg(JC)->Arg(LPM)->Arg(ORD)->Arg(HEB);

void BM_ComputeDaysBetween(benchmark::State& state) {
    EnsureSetup();
    MemoryWindow w;
    w.options.intIncludeWeekends = static_cast<int16_t>(state.range(0));
    ComputeState s;
    s.pane = &w.output;  // written in place, as qvx's batch does
    size_t i = 0;
    for (auto _ : state) {
        w.field[0].assign(Dates[i & 7]);
        w.field[1].clear();
        w.field[2].assign(Dates[(i + 3) & 7]);
        ++i;
        w.output.clear();
        w.ClearMessages();
        cmdCompute_Click(w, s);
        benchmark::DoNotOptimize(w.output.data());
    }
}
BENCHMARK(BM_ComputeDaysBetween)->Arg(1)->Arg(0);

// Days between two dates and a date plus days, weekend days not counted:
// with 10,000 holidays of 1900 to 2100 and a weekend of Friday and Saturday
// (_Ours), against Saturday and Sunday without days off (_NoDaysOff, every
// line as it has always been). The goal is _Ours within 1.2 x _NoDaysOff.
std::shared_ptr<const DaysOffInForce> TenThousandHolidays() {
    DaysOff off;
    off.weekend = WeekdayBit(5) | WeekdayBit(6);
    std::mt19937 random(1);
    std::uniform_int_distribution<int32_t> day(2'415'021, 2'488'070);  // 1900-01-01 .. 2100-12-31
    std::set<int32_t> days;
    while (days.size() < 10'000) days.insert(day(random));
    for (int32_t d : days) off.holidays.days.push_back({d, ""});
    auto inForce = std::make_shared<DaysOffInForce>();
    inForce->prepared = PrepareWorkingDays(off);
    inForce->daysOff = std::move(off);
    inForce->holidayFile = "holidays.txt";
    return inForce;
}

const char* const Differences[] = {"10", "250", "-7", "3650", "1", "-400", "20", "99"};

void ComputeWithoutWeekends(benchmark::State& state, const DaysOffInForce* daysOff) {
    EnsureSetup();
    MemoryWindow w;
    w.options.intIncludeWeekends = 0;
    w.options.daysOff = daysOff;
    ComputeState s;
    s.pane = &w.output;  // written in place, as qvx's batch does
    size_t i = 0;
    for (auto _ : state) {
        w.field[0].assign(Dates[i & 7]);
        if (i & 1) {
            w.field[1].assign(Differences[(i >> 1) & 7]);
            w.field[2].clear();
        } else {
            w.field[1].clear();
            w.field[2].assign(Dates[(i + 3) & 7]);
        }
        ++i;
        w.options.intIncludeFirstDate = int16_t((i >> 3) & 1);
        w.output.clear();
        w.ClearMessages();
        cmdCompute_Click(w, s);
        benchmark::DoNotOptimize(w.output.data());
    }
}

void BM_ComputeWithoutWeekends_NoDaysOff(benchmark::State& state) { ComputeWithoutWeekends(state, nullptr); }
BENCHMARK(BM_ComputeWithoutWeekends_NoDaysOff);

void BM_ComputeWithoutWeekends_Ours(benchmark::State& state) {
    static const std::shared_ptr<const DaysOffInForce> daysOff = TenThousandHolidays();
    ComputeWithoutWeekends(state, daysOff.get());
}
BENCHMARK(BM_ComputeWithoutWeekends_Ours);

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
