#include "print/monthgrid.h"

#include "events/holydays.h"
#include "storage/dbconnection.h"
#include "storage/defaultevents.h"
#include "storage/daysequence.h"

#include "engine/dayattributes.h"
#include "texts/names.h"
#include "eventrecord/placeholders.h"

#include <QCoreApplication>

bool DayEventLine::isHoly() const
{
    return isHolyDayOrHoliday(tipeEvent, tipeLibur);
}

bool GridDay::hasLocalHoliday() const
{
    for (const DayEventLine &line : events) {
        if (line.tipeLibur == Event::LiburLokal)
            return true;
    }
    return false;
}

bool GridDay::hasNationalHoliday() const
{
    for (const DayEventLine &line : events) {
        if (line.tipeLibur == Event::LiburNasional)
            return true;
    }
    return false;
}

bool GridDay::hasTipe(int tipe) const
{
    for (const DayEventLine &line : events) {
        if (line.tipeEvent == tipe)
            return true;
    }
    return false;
}

int GridDay::sasih() const
{
    return day.shownSasihMonth();
}

QString GridDay::toolTip() const
{
    QString normal, memo, rerainan;
    for (const DayEventLine &event : events) {
        // Names are data: escaped, never read as markup.
        const QString line = "- " + event.name.toHtmlEscaped() + "<br>";
        switch (event.tipeEvent) {
        case Event::Normal: normal += line; break;
        case Event::Memo: memo += line; break;
        case Event::Rerainan: rerainan += line; break;
        default: break;
        }
    }
    QString tip;
    if (!rerainan.isEmpty())
        tip += QCoreApplication::translate("DaysTable", "<b>Rerainan/Hari Raya:</b><br>") + rerainan;
    if (!memo.isEmpty())
        tip += QCoreApplication::translate("DaysTable", "<b>Memo:</b><br>") + memo;
    if (!normal.isEmpty())
        tip += QCoreApplication::translate("DaysTable", "<b>Normal Event:</b><br>") + normal;
    tip.chop(4); // the last "<br>"
    return tip;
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

    const QList<Event> candidates = DbConnection::eventsInRange(grid.m_days[0].day, start.addDays(CellCount));
    const qint64 lastDefault = lastDefaultEventId();
    for (GridDay &cell : grid.m_days) {
        const EventDay matchable(cell.day);
        for (const Event &event : candidates) {
            if (event.fallsOn(matchable))
                cell.events.append({expandPlaceholders(event.nama(), cell.day), event.tipeEvent(), event.tipeLibur(),
                                    event.id() > lastDefault});
        }
    }
    return grid;
}
