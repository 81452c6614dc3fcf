#include "events/eventindex.h"

#include <algorithm>

namespace {

// What pins a row, most selective first; a row goes under the first pin
// whose criteria it sets, and a day looks up each pin with its own values.
enum Pin : qint64 { ByDate = 1, ByPawukonDay, ByLunarDay, ByDayOfMonth, ByWuku, ByMonth, BySasih };

constexpr qint64 key(Pin pin, qint64 a, qint64 b = 0, qint64 c = 0)
{
    // Each part is a small code (at most a Saka month 33 or a day 31); the
    // -1 of "any" becomes 0.
    return (qint64(pin) << 48) | ((a + 1) << 32) | ((b + 1) << 16) | (c + 1);
}

// The pin a row is filed under, or 0 for the unpinned ones.
qint64 pinOf(const Event &e)
{
    if (e.isTanggalMasehiSet() && e.isBulanMasehiSet())
        return key(ByDate, e.bulanMasehi(), e.tanggalMasehi());
    if (e.isWukuSet() && e.isSaptaWaraSet())
        return key(ByPawukonDay, e.wuku(), e.saptaWara());
    if (e.isTanggalCakaSet() && e.isTipeCakaSet())
        return key(ByLunarDay, e.tanggalCaka(), e.tipeCaka() == Event::Penanggal, e.bulanCaka());
    if (e.isTanggalMasehiSet())
        return key(ByDayOfMonth, e.tanggalMasehi());
    if (e.isWukuSet())
        return key(ByWuku, e.wuku());
    if (e.isBulanMasehiSet())
        return key(ByMonth, e.bulanMasehi());
    if (e.isBulanCakaSet() && !e.isTanggalCakaSet())
        return key(BySasih, e.bulanCaka());
    return 0;
}

} // namespace

EventIndex::EventIndex(QList<Event> events)
    : m_events(std::move(events))
{
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const Event &a, const Event &b) { return a.id() < b.id(); });
    for (qsizetype i = 0; i < m_events.size(); ++i) {
        const qint64 pin = pinOf(m_events.at(i));
        (pin ? m_pinned[pin] : m_unpinned).append(i);
    }
}

QList<EventIndex::Hit> EventIndex::fallingOn(const EventDay &day) const
{
    QList<qint64> keys = {
        key(ByDate, day.month, day.day),
        key(ByPawukonDay, day.wuku, day.saptaWara),
        key(ByDayOfMonth, day.day),
        key(ByWuku, day.wuku),
        key(ByMonth, day.month),
        key(BySasih, day.sasihMonth),
    };
    if (day.sasihMonth2 >= 1)
        keys.append(key(BySasih, day.sasihMonth2));
    for (int i = 0; i < day.lunarDayCount; ++i) {
        const LunarDay &lunar = day.lunarDays[i];
        keys.append(key(ByLunarDay, lunar.number, lunar.penanggal, Event::Unset));
        if (lunar.month != Event::Unset)
            keys.append(key(ByLunarDay, lunar.number, lunar.penanggal, lunar.month));
    }

    QList<qsizetype> candidates = m_unpinned;
    for (qint64 k : keys) {
        const auto found = m_pinned.constFind(k);
        if (found != m_pinned.cend())
            candidates += *found;
    }
    // Each row sits under one pin and the keys differ: no row comes twice.
    std::sort(candidates.begin(), candidates.end());

    QList<Hit> hits;
    for (qsizetype i : candidates) {
        const Event &event = m_events.at(i);
        int lunarMonth = Event::Unset;
        if (event.fallsOn(day, &lunarMonth))
            hits.append({&event, lunarMonth});
    }
    return hits;
}
