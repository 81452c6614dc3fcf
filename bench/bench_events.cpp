// Filling the event list of a month (one range query, then the matching rule
// for every day and candidate), a day, and a catalogue page: with the default
// rows and with 10,000 stored events.

#include "benchhome.h"
#include "eventconftablemodel.h"
#include "eventtablemodel.h"

#include <QRandomGenerator>

#include <array>

#include <benchmark/benchmark.h>

namespace {

struct Database
{
    explicit Database(int extraEvents)
    {
        QSqlDatabase &db = DbConnection::instance();
        if (extraEvents > 0) {
            db.transaction();
            QRandomGenerator random(20240101);
            for (int i = 0; i < extraEvents; ++i)
                DbConnection::saveEvent(userEvent(i, random));
            db.commit();
        }
        YearContext::instance().loadYear(2024);
    }

    // A user's events: a third each recur on a Gregorian date, on a Pawukon
    // day (wuku, panca wara, sapta wara) and on a lunar day.
    static Event userEvent(int i, QRandomGenerator &random)
    {
        Event e;
        e.setNama(QStringLiteral("Acara %1").arg(i));
        e.setDeskripsi(QStringLiteral("Catatan acara nomor %1").arg(i));
        e.setTipeEvent(1 + random.bounded(3));
        e.setTipeLibur(1 + random.bounded(3));
        switch (i % 3) {
        case 0:
            e.setTanggalMasehi(1 + random.bounded(28));
            e.setBulanMasehi(1 + random.bounded(12));
            if (random.bounded(4) == 0)
                e.setTahunMasehi(2020 + random.bounded(10));
            break;
        case 1:
            e.setWuku(random.bounded(30));
            e.setPancaWara(std::array{5, 9, 7, 4, 8}[random.bounded(5)]);
            e.setSaptaWara(std::array{5, 4, 3, 7, 8, 6, 9}[random.bounded(7)]);
            break;
        default:
            e.setTanggalCaka(1 + random.bounded(15));
            e.setTipeCaka(1 + random.bounded(2));
            if (random.bounded(2) == 0)
                e.setBulanCaka(1 + random.bounded(12));
            break;
        }
        return e;
    }

    benchhome::HomeDatabase stored; // made before the constructor body runs
};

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
