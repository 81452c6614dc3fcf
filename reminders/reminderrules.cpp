#include "reminders/reminderrules.h"

#include "storage/settings.h"

#include <algorithm>
#include <iterator>

namespace {

const QTime DefaultEvening(18, 0);
const QTime DefaultMorning(6, 0);
constexpr char TimeFormat[] = "HH:mm";

QString key(const ReminderKindInfo &info, const char *field)
{
    return QStringLiteral("Reminders/%1/%2").arg(QLatin1String(info.key), QLatin1String(field));
}

QTime readTime(const QSettings &settings, const QString &key, const QTime &fallback)
{
    const QTime time =
        QTime::fromString(settings.value(key).toString(), QLatin1String(TimeFormat));
    return time.isValid() ? time : fallback;
}

bool isChoice(int days)
{
    return days == KindRule::None
        || std::find(std::begin(ReminderRules::DaysBeforeChoices),
                     std::end(ReminderRules::DaysBeforeChoices), days)
        != std::end(ReminderRules::DaysBeforeChoices);
}

} // namespace

ReminderRules::ReminderRules()
    : m_evening(DefaultEvening)
    , m_morning(DefaultMorning)
{
    for (auto i = ReminderKinds::begin(); i != ReminderKinds::end(); ++i)
        m_rules.insert(i->kind, {i->daysBefore, i->onTheDay});
}

ReminderRules ReminderRules::load(const QString &settingsFile)
{
    ReminderRules rules;
    Settings settings(settingsFile);
    for (auto i = ReminderKinds::begin(); i != ReminderKinds::end(); ++i) {
        KindRule rule = rules.rule(i->kind);
        bool ok = false;
        const int days = settings.value(key(*i, "daysBefore")).toInt(&ok);
        if (ok && isChoice(days))
            rule.daysBefore = days;
        const QVariant onTheDay = settings.value(key(*i, "onTheDay"));
        if (onTheDay.isValid())
            rule.onTheDay = onTheDay.toBool();
        rules.setRule(i->kind, rule);
    }
    rules.m_evening = readTime(settings, QStringLiteral("Reminders/eveningTime"), DefaultEvening);
    rules.m_morning = readTime(settings, QStringLiteral("Reminders/morningTime"), DefaultMorning);
    return rules;
}

void ReminderRules::save(const QString &settingsFile) const
{
    Settings settings(settingsFile);
    for (auto i = ReminderKinds::begin(); i != ReminderKinds::end(); ++i) {
        const KindRule r = rule(i->kind);
        settings.setValue(key(*i, "daysBefore"), r.daysBefore);
        settings.setValue(key(*i, "onTheDay"), r.onTheDay);
    }
    settings.setValue(QStringLiteral("Reminders/eveningTime"), m_evening.toString(QLatin1String(TimeFormat)));
    settings.setValue(QStringLiteral("Reminders/morningTime"), m_morning.toString(QLatin1String(TimeFormat)));
}
