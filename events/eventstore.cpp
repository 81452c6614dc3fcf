#include "events/eventstore.h"

#include "storage/dbconnection.h"

EventStore &EventStore::instance()
{
    static EventStore store;
    return store;
}

bool EventStore::save(const Event &event)
{
    if (!DbConnection::saveEvent(event))
        return false;
    emit changed();
    return true;
}

bool EventStore::remove(qint64 id)
{
    if (!DbConnection::deleteEvent(int(id)))
        return false;
    emit changed();
    return true;
}
