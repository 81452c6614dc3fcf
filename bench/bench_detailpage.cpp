// Filling the detail page for one day: the events query, the attributes,
// the dewasa items with the two month-wide tests and the texts, on a page
// of the default window's size.

#include "bench/benchhome.h"
#include "ui/detailpage.h"
#include "bench/idlehost.h"
#include "storage/reckoner.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Year = 2026;

struct Fixture
{
    Fixture()
        : page(&host, &host)
    {
        host.resize(529, 563);
        page.setGeometry(10, 30, 509, 523);
        page.setHolidayWeekdays(host.holidayWeekdays());
        host.show();
    }
    benchhome::HomeDatabase database;
    IdleHost host;
    DetailPage page;
};

// Argument 0: the page is filled; 1: it is also laid out and drawn, as the
// window's next paint would.
void showDay(benchmark::State &state, Fixture &fixture, const QDate &date)
{
    const SdDate day = Reckoner::day(date);
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        fixture.page.showDate(day);
        if (paint) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            benchmark::DoNotOptimize(fixture.page.grab());
        }
        benchmark::DoNotOptimize(fixture.page.shownDay());
    }
}

// The day after the year's Sasih pivot: the shortest lunar walk.
void BM_ShowDateNearPivot(benchmark::State &state)
{
    Fixture fixture;
    showDay(state, fixture, Reckoner::pivots(Year).sasih.date.addDays(1));
}
BENCHMARK(BM_ShowDateNearPivot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Late December: the longest lunar walk of the year.
void BM_ShowDateInDecember(benchmark::State &state)
{
    Fixture fixture;
    showDay(state, fixture, QDate(Year, 12, 28));
}
BENCHMARK(BM_ShowDateInDecember)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1 January back to 31 December and forth: two year loads per round.
void BM_StepAcrossNewYear(benchmark::State &state)
{
    Fixture fixture;
    fixture.page.showDate(Reckoner::day(QDate(Year, 1, 1)));
    for (auto _ : state) {
        fixture.page.gotoPrevDate();
        fixture.page.gotoNextDate();
    }
}
BENCHMARK(BM_StepAcrossNewYear)->Unit(benchmark::kMillisecond);

} // namespace
