#include "dayevents.h"

#include "dbconnection.h"
#include "sddate.h"

#include <algorithm>

QList<Event> DayEvents::of(const SdDate &day)
{
    const QDate date = day.date();
    if (!m_from.isValid() || date < m_from || date >= m_to) {
        m_from = QDate(date.year(), date.month(), 1);
        m_to = m_from.addMonths(1);
        m_candidates = DbConnection::eventsInRange(day.addDays(1 - date.day()), m_to);
        // The table hands rows out by ID already; the output promises it.
        std::stable_sort(m_candidates.begin(), m_candidates.end(),
                         [](const Event &a, const Event &b) { return a.id() < b.id(); });
    }
    QList<Event> falling;
    for (const Event &event : std::as_const(m_candidates))
        if (event.fallsOn(day))
            falling.append(event);
    return falling;
}
