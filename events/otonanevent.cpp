#include "events/otonanevent.h"

#include "events/dayevents.h"

bool isOtonanEvent(const DayEventItem &item)
{
    const Event &e = item.event;
    return item.isOwn() && e.nama().startsWith(QLatin1String("Otonan ")) && e.isWukuSet() && e.isSaptaWaraSet()
        && e.isPancaWaraSet() && e.criteriaCount() == 3;
}
