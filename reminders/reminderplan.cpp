#include "reminders/reminderplan.h"

#include "engine/sddate.h"
#include "events/dayevents.h"
#include "storage/daysequence.h"
#include "storage/dbconnection.h"

#include <QMap>

#include <algorithm>
#include <tuple>

namespace {

// Urip of triwara Kajeng and pancawara Kliwon (texts/names.cpp).
constexpr int KajengUrip = 7;
constexpr int KliwonUrip = 8;

bool isKajengKliwon(const SdDate &day)
{
    return day.triWara() == KajengUrip && day.pancaWara() == KliwonUrip;
}

using Key = std::tuple<QDateTime, ReminderKind>;

} // namespace

ReminderPlan::ReminderPlan(const ReminderRules &rules, const QHash<qint64, EventReminder> &ownChoices)
    : m_rules(rules)
    , m_own(ownChoices)
{
}

ReminderPlan ReminderPlan::load(const QString &settingsFile)
{
    return ReminderPlan(ReminderRules::load(settingsFile),
                        ReminderTable::readAll(DbConnection::instance()));
}

QList<ReminderLead> ReminderPlan::leadsOf(ReminderKind kind) const
{
    const KindRule rule = m_rules.rule(kind);
    QList<ReminderLead> leads;
    if (rule.daysBefore != KindRule::None)
        leads.append({rule.daysBefore, m_rules.evening()});
    if (rule.onTheDay)
        leads.append({0, m_rules.morning()});
    return leads;
}

QList<ReminderLead> ReminderPlan::leadsOf(const DayEventItem &item) const
{
    const std::optional<ReminderKind> kind = ReminderKinds::of(item);
    if (!kind)
        return {};
    if (item.isOwn()) {
        const auto own = m_own.constFind(item.event.id());
        if (own != m_own.cend()) {
            if (own->isNone())
                return {};
            return {{own->daysBefore, own->at}};
        }
    }
    return leadsOf(*kind);
}

std::function<QList<int>(const DayEventItem &item)> ReminderPlan::alarmMinutes() const
{
    return [plan = *this](const DayEventItem &item) {
        QList<int> minutes;
        for (const ReminderLead &lead : plan.leadsOf(item))
            minutes.append(lead.minutesFromDayStart());
        return minutes;
    };
}

QList<Reminder> ReminderPlan::between(DayEvents &events, const QDateTime &after,
                                      const QDateTime &until) const
{
    QList<Reminder> reminders;
    if (!(after < until))
        return reminders;
    // A reminder due in the span reminds of a day at most a week later.
    const QDate first = after.date();
    const QDate last = until.date().addDays(ReminderRules::MaxDaysBefore);
    const QList<ReminderLead> kajengLeads = leadsOf(ReminderKind::KajengKliwon);
    DaySequence days;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // Per day: its reminders keyed by moment and kind, names in order.
        QMap<Key, QStringList> byMoment;
        auto add = [&](const QList<ReminderLead> &leads, ReminderKind kind, const QString &name) {
            for (const ReminderLead &lead : leads) {
                const QDateTime at(date.addDays(-lead.daysBefore), lead.at);
                if (after < at && at <= until) {
                    QStringList &names = byMoment[Key(at, kind)];
                    if (!names.contains(name))
                        names.append(name);
                }
            }
        };
        const SdDate day = days.day(date);
        if (!kajengLeads.isEmpty() && isKajengKliwon(day))
            add(kajengLeads, ReminderKind::KajengKliwon, QStringLiteral("Kajeng Kliwon"));
        const DaySummary summary = events.of(day);
        for (const DayEventItem &item : summary.items())
            if (const std::optional<ReminderKind> kind = ReminderKinds::of(item))
                add(leadsOf(item), *kind, item.name);
        for (auto it = byMoment.cbegin(); it != byMoment.cend(); ++it)
            reminders.append({std::get<0>(it.key()), date, std::get<1>(it.key()), it.value()});
    }
    std::stable_sort(reminders.begin(), reminders.end(), [](const Reminder &a, const Reminder &b) {
        if (a.at != b.at)
            return a.at < b.at;
        if (a.date != b.date)
            return a.date < b.date;
        return a.kind < b.kind;
    });
    return reminders;
}
