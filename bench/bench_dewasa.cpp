// The cost of the dewasa list of one day, and of the two month-wide tests
// that the detail page runs beside it. Days come from their year's pivots,
// as the pages build them.
#include "engine/dewasa.h"
#include "tests/support/pivots.h"
#include "engine/sddate.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <vector>

// Counts the heap allocations of the code being measured; glibc's own
// allocator does the work.
extern "C" void *__libc_malloc(std::size_t size);
namespace {
std::atomic<long> mallocCalls{0};
}
extern "C" void *malloc(std::size_t size)
{
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

constexpr int Year = 2026;

// Every day of the year, reckoned once; the loop only evaluates the rules.
std::vector<SdDate> daysOfYear(testpivots::PivotChain &chain)
{
    std::vector<SdDate> days;
    for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1))
        days.push_back(chain.day(d));
    return days;
}

void dewasaOneDay(benchmark::State &state)
{
    testpivots::PivotChain chain(Year, Year);
    const std::vector<SdDate> days = daysOfYear(chain);
    std::size_t i = 0;
    long items = 0;
    const long mallocsBefore = mallocCalls.load();
    for (auto _ : state) {
        const QList<int> list = dewasaItems(days[i]);
        items += list.size();
        benchmark::DoNotOptimize(list.constData());
        i = (i + 1) % days.size();
    }
    const double calls = double(state.iterations());
    state.counters["items/day"] = double(items) / calls;
    state.counters["mallocs/day"] = double(mallocCalls.load() - mallocsBefore) / calls;
}

// The month-wide tests walk every day of the sasih from the year's pivot;
// the argument is the month of the day asked about (early and late in the
// year, i.e. near and far from the Sasih pivot).
template <bool (SdDate::*test)() const>
void monthWide(benchmark::State &state)
{
    testpivots::PivotChain chain(Year, Year);
    const SdDate day = chain.day(QDate(Year, int(state.range(0)), 15));
    for (auto _ : state)
        benchmark::DoNotOptimize((day.*test)());
}

void isSasihAnglawean(benchmark::State &state) { monthWide<&SdDate::isSasihAnglawean>(state); }
void isWulanTanpaSirah(benchmark::State &state) { monthWide<&SdDate::isWulanTanpaSirah>(state); }

} // namespace

BENCHMARK(dewasaOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(isSasihAnglawean)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(isWulanTanpaSirah)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
