#pragma once

// The events that fall on a run of days (the tool's ranges, an export).
// Days are asked for in ascending order; the candidates of a whole calendar
// month come from one range query, and each day keeps those that fallsOn()
// accepts, so a long range costs one query per month rather than one per day.

#include "event.h"

#include <QDate>
#include <QList>

class SdDate;

class DayEvents
{
public:
    // In ascending ID order. The day must be reckoned with the pivots of
    // its own year (they also reckon the rest of its month).
    QList<Event> of(const SdDate &day);

private:
    QDate m_from; // first day of the month held
    QDate m_to;   // first day after it
    QList<Event> m_candidates;
};
