#pragma once

#include "page.h"

class Event;
class PageHost;
class SdDate;

// Interim: the event page has not landed yet.
class EventPage : public Page
{
    Q_OBJECT

public:
    EventPage(QWidget *parent, PageHost *host) : Page(parent), host(host) {}

public slots:
    void showDay(const SdDate &) {}
    void showMonth(int, int) {}
    void showCatalog() {}
    void refresh() {}

signals:
    void createEvent(SdDate *date, int showMode, QWidget *caller);
    void editEvent(Event *event, QWidget *caller);

private:
    PageHost *host;
};
