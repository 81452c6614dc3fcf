#include "holydays.h"

#include <dbconnection.h>
#include <event.h>
#include <placeholders.h>

QStringList holyDayNames(const SdDate &day)
{
    QStringList names;
    for (const Event &event : DbConnection::eventsOfDay(day)) {
        if (isHolyDayOrHoliday(event.tipeEvent(), event.tipeLibur()) && event.fallsOn(day))
            names.append(expandPlaceholders(event.nama(), day));
    }
    return names;
}

bool isHolyDayOrHoliday(int tipeEvent, int tipeLibur)
{
    return tipeEvent == Event::Rerainan || tipeLibur == Event::LiburLokal || tipeLibur == Event::LiburNasional;
}
