#include "holydays.h"

#include <dbconnection.h>
#include <event.h>
#include <placeholders.h>

QStringList holyDayNames(const SdDate &day)
{
    QStringList names;
    for (const Event &event : DbConnection::eventsOfDay(day)) {
        const bool holy = event.tipeEvent() == Event::Rerainan || event.tipeLibur() == Event::LiburLokal
                          || event.tipeLibur() == Event::LiburNasional;
        if (holy && event.fallsOn(day))
            names.append(expandPlaceholders(event.nama(), day));
    }
    return names;
}
