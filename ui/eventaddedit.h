#pragma once

#include "page.h"

class Event;
class PageHost;
class SdDate;

// Interim: the event form has not landed yet.
class EventAddEdit : public Page
{
    Q_OBJECT

public:
    EventAddEdit(QWidget *parent, PageHost *host) : Page(parent), host(host) {}

public slots:
    void initCreateEvent(SdDate *, int, QWidget *) {}
    void initCreateEvent(QWidget *) {}
    void initEditEvent(Event *, QWidget *) {}

signals:
    void goToPage(QWidget *page);

private:
    PageHost *host;
};
