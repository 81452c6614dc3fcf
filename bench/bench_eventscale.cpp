// A community's calendar: with 100,000 stored events (and with the defaults
// alone), one day as `sundrela-cli day --json` writes it, and a year of
// iCalendar entries as `sundrela-cli ics` writes them.

#include "bench/userevents.h"

#include "cli/dayfields.h"
#include "storage/daysequence.h"
#include "engine/dewasa.h"
#include "events/dayevents.h"
#include "export/icsexport.h"
#include "storage/reckoner.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using Database = benchhome::UserEventsDatabase;

void oneDay(benchmark::State &state)
{
    Database database(int(state.range(0)));
    int day = 1;
    for (auto _ : state) {
        const SdDate shown = Reckoner::day(QDate(2024, 3, day));
        DewasaSequence dewasa;
        const QByteArray line = dayJsonLine(shown, dewasa, DayEvents::ofDay(shown));
        benchmark::DoNotOptimize(line.size());
        day = day % 31 + 1;
    }
}
BENCHMARK(oneDay)->Name("BM_Day/extraEvents")->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

void icsYear(benchmark::State &state)
{
    Database database(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        IcsExport ics(QDate(2024, 1, 1), QDate(2024, 12, 31));
        if (!ics.write(out))
            state.SkipWithError("write failed");
        bytes += out.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(icsYear)->Name("BM_IcsYear/extraEvents")->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
