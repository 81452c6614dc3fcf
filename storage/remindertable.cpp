#include "storage/remindertable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace ReminderTable {

bool ensure(const QSqlDatabase &db)
{
    // Looked up first: a file another program holds locked is only read.
    QSqlQuery query(db);
    if (query.exec(Exists) && query.next())
        return true;
    return query.exec(Create);
}

QHash<qint64, EventReminder> readAll(const QSqlDatabase &db)
{
    QHash<qint64, EventReminder> reminders;
    QSqlQuery query(db);
    if (!query.exec(SelectAll))
        return reminders;
    while (query.next()) {
        const int days = query.value(1).toInt();
        const int minute = query.value(2).toInt();
        // A row written by hand out of range counts as none, not as a guess.
        const bool valid = days >= 0 && days <= 7 && minute >= 0 && minute < 24 * 60;
        reminders.insert(query.value(0).toLongLong(),
                         valid ? EventReminder{days, QTime(minute / 60, minute % 60)}
                               : EventReminder{});
    }
    return reminders;
}

bool write(const QSqlDatabase &db, qint64 eventId, const EventReminder &reminder,
           bool followKind)
{
    if (!ensure(db))
        return false;
    QSqlQuery query(db);
    if (followKind) {
        query.prepare(Delete);
        query.addBindValue(eventId);
        return query.exec();
    }
    query.prepare(Upsert);
    query.addBindValue(eventId);
    query.addBindValue(reminder.daysBefore);
    query.addBindValue(reminder.isNone() ? 0 : reminder.at.hour() * 60 + reminder.at.minute());
    return query.exec();
}

qint64 lastInsertedId(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(LastInsertedId) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

} // namespace ReminderTable
