#pragma once

#include "page.h"

#include <QList>

class PageHost;
class SdDate;

// Interim: the day detail page has not landed yet; its place in the window
// holds an empty page with the operations the window calls.
class DetailPage : public Page
{
    Q_OBJECT

public:
    DetailPage(QWidget *parent, PageHost *host) : Page(parent), host(host) {}
    void setHolidayWeekdays(const QList<int> &days) { holidayWeekdays = days; }

public slots:
    void showDate(const SdDate &) {}
    void resetToFirstSubPage() {}

private:
    PageHost *host;
    QList<int> holidayWeekdays;
};
