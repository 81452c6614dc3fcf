#pragma once

// What a notice says: a title and plain-text lines naming the days'
// events, and the day "Buka" opens. Reminders due together make one notice,
// and so do those missed while the program was not running.

#include "reminders/reminderplan.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

struct ReminderNotice
{
    Q_DECLARE_TR_FUNCTIONS(ReminderNotice)

public:
    QString title;
    QString body; // plain text, a line per day or name
    QDate day;    // what "Buka" opens

    // `today` words the days ("Besok", "3 hari lagi"); `missed` titles the
    // notice of reminders that fell due while nobody saw them.
    static ReminderNotice of(const QList<Reminder> &reminders, const QDate &today, bool missed);
    // "Hari ini", "Besok", "Kemarin", "3 hari lagi", "3 hari lalu".
    static QString relativeDay(const QDate &day, const QDate &today);
    static QString longDate(const QDate &day);
};
