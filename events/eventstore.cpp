#include "events/eventstore.h"

#include "storage/dbconnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

qint64 scalar(const char *statement)
{
    QSqlQuery query;
    return query.exec(QLatin1String(statement)) && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

EventStore &EventStore::instance()
{
    static EventStore store;
    return store;
}

bool EventStore::save(const Event &event, bool *locked)
{
    if (!DbConnection::saveEvent(event, locked))
        return false;
    emit changed();
    return true;
}

bool EventStore::remove(qint64 id)
{
    if (!DbConnection::deleteEvent(id))
        return false;
    emit changed();
    return true;
}

EventStore::Version EventStore::currentVersion()
{
    return {DbConnection::databaseFilePath(), scalar("PRAGMA data_version"),
            scalar("select total_changes()")};
}

DayEvents EventStore::dayEvents()
{
    const Version now = currentVersion();
    if (!m_index || !(now == m_version)) {
        m_index = std::make_shared<const EventIndex>(DbConnection::allEvents());
        m_version = now;
    }
    DayEvents events(m_index);
    events.setCutiBersama(m_cutiBersama);
    return events;
}

void EventStore::setCutiBersama(bool shown)
{
    if (shown == m_cutiBersama)
        return;
    m_cutiBersama = shown;
    emit changed();
}
