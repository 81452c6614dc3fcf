#include "daystable.h"

#include "calendarblock.h"
#include "pagehost.h"
#include "token.h"

#include "events/eventstore.h"

#include <dayattributes.h>
#include <names.h>
#include "storage/daysequence.h"
#include "storage/reckoner.h"

#include <QGridLayout>

namespace {
constexpr int LabelFontPx = 11;
} // namespace
#include <QLocale>

DaysTable::DaysTable(QWidget *parent, PageHost *window)
    : QWidget(parent)
    , window(window)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignCenter);

    const auto centred = [this](Token *token) {
        token->setAlignment(Qt::AlignCenter);
        return token;
    };
    auto *corner = centred(new Token(this));
    corner->setText(QString("%1<br>%2<br>%3").arg(tr("Wuku"), tr("Ingkel"), tr("Minggu ke")));
    grid->addWidget(corner, 0, 0);

    for (int week = 0; week < WeekCount; ++week) {
        Token *label = centred(new Token(this));
        label->setRightEdge(week == WeekCount - 1);
        weekLabels.append(label);
        grid->addWidget(label, 0, week + 1);
    }
    for (int weekday = 0; weekday < 7; ++weekday) {
        Token *label = centred(new Token(this));
        label->setBottomEdge(weekday == 6);
        weekdayLabels.append(label);
        grid->addWidget(label, weekday + 1, 0);
    }
    for (int k = 0; k < CellCount; ++k) {
        auto *cell = new CalendarBlock(this);
        const int week = k / 7;
        const int weekday = k % 7;
        cell->setRightEdge(week == WeekCount - 1);
        cell->setBottomEdge(weekday == 6);
        connect(cell, &CalendarBlock::detailRequested, this, [window](const SdDate &day) {
            if (window)
                window->showDay(day);
        });
        connect(cell, &CalendarBlock::eventsRequested, this, [window](const SdDate &day) {
            if (window)
                window->showDayEvents(day);
        });
        dayCells.append(cell);
        grid->addWidget(cell, weekday + 1, week + 1);
    }

    displayDate(today);
}

int DaysTable::weekNumber(const QDate &d)
{
    const QDate jan1(d.year(), 1, 1);
    const qint64 n = jan1.daysTo(d);
    if (jan1.dayOfWeek() == Qt::Sunday)
        return int(n / 7 + 1);
    if (d.dayOfWeek() != Qt::Sunday && d.dayOfWeek() >= jan1.dayOfWeek())
        return int(n / 7 + 1);
    return int(n / 7 + 2);
}

void DaysTable::setToday(const QDate &date)
{
    today = date;
}

void DaysTable::displayDate(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    const QLocale locale;

    // Weeks run Sunday to Saturday; Sunday is the holiday row.
    weekdayLabels[0]->setText(QString("<font color=\"red\">%1<br>%2</font>")
                                  .arg(locale.dayName(Qt::Sunday), weekdayName(Qt::Sunday)));
    for (int k = 1; k < 7; ++k)
        weekdayLabels[k]->setText(QString("%1<br>%2").arg(locale.dayName(k), weekdayName(k)));

    // The Sunday before the 1st; a whole week before when the 1st is a Sunday.
    const QDate start = first.addDays(-first.dayOfWeek());
    fillWeekLabels(first, start);
    fillCells(first, start);
}

void DaysTable::fillWeekLabels(const QDate &shownMonth, const QDate &start)
{
    bool boundaryShown = false;
    for (int week = 0; week < WeekCount; ++week) {
        const QDate sunday = start.addDays(7 * week);
        const SdDate day = Reckoner::day(sunday);
        const QString wuku = wukuName(day.wuku());
        const QString ingkel = ingkelName(::ingkel(day));
        const int number = weekNumber(sunday);
        QString text;
        if (!boundaryShown && shownMonth.month() == 1 && QDate(shownMonth.year(), 1, 1).dayOfWeek() != Qt::Sunday) {
            // This week began in December: its old number, and week 1.
            text = QString("%1<br>%2<br><font color=\"gray\">%3</font> / 1").arg(wuku, ingkel).arg(number);
            boundaryShown = true;
        } else if (!boundaryShown && sunday.month() == 12 && sunday.day() >= 26) {
            // The week runs into January: it is also week 1 of the new year.
            text = QString("%1<br>%2<br>%3 / <font color=\"gray\">1</font>").arg(wuku, ingkel).arg(number);
            boundaryShown = true;
        } else {
            text = QString("%1<br>%2<br>%3").arg(wuku, ingkel).arg(number);
        }
        weekLabels[week]->setText(text);
    }
}

void DaysTable::fillCells(const QDate &shownMonth, const QDate &start)
{
    // Each day from its own year's pivots, as every other page reckons it.
    DaySequence days;
    DayEvents events = EventStore::instance().dayEvents();
    const QList<int> holidayWeekdays = window ? window->holidayWeekdays() : QList<int>();

    for (int k = 0; k < CellCount; ++k) {
        CalendarBlock *cell = dayCells[k];
        const SdDate day = days.day(start.addDays(k));
        const QDate d = day.date();
        cell->setDate(day);
        cell->setToday(d == today);
        cell->setInMonth(d.month() == shownMonth.month());
        if (holidayWeekdays.contains(d.dayOfWeek()))
            cell->setHolidayWeekday(true);
        cell->setDayText(QString::number(d.day()));
        cell->setPancaWaraText(pancaWaraName(day.pancaWara()));
        cell->setTriWaraText(triWaraName(day.triWara()));

        const DaySummary summary = events.of(day);
        cell->setLocalHoliday(summary.hasLocalHoliday());
        cell->setNationalHoliday(summary.hasNationalHoliday());
        cell->setHasNormalEvent(summary.hasNormalEvent());
        cell->setHasMemo(summary.hasMemo());
        cell->setHasRerainan(summary.hasRerainan());
        cell->setToolTip(summary.toolTip());
        cell->update();
    }
}

void DaysTable::resizeEvent(QResizeEvent *e)
{
    // The labels grow with the grid, from the size that fits the default
    // window's columns.
    const double scale = qMax(1.0, qMin(width() / (7 * 72.0), height() / (8 * 55.0)));
    QFont labelFont = font();
    labelFont.setPixelSize(qRound(LabelFontPx * scale));
    for (QWidget *label : findChildren<Token *>())
        label->setFont(labelFont);
    QWidget::resizeEvent(e);
}

QDate DaysTable::selectedDate() const
{
    for (const CalendarBlock *cell : dayCells) {
        if (cell->isSelected())
            return cell->date().date();
    }
    return {};
}

void DaysTable::selectDate(int year, int month, int day)
{
    const QDate wanted(year, month, day);
    for (CalendarBlock *cell : std::as_const(dayCells)) {
        cell->setSelected(cell->date().date() == wanted);
        cell->update();
    }
}

void DaysTable::mousePressEvent(QMouseEvent *)
{
    for (CalendarBlock *cell : std::as_const(dayCells)) {
        cell->setSelected(false);
        cell->update();
    }
}
