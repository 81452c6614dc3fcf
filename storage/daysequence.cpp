#include "storage/daysequence.h"

#include "storage/reckoner.h"

SdDate DaySequence::day(const QDate &date)
{
    const qint64 jd = date.toJulianDay();
    // A day of another year is reckoned from that year's pivots (the
    // reckoning of two years need not join up, as at 1 January 2000).
    if (m_last.isValid() && jd == m_lastJd + 1 && jd <= m_yearEndJd) {
        m_last = m_last.nextDay();
    } else {
        m_last = Reckoner::day(date);
        m_yearEndJd = QDate(date.year(), 12, 31).toJulianDay();
    }
    m_lastJd = jd;
    return m_last;
}
