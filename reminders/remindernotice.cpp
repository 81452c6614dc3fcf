#include "reminders/remindernotice.h"

#include <QLocale>
#include <QMap>
#include <QStringList>

QString ReminderNotice::longDate(const QDate &day)
{
    return QLocale(QLocale::Indonesian).toString(day, QStringLiteral("dddd, d MMMM yyyy"));
}

QString ReminderNotice::relativeDay(const QDate &day, const QDate &today)
{
    const qint64 days = today.daysTo(day);
    if (days == 0)
        return tr("Hari ini");
    if (days == 1)
        return tr("Besok");
    if (days == -1)
        return tr("Kemarin");
    return days > 0 ? tr("%1 hari lagi").arg(days) : tr("%1 hari lalu").arg(-days);
}

ReminderNotice ReminderNotice::of(const QList<Reminder> &reminders, const QDate &today, bool missed)
{
    // The names of each day, once each, in the order they fell due.
    QMap<QDate, QStringList> byDay;
    for (const Reminder &reminder : reminders) {
        QStringList &names = byDay[reminder.date];
        for (const QString &name : reminder.names)
            if (!names.contains(name))
                names.append(name);
    }
    ReminderNotice notice;
    if (byDay.isEmpty())
        return notice;
    if (byDay.size() == 1 && !missed) {
        notice.day = byDay.firstKey();
        notice.title = QStringLiteral("%1: %2").arg(relativeDay(notice.day, today), longDate(notice.day));
        notice.body = byDay.first().join(QLatin1Char('\n'));
        return notice;
    }
    notice.title = missed ? tr("Pengingat yang terlewat") : tr("Pengingat");
    QStringList lines;
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
        lines.append(QStringLiteral("%1 (%2): %3")
                         .arg(longDate(it.key()), relativeDay(it.key(), today),
                              it.value().join(QStringLiteral(", "))));
        // The nearest day still to come, else the latest one past.
        if (!notice.day.isValid() || notice.day < today)
            notice.day = it.key();
    }
    notice.body = lines.join(QLatin1Char('\n'));
    return notice;
}
