#include "dayevents.h"

#include "dbconnection.h"
#include "sddate.h"

QList<Event> DayEvents::of(const SdDate &day)
{
    if (!m_read) {
        m_read = true;
        m_candidates = DbConnection::allEvents();
    }
    QList<Event> falling;
    for (const Event &event : std::as_const(m_candidates))
        if (event.fallsOn(day))
            falling.append(event);
    return falling;
}
