#include "ui/daystable.h"

#include "ui/calendarblock.h"
#include "ui/pagehost.h"

#include "print/monthgridpainter.h"

#include <QPainter>

DaysTable::DaysTable(QWidget *parent, PageHost *window)
    : QWidget(parent)
    , window(window)
{
    for (int k = 0; k < CellCount; ++k) {
        auto *cell = new CalendarBlock(this);
        connect(cell, &CalendarBlock::detailRequested, this, [window](const SdDate &day) {
            if (window)
                window->showDay(day);
        });
        connect(cell, &CalendarBlock::eventsRequested, this, [window](const SdDate &day) {
            if (window)
                window->showDayEvents(day);
        });
        dayCells.append(cell);
    }
    placeCells();
    displayDate(today);
}

void DaysTable::placeCells()
{
    for (int k = 0; k < CellCount; ++k)
        dayCells[k]->setGeometry(monthGridCellRect(rect(), k));
}

void DaysTable::setToday(const QDate &date)
{
    today = date;
}

void DaysTable::displayDate(const QDate &date)
{
    m_grid = MonthGrid::of(date, today, window ? window->holidayWeekdays() : QList<int>());
    for (int k = 0; k < CellCount; ++k)
        dayCells[k]->setDay(m_grid.days()[k]);
    update();
}

void DaysTable::resizeEvent(QResizeEvent *e)
{
    placeCells();
    QWidget::resizeEvent(e);
}

void DaysTable::paintEvent(QPaintEvent *)
{
    int selected = -1;
    for (int k = 0; k < CellCount; ++k) {
        if (dayCells[k]->isSelected())
            selected = k;
    }
    QPainter painter(this);
    paintMonthGrid(painter, rect(), m_grid, GridStyle::screen(selected));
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
    for (CalendarBlock *cell : std::as_const(dayCells))
        cell->setSelected(cell->date().date() == wanted);
}

void DaysTable::mousePressEvent(QMouseEvent *)
{
    for (CalendarBlock *cell : std::as_const(dayCells))
        cell->setSelected(false);
}
