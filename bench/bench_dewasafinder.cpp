// The good-day finder over one year and over ten, as the Cari Dewasa page
// and `dewasa find` run it: every day reckoned and judged by padewasan for
// a wedding, and (with the holy-day filter) the events read once. The pivots of the years are
// stored on the first run, outside the timing.
#include "bench/benchhome.h"

#include "events/dewasafinder.h"
#include "texts/dewasaactivities.h"

#include <benchmark/benchmark.h>

namespace {

void findGoodDays(benchmark::State &state)
{
    benchhome::HomeDatabase db;
    const int years = int(state.range(0));
    const bool withoutHolyDays = state.range(1) != 0;
    const QDate from(2027, 1, 1);
    const QDate to = from.addYears(years).addDays(-1);
    DewasaFinder finder(dewasaActivityIndex(QStringLiteral("pawiwahan")));
    if (withoutHolyDays)
        finder.setHolyDays(DewasaFinder::HolyDays::Without);
    finder.find(from, to); // stores the pivots of the years
    long found = 0;
    for (auto _ : state)
        found = finder.find(from, to).size();
    state.counters["days found"] = double(found);
    state.counters["days"] = double(from.daysTo(to) + 1);
}
BENCHMARK(findGoodDays)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"years", "noHolyDays"})
    ->Unit(benchmark::kMillisecond);

} // namespace
