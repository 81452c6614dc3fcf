#pragma once

// The month and year switch of the month page and the event page: previous
// and next month around the month's name (a menu of the twelve months),
// previous and next year around the year (a menu of years near it). It
// only moves a date; the page decides what the date means.

#include <QDate>
#include <QWidget>

class Button;
class QMenu;

class MonthNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit MonthNavigator(QWidget *parent);

    // Shows the month and year of `date` without announcing it.
    void setDate(const QDate &date);
    QDate date() const { return m_date; }

    QMenu *monthMenu() const { return m_monthMenu; }
    QMenu *yearMenu() const { return m_yearMenu; }
    // The month's name and the year, for a page that sizes its header.
    QList<QWidget *> texts() const;

    // Moving keeps the day of the month where the month has it, else the
    // month's last day.
    void stepMonths(int months);
    void stepYears(int years);

public slots:
    void showMonths();
    void showYears();

signals:
    // The user moved to another month or year.
    void dateChosen(const QDate &date);

private:
    void choose(int year, int month);
    void popUpBelow(QMenu *menu, QWidget *left, QWidget *middle, QWidget *right);

    QDate m_date;
    Button *m_prevMonth;
    Button *m_month;
    Button *m_nextMonth;
    Button *m_prevYear;
    Button *m_year;
    Button *m_nextYear;
    QMenu *m_monthMenu;
    QMenu *m_yearMenu;
};
