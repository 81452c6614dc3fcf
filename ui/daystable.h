#pragma once

// The month grid of the window, laid out like a printed Balinese calendar:
// every column is one week with Sunday on top (so a column is a stretch of
// one wuku), the top row names each week's wuku, ingkel and number, the left
// column names the weekdays. The month is gathered once (MonthGrid) and
// painted by the same code as a printed page; the table keeps only what is
// interactive: one clickable cell per day, the selection, the tool tips.

#include "print/monthgrid.h"

#include <QDate>
#include <QList>
#include <QWidget>

class CalendarBlock;
class PageHost;
class SdDate;

class DaysTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WeekCount = MonthGrid::WeekCount;
    static constexpr int CellCount = MonthGrid::CellCount;

    DaysTable(QWidget *parent, PageHost *window);

    // Week-major: cell k shows week k / 7, weekday k % 7 (0 = Sunday).
    const QList<CalendarBlock *> &cells() const { return dayCells; }
    // The month as shown, labels and events included.
    const MonthGrid &grid() const { return m_grid; }
    // The selected cell's day; null when none is selected.
    QDate selectedDate() const;

    static int weekNumber(const QDate &d) { return MonthGrid::weekNumber(d); }

    // The day drawn as today (the window's clock); the system date at first.
    void setToday(const QDate &date);

public slots:
    void displayDate(const QDate &date);
    void selectDate(int year, int month, int day);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    // On the rectangles the painting gives each day.
    void placeCells();

    QList<CalendarBlock *> dayCells;
    PageHost *window;
    MonthGrid m_grid;
    QDate today = QDate::currentDate();
};
