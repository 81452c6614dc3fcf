// Filling the month grid: 42 days, one range query and the matching rule
// for every candidate on every day, with the default rows and with 10,000
// stored events.

#include "userevents.h"

#include <daystable.h>


#include <benchmark/benchmark.h>

namespace {

void displayMonth(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    QWidget host;
    DaysTable table(&host, nullptr);
    int month = 1;
    for (auto _ : state) {
        table.displayDate(QDate(2024, month, 1));
        month = month % 12 + 1;
    }
}
BENCHMARK(displayMonth)->Name("BM_DisplayDate/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
