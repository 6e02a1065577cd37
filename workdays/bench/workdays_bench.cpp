// Counting and stepping by working days over random dates of the 20th and
// 21st centuries: with 10,000 one-off holidays in those years (_Ours),
// with the default days off through the same functions (_NoDaysOff), and
// with compute's weekend-free counting of today (_Today). The goal is
// _Ours within 1.2 x _NoDaysOff. The _Yearly group adds 20 yearly dates
// and a 400-year rule to the 10,000 one-offs. The _Ics group reads the
// days off from an iCalendar text: yearly rules from first days between
// 1960 and 2010 (so the 1900s and 2000s have layouts of their own), and
// _IcsTwoWeeks adds a rule of every other week (a period of 800 years).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "compute/compute.h"
#include "workdays/cycle.h"
#include "workdays/holiday_ics.h"
#include "workdays/working_days.h"

namespace {

constexpr int32_t kFrom = 2'415'021;  // 1900-01-01 CE
constexpr int32_t kTo = 2'488'070;    // 2100-12-31 CE
constexpr size_t kInputs = 4096;      // a power of two

struct Input {
    int32_t j1, j2, n;
};

const std::vector<Input>& Inputs() {
    static const std::vector<Input> inputs = [] {
        std::mt19937 random(2024);
        std::uniform_int_distribution<int32_t> day(kFrom, kTo);
        std::uniform_int_distribution<int32_t> n(-20'000, 20'000);
        std::vector<Input> v;
        for (size_t i = 0; i < kInputs; ++i) v.push_back({day(random), day(random), n(random)});
        return v;
    }();
    return inputs;
}

DaysOff TenThousandHolidays(bool yearly) {
    DaysOff off;
    std::mt19937 random(1);
    std::uniform_int_distribution<int32_t> day(kFrom, kTo);
    std::set<int32_t> days;
    while (days.size() < 10'000) days.insert(day(random));
    for (int32_t d : days) off.holidays.days.push_back({d, ""});
    if (yearly) {
        for (int16_t m = 1; m <= 10; ++m) {
            off.holidays.yearly.push_back({m, 1, ""});
            off.holidays.yearly.push_back({m, 15, ""});
        }
        CycleHoliday rule;
        for (int32_t y = 0; y < 400; ++y) rule.days.push_back(workdays_cycle::kYearStart[size_t(y)] + 150);
        off.holidays.rules.push_back(rule);
        NormalizeHolidays(off.holidays);
    }
    return off;
}

DaysOff FromCalendar(bool twoWeeks) {
    std::string events;
    auto event = [&](const std::string& lines) {
        events += "BEGIN:VEVENT\r\nUID:x@bench\r\nDTSTAMP:20240101T000000Z\r\n" + lines + "END:VEVENT\r\n";
    };
    const char* rules[] = {
        "DTSTART;VALUE=DATE:19600101\r\nRRULE:FREQ=YEARLY\r\n",
        "DTSTART;VALUE=DATE:19710531\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO\r\n",
        "DTSTART;VALUE=DATE:19700704\r\nRRULE:FREQ=YEARLY\r\n",
        "DTSTART;VALUE=DATE:19710906\r\nRRULE:FREQ=YEARLY;BYMONTH=9;BYDAY=1MO\r\n",
        "DTSTART;VALUE=DATE:19701126\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\r\n",
        "DTSTART;VALUE=DATE:19601225\r\nRRULE:FREQ=YEARLY\r\n",
        "DTSTART;VALUE=DATE:19860120\r\nRRULE:FREQ=YEARLY;BYMONTH=1;BYDAY=3MO\r\n",
        "DTSTART;VALUE=DATE:19710215\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYDAY=3MO\r\n",
        "DTSTART;VALUE=DATE:19711011\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=2MO\r\n",
        "DTSTART;VALUE=DATE:19541111\r\nRRULE:FREQ=YEARLY\r\n",
        "DTSTART;VALUE=DATE:20210619\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20220619\r\n",
        "DTSTART;VALUE=DATE:20101224\r\nDTEND;VALUE=DATE:20101227\r\nRRULE:FREQ=YEARLY\r\n",
    };
    for (const char* r : rules) event(r);
    if (twoWeeks) event("DTSTART;VALUE=DATE:20050107\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n");
    HolidayReadResult read = ReadHolidayCalendar(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n" + events + "END:VCALENDAR\r\n");
    DaysOff off = TenThousandHolidays(false);
    off.holidays.yearly = std::move(read.holidays.yearly);
    off.holidays.rules = std::move(read.holidays.rules);
    for (Holiday& h : read.holidays.days) off.holidays.days.push_back(std::move(h));
    NormalizeHolidays(off.holidays);
    return off;
}

const WorkingDays& Prepared(int which) {
    static const WorkingDays none = PrepareWorkingDays(DaysOff{});
    static const WorkingDays tenThousand = PrepareWorkingDays(TenThousandHolidays(false));
    static const WorkingDays withYearly = PrepareWorkingDays(TenThousandHolidays(true));
    static const WorkingDays ics = PrepareWorkingDays(FromCalendar(false));
    static const WorkingDays twoWeeks = PrepareWorkingDays(FromCalendar(true));
    switch (which) {
        case 0: return none;
        case 1: return tenThousand;
        case 2: return withYearly;
        case 3: return ics;
        default: return twoWeeks;
    }
}

void Count(benchmark::State& state, int which) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        benchmark::DoNotOptimize(WorkingDaysBetween(w, x.j1, x.j2, (i & 1) != 0));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void Add(benchmark::State& state, int which) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(WorkingDateAfter(w, x.j1, x.n, (i & 1) != 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void Subtract(benchmark::State& state, int which) {
    const WorkingDays& w = Prepared(which);
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(WorkingDateBefore(w, x.j2, x.n, (i & 1) != 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_Count_Ours(benchmark::State& s) { Count(s, 1); }
void BM_Count_NoDaysOff(benchmark::State& s) { Count(s, 0); }
void BM_Count_Today(benchmark::State& state) {
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t n = 0;
        benchmark::DoNotOptimize(CountDaysBetween(x.j1, x.j2, int16_t(i & 1), 0, n));
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
void BM_Add_Ours(benchmark::State& s) { Add(s, 1); }
void BM_Add_NoDaysOff(benchmark::State& s) { Add(s, 0); }
void BM_Add_Today(benchmark::State& state) {
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(DateAfterDays(x.j1, x.n, int16_t(i & 1), 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
void BM_Subtract_Ours(benchmark::State& s) { Subtract(s, 1); }
void BM_Subtract_NoDaysOff(benchmark::State& s) { Subtract(s, 0); }
void BM_Subtract_Today(benchmark::State& state) {
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        const Input& x = in[i++ & (kInputs - 1)];
        int32_t r = 0;
        benchmark::DoNotOptimize(DateBeforeDays(x.j2, x.n, int16_t(i & 1), 0, r));
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
void BM_CountYearly_Ours(benchmark::State& s) { Count(s, 2); }
void BM_CountYearly_NoDaysOff(benchmark::State& s) { Count(s, 0); }
void BM_AddYearly_Ours(benchmark::State& s) { Add(s, 2); }
void BM_AddYearly_NoDaysOff(benchmark::State& s) { Add(s, 0); }
void BM_CountIcs_Ours(benchmark::State& s) { Count(s, 3); }
void BM_AddIcs_Ours(benchmark::State& s) { Add(s, 3); }
void BM_SubtractIcs_Ours(benchmark::State& s) { Subtract(s, 3); }
void BM_CountIcsTwoWeeks_Ours(benchmark::State& s) { Count(s, 4); }
void BM_AddIcsTwoWeeks_Ours(benchmark::State& s) { Add(s, 4); }
void BM_SubtractIcsTwoWeeks_Ours(benchmark::State& s) { Subtract(s, 4); }

// What a batch line around the count does besides counting: read two CE
// date texts and write the count with digit grouping (or read one date and
// write the result date), so the ratio shows what the days off cost a line.
const std::vector<std::string>& DateTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        for (const Input& x : Inputs()) {
            EuroDate d;
            d.Jdn = x.j1;
            d.Calendar = LetterGregorian;
            JdnToEuroDate(d);
            v.push_back(FormatEuroDate(d, YMD, "-", ",", 0));
        }
        return v;
    }();
    return texts;
}

void CountLine(benchmark::State& state, int which) {
    const WorkingDays& w = Prepared(which);
    const std::vector<std::string>& texts = DateTexts();
    size_t i = 0;
    for (auto _ : state) {
        EuroDate a, b;
        ParseDate(texts[i & (kInputs - 1)], "-", CE, YMD, a);
        ParseDate(texts[(i + 7) & (kInputs - 1)], "-", CE, YMD, b);
        ++i;
        const int64_t n = WorkingDaysBetween(w, a.Jdn, b.Jdn, (i & 1) != 0);
        benchmark::DoNotOptimize(SeparateThousands(std::to_string(n), ","));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void AddLine(benchmark::State& state, int which) {
    const WorkingDays& w = Prepared(which);
    const std::vector<std::string>& texts = DateTexts();
    const std::vector<Input>& in = Inputs();
    size_t i = 0;
    for (auto _ : state) {
        EuroDate a;
        ParseDate(texts[i & (kInputs - 1)], "-", CE, YMD, a);
        EuroDate r;
        r.Calendar = LetterGregorian;
        WorkingDateAfter(w, a.Jdn, in[i & (kInputs - 1)].n, (i & 1) != 0, r.Jdn);
        ++i;
        JdnToEuroDate(r);
        benchmark::DoNotOptimize(FormatEuroDate(r, YMD, "-", ",", 0));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_CountLine_Ours(benchmark::State& s) { CountLine(s, 1); }
void BM_CountLine_NoDaysOff(benchmark::State& s) { CountLine(s, 0); }
void BM_AddLine_Ours(benchmark::State& s) { AddLine(s, 1); }
void BM_AddLine_NoDaysOff(benchmark::State& s) { AddLine(s, 0); }

void BM_Prepare10000Holidays(benchmark::State& state) {
    const DaysOff off = TenThousandHolidays(true);
    for (auto _ : state) benchmark::DoNotOptimize(PrepareWorkingDays(off));
}

}  // namespace

BENCHMARK(BM_Count_Ours);
BENCHMARK(BM_Count_NoDaysOff);
BENCHMARK(BM_Count_Today);
BENCHMARK(BM_Add_Ours);
BENCHMARK(BM_Add_NoDaysOff);
BENCHMARK(BM_Add_Today);
BENCHMARK(BM_Subtract_Ours);
BENCHMARK(BM_Subtract_NoDaysOff);
BENCHMARK(BM_Subtract_Today);
BENCHMARK(BM_CountYearly_Ours);
BENCHMARK(BM_CountYearly_NoDaysOff);
BENCHMARK(BM_AddYearly_Ours);
BENCHMARK(BM_AddYearly_NoDaysOff);
BENCHMARK(BM_CountIcs_Ours);
BENCHMARK(BM_AddIcs_Ours);
BENCHMARK(BM_SubtractIcs_Ours);
BENCHMARK(BM_CountIcsTwoWeeks_Ours);
BENCHMARK(BM_AddIcsTwoWeeks_Ours);
BENCHMARK(BM_SubtractIcsTwoWeeks_Ours);
BENCHMARK(BM_CountLine_Ours);
BENCHMARK(BM_CountLine_NoDaysOff);
BENCHMARK(BM_AddLine_Ours);
BENCHMARK(BM_AddLine_NoDaysOff);
BENCHMARK(BM_Prepare10000Holidays)->Unit(benchmark::kMillisecond);
