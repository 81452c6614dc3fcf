#include "reminders/reminderscheduler.h"

#include "storage/settings.h"

#include <algorithm>

namespace {

constexpr char DeliveredKey[] = "Reminders/deliveredUntil";
// The reminders ahead are read for a day at a time.
constexpr qint64 AheadSecs = 24 * 60 * 60;
// Later than this after its moment, a reminder counts as missed.
constexpr qint64 LateSecs = 120;

} // namespace

ReminderScheduler::ReminderScheduler(Planner planner, QString settingsFile, QObject *parent)
    : QObject(parent)
    , m_planner(std::move(planner))
    , m_settingsFile(std::move(settingsFile))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReminderScheduler::check);
}

QDateTime ReminderScheduler::deliveredUntil() const
{
    Settings settings(m_settingsFile);
    return QDateTime::fromString(settings.value(DeliveredKey).toString(), Qt::ISODateWithMs);
}

void ReminderScheduler::setDeliveredUntil(const QDateTime &moment)
{
    Settings settings(m_settingsFile);
    settings.setValue(DeliveredKey, moment.toUTC().toString(Qt::ISODateWithMs));
}

void ReminderScheduler::start()
{
    check();
}

void ReminderScheduler::replan()
{
    m_ahead.clear();
    m_aheadFrom = m_aheadUntil = QDateTime();
    check();
}

void ReminderScheduler::check()
{
    const QDateTime now = m_clock();
    QDateTime after = deliveredUntil();
    if (!after.isValid())
        after = now.date().startOfDay();
    after = std::max(after, now.addDays(-MissedDaysBack));

    QList<Reminder> dueNow;
    if (after < now) {
        // From the reminders read ahead where they cover the span.
        if (m_aheadFrom.isValid() && m_aheadFrom <= after && now <= m_aheadUntil) {
            for (const Reminder &reminder : std::as_const(m_ahead))
                if (after < reminder.at && reminder.at <= now)
                    dueNow.append(reminder);
        } else {
            dueNow = m_planner(after, now);
        }
        setDeliveredUntil(now);
    }
    if (!dueNow.isEmpty()) {
        const bool missed = dueNow.first().at.secsTo(now) > LateSecs;
        emit due(dueNow, missed);
    }
    arm(now);
}

void ReminderScheduler::arm(const QDateTime &now)
{
    if (!m_aheadFrom.isValid() || now.secsTo(m_aheadUntil) < AheadSecs / 2 || now < m_aheadFrom) {
        m_aheadFrom = now;
        m_aheadUntil = now.addSecs(AheadSecs);
        m_ahead = m_planner(m_aheadFrom, m_aheadUntil);
    }
    qint64 wait = MaxWakeMs;
    for (const Reminder &reminder : std::as_const(m_ahead)) {
        if (reminder.at > now) {
            wait = std::min(wait, now.msecsTo(reminder.at));
            break;
        }
    }
    m_timer.start(int(std::max<qint64>(wait, 0)));
}
