#pragma once

// A stand-in for the main window: it records what a page asks of it, and
// can react to a page change the way the window does (the window refreshes
// the event page when the form returns to it).

#include "pagehost.h"
#include "sddate.h"

#include <QStringList>
#include <QWidget>

#include <functional>

// List this header among a test's sources: it has its own meta object.
class RecordingHost : public QWidget, public PageHost
{
    Q_OBJECT

public:
    QList<int> holidayWeekdays() const override { return {7}; }
    int firstDayOfWeek() const override { return 7; }
    // Page calls it by name.
    Q_INVOKABLE void switchPage(SdDate *date, bool isToEventPage) override
    {
        calls.append(QStringLiteral("switchPage %1 %2")
                         .arg(date ? date->date().toString(Qt::ISODate) : QStringLiteral("null"))
                         .arg(isToEventPage));
    }
    void setActiveDate(int year, int month, int day) override
    {
        calls.append(QStringLiteral("setActiveDate %1").arg(QDate(year, month, day).toString(Qt::ISODate)));
    }
    void toggleEventPage() override { calls.append(QStringLiteral("toggleEventPage")); }
    void toggleCurrentPage(QWidget *page) override
    {
        calls.append(QStringLiteral("toggleCurrentPage"));
        currentPage = page;
        if (onToggleCurrentPage)
            onToggleCurrentPage(page);
    }

    QStringList calls;
    QWidget *currentPage = nullptr;
    std::function<void(QWidget *)> onToggleCurrentPage;
};
