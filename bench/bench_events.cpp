// Filling the event list of a month (one range query, then the matching rule
// for every day and candidate), a day, and a catalogue page: with the default
// rows and with 10,000 stored events.

#include "bench/userevents.h"
#include "ui/eventconftablemodel.h"
#include "ui/eventtablemodel.h"

#include <benchmark/benchmark.h>

namespace {

using Database = benchhome::UserEventsDatabase;

void monthFill(benchmark::State &state)
{
    Database database(int(state.range(0)));
    EventTableModel model;
    int month = 1;
    qint64 rows = 0;
    for (auto _ : state) {
        model.setMonth(month, 2024);
        rows += model.rowCount();
        month = month % 12 + 1;
    }
    state.counters["rows/month"] = benchmark::Counter(double(rows) / double(state.iterations()));
}
BENCHMARK(monthFill)->Name("BM_MonthFill/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void dayFill(benchmark::State &state)
{
    Database database(int(state.range(0)));
    EventTableModel model;
    int day = 1;
    for (auto _ : state) {
        model.setDay(day, 3, 2024);
        day = day % 31 + 1;
    }
}
BENCHMARK(dayFill)->Name("BM_DayFill/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// One page of the catalogue and its page count.
void catalogPage(benchmark::State &state)
{
    Database database(int(state.range(0)));
    EventConfTableModel model;
    model.search(QStringLiteral("a"));
    int page = 1;
    for (auto _ : state) {
        model.goToPage(page);
        page = page % model.maxPage() + 1;
    }
}
BENCHMARK(catalogPage)->Name("BM_CatalogPage/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
