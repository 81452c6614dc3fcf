// Days per second of `sundrela-cli days` over 1900..2100, the output kept in
// memory instead of written: every field (names, attributes, dewasa with the
// month-wide items, events) as one JSON line a day, and the base fields (the
// reckoning alone: date, Pawukon day, wuku, wewaran and lunar date codes).

#include "bench/benchhome.h"
#include "events/dayevents.h"
#include "cli/dayfields.h"
#include "cli/dayoutput.h"
#include "storage/daysequence.h"
#include "engine/dewasa.h"
#include "export/icsexport.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using Database = benchhome::HomeDatabase;

const QDate First(1900, 1, 1);
const QDate Last(2100, 12, 31);

void BM_DaysEveryField(benchmark::State &state)
{
    Database database;
    const DayOutput output(DayOutput::Format::Json, {});
    qint64 bytes = 0;
    std::string line;
    for (auto _ : state) {
        DaySequence days;
        DewasaSequence dewasa;
        DayEvents events;
        for (QDate date = First; date <= Last; date = date.addDays(1)) {
            const SdDate day = days.day(date);
            line.clear();
            output.appendDay(line, day, dewasa, events.of(day));
            bytes += qint64(line.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * (First.daysTo(Last) + 1));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DaysEveryField)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DaysBaseFields(benchmark::State &state)
{
    Database database;
    qint64 bytes = 0;
    for (auto _ : state) {
        DaySequence days;
        for (QDate date = First; date <= Last; date = date.addDays(1)) {
            const SdDate d = days.day(date);
            QByteArray line = "{";
            appendJsonPair(line, QStringLiteral("date"), date.toString(Qt::ISODate));
            // clang-format off
            const std::pair<const char *, DayValue> codes[] = {
                {"pawukonDay", d.pawukonDay()}, {"wuku", d.wuku()},
                {"ekaWara", d.ekaWara()}, {"dwiWara", d.dwiWara()}, {"triWara", d.triWara()},
                {"caturWara", d.caturWara()}, {"pancaWara", d.pancaWara()},
                {"sadWara", d.sadWara()}, {"saptaWara", d.saptaWara()},
                {"astaWara", d.astaWara()}, {"sangaWara", d.sangaWara()},
                {"dasaWara", d.dasaWara()}, {"sasihDay", d.sasihDay()},
                {"penanggal", d.isPenanggal()}, {"sasihDay2", d.sasihDay2()},
                {"penanggal2", d.isPenanggal2()}, {"sasihMonth", d.sasihMonth()},
                {"sasihMonth2", d.sasihMonth2()}, {"sasihYear", d.sasihYear()},
            };
            // clang-format on
            for (const auto &[key, value] : codes) {
                line += ',';
                appendJsonPair(line, QLatin1String(key), value);
            }
            line += "}\n";
            bytes += line.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * (First.daysTo(Last) + 1));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DaysBaseFields)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every event of 2000..2100 as an iCalendar file in memory.
void BM_IcsExportCentury(benchmark::State &state)
{
    Database database;
    for (auto _ : state) {
        IcsExport ics(QDate(2000, 1, 1), QDate(2100, 12, 31));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!ics.write(buffer))
            state.SkipWithError("export failed");
        state.counters["bytes"] = double(buffer.size());
    }
}
BENCHMARK(BM_IcsExportCentury)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
