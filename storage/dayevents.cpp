#include "dayevents.h"

#include "dbconnection.h"
#include "sddate.h"

namespace {

// The values of a day that most events name, read once for all of them.
struct DayKey
{
    int day;
    int month;
    int year;
    int wuku;
    int triWara;
    int pancaWara;
    int saptaWara;
    int sasihDay;
    int sasihDay2;
    int sasihMonth;
    int sasihMonth2;
};

// True when one of these criteria is set and differs from the day, which
// fallsOn() would refuse; it stays the one to accept.
bool ruledOut(const Event &e, const DayKey &k)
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
    }
    int year = 0, month = 0, dayOfMonth = 0;
    day.date().getDate(&year, &month, &dayOfMonth);
    const DayKey key{dayOfMonth,       month,            year,
                     day.wuku(),       day.triWara(),    day.pancaWara(),
                     day.saptaWara(),  day.sasihDay(),   day.sasihDay2(),
                     day.sasihMonth(), day.sasihMonth2()};
    QList<Event> falling;
    for (const Event &event : std::as_const(m_candidates))
        if (!ruledOut(event, key) && event.fallsOn(day))
            falling.append(event);
    return falling;
}
