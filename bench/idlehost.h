#pragma once

// A window for the page benchmarks: the page only reports back to it, and
// nothing is timed there.

#include "ui/pagehost.h"

#include <QWidget>

class IdleHost : public QWidget, public PageHost
{
public:
    QList<int> holidayWeekdays() const override { return {Qt::Sunday}; }
    int firstDayOfWeek() const override { return Qt::Sunday; }
    void showDay(const SdDate &) override {}
    void showDayEvents(const SdDate &) override {}
    void showMonth() override {}
    void setActiveDate(const QDate &) override {}
    void toggleEventPage() override {}
    void returnTo(QWidget *) override {}
};
