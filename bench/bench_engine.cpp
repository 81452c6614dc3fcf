// Reckons every day of one Gregorian year from that year's pivots, as the
// pages do, and reports the cost per day.
#include "tests/support/pivots.h"
#include "engine/sddate.h"

#include <benchmark/benchmark.h>

namespace {

void reckonYear(benchmark::State &state)
{
    const int year = int(state.range(0));
    testpivots::PivotChain chain(year, year);
    const QDate pawukon = chain.pawukon(year);
    const SasihPivot sasih = chain.sasih(year);
    const QDate first(year, 1, 1);
    const int days = first.daysInYear();
    // One iteration is one day, so the reported time is the cost per day.
    int i = 0;
    for (auto _ : state) {
        const QDate date = first.addDays(i);
        SdDate day(date, pawukon, sasih);
        benchmark::DoNotOptimize(day);
        i = (i + 1) % days;
    }
}

} // namespace

BENCHMARK(reckonYear)->Arg(2011)->Arg(2026)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
