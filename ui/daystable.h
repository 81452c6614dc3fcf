#pragma once

// The month grid, laid out like a printed Balinese calendar: every column is
// one week with Sunday on top (so a column is a stretch of one wuku), the top
// row names each week's wuku, ingkel and number, the left column names the
// weekdays. Six weeks of day cells, filled from one event query.

#include <QDate>
#include <QList>
#include <QWidget>

class CalendarBlock;
class PageHost;
class SdDate;
class Token;

class DaysTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WeekCount = 6;
    static constexpr int CellCount = WeekCount * 7;

    DaysTable(QWidget *parent, PageHost *window);

    // Week-major: cell k shows week k / 7, weekday k % 7 (0 = Sunday).
    const QList<CalendarBlock *> &cells() const { return dayCells; }
    const QList<Token *> &weekdayTokens() const { return weekdayLabels; }
    const QList<Token *> &weekTokens() const { return weekLabels; }
    // The selected cell's day; null when none is selected.
    QDate selectedDate() const;

    // The number of d's week in its year, weeks starting on Sunday and the
    // partial first week counted as week 1.
    static int weekNumber(const QDate &d);

    // The day drawn as today (the window's clock); the system date at first.
    void setToday(const QDate &date);

public slots:
    void displayDate(const QDate &date);
    void selectDate(int year, int month, int day);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void fillWeekLabels(const QDate &shownMonth, const QDate &start);
    void fillCells(const QDate &shownMonth, const QDate &start);

    QList<CalendarBlock *> dayCells;
    QList<Token *> weekdayLabels;
    QList<Token *> weekLabels;
    PageHost *window;
    QDate today = QDate::currentDate();
};
