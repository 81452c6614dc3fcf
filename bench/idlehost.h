#pragma once

// A window for the page benchmarks: the page only reports back to it, and
// nothing is timed there.

#include <pagehost.h>

#include <QWidget>

class IdleHost : public QWidget, public PageHost
{
public:
    QList<int> holidayWeekdays() const override { return {Qt::Sunday}; }
    int firstDayOfWeek() const override { return Qt::Sunday; }
    void switchPage(SdDate *, bool) override {}
    void setActiveDate(int, int, int) override {}
    void toggleEventPage() override {}
    void toggleCurrentPage(QWidget *) override {}
};
