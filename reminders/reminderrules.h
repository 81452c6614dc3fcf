#pragma once

// When each kind is reminded, as the settings page changes it: so many days
// before at the evening time, and on the morning of the day itself. Kept in
// "Settings.ini", group "Reminders"; a missing key keeps its default.

#include "reminders/reminderkind.h"

#include <QHash>
#include <QTime>

struct KindRule
{
    static constexpr int None = -1;
    int daysBefore = None; // -1, or 1..7 days ahead at ReminderRules::evening()
    bool onTheDay = false; // also at ReminderRules::morning() of the day

    bool operator==(const KindRule &o) const
    {
        return daysBefore == o.daysBefore && onTheDay == o.onTheDay;
    }
};

class ReminderRules
{
public:
    // The choices the settings page and the event form offer.
    static constexpr int DaysBeforeChoices[] = {1, 2, 3, 7};
    static constexpr int MaxDaysBefore = 7;

    // The defaults of every kind, 18:00 and 06:00.
    ReminderRules();

    KindRule rule(ReminderKind kind) const { return m_rules.value(kind); }
    void setRule(ReminderKind kind, const KindRule &rule) { m_rules.insert(kind, rule); }
    QTime evening() const { return m_evening; }
    void setEvening(const QTime &time) { m_evening = time; }
    QTime morning() const { return m_morning; }
    void setMorning(const QTime &time) { m_morning = time; }

    static ReminderRules load(const QString &settingsFile);
    void save(const QString &settingsFile) const;

    bool operator==(const ReminderRules &o) const
    {
        return m_rules == o.m_rules && m_evening == o.m_evening && m_morning == o.m_morning;
    }

private:
    QHash<ReminderKind, KindRule> m_rules;
    QTime m_evening;
    QTime m_morning;
};
