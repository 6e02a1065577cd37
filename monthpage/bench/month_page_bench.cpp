// Cost of writing one month page with its ISO week dates.
#include <benchmark/benchmark.h>

#include "calendar/date_record.h"
#include "monthpage/month_page.h"
#include "text/translation.h"

static void BM_MonthPageWithIsoWeeks(benchmark::State& state) {
    FillTranslationTable();
    int16_t month = 1;
    for (auto _ : state) {
        const MonthGrid grid = BuildMonthGrid(2005, month, false, true, 0);
        benchmark::DoNotOptimize(IsoWeekDatesText(grid.firstCellJdn, grid.rows, true, 0));
        month = month == 12 ? 1 : int16_t(month + 1);
    }
}
BENCHMARK(BM_MonthPageWithIsoWeeks);
