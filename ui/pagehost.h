#pragma once

// What a page of the main window may ask of the window: the week rules it
// paints with and the moves between pages. Pages hold a PageHost and never
// the window class itself, so each page builds and tests on its own. Days
// travel by value.

#include <QList>

class QDate;
class QWidget;
class SdDate;

class PageHost
{
public:
    // Weekdays drawn as holidays (1 = Monday .. 7 = Sunday).
    virtual QList<int> holidayWeekdays() const = 0;
    // First row of the month grid (7 = Sunday).
    virtual int firstDayOfWeek() const = 0;
    // A day was chosen on the month page: its detail page, or the event page
    // for that day. Ignored while another page is current.
    virtual void showDay(const SdDate &day) = 0;
    virtual void showDayEvents(const SdDate &day) = 0;
    // Back to the month page.
    virtual void showMonth() = 0;
    // The month page shows the month of `date` and selects that day.
    virtual void setActiveDate(const QDate &date) = 0;
    // Month page <-> event page in month mode.
    virtual void toggleEventPage() = 0;
    // Makes `page` current again (the event form returns to its caller).
    virtual void returnTo(QWidget *page) = 0;

protected:
    ~PageHost() = default;
};
