// First start (schema, default rows and their generation), year loads from
// the pivot tables, and the per-day reckoning the command-line tool does.

#include "bench/benchhome.h"
#include "storage/pivotgeneration.h"
#include "engine/sddate.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchhome::useHome;
using Database = benchhome::HomeDatabase;

// A new file each time: folder, schema, 163 events and 2 x 1400 pivot rows
// generated with the engine, in one transaction.
void BM_FirstRun(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        useHome(home.path());
        state.ResumeTiming();
        if (!DbConnection::createConnection())
            state.SkipWithError("database not created");
        state.PauseTiming();
        useHome(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond);

// The generation alone, without SQL.
void BM_GenerateDefaultPivotRows(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pivots::defaultPawukonRows());
        benchmark::DoNotOptimize(Pivots::defaultSasihRows());
    }
}
BENCHMARK(BM_GenerateDefaultPivotRows)->Unit(benchmark::kMillisecond);

// Each iteration reads another stored year: two indexed or scanned lookups.
void BM_LoadStoredYear(benchmark::State &state)
{
    Database database;
    int year = Pivots::FirstDefaultYear;
    for (auto _ : state) {
        Reckoner::forget();
        Reckoner::pivots(year);
        year = year == Pivots::LastDefaultYear ? Pivots::FirstDefaultYear : year + 1;
    }
}
BENCHMARK(BM_LoadStoredYear)->Unit(benchmark::kMicrosecond);

// Each iteration a year after the tables: derived from the one before, stored.
void BM_LoadDerivedYear(benchmark::State &state)
{
    Database database;
    int year = Pivots::LastDefaultYear + 1;
    for (auto _ : state)
        Reckoner::pivots(year++);
}
BENCHMARK(BM_LoadDerivedYear)->Unit(benchmark::kMicrosecond);

// One SdDate per day of a kept year, as a page builds them one by one.
void BM_ReckonEveryDayOfAYear(benchmark::State &state)
{
    Database database;
    const QDate first(2020, 1, 1);
    for (auto _ : state) {
        for (QDate d = first; d.year() == 2020; d = d.addDays(1)) {
            const SdDate day = Reckoner::day(d);
            benchmark::DoNotOptimize(day.sasihDay());
        }
    }
    state.SetItemsProcessed(state.iterations() * first.daysInYear());
}
BENCHMARK(BM_ReckonEveryDayOfAYear)->Unit(benchmark::kMillisecond);

} // namespace
