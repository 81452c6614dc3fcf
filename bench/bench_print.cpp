// The printed calendar: a year's twelve pages as a PDF written to memory,
// and one month painted into a page-sized image, with the default rows and
// with 10,000 stored events.

#include "bench/userevents.h"

#include "print/calendarprint.h"
#include "print/monthgrid.h"
#include "print/monthgridpainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

void yearPdf(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(int(state.range(0)));
    const CalendarPrint print(QDate(2026, 1, 1), CalendarPrint::Scope::Year, true);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            print.paint(&writer);
        }
        bytes = buffer.size();
    }
    state.counters["pages"] = print.pageCount();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(yearPdf)->Name("BM_YearPdf/extraEvents")->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

void paintGrid(benchmark::State &state)
{
    benchhome::UserEventsDatabase database(0);
    const MonthGrid grid = MonthGrid::of(QDate(2026, 12, 1), QDate(), {Qt::Sunday});
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        paintMonthGrid(painter, image.rect(), grid, GridStyle::print());
    }
}
BENCHMARK(paintGrid)->Name("BM_PaintMonthGrid/1600x1200")->Unit(benchmark::kMillisecond);

} // namespace
