#pragma once

// What a page of the main window may ask of the window: the week rules it
// paints with and the moves between pages. Pages hold a PageHost and never
// the window class itself, so each page builds and tests on its own.

#include <QList>

class QWidget;
class SdDate;

class PageHost
{
public:
    // Weekdays drawn as holidays (1 = Monday .. 7 = Sunday).
    virtual QList<int> holidayWeekdays() const = 0;
    // First row of the month grid (7 = Sunday).
    virtual int firstDayOfWeek() const = 0;
    // A day was chosen: the detail page (or the event page in day mode for
    // isToEventPage), only while the month page is current. A null date
    // brings the month page back. The host copies the day.
    virtual void switchPage(SdDate *date, bool isToEventPage) = 0;
    // The month page shows that month and selects that day.
    virtual void setActiveDate(int year, int month, int day) = 0;
    // Month page <-> event page in month mode.
    virtual void toggleEventPage() = 0;
    // Makes the given page current (the event form returns to its caller).
    virtual void toggleCurrentPage(QWidget *page) = 0;

protected:
    ~PageHost() = default;
};
