// Filling the month grid (a month step): 42 days and the rows each day's pins
// find in the indexed rows, with the default rows and with 10,000 and 100,000
// stored events.

#include "bench/userevents.h"

#include "ui/daystable.h"


#include <benchmark/benchmark.h>

namespace {

void displayMonth(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    QWidget host;
    DaysTable table(&host, nullptr);
    table.displayDate(QDate(2023, 12, 1)); // the rows are read and indexed once
    int month = 1;
    for (auto _ : state) {
        table.displayDate(QDate(2024, month, 1));
        month = month % 12 + 1;
    }
}
BENCHMARK(displayMonth)->Name("BM_DisplayDate/extraEvents")->Arg(0)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
