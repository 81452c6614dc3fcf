#pragma once

// Stands in for the main window where a page or the grid is tested alone:
// it records what the page asks of its host.

#include "pagehost.h"
#include "sddate.h"

#include <QDate>
#include <QList>
#include <QWidget>

class FakeHost : public QWidget, public PageHost
{
    Q_OBJECT

public:
    struct Switch
    {
        QDate date; // null for "back to the month page"
        bool toEventPage;
    };

    QList<int> holidayWeekdays() const override { return {Qt::Sunday}; }
    int firstDayOfWeek() const override { return Qt::Sunday; }
    Q_INVOKABLE void switchPage(SdDate *date, bool isToEventPage) override
    {
        switches.append({date ? date->date() : QDate(), isToEventPage});
    }
    void setActiveDate(int year, int month, int day) override { activeDates.append(QDate(year, month, day)); }
    void toggleEventPage() override { ++eventPageToggles; }
    void toggleCurrentPage(QWidget *page) override { currentPages.append(page); }

    QList<Switch> switches;
    QList<QDate> activeDates;
    QList<QWidget *> currentPages;
    int eventPageToggles = 0;
};
