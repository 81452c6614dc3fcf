#include "events/dewasafinder.h"

#include "engine/dewasa.h"
#include "eventrecord/event.h"
#include "events/dayevents.h"
#include "events/eventstore.h"
#include "storage/daysequence.h"
#include "texts/dewasaactivities.h"
#include "texts/names.h"

#include <algorithm>

namespace {

bool holdsHolyDay(DayEvents &events, const SdDate &day)
{
    const DaySummary summary = events.of(day);
    return summary.hasRerainan() || summary.hasLocalHoliday() || summary.hasNationalHoliday();
}

} // namespace

DewasaFinder::DewasaFinder(int activity)
    : m_activity(activity)
{
    for (int item : dewasaActivityItems(activity, DewasaTie::Good))
        m_good.set(std::size_t(item));
    for (int item : dewasaActivityItems(activity, DewasaTie::Bad))
        m_bad.set(std::size_t(item));
}

DewasaJudgement DewasaFinder::judge(const QList<int> &items) const
{
    DewasaJudgement judgement;
    for (int item : items) {
        if (item < 0 || item >= int(m_good.size()))
            continue;
        if (m_good.test(std::size_t(item)))
            judgement.good.append(item);
        if (m_bad.test(std::size_t(item)))
            judgement.bad.append(item);
    }
    return judgement;
}

QList<DewasaFinding> DewasaFinder::find(const QDate &from, const QDate &to) const
{
    QList<DewasaFinding> found;
    if (!from.isValid() || !to.isValid() || from > to || m_good.none())
        return found;
    DaySequence days;
    DewasaSequence dewasa;
    // The store's rows stay indexed between searches; only a holy-day
    // filter needs them.
    DayEvents events = m_holyDays == HolyDays::Any ? DayEvents() : EventStore::instance().dayEvents();
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        // Every day is reckoned, also those a filter refuses: a sequence
        // steps from the day before, a gap would walk from the pivot again.
        const SdDate day = days.day(date);
        if (!m_weekdays.isEmpty() && !m_weekdays.contains(day.saptaWara()))
            continue;
        DewasaJudgement judgement = judge(dewasa.itemsOf(day));
        if (!judgement.isGoodDay())
            continue;
        if (m_holyDays != HolyDays::Any
            && holdsHolyDay(events, day) != (m_holyDays == HolyDays::Only))
            continue;
        found.append({day, std::move(judgement.good)});
    }
    if (m_order == Order::ByGoodCount) {
        std::stable_sort(found.begin(), found.end(), [](const DewasaFinding &a, const DewasaFinding &b) {
            return a.good.size() > b.good.size();
        });
    }
    return found;
}

QString DewasaFinder::lunarDate(const SdDate &day)
{
    QString number = QString::number(day.sasihDay());
    if (day.hasSecondLunarDay())
        number += QStringLiteral("/%1").arg(day.sasihDay2());
    return QStringLiteral("%1 %2 %3")
        .arg(day.isPenanggal() ? QStringLiteral("Penanggal") : QStringLiteral("Panglong"), number,
             sasihName(day.sasihMonth()));
}
