#pragma once

// The reminders of a span: for every day, its events sorted into kinds (and
// the day itself when it is Kajeng Kliwon), each reminded as its kind's rule
// or the own event's choice says. Items of one kind reminded at the same
// moment for the same day make one reminder that names them all.

#include "reminders/reminderrules.h"
#include "storage/remindertable.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTime>

#include <functional>

class DayEvents;
struct DayEventItem;

struct Reminder
{
    QDateTime at;      // local time it falls due
    QDate date;        // the day it reminds of
    ReminderKind kind;
    QStringList names; // plain text, in the day's order

    bool operator==(const Reminder &o) const
    {
        return at == o.at && date == o.date && kind == o.kind && names == o.names;
    }
};

// One moment of reminding: so many days before the day, at a local time.
struct ReminderLead
{
    int daysBefore; // 0: the day itself
    QTime at;

    // Minutes from the start of the day itself (negative: before it), as an
    // alarm of an all-day entry counts them.
    int minutesFromDayStart() const { return -daysBefore * 24 * 60 + at.hour() * 60 + at.minute(); }
    bool operator==(const ReminderLead &o) const { return daysBefore == o.daysBefore && at == o.at; }
};

class ReminderPlan
{
public:
    ReminderPlan(const ReminderRules &rules, const QHash<qint64, EventReminder> &ownChoices);

    // From the settings file and the open database.
    static ReminderPlan load(const QString &settingsFile);

    // When an item of the events layer is reminded; empty: never.
    QList<ReminderLead> leadsOf(const DayEventItem &item) const;
    QList<ReminderLead> leadsOf(ReminderKind kind) const;

    // leadsOf() as alarm minutes from the start of the item's day, for
    // an export's VALARMs.
    std::function<QList<int>(const DayEventItem &item)> alarmMinutes() const;

    // Reminders falling due in (after, until], in order of time, then day,
    // then kind; `events` gives the days' events.
    QList<Reminder> between(DayEvents &events, const QDateTime &after, const QDateTime &until) const;

private:
    ReminderRules m_rules;
    QHash<qint64, EventReminder> m_own;
};
