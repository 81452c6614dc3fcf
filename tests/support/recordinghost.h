#pragma once

// A stand-in for the main window: it records what a page asks of it, and
// can react to a page change the way the window does (the window refreshes
// the event page when the form returns to it).

#include "engine/sddate.h"
#include "ui/pagehost.h"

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
    void showDay(const SdDate &day) override { record(QStringLiteral("showDay"), day); }
    void showDayEvents(const SdDate &day) override { record(QStringLiteral("showDayEvents"), day); }
    void showMonth() override { calls.append(QStringLiteral("showMonth")); }
    void setActiveDate(const QDate &date) override
    {
        calls.append(QStringLiteral("setActiveDate %1").arg(date.toString(Qt::ISODate)));
    }
    void toggleEventPage() override { calls.append(QStringLiteral("toggleEventPage")); }
    void returnTo(QWidget *page) override
    {
        calls.append(QStringLiteral("returnTo"));
        currentPage = page;
        if (onReturnTo)
            onReturnTo(page);
    }

    QStringList calls;
    QWidget *currentPage = nullptr;
    std::function<void(QWidget *)> onReturnTo;

private:
    void record(const QString &call, const SdDate &day)
    {
        calls.append(call + QLatin1Char(' ') + day.date().toString(Qt::ISODate));
    }
};
