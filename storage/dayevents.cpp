#include "dayevents.h"

#include "dbconnection.h"
#include "sddate.h"

namespace {

// True when one of these criteria is set and differs from the day, which
// fallsOn() would refuse; it stays the one to accept.
bool ruledOut(const Event &e, const EventDay &k)
{
    return (e.isTanggalMasehiSet() && e.tanggalMasehi() != k.day)
        || (e.isBulanMasehiSet() && e.bulanMasehi() != k.month)
        || (e.isTahunMasehiSet() && e.tahunMasehi() != k.year)
        || (e.isWukuSet() && e.wuku() != k.wuku)
        || (e.isPancaWaraSet() && e.pancaWara() != k.pancaWara)
        || (e.isSaptaWaraSet() && e.saptaWara() != k.saptaWara)
        || (e.isTriWaraSet() && e.triWara() != k.triWara)
        // A lunar day or month may match either number of a double day.
        || (e.isTanggalCakaSet() && e.tanggalCaka() != k.sasihDay
            && e.tanggalCaka() != k.sasihDay2)
        || (e.isBulanCakaSet() && e.bulanCaka() != k.sasihMonth
            && e.bulanCaka() != k.sasihMonth2);
}

} // namespace

QList<Event> DayEvents::of(const SdDate &day)
{
    if (!m_read) {
        m_read = true;
        m_candidates = DbConnection::allEvents();
        // Most rows name a day of the month: each day looks only at its own
        // and at the rows that name none.
        for (qsizetype i = 0; i < m_candidates.size(); ++i) {
            const int dayOfMonth = m_candidates.at(i).tanggalMasehi();
            const bool named = m_candidates.at(i).isTanggalMasehiSet() && dayOfMonth >= 1
                && dayOfMonth <= 31;
            (named ? m_byDayOfMonth[std::size_t(dayOfMonth)] : m_anyDay).append(i);
        }
    }
    // Read once for the quick refusals and the rule alike.
    const EventDay key(day);
    const int dayOfMonth = key.day;
    // Both index lists ascend; merged, the rows stay in ID order.
    const QList<qsizetype> &own = m_byDayOfMonth[std::size_t(dayOfMonth)];
    QList<Event> falling;
    auto a = own.cbegin();
    auto b = m_anyDay.cbegin();
    while (a != own.cend() || b != m_anyDay.cend()) {
        const bool fromOwn = b == m_anyDay.cend() || (a != own.cend() && *a < *b);
        const Event &event = m_candidates.at(fromOwn ? *a++ : *b++);
        if (!ruledOut(event, key) && event.fallsOn(key))
            falling.append(event);
    }
    return falling;
}
