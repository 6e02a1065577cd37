// Cost of building the help texts (once per load of the help window) and of
// the scheme rewrite of a link address.
#include <benchmark/benchmark.h>

#include "windowrules/help_text.h"
#include "windowrules/site_address.h"
#include "windowrules/weblink.h"

static void BM_FillHelpTexts(benchmark::State& state) {
    HelpTexts texts;
    for (auto _ : state) {
        FillHelpTexts(texts);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_FillHelpTexts);

static void BM_SecureAddress(benchmark::State& state) {
    const std::string address = ManualLinkAddress(0);
    for (auto _ : state) benchmark::DoNotOptimize(SecureAddress(address));
}
BENCHMARK(BM_SecureAddress);
