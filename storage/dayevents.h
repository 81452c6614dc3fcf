#pragma once

// The events that fall on a run of days (the tool's ranges, an export). All
// rows are read once, on the first day asked for; each day keeps those that
// fallsOn() accepts, so a long range costs one query instead of one a month.

#include "event.h"

#include <QList>

#include <array>

class SdDate;

class DayEvents
{
public:
    // In ascending ID order.
    QList<Event> of(const SdDate &day);

private:
    bool m_read = false;
    QList<Event> m_candidates; // ascending ID
    // Positions in m_candidates, ascending: by the day of the month a row
    // names, and the rows naming none.
    std::array<QList<qsizetype>, 32> m_byDayOfMonth;
    QList<qsizetype> m_anyDay;
};
