#pragma once

// The month page: the shown month's Saka year and the month/year switch on
// top, the month grid, and the row of page buttons with today's date and
// time below. It shows what the window tells it and reports what the user
// chose; the window decides what happens.

#include "ui/page.h"

#include <QDate>

class Button;
class DaysTable;
class MonthNavigator;
class PageHost;
class QLabel;

class MonthPage : public Page
{
    Q_OBJECT

public:
    MonthPage(QWidget *parent, PageHost *host);

    DaysTable *grid() const { return m_grid; }
    MonthNavigator *navigator() const { return m_navigator; }

    // The month of `active` in the header and the grid.
    void showMonthOf(const QDate &active);
    // Today's date and time on the today button.
    void setNow(const QDate &today, const QTime &time);

signals:
    void eventMonthClicked();
    void catalogClicked();
    void giftClicked();
    void todayClicked();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    Button *makeButton(const char *image, QSize size, const QString &toolTip);
    void scaleHeaderFont();

    QLabel *m_sakaLabel;
    MonthNavigator *m_navigator;
    DaysTable *m_grid;
    Button *m_eventMonthButton;
    Button *m_catalogButton;
    Button *m_giftButton;
    Button *m_todayButton;
};
