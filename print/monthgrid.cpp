#include "print/monthgrid.h"

#include "events/eventstore.h"
#include "storage/daysequence.h"

#include "engine/dayattributes.h"
#include "texts/names.h"

#include <QCoreApplication>

int GridDay::sasih() const
{
    return day.shownSasihMonth();
}

QString WeekLabel::numberText() const
{
    return straddle == Straddle::None ? QString::number(number) : QString("%1 / 1").arg(number);
}

int MonthGrid::weekNumber(const QDate &d)
{
    const QDate jan1(d.year(), 1, 1);
    const qint64 n = jan1.daysTo(d);
    if (jan1.dayOfWeek() == Qt::Sunday)
        return int(n / 7 + 1);
    if (d.dayOfWeek() != Qt::Sunday && d.dayOfWeek() >= jan1.dayOfWeek())
        return int(n / 7 + 1);
    return int(n / 7 + 2);
}

MonthGrid MonthGrid::of(const QDate &month, const QDate &today, const QList<int> &holidayWeekdays)
{
    MonthGrid grid;
    grid.m_first = QDate(month.year(), month.month(), 1);
    grid.m_holidayWeekdays = holidayWeekdays;
    // The Sunday before the 1st; a whole week before when the 1st is a Sunday.
    const QDate start = grid.m_first.addDays(-grid.m_first.dayOfWeek());

    // Each day from its own year's pivots, as every other page reckons it.
    DaySequence days;
    for (int k = 0; k < CellCount; ++k) {
        GridDay &cell = grid.m_days[k];
        const QDate d = start.addDays(k);
        cell.day = days.day(d);
        cell.today = d == today;
        cell.inMonth = d.month() == grid.m_first.month();
        cell.holidayWeekday = holidayWeekdays.contains(d.dayOfWeek());
    }

    bool straddleShown = false;
    for (int week = 0; week < WeekCount; ++week) {
        const SdDate &sunday = grid.m_days[7 * week].day;
        WeekLabel &label = grid.m_weeks[week];
        label.wuku = wukuName(sunday.wuku());
        label.ingkel = ingkelName(::ingkel(sunday));
        label.number = weekNumber(sunday.date());
        if (!straddleShown && month.month() == 1 && QDate(month.year(), 1, 1).dayOfWeek() != Qt::Sunday) {
            label.straddle = WeekLabel::Straddle::FromOldYear;
            straddleShown = true;
        } else if (!straddleShown && sunday.date().month() == 12 && sunday.date().day() >= 26) {
            label.straddle = WeekLabel::Straddle::IntoNewYear;
            straddleShown = true;
        }
    }

    // The window's rows, indexed once (a printed year reads them once too).
    DayEvents events = EventStore::instance().dayEvents();
    for (GridDay &cell : grid.m_days) {
        cell.summary = events.of(cell.day);
        for (const DayEventItem &item : cell.summary.items())
            cell.events.append({item.name, item.event.tipeEvent(), item.tipeLibur(), item.isOwn(),
                                item.isHoly()});
    }
    return grid;
}
