// Reading holiday rules and expanding them into the days of a year: a region
// file (England and Wales: shifts, one-off days, Easter and weekday rules)
// read once and expanded year by year; the same in a far year; a file of
// 1,000,000 one-off days (the most a file may hold, two entries a day), of
// which the year asked holds 730, and of 100,000 yearly rules with shifts;
// and the reading of the region file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/holiday_messages.h"
#include "workdays/holiday_rules.h"

namespace {

std::string RegionText() {
    std::ifstream in(std::string(QUORVEX_REGIONS_DIR) + "/GB-ENG.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const HolidayRules& Region() {
    static const HolidayRules rules = ReadHolidayRules(RegionText()).rules;
    return rules;
}

void BM_RegionYear(benchmark::State& state) {
    int32_t year = 1990;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HolidayRuleDaysOfYear(Region(), year));
        year = year == 2050 ? 1990 : year + 1;
    }
}
BENCHMARK(BM_RegionYear);

void BM_RegionFarYear(benchmark::State& state) {
    int32_t year = MaxAbsYear - 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HolidayRuleDaysOfYear(Region(), year));
        year = year == MaxAbsYear ? MaxAbsYear - 100 : year + 1;
    }
}
BENCHMARK(BM_RegionFarYear);

void BM_MillionDatesYear(benchmark::State& state) {
    static const HolidayRules rules = [] {
        std::string text;
        char buf[32];
        for (int64_t i = 0; i < int64_t(MaxHolidayEntries); ++i) {
            const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(2'000'000 + i / 2));
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d\n", c.year, c.month, c.day);
            text += buf;
        }
        return ReadHolidayRules(text).rules;
    }();
    for (auto _ : state) benchmark::DoNotOptimize(HolidayRuleDaysOfYear(rules, 1000));
}
BENCHMARK(BM_MillionDatesYear)->Unit(benchmark::kMicrosecond);

void BM_ManyShiftedRulesYear(benchmark::State& state) {
    static const HolidayRules rules = [] {
        std::string text;
        char buf[48];
        for (int i = 0; i < 100'000; ++i) {
            std::snprintf(buf, sizeof buf, "--%02d-%02d;observed=monday\n", 1 + i % 12, 1 + (i / 12) % 28);
            text += buf;
        }
        return ReadHolidayRules(text).rules;
    }();
    for (auto _ : state) benchmark::DoNotOptimize(HolidayRuleDaysOfYear(rules, 2024));
}
BENCHMARK(BM_ManyShiftedRulesYear)->Unit(benchmark::kMillisecond);

void BM_ReadRegion(benchmark::State& state) {
    const std::string text = RegionText();
    for (auto _ : state) benchmark::DoNotOptimize(ReadHolidayRules(text));
}
BENCHMARK(BM_ReadRegion);

}  // namespace
