#pragma once

#include "eventrecord/event.h"

#include <QHash>
#include <QList>

// Rows indexed once by what pins them to days (a Gregorian date, a Pawukon
// day, a lunar day, a day of the month, a wuku, a month of the year; the
// rest unpinned), so that a day looks only at the rows that can fall on it
// and asks Event::fallsOn() of those. With a hundred thousand rows a day
// costs a few hundred rule tests instead of a hundred thousand.
class EventIndex
{
public:
    EventIndex() = default;
    explicit EventIndex(QList<Event> events);

    struct Hit
    {
        const Event *event;
        int lunarMonth; // the month of the lunar day it fell through, else -1
    };

    // The rows that fall on the day, in ascending ID order. The pointers
    // live as long as the index.
    QList<Hit> fallingOn(const EventDay &day) const;
    qsizetype size() const { return m_events.size(); }

private:
    QList<Event> m_events; // ascending ID
    QHash<qint64, QList<qsizetype>> m_pinned;
    QList<qsizetype> m_unpinned;
};
