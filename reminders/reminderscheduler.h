#pragma once

// Keeps reminders due against the wall clock. What was shown is remembered
// as a moment ("Reminders/deliveredUntil" in Settings.ini): everything due
// after it and up to now is handed out once, also what fell due while the
// program was not running (at most a week back; on the very first run,
// since the start of the day). The timer aims at the next reminder but
// wakes at least once a minute and asks the clock again, so a suspend or a
// changed clock never leaves a reminder waiting on a timer set hours ago.

#include "reminders/reminderplan.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class ReminderScheduler : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    // The reminders due in (after, until].
    using Planner = std::function<QList<Reminder>(const QDateTime &after, const QDateTime &until)>;

    static constexpr int MaxWakeMs = 60 * 1000;
    static constexpr int MissedDaysBack = 7;

    ReminderScheduler(Planner planner, QString settingsFile, QObject *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Hands out what is due (as missed when it was due before this start),
    // then keeps the timer going.
    void start();
    // The rules or the events changed: plan again from now.
    void replan();
    // Looks at the clock now (also from the timer).
    void check();

    QDateTime deliveredUntil() const;
    // The timer's wait as last set; -1 before start().
    int nextWakeMs() const { return m_timer.isActive() ? m_timer.interval() : -1; }

signals:
    // Reminders now due, in order; `missed` when they fell due a while ago
    // (before this start, during a suspend, before a clock change).
    void due(const QList<Reminder> &reminders, bool missed);

private:
    void arm(const QDateTime &now);
    void setDeliveredUntil(const QDateTime &moment);

    Planner m_planner;
    QString m_settingsFile;
    Clock m_clock;
    QTimer m_timer;
    // Reminders ahead, read once per horizon rather than at every wake.
    QList<Reminder> m_ahead;
    QDateTime m_aheadFrom;
    QDateTime m_aheadUntil;
};
