// Opening the event page as the window does: a month (one range query, the
// matching rule for every day and candidate, the list painted), a day, and a
// catalogue search (one page and its count), with the default rows and with
// 10,000 stored events.

#include "ui/eventpage.h"
#include "bench/idlehost.h"
#include "bench/userevents.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// A shown page of the window's default size.
struct ShownPage
{
    ShownPage()
    {
        page.resize(509, 523);
        page.show();
    }
    IdleHost host;
    EventPage page{nullptr, &host};
};

void monthMode(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    ShownPage shown;
    int month = 1;
    for (auto _ : state) {
        shown.page.showMonth(month, 2024);
        shown.page.repaint();
        month = month % 12 + 1;
    }
}
BENCHMARK(monthMode)->Name("BM_EventPageMonth/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void dayMode(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    ShownPage shown;
    int day = 1;
    for (auto _ : state) {
        shown.page.showDay(Reckoner::day(QDate(2024, 3, day)));
        shown.page.repaint();
        day = day % 31 + 1;
    }
}
BENCHMARK(dayMode)->Name("BM_EventPageDay/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Every stored event has an "a" in its name or description: the count runs
// over the whole table.
void catalogSearch(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    ShownPage shown;
    shown.page.showCatalog();
    auto *search = shown.page.findChild<QLineEdit *>(QStringLiteral("searchEdit"));
    search->setText(QStringLiteral("a"));
    for (auto _ : state) {
        shown.page.doSearch();
        shown.page.repaint();
    }
}
BENCHMARK(catalogSearch)->Name("BM_EventPageSearch/extraEvents")->Arg(0)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
