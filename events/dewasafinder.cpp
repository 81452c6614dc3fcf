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

// Better first: the higher score, then the earlier day.
bool ranksBefore(const DewasaFinding &a, const DewasaFinding &b)
{
    if (a.verdict.score != b.verdict.score)
        return a.verdict.score > b.verdict.score;
    return a.day.date() < b.day.date();
}

} // namespace

DewasaFinder::DewasaFinder(int activity)
    : m_activity(activity)
{
}

DewasaFinding DewasaFinder::explain(const SdDate &day) const
{
    DewasaFinding finding;
    finding.day = day;
    finding.verdict = judgePadewasan(m_activity, day, allDewasaItems(day));
    finding.good = finding.verdict.good;
    return finding;
}

QList<DewasaFinding> DewasaFinder::sweep(const QDate &from, const QDate &to) const
{
    QList<DewasaFinding> days;
    if (!from.isValid() || !to.isValid() || from > to || dewasaActivityId(m_activity).isEmpty())
        return days;
    DaySequence sequence;
    DewasaSequence dewasa;
    // The store's rows stay indexed between searches; only a holy-day
    // filter needs them.
    DayEvents events = m_holyDays == HolyDays::Any ? DayEvents() : EventStore::instance().dayEvents();
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        // Every day is reckoned, also those a filter refuses: a sequence
        // steps from the day before, a gap would walk from the pivot again.
        const SdDate day = sequence.day(date);
        const QList<int> items = dewasa.itemsOf(day);
        if (!m_weekdays.isEmpty() && !m_weekdays.contains(day.saptaWara()))
            continue;
        if (m_holyDays != HolyDays::Any && holdsHolyDay(events, day) != (m_holyDays == HolyDays::Only))
            continue;
        DewasaFinding finding;
        finding.day = day;
        finding.verdict = judgePadewasan(m_activity, day, items);
        finding.good = finding.verdict.good;
        days.append(std::move(finding));
    }
    // Ranks among the recommended days of the range.
    QList<DewasaFinding *> recommended;
    for (DewasaFinding &f : days) {
        if (f.verdict.isRecommended())
            recommended.append(&f);
    }
    std::stable_sort(recommended.begin(), recommended.end(),
                     [](const DewasaFinding *a, const DewasaFinding *b) { return ranksBefore(*a, *b); });
    for (int i = 0; i < recommended.size(); ++i)
        recommended[i]->rank = i + 1;
    return days;
}

QList<DewasaFinding> DewasaFinder::judgeAll(const QDate &from, const QDate &to) const
{
    return sweep(from, to);
}

QList<DewasaFinding> DewasaFinder::find(const QDate &from, const QDate &to) const
{
    QList<DewasaFinding> found;
    for (DewasaFinding &f : sweep(from, to)) {
        if (f.rank > 0)
            found.append(std::move(f));
    }
    if (m_order == Order::ByRank) {
        std::sort(found.begin(), found.end(),
                  [](const DewasaFinding &a, const DewasaFinding &b) { return a.rank < b.rank; });
    }
    return found;
}

QList<DewasaFinding> DewasaFinder::nearMisses(const QDate &from, const QDate &to, int count) const
{
    QList<DewasaFinding> misses;
    for (DewasaFinding &f : sweep(from, to)) {
        if (f.rank == 0)
            misses.append(std::move(f));
    }
    std::stable_sort(misses.begin(), misses.end(), [](const DewasaFinding &a, const DewasaFinding &b) {
        if (a.verdict.verdict != b.verdict.verdict)
            return int(a.verdict.verdict) < int(b.verdict.verdict);
        return ranksBefore(a, b);
    });
    if (misses.size() > count)
        misses.resize(std::max(0, count));
    return misses;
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
